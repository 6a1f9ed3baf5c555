#pragma once
// Looking records up in the master files: the row that holds a key, and the
// fields of a row. A lookup that finds nothing never gives the header line's
// cells as values.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class Application;
}

namespace core {

// The current record of a file: its last line.
inline constexpr std::int32_t LastRow = -1;

// The first data row whose column `keyName` equals `key` without regard to case
// (CompareVals "One"); 0 when no row does. Failures as for fillarray.
std::int32_t findRow(ui::Application& app, const std::string& fileName, const std::string& keyName,
                     const std::string& key, const std::string& delimiter = ",");

// The first data row of the member list `fileName` whose CertNo is the
// certificate `certNo` as a reader reads it (core::sameCertificate); 0 when
// no row is. Failures as for fillarray.
std::int32_t certificateRow(ui::Application& app, const std::string& fileName, const std::string& certNo);

// The columns `names` of a column file, read once: one column array each, laid
// out as fillarray lays it out, with its failures.
std::vector<std::vector<std::string>> columnsOf(ui::Application& app, const std::string& fileName,
                                                const std::vector<std::string>& names,
                                                const std::string& delimiter = ",");

// Whether the member list (validmem.txt of the input folder) marks the
// certificate a newspaper: a row of it whose NewsPaper reads "NP" as a reader
// reads it. Failures as for fillarray.
bool markedNewspaper(ui::Application& app, const std::string& certNo);

// The fields of the columns `names` in row `row` (a line number, or LastRow) of
// a column file, read once by columnsOf with its failures. A row that
// is no data row of the file (0 from a lookup that found nothing, a row past the
// last line, the last row of a file that holds its header alone) shows the
// file's reading box once ("Error: Subscript out of range " and the path), and
// every field is empty.
std::vector<std::string> fieldsOfRow(ui::Application& app, const std::string& fileName,
                                     const std::vector<std::string>& names, std::int32_t row,
                                     const std::string& delimiter = ",");

// The one field of column `name` in row `row`, as fieldsOfRow gives it.
std::string fieldOfRow(ui::Application& app, const std::string& fileName, const std::string& name, std::int32_t row,
                       const std::string& delimiter = ",");

// The same for a caller that cannot go on without the row (a save or a
// submission that writes it): a row that is no data row shows the same box and
// then throws ColumnError, marked shown, so that the caller stops as it does
// for a file that could not be read.
std::vector<std::string> requiredFieldsOfRow(ui::Application& app, const std::string& fileName,
                                             const std::vector<std::string>& names, std::int32_t row,
                                             const std::string& delimiter = ",");
std::string requiredFieldOfRow(ui::Application& app, const std::string& fileName, const std::string& name,
                               std::int32_t row, const std::string& delimiter = ",");

}  // namespace core
