/*
 * Turns an entry's fields into a record line and back, cuts a file's bytes into lines, and picks
 * out the lines of an entry by the serial number in field 7. On the way out recordLine() encodes
 * each value. On the way in recordLines() converts the bytes and drops the line ends, then
 * recordFields() or recordField() split at "$" before they decode; decoding first would make a "$"
 * inside a value look like the end of a field.
 */
#include "forms/annexures/annexure_record.h"

#include <algorithm>

#include "platform/codepage.h"

namespace forms::annexures {

namespace {

// The annexure files go to the organisation: a value stands in them as typed,
// except the characters that would break its record line ("$", CR, LF).
std::string encodeValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '$') out += "%24";
        else if (c == '\r') out += "%0D";
        else if (c == '\n') out += "%0A";
        else out += c;
    }
    return out;
}

// The reverse: "%24", "%0D" and "%0A" become those characters again; every
// other "%" stays as it stands.
std::string decodeValue(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        // Near the end substr() gives fewer than three characters, which match no code, so a last
        // "%" is copied as it is.
        const std::string_view code = field.substr(i, 3);
        if (code == "%24") out += '$';
        else if (code == "%0D") out += '\r';
        else if (code == "%0A") out += '\n';
        else {
            out += field[i];
            continue;
        }
        i += 2;
    }
    return out;
}

}  // namespace

std::string recordLine(const Fields& fields) {
    std::string line;
    for (const auto& f : fields) {
        line += encodeValue(f);
        line += '$';
    }
    return line + "\r\r\n";
}

Fields recordFields(const std::string& line, size_t count) {
    Fields fields(count);
    size_t start = 0;
    // "a$b" with a count of 3 gives "a", "b" and "": the second field runs to the line's end,
    // start becomes 4, past the size of 3, and the loop ends.
    for (size_t i = 0; i < count && start <= line.size(); ++i) {
        size_t end = line.find('$', start);
        if (end == std::string::npos) end = line.size();
        fields[i] = decodeValue(std::string_view(line).substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::optional<std::int64_t> serialNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t first = i;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Tested before the multiplication, so value cannot overflow. Were the largest 25, a 6
        // after 2 would be refused (2 > 19 / 10 = 1) and a 5 accepted (2 > 20 / 10 is false).
        if (value > (MaxSerial - digit) / 10) return std::nullopt;  // past the largest
        value = value * 10 + digit;
    }
    // "-0" is still 0, but "-5" and a sign without digits give none.
    if (i == first || (negative && value != 0)) return std::nullopt;
    return value;
}

std::optional<std::string> recordField(const std::string& line, size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        start = line.find('$', start);
        if (start == std::string::npos) return std::nullopt;
        ++start;
    }
    const size_t end = line.find('$', start);
    // A field without its closing "$" is none here, though recordFields() gives its text.
    if (end == std::string::npos) return std::nullopt;
    return decodeValue(std::string_view(line).substr(start, end - start));
}

bool isSerial(const std::optional<std::string>& field7, const std::string& serial, bool numeric) {
    if (!field7) return false;
    if (!numeric) return *field7 == serial;
    const auto number = serialNumber(*field7);
    // Two empty optionals compare equal, so without the first test two texts that hold no number
    // would match.
    return number && number == serialNumber(serial);
}

EntryLines entryOf(const std::vector<std::string>& lines, const std::string& serial, bool numeric) {
    EntryLines entry;
    for (const auto& line : lines)
        if (isSerial(recordField(line, 7), serial, numeric)) entry.push_back(platform::contentPrint(line));
    return entry;
}

bool holdsEveryField(std::string_view line, size_t count) {
    return static_cast<size_t>(std::count(line.begin(), line.end(), '$')) >= count;
}

std::vector<std::string> recordLines(std::string_view bytes, size_t count) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        if (lf == std::string_view::npos) {
            // The last line without its line end: a record when it holds every
            // field, ended as a record is (its own CR, then CR LF); else an
            // append cut short, no record.
            if (!holdsEveryField(line, count)) break;
            while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines.push_back(platform::fromCp1252(line) + '\r');
            break;
        }
        // Only one CR goes: "a$" CR CR LF becomes "a$" CR, the same text that the unended last
        // line is given above.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(platform::fromCp1252(line));
        bytes.remove_prefix(lf + 1);
    }
    return lines;
}

std::vector<Fields> readRecords(const std::vector<std::string>& lines, size_t count) {
    std::vector<Fields> records;
    records.reserve(lines.size());
    for (const auto& line : lines) records.push_back(recordFields(line, count));
    return records;
}

}  // namespace forms::annexures
