/*
 * Works on paths as plain text, and asks the system for two folders, the running program's and the
 * user's home. The text functions never look at the disk, so they also serve paths that do not
 * exist. The two lookups report failure by an ordinary return value, "." or "".
 */
#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string normalPath(std::string_view path) {
    const bool absolute = !path.empty() && path.front() == '/';
    std::string out = absolute ? "/" : "";
    // Each name between separators, an empty one or "." left out.
    for (size_t from = 0; from <= path.size();) {
        // Without a further "/" the name runs to the end of the path, and `from` then becomes size
        // + 1, which ends the loop. "a//./b/" yields "a", "", ".", "b" and "", of which "a" and
        // "b" are kept: "a/b".
        const size_t to = std::min(path.find('/', from), path.size());
        const std::string_view name = path.substr(from, to - from);
        if (!name.empty() && name != ".") {
            if (!out.empty() && out.back() != '/') out += '/';
            out += name;
        }
        from = to + 1;
    }
    return out.empty() && !path.empty() ? "." : out;
}

std::string join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string out(folder);
    const bool folderEnds = out.back() == '/';
    const bool nameStarts = !name.empty() && name.front() == '/';
    if (folderEnds && nameStarts)
        name.remove_prefix(1);
    else if (!folderEnds && !nameStarts)
        out += '/';
    out += name;
    return out;
}

std::string keyPart(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a plain char may be negative, and every byte from 0x80 up would then
        // count as below 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        // A C1 control character is two bytes in UTF-8: C2 80 to C2 9F.
        const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F || c1) {
            out += '_';
            if (c1) ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string programFolder() {
    std::vector<char> buf(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    // readlink cuts a long target without an error, so a buffer filled to the brim counts as a
    // failure.
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return ".";
    const std::string exe(buf.data(), static_cast<size_t>(n));
    const auto slash = exe.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : exe.substr(0, slash);
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pw;
    passwd* found = nullptr;
    // A user without an entry gives 0 with `found` null. The entry's strings lie in `buf`, so the
    // folder is copied out before `buf` goes.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "";
}

}  // namespace platform
