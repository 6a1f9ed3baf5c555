#pragma once
// A new folder for a benchmark's files under the system's temporary folder.
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vlmbench {

// Makes a new folder named after `prefix` and gives its path; one that cannot
// be made stops the benchmark with the folder and the system's reason.
inline std::string freshFolder(const std::string& prefix) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    const char* made = ::mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("no folder can be made in " + base.string() + ": " + std::strerror(errno));
    return made;
}

}  // namespace vlmbench
