#pragma once
// A copy of the sample installation for a benchmark, in a folder of its own.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/files.h"

namespace vlmbench {

// Copies data/ into a new temporary folder named after `prefix` and gives its
// path; with `out`, the output folder is <root>/out, made and named in
// filepath.txt.
inline std::string copyInstallation(const std::string& prefix, bool out = false) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    const std::string root = ::mkdtemp(pattern.data());
    fs::copy(fs::path(__FILE__).parent_path().parent_path() / "data", root, fs::copy_options::recursive);
    if (out) {
        fs::create_directories(root + "/out");
        platform::writeFile(root + "/inputfiles/filepath.txt", root + "/out\r\n");
    }
    return root;
}

}  // namespace vlmbench
