// The behaviour of the lists of the file system: drives, folders, files.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "ui/control.h"
#include "ui/controls_detail.h"
#include "ui/error.h"
#include "ui/form.h"

namespace fs = std::filesystem;

namespace ui {

using namespace controls_detail;

// ---- DriveList, DirList, FileList ----
DriveList::DriveList(Form& f, std::string name, std::optional<int> index)
    : Control(Kind::DriveList, f, std::move(name), index), drives_{"/"}, drive_("/") {}

// The result is a reference, so a bad index must yield an object that outlives the call. kEmpty
// does; a temporary string would dangle.
const std::string& DriveList::list(int i) const {
    if (i < 0 || i >= listCount()) return kEmpty;
    return drives_[static_cast<size_t>(i)];
}

void DriveList::setDrive(const std::string& d) {
    // Only names already in drives_ are accepted, and the constructor puts just "/" there.
    if (std::find(drives_.begin(), drives_.end(), d) == drives_.end()) throw ControlError(68, "Device unavailable");
    if (d == drive_) return;
    drive_ = d;
    changed(Prop::Value);
    fireChange();
}

DirList::DirList(Form& f, std::string name, std::optional<int> index) : Control(Kind::DirList, f, std::move(name), index) {
    // The error code overload keeps a missing or unreadable working folder from throwing out of
    // the constructor; the list then starts at the root.
    std::error_code ec;
    path_ = fs::current_path(ec).string();
    if (ec) path_ = "/";
    refresh();
}

const std::string& DirList::list(int i) const {
    if (i < 0 || i >= listCount()) return kEmpty;
    return subdirs_[static_cast<size_t>(i)];
}

void DirList::setPath(const std::string& p) {
    std::error_code ec;
    // With an error code, is_directory returns false where it would otherwise throw, so a missing
    // path, a plain file and a failed lookup all end in the same error.
    if (!fs::is_directory(p, ec)) throw ControlError(76, "Path not found");
    // Normalising is done on the text alone and does not resolve symbolic links.
    // "/usr/lib/../bin/" becomes "/usr/bin/" and then loses its last slash, so spellings of one
    // folder compare equal. The size test keeps the root "/" whole.
    std::string norm = fs::path(p).lexically_normal().string();
    if (norm.size() > 1 && norm.back() == '/') norm.pop_back();
    if (norm == path_) return;
    path_ = norm;
    refresh();
    fireChange();
}

void DirList::refresh() {
    subdirs_.clear();
    std::error_code ec;
    // An error while opening or advancing ends the walk, and the list keeps what was gathered so
    // far.
    for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Each entry has its own error code, so a failed lookup skips that entry without ending
        // the loop.
        std::error_code e2;
        // Hidden folders (a name beginning with ".") are not listed.
        if (it->is_directory(e2) && it->path().filename().string().rfind('.', 0) != 0)
            subdirs_.push_back(it->path().string());
    }
    // Directory iteration has no set order. The sort compares bytes, so capitals come before small
    // letters.
    std::sort(subdirs_.begin(), subdirs_.end());
    changed(Prop::Items);
}

FileList::FileList(Form& f, std::string name, std::optional<int> index)
    : Control(Kind::FileList, f, std::move(name), index) {
    std::error_code ec;
    path_ = fs::current_path(ec).string();
    refresh();
}

const std::string& FileList::list(int i) const {
    if (i < 0 || i >= listCount()) return kEmpty;
    return files_[static_cast<size_t>(i)];
}

void FileList::setPath(const std::string& p) {
    std::error_code ec;
    if (!fs::is_directory(p, ec)) throw ControlError(76, "Path not found");
    path_ = p;
    refresh();
}

void FileList::setPattern(const std::string& p) {
    pattern_ = p;
    refresh();
}

void FileList::setListIndex(int i) {
    // -1 means no file is chosen. A click fires for -1 too, and also when the index stays the
    // same.
    if (i < -1 || i >= listCount()) invalidValue();
    listIndex_ = i;
    changed(Prop::Selection);
    fireClick();
}

namespace {
// Wildcard match without regard to case: "*" any run, "?" one character.
bool wildMatch(const char* p, const char* s) {
    for (; *p; ++p, ++s) {
        if (*p == '*') {
            while (p[1] == '*') ++p;
            if (!p[1]) return true;
            // Tries the rest of the pattern at each position. For "*.txt" and "a.txt", ".txt"
            // fails at "a" and matches one further on. The empty tail need not be tried, since
            // what follows the star needs at least one character.
            for (; *s; ++s)
                if (wildMatch(p + 1, s)) return true;
            return false;
        }
        if (!*s) return false;
        if (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*s)))
            return false;
    }
    return !*s;
}
}  // namespace

void FileList::refresh() {
    files_.clear();
    // An index into the old listing means nothing in the new one, so the choice is dropped without
    // a click.
    listIndex_ = -1;
    std::vector<std::string> patterns;
    size_t start = 0;
    // Splits the pattern at semicolons: "*.cpp;*.h" gives two patterns, and one without a
    // semicolon is taken whole. Spaces are not trimmed.
    while (true) {
        size_t semi = pattern_.find(';', start);
        patterns.push_back(pattern_.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    std::error_code ec;
    for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        std::string n = it->path().filename().string();
        for (const auto& p : patterns)
            if (wildMatch(p.c_str(), n.c_str())) {
                // Only the name is stored, not the path as in DirList. The break that follows
                // keeps a file that fits two patterns from being listed twice.
                files_.push_back(n);
                break;
            }
    }
    std::sort(files_.begin(), files_.end());
    changed(Prop::Items);
}

}  // namespace ui
