#pragma once
// A copy of the sample installation for a benchmark, in a folder of its own.
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "temp_folder.h"

namespace vlmbench {

// Copies data/ into a new temporary folder named after `prefix` and gives its
// path; with `out`, the output folder is <root>/out, made and named in
// filepath.txt.
inline std::string copyInstallation(const std::string& prefix, bool out = false) {
    namespace fs = std::filesystem;
    const std::string root = freshFolder(prefix);
    fs::copy(fs::path(__FILE__).parent_path().parent_path() / "data", root, fs::copy_options::recursive);
    if (out) {
        fs::create_directories(root + "/out");
        platform::writeFile(root + "/inputfiles/filepath.txt", root + "/out\r\n");
    }
    return root;
}

}  // namespace vlmbench
