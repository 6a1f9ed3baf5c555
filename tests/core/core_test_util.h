#pragma once
// What the tests of the form services share: a fresh program folder with its
// input folder, an application answering from a script, and byte-level file access.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/testsupport.h"
#include "ui/application.h"
#include "ui/testing/testing.h"

namespace coretest {

// A fresh folder for one test, removed with everything in it afterwards.
struct TempFolder : vlmtest::TempFolder {
    TempFolder() : vlmtest::TempFolder("core") {}
};

using vlmtest::readBytes;
using vlmtest::writeBytes;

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
