// Another return handed to a closing form that holds one: a question while the
// form holds unsaved changes, Yes saving them under the earlier return's key,
// and the new return on the form's fresh state with its own saved work only.
#include <optional>

#include "closing_test_util.h"
#include "forms/closing/closing_forms.h"
#include "forms/common/held_return.h"
#include "support/busyfolder.h"

namespace closingtest {
namespace {

const char* const kSaveQuestion = "Do you want to save the form";
const std::string kFacsimileRecord = kKey + "NPtempfacsimile.txt";

struct HandOver : ::testing::Test {
    Program p;

    // The form before it hands the return on with the header of `circulation`.
    ui::Form& handTo(const std::string& name, const std::string& circulation) {
        ui::Form& from = *p.app.formByName("frmOther");
        p.writeHeader(from, circulation);
        ui::Form* to = forms::common::handOverReturn(*p.app.formByName(name),
                                                     forms::closing::headerHandedOn(from, false));
        EXPECT_NE(to, nullptr);
        p.show(*to);
        return *to;
    }
};

TEST_F(HandOver, EachClosingFormShowsTheNewReturnsOwnWorkOrItsFreshStateNeverTheEarlierOnes) {
    const struct {
        const char* form;
        const char* box;
        int index;
    } forms[] = {
        {"frmDistributionCenter", "txtName", 0},
        {"frmYellow2", "txtWastagePer", -1},
        {"frmYellow3", "txtName", -1},
        {"frmauditorNP", "txtWastagePer", -1},
    };
    for (const auto& c : forms) {
        SCOPED_TRACE(c.form);
        auto box = [&](ui::Form& f) -> ui::TextBox& {
            return c.index < 0 ? f.control<ui::TextBox>(c.box) : f.control<ui::TextBox>(c.box, c.index);
        };
        // Typed for the average return, then the Sunday return arrives: No discards.
        t::type(box(handTo(c.form, "Average")), "typed for Average");
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::No);
        ui::Form& sunday = handTo(c.form, "Sunday");
        EXPECT_EQ(sunday.control<ui::Label>("lblCirculationSel").caption(), "Sunday");
        EXPECT_EQ(box(sunday).text(), "");

        // Typed for Sunday, then the average return: Yes saves it under Sunday's key.
        t::type(box(sunday), "typed for Sunday");
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
        p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        EXPECT_EQ(box(handTo(c.form, "Average")).text(), "");

        // Back to Sunday, nothing unsaved: no question, Sunday's own work.
        ui::Form& back = handTo(c.form, "Sunday");
        EXPECT_EQ(box(back).text(), "typed for Sunday");
        // The same return again keeps what was typed since.
        t::type(box(back), "typed again");
        ui::Form& again = handTo(c.form, "Sunday");
        EXPECT_EQ(box(again).text(), "typed again");
        EXPECT_FALSE(p.dialogs.pending());
        // Done with it: the next form's returns leave this one's behind.
        dynamic_cast<forms::common::HoldsReturn&>(again).discardWork();
        p.app.unload(again);
    }
}

// A hand-over to two forms that hold another return, the second keeping its
// work (its save turned away by the folder): no form of the road takes the
// new return, and the first stays as it stood, with its return and what the
// member typed on it, whatever the member answered for it.
TEST_F(HandOver, AFormThatKeepsItsWorkKeepsEveryFormOfTheRoadAsItStood) {
    for (const Answer first : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(first == Answer::Yes ? "Yes to the first" : "No to the first");
        ui::Form& auditor = handTo("frmauditorNP", "Average");
        ui::Form& wastage = handTo("frmYellow2", "Average");
        t::type(auditor.control<ui::TextBox>("txtWastagePer"), "2.5");
        t::type(wastage.control<ui::TextBox>("txtWastagePer"), "3.5");
        ui::Form& from = *p.app.formByName("frmOther");
        p.writeHeader(from, "Sunday");
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, first);
        if (first == Answer::Yes) p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
        p.dialogs.expect(vlmtest::busyBox("Not saved", p.app.inputFolder()), "Error", Icon::Critical);
        {
            // The folder turns saves away from the second question on.
            std::optional<vlmtest::FoldersKeptBusy> busy;
            int questions = 0;
            p.dialogs.onBox = [&](const std::string& text) {
                if (text == kSaveQuestion && ++questions == 2) busy.emplace();
            };
            const auto road = forms::common::handOverReturn({&auditor, &wastage},
                                                            forms::closing::headerHandedOn(from, false));
            p.dialogs.onBox = nullptr;
            EXPECT_FALSE(road.has_value()) << "nothing handed over";
        }
        EXPECT_FALSE(p.dialogs.pending());
        for (const char* name : {"frmauditorNP", "frmYellow2"}) {
            SCOPED_TRACE(name);
            ui::Form* f = p.app.loadedForm(name);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->control<ui::Label>("lblCirculationSel").caption(), "Average");
        }
        EXPECT_EQ(t::loaded(p.app, "frmauditorNP").control<ui::TextBox>("txtWastagePer").text(), "2.5");
        EXPECT_EQ(t::loaded(p.app, "frmYellow2").control<ui::TextBox>("txtWastagePer").text(), "3.5");
        for (const char* name : {"frmauditorNP", "frmYellow2"}) {
            dynamic_cast<forms::common::HoldsReturn&>(t::loaded(p.app, name)).discardWork();
            p.app.unload(t::loaded(p.app, name));
        }
    }
}

// A form handed a return, the same one again included, shows it from its top:
// the window scrolled down and the panels moved up by the scroll buttons come
// back to where the plan puts them.
TEST_F(HandOver, AFormHandedAReturnShowsItFromItsTop) {
    for (const char* name : {"frmDistributionCenter", "frmYellow2", "frmYellow3", "frmauditorNP"})
        for (const char* circulation : {"Average", "Sunday"}) {
            SCOPED_TRACE(std::string(name) + " handed " + circulation);
            ui::Form& f = handTo(name, "Average");
            f.setWindowScroll(900);
            for (ui::Control* panel : f.panels()) panel->setTop(panel->top() - 1000);
            ui::Form& again = handTo(name, circulation);
            EXPECT_EQ(again.windowScroll(), 0);
            EXPECT_EQ(again.panelOffset(), 0);
        }
}

TEST_F(HandOver, TheOrderFormTakesNoEarlierOrderToAnotherReturn) {
    p.openThroughLauncher();
    auto& fax = p.form<ui::Form>("facsimile");
    p.show(fax);
    t::type(fax.control<ui::TextBox>("repName"), "A. Officer");
    t::type(fax.control<ui::TextBox>("email"), "officer@example.com");

    // 1002 has no order of its own: Yes keeps 1001's under 1001's key, 1002 starts empty.
    p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
    p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
    p.openThroughLauncher("1002", "Chennai");
    const std::string saved = readBytes(p.input(kFacsimileRecord));
    EXPECT_NE(saved.find("$A. Officer$"), std::string::npos) << saved;
    EXPECT_NE(saved.find("$officer@example.com\""), std::string::npos) << saved;
    auto& other = p.form<ui::Form>("facsimile");
    EXPECT_EQ(other.control<ui::Label>("lblCertNum").caption(), "1002");
    for (const char* name : {"repName", "email"}) EXPECT_EQ(other.control<ui::TextBox>(name).text(), "") << name;

    // Typed for 1002 and discarded: 1001 gets its own order back, and 1002 has none.
    p.show(other);
    t::type(other.control<ui::TextBox>("repName"), "B. Officer");
    p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::No);
    p.openThroughLauncher();
    EXPECT_EQ(p.form<ui::Form>("facsimile").control<ui::TextBox>("repName").text(), "A. Officer");
    p.openThroughLauncher("1002", "Chennai");
    EXPECT_EQ(p.form<ui::Form>("facsimile").control<ui::TextBox>("repName").text(), "");
    EXPECT_FALSE(p.dialogs.pending());
}

}  // namespace
}  // namespace closingtest
