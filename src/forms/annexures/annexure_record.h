#pragma once
// The record line of the annexure files: one entry, its fields each followed
// by "$", then CR, then CR LF. The files go to the organisation, so a value
// stands in them as typed; only "$", CR and LF are written as "%24", "%0D" and
// "%0A", and only those are decoded on reading. Here too is the one rule of
// which lines of a file are records.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/form_limits.h"
#include "platform/files.h"

namespace forms::annexures {

using Fields = std::vector<std::string>;

// One record line as it stands on disk (before the code-page conversion).
std::string recordLine(const Fields& fields);
// The fields of a line read back: the first `count`, decoded; a short line
// gives empty texts for the fields it lacks.
Fields recordFields(const std::string& line, size_t count);
// The field `index` of a line read back, decoded; none when the line has no
// such field (fewer than index + 1 "$").
std::optional<std::string> recordField(const std::string& line, size_t index);
// Every record of the lines (`count` fields each), in order.
std::vector<Fields> readRecords(const std::vector<std::string>& lines, size_t count);

// The largest serial number (what a form holds, core/form_limits.h).
inline constexpr std::int64_t MaxSerial = core::limits::Serial;
// The serial number a text begins with: after spaces, an optional sign and the
// digits up to the first other character (a fraction is dropped). None when the
// text does not begin with a number, or when the number lies outside 0 to
// MaxSerial: such a line is no line that a serial number seeks.
std::optional<std::int64_t> serialNumber(std::string_view text);

// Whether the field 7 of a line (none for a line without one) is `serial`:
// text for text, or with `numeric` as serial numbers (serialNumber()), a field
// 7 that is no serial number matching nothing. The one rule by which every
// action seeks an entry by its serial number.
bool isSerial(const std::optional<std::string>& field7, const std::string& serial, bool numeric);
// An entry as an action seeks it by its serial number: the print of each line
// (platform::contentPrint of the line as recordLines() gives it) whose field 7
// isSerial(), in file order. What a list shows of an entry, and what an entry
// page opened, is kept so: an action acts only where the file as read then
// holds the same.
using EntryLines = std::vector<platform::ContentPrint>;
EntryLines entryOf(const std::vector<std::string>& lines, const std::string& serial, bool numeric);

// True when the line (as read, or as its bytes) holds every field of a record
// of `count` fields: `count` "$" at least.
bool holdsEveryField(std::string_view line, size_t count);
// The one rule of which lines of an annexure file are records, from the file's
// bytes: every line, as the reader gives it (converted, without its line end),
// and a last line without its line end only when it holds every field; that
// one is then given ended as a record is (with its own CR), so that what is
// written after it starts a line of its own. A last line with fewer fields is
// an append cut short, and no record.
std::vector<std::string> recordLines(std::string_view bytes, size_t count);

}  // namespace forms::annexures
