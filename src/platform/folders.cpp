// Files and folders as they stand: whether they exist, their size, their
// names; emptying and deleting a file (files.h: files and folders).
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/codepage.h"
#include "platform/files_detail.h"
#include "platform/files_faults.h"
#include "platform/paths.h"

namespace platform {

using namespace detail;

namespace {

char32_t foldCase(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

std::u32string decodeForMatch(std::string_view text, Case cs) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        size_t len;
        const long cp = decodeUtf8(text, pos, len);
        // A malformed byte stands for itself, apart from every character.
        char32_t c = cp < 0 ? 0x110000 + static_cast<unsigned char>(text[pos]) : static_cast<char32_t>(cp);
        if (cp < 0) len = 1;
        out += cs == Case::Insensitive ? foldCase(c) : c;
        pos += len;
    }
    return out;
}

template <class Keep>
std::vector<std::string> listFolder(const std::string& folder, Keep keep) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) throw errnoError(errno, folder, Target::Folder);
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.empty() || name[0] == '.') continue;
        struct stat st;
        if (::stat(join(folder, name).c_str(), &st) == 0 && keep(name, st)) names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// The mount table a test puts in place of this process's own.
std::optional<std::string>& mountTableSetting() {
    static std::optional<std::string> table;
    return table;
}
// How many times a test has put a table in place or taken it away: a folder's
// place changes with it.
std::uint64_t& mountTableChanges() {
    static std::uint64_t changes = 0;
    return changes;
}

std::string mountTable() {
    if (mountTableSetting()) return *mountTableSetting();
    std::ifstream in("/proc/self/mountinfo", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A field of the mount table as it names a path: a blank, a tab, a line end
// and a backslash written as "\" and three octal digits.
std::string unescapedField(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() &&
            std::all_of(field.begin() + static_cast<long>(i) + 1, field.begin() + static_cast<long>(i) + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

}  // namespace

// ---- files and folders ----------------------------------------------------

bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

size_t fileSize(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) : 0;
}

bool nonFileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool folderExists(const std::string& path) { return isFolder(path); }

std::optional<FolderPlace> folderPlace(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return FolderPlace{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                       mountTableChanges()};
}

std::string realPath(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return "";
    std::string real = resolved;
    std::free(resolved);
    return real;
}

bool withinMount(const std::string& path, const std::string& mount) {
    if (mount.empty() || path.empty()) return false;
    if (mount == "/") return path.front() == '/';
    return path.compare(0, mount.size(), mount) == 0 && (path.size() == mount.size() || path[mount.size()] == '/');
}

std::string mountPointOf(const std::string& folder) {
    const std::string real = realPath(folder);
    if (real.empty()) return "";
    std::istringstream lines(mountTable());
    std::string line, deepest;
    while (std::getline(lines, line)) {
        // The mount id, the parent's id, the device, the root, then the mount point.
        std::istringstream fields(line);
        std::string field, point;
        for (int k = 0; k < 5 && fields >> field; ++k)
            if (k == 4) point = unescapedField(field);
        if (!point.empty() && point.front() == '/' && withinMount(real, point) && point.size() >= deepest.size())
            deepest = point;
    }
    return deepest;
}

void createEmptyFile(const std::string& path) {
    struct stat st;
    // Only an ordinary file is emptied: a FIFO or a device has nothing to empty,
    // and a FIFO opened to be written would hold the program up.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw FileError(fileerr::PathFileAccess, path);
    if (const int err = injectedFault(faults::Step::WriteInPlace, path)) throw errnoError(err, path);
    ::close(openForWriting(path, O_CREAT | O_TRUNC));
}

void deleteFile(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) throw errnoError(errno, path);
    if (S_ISDIR(st.st_mode)) throw FileError(fileerr::PathFileAccess, path);
    if (S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw FileError(fileerr::PermissionDenied, path);
    if (const int err = injectedFault(faults::Step::Remove, path)) throw errnoError(err, path);
    if (::unlink(path.c_str()) != 0) throw errnoError(errno, path);
}

bool matchesWildcard(std::string_view name, std::string_view pattern, Case cs) {
    const std::u32string n = decodeForMatch(name, cs);
    const std::u32string p = decodeForMatch(pattern, cs);
    size_t i = 0, j = 0;
    size_t starJ = std::u32string::npos, starI = 0;
    while (i < n.size()) {
        if (j < p.size() && p[j] == U'*') {
            starJ = j++;
            starI = i;
        } else if (j < p.size() && (p[j] == U'?' || p[j] == n[i])) {
            ++i, ++j;
        } else if (starJ != std::u32string::npos) {
            j = starJ + 1;
            i = ++starI;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == U'*') ++j;
    return j == p.size();
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view pattern, Case cs) {
    return listFolder(folder, [&](const std::string& name, const struct stat& st) {
        return S_ISREG(st.st_mode) && matchesWildcard(name, pattern, cs);
    });
}

std::vector<std::string> listSubfolders(const std::string& folder) {
    return listFolder(folder, [](const std::string&, const struct stat& st) { return S_ISDIR(st.st_mode); });
}

namespace faults {

ScopedMountTable::ScopedMountTable(std::string table) : previous_(std::exchange(mountTableSetting(), std::move(table))) {
    ++mountTableChanges();
}
ScopedMountTable::~ScopedMountTable() {
    mountTableSetting() = previous_;
    ++mountTableChanges();
}

}  // namespace faults

}  // namespace platform
