// Documents written as one unit: a failure is shown only once every document
// is as it was and the folder is free again, the boxes of a writer the unit
// waits on come after it has ended, and a unit committed lets its folder go
// before anything that follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "forms/common/documents.h"
#include "pdf/qelPDF.h"
#include "pdf/qelPDF_faults.h"
#include "platform/files_faults.h"
#include "support/othercopy.h"
#include "support/testsupport.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;
using forms::common::DocumentUnit;
using forms::common::Reported;
using ui::Icon;
using vlmtest::readBytes;
using vlmtest::writeBytes;

struct Documents : ::testing::Test {
    vlmtest::TempFolder folder{"documents"};
    vlmtest::ProbedDialogs dialogs;
    // The installation's program folder, for the fonts of the PDF copies.
    ui::Application app{std::string(VLM_SOURCE_DIR) + "/data", dialogs};
    std::string out = folder.path();

    std::string file(const std::string& name) const { return out + "/" + name; }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // At the box: the folder holds only `expected`, the earlier print.htm is
    // whole, and another copy can save there.
    void atTheBox(const std::string& text, const std::vector<std::string>& expected) {
        dialogs.atBox(text, [this, expected] {
            EXPECT_EQ(entries(), expected);
            EXPECT_EQ(readBytes(file("print.htm")), "the earlier copy");
            EXPECT_TRUE(vlmtest::anotherCopySaves(out)) << "the folder is kept busy while the box is shown";
        });
    }
};

// A step of the unit that fails (staging, putting in place) is shown once the
// unit has been undone and its folder let go.
TEST_F(Documents, AFailureIsShownOnceTheDocumentsAreAsBeforeAndTheFolderFree) {
    for (const bool atCommit : {false, true}) {
        SCOPED_TRACE(atCommit ? "put in place" : "staged");
        writeBytes(file("print.htm"), "the earlier copy");
        fs::create_directory(file("record.htm"));  // a folder where the record goes
        std::optional<platform::faults::ScopedFault> fault;
        std::string failed = file("record.htm");
        if (atCommit) {
            fs::remove(failed);
            failed = file("print.htm");
            fault.emplace([failed](platform::faults::Step step, const std::string& path) {
                return step == platform::faults::Step::PutInPlace && path == failed ? EIO : 0;
            });
        }
        const std::vector<std::string> before = entries();
        dialogs.expect(ui::Answer::OK);
        atTheBox("Error: ", before);
        EXPECT_THROW(
            {
                DocumentUnit unit(app);
                unit.stage(file("print.htm"), "the new copy");
                unit.stage(file("record.htm"), "the new record");
                unit.commit();
            },
            Reported);
        EXPECT_TRUE(dialogs.probed());
        EXPECT_EQ(dialogs.last().title, "Error");
        EXPECT_EQ(dialogs.last().icon, Icon::Critical);
        EXPECT_NE(dialogs.last().text.find(failed), std::string::npos) << dialogs.last().text;
        EXPECT_EQ(entries(), before);
        fs::remove_all(file("record.htm"));
    }
}

// A PDF copy kept in the unit whose writer fails: the writer's box comes once
// the unit is undone (the earlier copy and print.htm whole) and the folder free.
TEST_F(Documents, AWritersFailureInsideAUnitIsShownOnceTheUnitHasEnded) {
    writeBytes(file("print.htm"), "the earlier copy");
    writeBytes(file("copy.pdf"), "%PDF-1.3 the earlier copy");
    const qelpdf::ScopedFileFault full(
        [](qelpdf::FileStep step, long long) { return step == qelpdf::FileStep::Write ? ENOSPC : 0; });
    dialogs.expect("Error: Disk full " + file("copy.pdf"), "Error", Icon::Critical);
    atTheBox("Error: Disk full", {"copy.pdf", "print.htm"});
    EXPECT_THROW(
        {
            DocumentUnit unit(app);
            unit.stage(file("print.htm"), "the new copy");
            unit.keep(file("copy.pdf"));
            qelPDF pdf(app);
            forms::common::beginPdf(pdf, app, "Title", file("copy.pdf"));
            pdf.PDFTextOut("a line");
            forms::common::endPdf(pdf);
            unit.commit();
        },
        Reported);
    EXPECT_TRUE(dialogs.probed());
    EXPECT_EQ(readBytes(file("copy.pdf")), "%PDF-1.3 the earlier copy");
}

// What follows a commit (a box, a question) finds the folder free, even while
// the unit's object lives on.
TEST_F(Documents, ACommittedUnitLetsItsFolderGo) {
    writeBytes(file("print.htm"), "the earlier copy");
    DocumentUnit unit(app);
    unit.stage(file("record.htm"), "the record");
    unit.commit();
    dialogs.expect("Saved", "prjVLM", Icon::None);
    dialogs.atBox("Saved", [&] { EXPECT_TRUE(vlmtest::anotherCopySaves(out)); });
    app.msgBox("Saved");
    EXPECT_TRUE(dialogs.probed());
    EXPECT_EQ(readBytes(file("record.htm")), "the record");
}

}  // namespace
