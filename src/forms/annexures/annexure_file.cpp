#include "forms/annexures/annexure_file.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "core/numbers.h"
#include "core/text.h"
#include "forms/common/handover.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/control.h"
#include "ui/form.h"

namespace forms::annexures {

std::string annexureKey(const ui::Form& page) {
    std::string key;
    for (const char* name :
         {"lblCertNum", "lblAuditPeriod", "lblEdition", "lblPrintingCentre", "lblFreq", "lblCirculationSel"})
        key += platform::keyPart(page.control<ui::Label>(name).caption());
    return key;
}

common::ReturnHeader annexureHeader(const ui::Form& from) {
    return common::ReturnHeader::of(from)
        .with("txtPathToIE", from.control<ui::TextBox>("txtPathToIE").text())
        .with("lblPubName", from.control<ui::Label>("lblPubName").caption());
}

std::string EntryPage::heldReturnKey() const { return common::headerKey(dynamic_cast<const ui::Form&>(*this)); }

// The page's own fills are no work of the member's.
void EntryPage::loadRecord(const Fields& fields) {
    {
        const common::UnsavedWork::Quiet own(unsaved_);
        fillFromRecord(fields);
    }
    unsaved_.forget();
}

void EntryPage::emptyForAdd() {
    {
        const common::UnsavedWork::Quiet own(unsaved_);
        emptyBoxes();
    }
    unsaved_.forget();
}

void handOnTo(ui::Form& from, ui::Form& next) {
    ui::Form* to = common::handOverReturn(next, annexureHeader(from));
    if (!to) return;  // it kept another return's work, which could not be saved: shown
    to->show();
    from.unload();
}

std::string annexureFile(const std::string& folder, int annexure, const std::string& key) {
    return folder + "/Annexure" + std::to_string(annexure) + key + ".txt";
}

std::string workingCopy(const std::string& folder, int annexure, const std::string& key) {
    return folder + "/NewAnnexure" + std::to_string(annexure) + key + ".txt";
}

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
        if (value > (MaxSerial - digit) / 10) return std::nullopt;  // past the largest
        value = value * 10 + digit;
    }
    if (i == first || (negative && value != 0)) return std::nullopt;
    return value;
}

int lineCount(const std::string& path) { return static_cast<int>(fileLines(path).size()); }

std::vector<std::string> fileLines(const std::string& path) {
    if (!platform::fileExists(path)) return {};
    return platform::readLines(path);
}

namespace {

// A last line without its line end is an append cut short, no record: it is
// dropped, and never written back.
void dropCutShortLine(std::vector<std::string>& lines, const std::string& path) {
    if (!lines.empty() && !platform::endsWithLineEnd(path)) lines.pop_back();
}

}  // namespace

std::string withRecordsAdded(const std::string& path, const std::vector<Fields>& records) {
    return withRecordsAdded(fileLines(path), records);
}

std::string withRecordsAdded(const std::vector<std::string>& lines, const std::vector<Fields>& records) {
    size_t size = 0;
    for (const auto& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size + 256 * records.size());
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    for (const auto& r : records) text += recordLine(r);
    return text;
}

std::vector<Fields> readRecords(const std::string& path, size_t count) { return readRecords(fileLines(path), count); }

std::vector<Fields> readRecords(const std::vector<std::string>& lines, size_t count) {
    std::vector<Fields> records;
    records.reserve(lines.size());
    for (const auto& line : lines) records.push_back(recordFields(line, count));
    return records;
}

Rewrite rewriteBySerial(platform::FileUnit& unit, const std::string& path, const std::string& working,
                        const std::string& serial, const Fields* replacement, bool numeric) {
    std::string text;
    std::vector<std::string> lines;
    int matched = 0;
    platform::recoverFolderOf(path);
    std::vector<std::string> read = platform::readLines(path);
    dropCutShortLine(read, path);
    for (const auto& line : read) {
        // A line with no field 7 (fewer than eight "$") matches nothing.
        size_t start = 0;
        for (int i = 0; i < 7 && start != std::string::npos; ++i) {
            start = line.find('$', start);
            if (start != std::string::npos) ++start;
        }
        const size_t end = start == std::string::npos ? start : line.find('$', start);
        const std::string field7 =
            end == std::string::npos ? std::string() : decodeValue(std::string_view(line).substr(start, end - start));
        bool match = end != std::string::npos && field7 == serial;
        if (numeric) {
            const auto number = serialNumber(field7);
            match = end != std::string::npos && number && number == serialNumber(serial);
        }
        if (!match) {
            text += line + "\r\n";
            lines.push_back(line);
            continue;
        }
        ++matched;
        if (replacement) {
            const std::string record = recordLine(*replacement);
            text += record;
            lines.push_back(record.substr(0, record.size() - 2));  // without its CR LF
        }
    }
    unit.stage(working, text);
    unit.stage(path, text);
    return {std::move(lines), matched};
}

namespace {

struct Kept {
    std::map<int, std::string> folders;
    std::string pass;
    std::map<std::string, Known> files;
};
std::map<const ui::Application*, Kept>& kept() {
    static std::map<const ui::Application*, Kept> k;
    return k;
}

}  // namespace

void keepFolder(ui::Application& app, int annexure, const std::string& folder) {
    kept()[&app].folders[annexure] = folder;
}

std::string keptFolder(ui::Application& app, int annexure) {
    auto& folders = kept()[&app].folders;
    auto it = folders.find(annexure);
    return it == folders.end() ? std::string() : it->second;
}

void setPassFolder(ui::Application& app, const std::string& folder) { kept()[&app].pass = folder; }

std::string takePassFolder(ui::Application& app) { return std::exchange(kept()[&app].pass, std::string()); }

void forgetKept(ui::Application& app) { kept().erase(&app); }

std::optional<Known> known(ui::Application& app, const std::string& path) {
    auto& files = kept()[&app].files;
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    if (platform::fileState(path) == it->second.state) return it->second;
    files.erase(it);
    return std::nullopt;
}

void know(ui::Application& app, const std::string& path, Known k) {
    std::optional<platform::FileState> state;
    try {
        state = platform::fileState(path);
    } catch (const platform::FileError&) {
        // The write is done; the next Add reads the file again.
    }
    if (!state) return forget(app, path);
    k.state = *state;
    kept()[&app].files[path] = std::move(k);
}

void forget(ui::Application& app, const std::string& path) { kept()[&app].files.erase(path); }

FileAdd::FileAdd(ui::Application& app, std::string path) : app_(app), path_(std::move(path)) {
    platform::recoverFolderOf(path_);  // a save cut short is undone before the file is read
    known_ = known(app_, path_);
    // A file the program wrote ends with a line end; one that does not (an
    // append cut short) is read again, without its unterminated last line.
    if (known_ && known_->state.size > 0 && !platform::endsWithLineEnd(path_)) known_.reset();
    if (known_) {
        lines_ = known_->count;
        return;
    }
    read_ = annexures::fileLines(path_);
    dropCutShortLine(*read_, path_);
    lines_ = static_cast<int>(read_->size());
}

const std::vector<std::string>& FileAdd::fileLines() {
    if (!read_) read_ = annexures::fileLines(path_);
    return *read_;
}

namespace {

// The serial number after that of the last of the records that is not empty
// and has one; none when no record has one.
template <class It, class FieldsOf>
std::optional<std::int64_t> serialAfter(It first, It last, FieldsOf fieldsOf) {
    for (It it = last; it != first;) {
        const Fields record = fieldsOf(*--it);
        if (std::all_of(record.begin(), record.end(), [](const std::string& f) { return f.empty(); })) continue;
        // A serial number is at most MaxSerial, so the next one never overflows.
        if (const auto serial = serialNumber(record[7])) return *serial + 1;
    }
    return std::nullopt;
}

}  // namespace

std::int64_t FileAdd::nextSerial(size_t count) {
    if (!next_) {
        if (known_ && known_->nextSerial) {
            next_ = known_->nextSerial;
        } else {
            const auto& lines = fileLines();
            next_ = serialAfter(lines.begin(), lines.end(),
                                [count](const std::string& line) { return recordFields(line, count); })
                        .value_or(1);
        }
    }
    return *next_;
}

void FileAdd::stage(platform::FileUnit& unit, const std::vector<Fields>& records) {
    forget(app_, path_);  // known again only once the unit is committed
    added_ = static_cast<int>(records.size());
    if (next_)
        next_ = serialAfter(records.begin(), records.end(), [](const Fields& r) { return r; }).value_or(*next_);
    if (known_) {
        std::string text;
        for (const auto& r : records) text += recordLine(r);
        unit.stageInPlace(path_, known_->state, known_->state.size, text);
    } else {
        unit.stage(path_, withRecordsAdded(fileLines(), records));
    }
}

void FileAdd::committed() { know(app_, path_, Known{{}, lines_ + added_, next_, {}}); }

}  // namespace forms::annexures
