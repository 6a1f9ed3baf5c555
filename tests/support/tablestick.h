#pragma once
// A USB stick stood in by the mount table, on any machine: while it is in,
// the table this process reads (platform::faults::ScopedMountTable) holds a
// line of its own mounted on the folder; taken out, the table is the
// machine's own, and the folder (its mount point left behind) stands on the
// mount above it, as an empty folder of the computer's disk.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/files_faults.h"

namespace vlmtest {

// The mount table as this process reads it.
inline std::string mountTable() {
    std::ifstream in("/proc/self/mountinfo", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A path as the mount table writes it: a blank as "\040".
inline std::string escapedForTable(const std::string& path) {
    std::string out;
    for (const char c : path) out += c == ' ' ? std::string("\\040") : std::string(1, c);
    return out;
}

struct TableStick {
    std::string table = mountTable();
    std::string withStick;
    std::optional<platform::faults::ScopedMountTable> mounts;

    // The stick put in at `folder` (which exists), with mount id `id`.
    explicit TableStick(const std::string& folder, int id = 4242) : withStick(table + line(folder, id)) {
        putBack();
    }
    // The table's line of a stick mounted on the folder.
    static std::string line(const std::string& folder, int id) {
        const std::string n = std::to_string(id);
        return n + " 1 0:" + n + " / " + escapedForTable(std::filesystem::canonical(folder).string()) +
               " rw,nosuid,nodev relatime - fuseblk /dev/sdz1 rw\n";
    }
    void takeOut() { mounts.emplace(table); }
    void putBack() { mounts.emplace(withStick); }
};

}  // namespace vlmtest
