#include "forms/annexures/annexure_file.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/form_limits.h"
#include "core/saved_files.h"
#include "platform/file_unit.h"
#include "platform/files.h"
#include "ui/application.h"

namespace forms::annexures {

std::string annexureFile(const std::string& folder, int annexure, const std::string& key) {
    return folder + "/Annexure" + std::to_string(annexure) + key + ".txt";
}

std::string workingCopy(const std::string& folder, int annexure, const std::string& key) {
    return folder + "/NewAnnexure" + std::to_string(annexure) + key + ".txt";
}

std::vector<std::string> recordLines(const std::string& path, size_t count) {
    const auto read = platform::readBytesFrom(path, 0);
    return read ? recordLines(std::string_view(read->bytes), count) : std::vector<std::string>();
}

namespace {
// The records of the file, read under `lock` for a save that adds to it or
// rewrites it: a file that another copy's save has set aside as it is read is
// never taken for a missing one (FolderBusy: the save is not made); one with
// more records than a list holds is refused (core::refuseDamaged).
std::vector<std::string> recordLinesHeld(platform::FolderLock& lock, const std::string& path, size_t count) {
    std::vector<std::string> lines;
    try {
        const auto read = core::readSavedBytes(lock, path);
        if (read) lines = recordLines(std::string_view(read->bytes), count);
    } catch (const platform::FolderBusy& busy) {
        throw platform::FolderBusy(busy, platform::FolderBusy::Kept::Save);
    }
    core::withinForm(static_cast<std::int64_t>(lines.size()), core::limits::ListRows, path);
    return lines;
}
}  // namespace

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

std::vector<Fields> readRecords(const std::string& path, size_t count) {
    return readRecords(recordLines(path, count), count);
}

EntryChanged::EntryChanged(std::string path)
    : platform::FileError(platform::fileerr::PermissionDenied,
                          "Not saved: this entry was changed in the file since it was opened", std::move(path)) {
    advise("Nothing was written, and what you typed stays on the page. To change the entry as the file now holds "
           "it, close the page without saving and open the entry again from its list.");
}

Rewrite rewriteBySerial(platform::FileUnit& unit, const std::string& path, const std::string& working,
                        size_t count, const std::string& serial, const Fields* replacement, bool numeric,
                        const EntryLines* entry) {
    std::string text;
    std::vector<std::string> lines;
    int matched = 0;
    unit.hold(path);  // the folder's lock from this read through the commit; a save cut short undone first
    platform::FolderLock lock = platform::FolderLock::ofFile(path);  // the unit's, shared
    const std::vector<std::string> read = recordLinesHeld(lock, path, count);
    if (entry && entryOf(read, serial, numeric) != *entry) throw EntryChanged(path);
    for (const auto& line : read) {
        // A line with no field 7 (fewer than eight "$") matches nothing.
        if (!isSerial(recordField(line, 7), serial, numeric)) {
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

// What the application keeps of the annexure files and folders for its run.
struct Kept {
    std::map<int, std::string> folders;
    std::string pass;
    std::map<std::string, Known> files;
};
Kept& kept(ui::Application& app) { return app.serviceState<Kept>(); }

}  // namespace

void keepFolder(ui::Application& app, int annexure, const std::string& folder) {
    kept(app).folders[annexure] = folder;
}

std::string keptFolder(ui::Application& app, int annexure) {
    auto& folders = kept(app).folders;
    auto it = folders.find(annexure);
    return it == folders.end() ? std::string() : it->second;
}

void setPassFolder(ui::Application& app, const std::string& folder) { kept(app).pass = folder; }

std::string takePassFolder(ui::Application& app) { return std::exchange(kept(app).pass, std::string()); }

std::optional<Known> known(ui::Application& app, const std::string& path) {
    auto& files = kept(app).files;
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
    if (!k.grownFrom.empty()) {
        const platform::FileState& last = k.grownFrom.back();
        if (last.device != state->device || last.inode != state->inode || last.size >= state->size)
            k.grownFrom.clear();
    }
    kept(app).files[path] = std::move(k);
}

void forget(ui::Application& app, const std::string& path) { kept(app).files.erase(path); }

std::optional<platform::FileBytes> addedSince(ui::Application& app, const std::string& path,
                                              const platform::FileState& was) {
    auto read = platform::readBytesFrom(path, was.size);
    if (!read) return std::nullopt;
    if (read->state == was) return read;  // as it was: nothing added
    // Grown since by the program's own appends alone: it stands as the last
    // of them left it, and it stood as `was` before one of them.
    const auto& files = kept(app).files;
    const auto it = files.find(path);
    if (it == files.end() || read->state != it->second.state) return std::nullopt;
    const auto& from = it->second.grownFrom;
    if (std::find(from.begin(), from.end(), was) == from.end()) return std::nullopt;
    return read;
}

SerialsUsedUp::SerialsUsedUp(std::string path, std::int64_t last, std::int64_t records)
    : platform::FileError(platform::fileerr::PermissionDenied,
                          std::string("Not saved: the new ") + (records > 1 ? "entries" : "entry") +
                              " would be numbered past " + std::to_string(MaxSerial) + ", the largest serial number",
                          std::move(path)) {
    advise("The last entry in the file is numbered " + std::to_string(last) + ".");
}

FileAdd::FileAdd(ui::Application& app, std::string path, size_t count)
    : app_(app), path_(std::move(path)), count_(count), lock_(platform::FolderLock::ofFile(path_)) {
    known_ = known(app_, path_);
    if (known_) {
        lines_ = known_->count;
        return;
    }
    read_ = recordLinesHeld(lock_, path_, count_);
    lines_ = static_cast<int>(read_->size());
}

const std::vector<std::string>& FileAdd::fileLines() {
    if (!read_) read_ = recordLinesHeld(lock_, path_, count_);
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

std::int64_t FileAdd::nextSerial() {
    if (!next_) {
        if (known_ && known_->nextSerial) {
            next_ = known_->nextSerial;
        } else {
            const auto& lines = fileLines();
            next_ = serialAfter(lines.begin(), lines.end(),
                                [this](const std::string& line) { return recordFields(line, count_); })
                        .value_or(1);
        }
    }
    return *next_;
}

void FileAdd::roomFor(std::int64_t records) const {
    core::withinForm(lines_ + records, core::limits::ListRows, path_);
}

std::int64_t FileAdd::serialsFor(std::int64_t records) {
    roomFor(records);
    const std::int64_t first = nextSerial();
    // A serial number is at most MaxSerial, so the sum never overflows.
    if (first + std::max<std::int64_t>(records, 1) - 1 > MaxSerial) throw SerialsUsedUp(path_, first - 1, records);
    return first;
}

void FileAdd::stage(platform::FileUnit& unit, const std::vector<Fields>& records) {
    roomFor(static_cast<std::int64_t>(records.size()));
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

void FileAdd::committed() {
    Known k{{}, lines_ + added_, next_, {}, {}};
    if (known_) {
        // Written in place at its end: the file grew from the state it had.
        k.grownFrom = std::move(known_->grownFrom);
        k.grownFrom.push_back(known_->state);
        constexpr size_t kKept = 8;
        if (k.grownFrom.size() > kKept) k.grownFrom.erase(k.grownFrom.begin());
    }
    know(app_, path_, std::move(k));
}

}  // namespace forms::annexures
