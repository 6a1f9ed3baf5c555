// The output folder on a stick, however filepath.txt and the record of its
// mount beside it write the two paths: a folder is the same folder with a
// closing "/", a "//" or a "/./" in it, in either file. The stick in, the
// folder is taken; taken out, every writer is refused with the drive's words,
// and Set Path knows the drive gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/common/documents.h"
#include "platform/files.h"
#include "support/tablestick.h"
#include "support/testsupport.h"
#include "ui/application.h"
#include "ui/testing/testing.h"

namespace {

namespace fs = std::filesystem;

TEST(OutputFolderOnAStick, TheFolderAndItsRecordAreComparedAsPaths) {
    vlmtest::TempFolder root{"outputfolder"};
    const std::string media = root.path() + "/media";
    const std::string stick = media + "/USB STICK";
    fs::create_directories(stick);
    const std::string point = fs::canonical(stick).string();
    const struct {
        const char* what;
        std::string filePath, recordFolder, recordMount;
    } cases[] = {
        {"as Set Path writes them", stick, stick, point},
        {"a closing / in filepath.txt", stick + "/", stick, point},
        {"a closing / in the record's folder", stick, stick + "/", point},
        {"a closing / in the record's mount", stick, stick, point + "/"},
        {"a closing / in both files", stick + "/", stick + "/", point + "/"},
        {"// and /./ in filepath.txt", media + "//./USB STICK//", stick, point},
        {"// and /./ in the record", stick, media + "/./USB STICK", point + "//"},
    };
    vlmtest::TableStick drive(stick);
    for (const auto& c : cases)
        for (const bool in : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (in ? ", the stick in" : ", the stick out"));
            // A run of the program started on the installation as the two files hold it.
            vlmtest::TempFolder program{"program"};
            fs::create_directories(program.path() + "/inputfiles");
            ui::testing::ScriptedDialogs dialogs;
            ui::Application app{program.path(), dialogs};
            vlmtest::writeBytes(app.inputFolder() + "filepath.txt", c.filePath);
            platform::writeLines(app.inputFolder() + "filepathmount.txt", {c.recordFolder, c.recordMount});
            if (in)
                drive.putBack();
            else
                drive.takeOut();

            EXPECT_EQ(forms::common::driveGoneFrom(app, c.filePath), !in) << "what Set Path asks about";
            if (in) {
                std::string folder;
                EXPECT_NO_THROW(folder = forms::common::outputFolder(app));
                EXPECT_EQ(folder, c.filePath);
            } else {
                dialogs.expect("The output folder " + c.filePath +
                                   " stood on a drive that is no longer there.\r\nPlease put the drive back, or "
                                   "choose another output folder with \"Change file path\".",
                               "Error", ui::Icon::Critical);
                EXPECT_THROW(forms::common::outputFolder(app), forms::common::Reported);
            }
            EXPECT_FALSE(dialogs.pending());
        }
}

}  // namespace
