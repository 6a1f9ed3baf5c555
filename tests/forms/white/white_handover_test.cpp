// Another return opened through the certificate dialog while a White form holds
// typed entries of the one before: the form asks to save them, saves them under
// the earlier return or drops them, and only then takes the new header, with
// none of the earlier entries. A save that fails hands nothing over, and
// leaves no filled dialog behind.
#include <filesystem>
#include <string>

#include "forms/white/frmMultiple.h"
#include "frmavg_test_util.h"
#include "shell/register.h"

namespace {

using namespace avgtest;
using Entry = forms::frmMultiple::Entry;

// The member's reply to the question on the earlier return's work; SavedBefore:
// no question, as the form's own Partial Save has just written the work.
enum class Reply { Yes, No, SaveFails, SavedBefore };

// The White forms and the shell in a fresh installation.
struct Road {
    Program p;
    std::string bin = p.folder.path() + "/bin";
    std::string browser = standInBrowser(bin);
    ScopedEnv path{"PATH", bin};

    Road() { shell::registerForms(p.app); }

    // The certificate dialog for the White Form, with certificate number,
    // password and edition entered: the next Submit hands the return over.
    ui::Form& dialogAt(const std::string& cert, const std::string& password, const std::string& edition) {
        ui::Form& dlg = *p.app.formByName("frmAcceptVals");
        dlg.control<ui::TextBox>("txtFormToCall").setText("frmavg");
        p.app.dispatch([&] { dlg.show(); });
        auto& submit = dlg.control<ui::CommandButton>("cmdSubmit");
        t::type(dlg.control<ui::TextBox>("txtCertNum"), cert);
        t::click(submit);
        t::type(dlg.control<ui::TextBox>("txtPwd"), password);
        p.dialogs.expect("Please select Edition", "prjVLM", Icon::None);
        t::click(submit);
        for (ui::Control* o : dlg.elements("opt"))
            if (static_cast<ui::OptionButton*>(o)->caption() == edition) t::click(*o);
        return dlg;
    }

    // The question on the earlier return's work and what follows the reply.
    // A failing save finds a folder where the set's grid file belongs.
    void expectQuestion(Reply reply, const std::string& earlierBase) {
        if (reply == Reply::SavedBefore) return;
        if (reply == Reply::SaveFails) fs::create_directory(earlierBase + "Grids.txt");
        p.dialogs.expect("Do you want to save the form", "Save", Icon::None,
                         reply == Reply::No ? Answer::No : Answer::Yes);
        if (reply == Reply::Yes) p.dialogs.expect("Partial Save Completed", "Partial Save", Icon::Information);
        if (reply == Reply::SaveFails)
            p.dialogs.expect("Error: Path/File access error " + earlierBase + "Grids.txt", "Error", Icon::Critical);
    }

    std::string savedBoxes(const std::string& base) const {
        return fs::exists(base + "TextBoxes.txt") ? readBytes(base + "TextBoxes.txt") : "";
    }
};

TEST(WhiteHandOver, AverageFormSettlesTypedEntriesBeforeTakingAnotherReturn) {
    for (const Reply reply : {Reply::Yes, Reply::No, Reply::SaveFails, Reply::SavedBefore}) {
        SCOPED_TRACE(static_cast<int>(reply));
        Road road;
        Program& p = road.p;
        const std::string& browser = road.browser;
        const std::string earlier = p.base(kPune);
        auto& f = p.open(kPune, browser);
        submitSectionI(f, "26", "1000", "500");
        if (reply == Reply::SavedBefore) {
            p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
            p.dialogs.expect("Partial Saving Completed", "Partial Saving", Icon::None);
            t::click(f.cmdPartialSave);
        }
        ASSERT_EQ(f.unsavedWork(), reply != Reply::SavedBefore);

        ui::Form& dlg = road.dialogAt("1003", "Meridian@JD26", "Lucknow");
        road.expectQuestion(reply, earlier);
        t::click(dlg.control<ui::CommandButton>("cmdSubmit"));

        forms::frmavg* now = p.loaded();
        ASSERT_NE(now, nullptr);
        if (reply == Reply::SaveFails) {
            // Nothing handed over: the form keeps its return and its entries,
            // in front; the dialog is gone, so the next opening starts empty.
            EXPECT_EQ(now, &f);
            EXPECT_EQ(f.lblCertNum.caption(), "1001");
            EXPECT_EQ(f.lblTownName.caption(), "Pune");
            EXPECT_EQ(f.txtArrNum.text(), "1");
            EXPECT_EQ(f.txtForNetPdCirc.text(), "1500");
            EXPECT_EQ(f.txtpubdays.text(), "26");
            EXPECT_TRUE(f.unsavedWork());
            EXPECT_EQ(p.app.loadedForm("frmAcceptVals"), nullptr);
            EXPECT_TRUE(f.isActive());
            EXPECT_FALSE(fs::exists(p.base(kLucknow) + "Labels.txt"));
            continue;
        }
        // The saved set holds the earlier return's entries under its own key, or nothing.
        const std::string saved = road.savedBoxes(earlier);
        EXPECT_EQ(saved.find("txtForNetPdCirc=1500=") != std::string::npos, reply != Reply::No);
        EXPECT_FALSE(fs::exists(p.base(kLucknow) + "Labels.txt"));
        // The new return's header over a form with none of the earlier entries.
        EXPECT_EQ(now->lblCertNum.caption(), "1003");
        EXPECT_EQ(now->lblTownName.caption(), "Lucknow");
        EXPECT_EQ(now->txtArrNum.text(), "3");
        EXPECT_EQ(now->txtPathToIE.text(), browser);
        EXPECT_EQ(now->lblPubName.caption(), "Morning Meridian");
        EXPECT_EQ(now->lblStateName.caption(), "Uttar Pradesh");
        EXPECT_EQ(now->txtpubdays.text(), "");
        EXPECT_EQ(now->txtAvgCircForPubTown.text(), "");
        EXPECT_EQ(now->txtAvgCircForOtherStates.text(), "");
        EXPECT_EQ(now->txtForNetPdCirc.text(), "0");
        EXPECT_EQ(now->lblavgpdcir.caption(), "0");
        EXPECT_TRUE(now->cmdTownOfPubSubmit.enabled());
        EXPECT_FALSE(now->unsavedWork());
        EXPECT_TRUE(now->isActive());
        EXPECT_EQ(p.app.loadedForm("frmAcceptVals"), nullptr);
    }
}

TEST(WhiteHandOver, MultipleDaysFormSettlesTypedEntriesBeforeTakingAnotherReturn) {
    for (const Reply reply : {Reply::Yes, Reply::No, Reply::SaveFails}) {
        SCOPED_TRACE(static_cast<int>(reply));
        Road road;
        Program& p = road.p;
        const std::string& browser = road.browser;
        const std::string earlier = p.input("1005" + kPeriod + "Kolkata" + "frmMultiple");
        auto& f = p.app.form<forms::frmMultiple>();
        f.lblCertNum.setCaption("1005");
        f.txtArrNum.setText("9");
        f.lblTownName.setCaption("Kolkata");
        f.txtPathToIE.setText(browser);
        p.app.dispatch([&] { f.show(); });
        t::check(*f.chkdays[1]);
        t::click(f.cmdSubmitDays);
        t::type(f.box(0, Entry::TownOfPub), "500");
        ASSERT_TRUE(f.unsavedWork());

        ui::Form& dlg = road.dialogAt("1005", "Daybreak@JD26", "Durgapur");
        road.expectQuestion(reply, earlier);
        t::click(dlg.control<ui::CommandButton>("cmdSubmit"));

        auto* now = dynamic_cast<forms::frmMultiple*>(p.app.loadedForm("frmMultiple"));
        ASSERT_NE(now, nullptr);
        if (reply == Reply::SaveFails) {
            EXPECT_EQ(now, &f);
            EXPECT_EQ(f.lblTownName.caption(), "Kolkata");
            EXPECT_EQ(f.txtArrNum.text(), "9");
            EXPECT_EQ(f.box(0, Entry::TownOfPub).text(), "500");
            EXPECT_EQ(f.chkdays[1]->value(), 1);
            EXPECT_TRUE(f.unsavedWork());
            EXPECT_EQ(p.app.loadedForm("frmAcceptVals"), nullptr);
            EXPECT_TRUE(f.isActive());
            continue;
        }
        const std::string saved = road.savedBoxes(earlier);
        EXPECT_EQ(saved.find("txtAverage=500=") != std::string::npos, reply == Reply::Yes);
        EXPECT_EQ(now->lblCertNum.caption(), "1005");
        EXPECT_EQ(now->lblTownName.caption(), "Durgapur");
        EXPECT_EQ(now->txtArrNum.text(), "11");
        EXPECT_EQ(now->box(0, Entry::TownOfPub).text(), "");
        EXPECT_FALSE(now->box(0, Entry::TownOfPub).enabled());
        EXPECT_EQ(now->chkdays[1]->value(), 0);
        EXPECT_FALSE(now->unsavedWork());
        EXPECT_TRUE(now->isActive());
        EXPECT_EQ(p.app.loadedForm("frmAcceptVals"), nullptr);
    }
}

// The same return opened again through the dialog keeps what the member typed:
// there is nothing to settle.
TEST(WhiteHandOver, TheSameReturnAgainKeepsTheEntriesWithoutAsking) {
    Road road;
    Program& p = road.p;
    const std::string& browser = road.browser;
    auto& f = p.open(kLucknow, browser);
    submitSectionI(f, "26", "1000", "500");
    ui::Form& dlg = road.dialogAt("1003", "Meridian@JD26", "Lucknow");
    t::click(dlg.control<ui::CommandButton>("cmdSubmit"));
    EXPECT_EQ(p.loaded(), &f);
    EXPECT_EQ(f.txtForNetPdCirc.text(), "1500");
    EXPECT_TRUE(f.unsavedWork());
    EXPECT_EQ(p.app.loadedForm("frmAcceptVals"), nullptr);
}

}  // namespace
