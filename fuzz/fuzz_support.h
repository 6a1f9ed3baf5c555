#pragma once
// What the fuzz targets share: a program folder of their own with boxes that
// answer themselves, and the input written into a file.
#include <stdlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "quiet_dialogs.h"
#include "ui/application.h"

namespace vlmfuzz {

// A program folder, in memory where the system offers it, made on first use
// and removed when the target ends.
class Program {
public:
    static Program& get() {
        static Program p;
        return p;
    }
    ui::Application& app() { return *app_; }
    // A path inside the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    ~Program() {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    Program() {
        const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/vlm-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (!made) {
            std::fprintf(stderr, "no folder can be made in %s: %s\n", base.c_str(), std::strerror(errno));
            std::abort();
        }
        path_ = made;
        std::filesystem::create_directories(path_ + "/inputfiles");
        app_ = std::make_unique<ui::Application>(path_, dialogs_);
    }
    std::string path_;
    vlmbench::QuietDialogs dialogs_;
    std::unique_ptr<ui::Application> app_;
};

// Makes the file hold exactly these bytes.
inline void writeBytes(const std::string& path, std::string_view bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
    std::fclose(f);
}

// A finding that is no crash of its own (two readings that differ): reported as one.
inline void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace vlmfuzz
