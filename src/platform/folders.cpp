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
#include <optional>
#include <string_view>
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
    std::string table;
    char chunk[8192];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) table.append(chunk, static_cast<size_t>(in.gcount()));
    return table;
}

// A field of the mount table as it names a path: a blank, a tab, a line end
// and a backslash written as "\" and three octal digits.
std::string unescapedField(std::string_view field) {
    const auto octal = [&](size_t k) { return field[k] >= '0' && field[k] <= '7'; };
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// The fifth field of a line of the mount table (the mount point, as written
// there); empty where the line has fewer.
std::string_view mountPointField(std::string_view line) {
    size_t at = 0;
    for (int k = 0; k < 5; ++k) {
        at = line.find_first_not_of(' ', at);
        if (at == std::string_view::npos) return {};
        if (k == 4) break;
        at = line.find(' ', at);
        if (at == std::string_view::npos) return {};
    }
    const size_t end = line.find(' ', at);
    return line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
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

bool withinMount(std::string_view path, std::string_view mount) {
    if (mount.empty() || path.empty()) return false;
    if (mount == "/") return path.front() == '/';
    return path.substr(0, mount.size()) == mount && (path.size() == mount.size() || path[mount.size()] == '/');
}

std::string mountPointOf(const std::string& folder) {
    const std::string real = realPath(folder);
    if (real.empty()) return "";
    const std::string table = mountTable();
    std::string deepest;
    for (std::string_view rest = table; !rest.empty();) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // The mount id, the parent's id, the device, the root, then the mount point.
        const std::string_view field = mountPointField(line);
        if (field.empty() || field.front() != '/') continue;
        if (field.find('\\') == std::string_view::npos) {
            if (withinMount(real, field) && field.size() >= deepest.size()) deepest = field;
        } else if (const std::string point = unescapedField(field);
                   withinMount(real, point) && point.size() >= deepest.size()) {
            deepest = point;
        }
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
