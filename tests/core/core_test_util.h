#pragma once
// What the tests of the form services share: a fresh program folder with its
// input folder, an application answering from a script, and byte-level file access.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ui/application.h"
#include "ui/testing/testing.h"

namespace coretest {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        const std::filesystem::path base = std::filesystem::path(VLM_TEST_OUTPUT_DIR) / "core";
        std::filesystem::create_directories(base);
        std::string pattern = (base / "t-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string fixture(const std::string& name) { return readBytes(std::string(VLM_FIXTURES_DIR) + "/core/" + name); }

// A program folder with an empty input folder, and the application around it.
struct Program {
    TempFolder folder;
    ui::testing::ScriptedDialogs dialogs;
    ui::Application app{folder.path(), dialogs};

    Program() { std::filesystem::create_directories(app.inputFolder()); }
    // A file of the input folder.
    std::string input(const std::string& name) const { return app.inputFolder() + name; }
};

}  // namespace coretest
