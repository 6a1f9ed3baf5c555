// An edition and a printing centre are matched as a reader matches them: the
// organisation may ship them in another letter case or with blanks at their
// ends, and a return saved part-way under the name as it stood before comes
// back, is finished and sent under one name, on both roads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/testsupport.h"
#include "whole_program.h"

namespace {

namespace fs = std::filesystem;
namespace t = ui::testing;

const char* const kSave = "Do you want to save the form";

using apptest::Return;

struct Member : apptest::MemberAtDesk {
    // The line of a master file that starts with `was` replaced by `is`.
    void ship(const std::string& file, const std::string& was, const std::string& is) {
        auto lines = platform::readLines(input(file));
        bool found = false;
        for (auto& line : lines)
            if (line.rfind(was, 0) == 0) {
                line = is;
                found = true;
            }
        if (!found) throw std::logic_error(was + " is no line of " + file);
        platform::writeLines(input(file), lines);
    }
};

// A White return opened with typing not saved, then opened again from the
// certificate dialog while the edition list ships its edition with a blank
// after it: the same return, so the form keeps the typing and asks nothing.
TEST(EditionAsRead, TheSameWhiteReturnOpenedAgainKeepsItsTypingWhateverBlanksTheListGives) {
    Member m;
    m.ship("certedt.txt", "1001,Pune,", "1001,Pune ,Maharashtra,Pune,wzone");
    m.yes.reply = ui::Answer::No;
    m.openWhite({"1001", "GreenAcre@JD26", ""});
    ASSERT_TRUE(m.shown("frmavg"));
    ui::Form* avg = m.app.loadedForm("frmavg");
    t::type(avg->control<ui::TextBox>("txtpubdays"), "26");

    m.openWhite({"1001", "GreenAcre@JD26", ""});
    ASSERT_TRUE(m.shown("frmavg"));
    EXPECT_TRUE(m.yes.formsAsked(kSave).empty()) << "the same return is no other return";
    EXPECT_EQ(m.app.loadedForm("frmavg")->control<ui::TextBox>("txtpubdays").text(), "26");
}

}  // namespace
