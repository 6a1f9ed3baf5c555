// The annexure lists of one return left open while the member walks another
// return's road from the main menu to the same list: the list shows the file
// of the return it is handed alone, what it opens is that return's entry, its
// Delete removes only from that return's file, and nothing is written for an
// entry a return does not have. The same return's road walked again to a list
// left open shows what that walk added. A list whose output folder the member
// changed acts only once it shows the return's file in the folder now in use;
// one whose stick was swapped for another of the same name acts only on the
// entry the member chose.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/annexures/annexure_file.h"
#include "forms/common/held_return.h"
#include "shell/dlgGetPath.h"
#include "support/testsupport.h"
#include "ui/input.h"
#include "whole_program.h"

namespace {

namespace fs = std::filesystem;
namespace t = ui::testing;

using apptest::Return;
using Strings = std::vector<std::string>;

const Return kMonthly{"1001", "GreenAcre@JD26", ""};
const Return kMagazine{"1002", "Kaleido@JD26", ""};
const Return kWeeklyBhopal{"1004", "Lantern@JD26", "Bhopal"};
const Return kWeeklyIndore{"1004", "Lantern@JD26", "Indore"};
const Return kRatesDaily{"1006", "Rates@JD26", ""};

// Where the list stands while the member walks the other road: in front, or
// behind the certificate of its own return.
enum class Left { InFront, Behind };
const char* nameOf(Left l) { return l == Left::InFront ? "the list left in front" : "the list left behind"; }

struct Member : apptest::MemberAtDesk {
    ui::Form* loaded(const std::string& name) const { return app.loadedForm(name); }

    // The annexure entry page `page` given the return that the certificate
    // frmYellow holds, as the certificate's Submit and the road after it hand
    // it on; shown.
    ui::Form& entryPage(const char* page) {
        ui::Form& yellow = *loaded("frmYellow");
        const auto header = forms::common::ReturnHeader::of(yellow)
                                .with("txtPathToIE", browser())
                                .with("lblPubName", yellow.control<ui::Label>("lblPublicationName").caption());
        ui::Form* to = forms::common::handOverReturn(form(page), header);
        if (!to) throw std::logic_error(std::string(page) + " did not take the return");
        show(*to);
        return *to;
    }
    // `text` typed into the entry page's first box (the name of the first
    // centre), and Submit answered Yes: the list is shown.
    void submit(ui::Form& entry, const std::string& box, const std::string& text, int index = -1) {
        auto& b = index < 0 ? entry.control<ui::TextBox>(box) : entry.control<ui::TextBox>(box, index);
        t::type(b, "");
        t::type(b, text);
        t::click(entry.control<ui::CommandButton>("cmdSubmit"));
    }
    // The list's Add, then `text` submitted on its entry page.
    void addAnother(const std::string& list, const std::string& box, const std::string& text) {
        t::click(loaded(list)->control<ui::CommandButton>("cmdAddMore"));
        submit(*loaded(entryOf(list)), box, text);
    }
    static std::string entryOf(const std::string& list) { return "frmYellow" + list.substr(list.size() - 1); }

    // The grid of a list page.
    ui::Grid& grid(const std::string& list) const {
        const char last = list.back();
        const char* annexure = last == '5' ? "2" : last == '4' ? "4" : "3";
        return loaded(list)->control<ui::Grid>(std::string("MSFGAnnexure") + annexure);
    }
    // The column `col` of every entry's row of the list's grid.
    Strings column(const std::string& list, int col) const {
        const ui::Grid& g = grid(list);
        Strings cells;
        for (int r = 1; r + 1 < g.rows(); ++r) cells.push_back(g.textMatrix(r, col));
        return cells;
    }
    // The files in the output folder whose names begin with `prefix` and then
    // the certificate number.
    Strings outputsOf(const std::string& prefix, const std::string& certNo) const {
        return filesIn(out, prefix, certNo);
    }
    static Strings filesIn(const std::string& folder, const std::string& prefix, const std::string& certNo) {
        Strings names;
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (name.rfind(prefix + certNo, 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // The return's one annexure file; empty when there is none or several.
    std::string annexureFile(int annexure, const std::string& certNo) const {
        return annexureFileIn(out, annexure, certNo);
    }
    static std::string annexureFileIn(const std::string& folder, int annexure, const std::string& certNo) {
        const Strings names = filesIn(folder, "Annexure" + std::to_string(annexure), certNo);
        return names.size() == 1 ? folder + "/" + names[0] : std::string();
    }
    // Field `field` of every record of the return's annexure file.
    Strings fieldOf(int annexure, const std::string& certNo, size_t fields, size_t field) const {
        return fieldIn(out, annexure, certNo, fields, field);
    }
    static Strings fieldIn(const std::string& folder, int annexure, const std::string& certNo, size_t fields,
                           size_t field) {
        Strings values;
        for (const auto& r : forms::annexures::readRecords(annexureFileIn(folder, annexure, certNo), fields))
            values.push_back(r.at(field));
        return values;
    }
    // Change file path, `folder` chosen, Set Path.
    void chooseOutputFolder(const std::string& folder) {
        t::menu(form("frmMainmdi").control<ui::Menu>("mnuchangepath"));
        auto& dlg = app.form<shell::dlgGetPath>();
        app.dispatch([&] { ui::user::chooseDir(dlg.control<ui::DirList>("Dir1"), folder); });
        t::click(dlg.control<ui::CommandButton>("cmdSetPath"));
    }
    // Every file of the output folder whose name holds `part`.
    Strings outputsWith(const std::string& part) const {
        Strings names;
        for (const auto& e : fs::directory_iterator(out))
            if (e.path().filename().string().find(part) != std::string::npos)
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string headerOf(const std::string& name) const {
        return loaded(name)->control<ui::Label>("lblCertNum").caption() + " " +
               loaded(name)->control<ui::Label>("lblEdition").caption();
    }
    // The list stood where the member left it while the next road is walked.
    void leave(Left where) {
        if (where == Left::Behind) show(*loaded("frmYellow"));
    }
};

TEST(AnnexureLists, TheSchemesListShowsTheSchemesOfTheReturnItIsHanded) {
    for (const Left where : {Left::InFront, Left::Behind}) {
        SCOPED_TRACE(nameOf(where));
        Member m;
        m.openYellow(kMonthly);
        m.submit(m.entryPage("frmYellow5"), "txtCoverPrice", "40");
        m.addAnother("frmAfterYellow5", "txtCoverPrice", "41");
        m.addAnother("frmAfterYellow5", "txtCoverPrice", "42");
        ASSERT_TRUE(m.shown("frmAfterYellow5"));
        ASSERT_EQ(m.column("frmAfterYellow5", 3), (Strings{"Rs. 40", "Rs. 41", "Rs. 42"}));
        const std::string monthly = vlmtest::readBytes(m.annexureFile(2, "1001"));
        m.leave(where);

        // The magazine walked to its own schemes page: a fresh one, and its scheme goes into its own file.
        m.openYellow(kMagazine);
        ui::Form& schemes = m.entryPage("frmYellow5");
        EXPECT_EQ(schemes.control<ui::TextBox>("txtCoverPrice").text(), "");
        m.submit(schemes, "txtCoverPrice", "55");
        ASSERT_TRUE(m.shown("frmAfterYellow5"));
        EXPECT_EQ(m.app.activeForm(), m.loaded("frmAfterYellow5"));
        EXPECT_EQ(m.headerOf("frmAfterYellow5"), "1002 Chennai");
        EXPECT_EQ(m.column("frmAfterYellow5", 0), Strings{"1"});
        EXPECT_EQ(m.column("frmAfterYellow5", 3), Strings{"Rs. 55"});

        // Its row opens the magazine's scheme; Save Data changes it there alone.
        t::dblClickCell(m.grid("frmAfterYellow5"), 1, 0);
        ui::Form& opened = *m.loaded("frmYellow5");
        ASSERT_TRUE(opened.visible());
        EXPECT_EQ(m.headerOf("frmYellow5"), "1002 Chennai");
        EXPECT_EQ(opened.control<ui::TextBox>("txtSrNo").text(), "1");
        EXPECT_EQ(opened.control<ui::TextBox>("txtCoverPrice").text(), "55");
        EXPECT_TRUE(m.outputsWith("NewAnnexure2").empty());
        EXPECT_FALSE(opened.control<ui::CommandButton>("cmdSubmit").enabled());
        t::type(opened.control<ui::TextBox>("txtCoverPrice"), "");
        t::type(opened.control<ui::TextBox>("txtCoverPrice"), "66");
        t::click(opened.control<ui::CommandButton>("cmdModify"));
        ASSERT_TRUE(m.shown("frmAfterYellow5"));
        EXPECT_EQ(m.column("frmAfterYellow5", 3), Strings{"Rs. 66"});
        EXPECT_EQ(m.fieldOf(2, "1002", 96, 14), Strings{"66"});
        EXPECT_EQ(m.fieldOf(2, "1002", 96, 7), Strings{"1"});
        EXPECT_EQ(vlmtest::readBytes(m.annexureFile(2, "1001")), monthly);
        // Pages of the magazine's one scheme alone.
        EXPECT_EQ(m.outputsOf("sc", "").size(), 4u) << ::testing::PrintToString(m.outputsOf("sc", ""));
        EXPECT_EQ(m.outputsOf("sc1-", "1002").size(), 1u);
        EXPECT_TRUE(m.outputsOf("sc2-", "1002").empty());
        EXPECT_TRUE(m.outputsOf("sc3-", "1002").empty());
    }
}

TEST(AnnexureLists, TheStatementsListShowsTheStatementsOfTheReturnItIsHanded) {
    for (const Left where : {Left::InFront, Left::Behind}) {
        SCOPED_TRACE(nameOf(where));
        Member m;
        m.openYellow(kMonthly);
        m.submit(m.entryPage("frmYellow4"), "txtPubCoverPrice", "5");
        m.addAnother("frmAfterYellow4", "txtPubCoverPrice", "6");
        ASSERT_EQ(m.column("frmAfterYellow4", 1), (Strings{"Rs.5", "Rs.6"}));
        const std::string monthly = vlmtest::readBytes(m.annexureFile(4, "1001"));
        m.leave(where);

        // The weekly's two editions, each to its own statements list.
        m.openYellow(kWeeklyBhopal);
        m.submit(m.entryPage("frmYellow4"), "txtPubCoverPrice", "7");
        ASSERT_TRUE(m.shown("frmAfterYellow4"));
        EXPECT_EQ(m.headerOf("frmAfterYellow4"), "1004 Bhopal");
        EXPECT_EQ(m.column("frmAfterYellow4", 1), Strings{"Rs.7"});
        m.leave(where);
        m.openYellow(kWeeklyIndore);
        m.submit(m.entryPage("frmYellow4"), "txtPubCoverPrice", "8");
        ASSERT_TRUE(m.shown("frmAfterYellow4"));
        EXPECT_EQ(m.headerOf("frmAfterYellow4"), "1004 Indore");
        EXPECT_EQ(m.column("frmAfterYellow4", 1), Strings{"Rs.8"});

        t::dblClickCell(m.grid("frmAfterYellow4"), 1, 0);
        ui::Form& opened = *m.loaded("frmYellow4");
        ASSERT_TRUE(opened.visible());
        EXPECT_EQ(m.headerOf("frmYellow4"), "1004 Indore");
        EXPECT_EQ(opened.control<ui::TextBox>("txtPubCoverPrice").text(), "8");
        EXPECT_EQ(opened.control<ui::TextBox>("txtSrNo").text(), "1");
        EXPECT_EQ(vlmtest::readBytes(m.annexureFile(4, "1001")), monthly);
        EXPECT_EQ(m.outputsOf("Annexure4", "1004").size(), 2u);
        EXPECT_TRUE(m.outputsWith("NewAnnexure4").empty());
    }
}

TEST(AnnexureLists, TheCentresListShowsTheCentresOfTheReturnItIsHanded) {
    for (const Left where : {Left::InFront, Left::Behind}) {
        SCOPED_TRACE(nameOf(where));
        Member m;
        // The sample periodical as a daily, which has distribution centres.
        std::string members = vlmtest::readBytes(m.input("validmem.txt"));
        const std::string monthly = ",Monthly,1994,Monthly,";
        members.replace(members.find(monthly), monthly.size(), ",Monthly,1994,Daily,");
        vlmtest::writeBytes(m.input("validmem.txt"), members);

        m.openYellow(kMonthly);
        ui::Form& first = m.entryPage("frmYellow6");
        t::type(first.control<ui::TextBox>("txtName", 1), "Camp");
        m.submit(first, "txtName", "Fort", 0);
        ASSERT_TRUE(m.shown("frmAfterYellow6"));
        ASSERT_EQ(m.column("frmAfterYellow6", 1), (Strings{"Fort", "Camp"}));
        const std::string daily = vlmtest::readBytes(m.annexureFile(3, "1001"));
        m.leave(where);

        // Another daily's road to its centres.
        m.openYellow(kRatesDaily);
        m.submit(m.entryPage("frmYellow6"), "txtName", "Relief Road", 0);
        ASSERT_TRUE(m.shown("frmAfterYellow6"));
        EXPECT_EQ(m.headerOf("frmAfterYellow6"), "1006 Ahmedabad");
        EXPECT_EQ(m.column("frmAfterYellow6", 1), Strings{"Relief Road"});

        // Its road walked again from the menu, the list left as it stands: a
        // second centre submitted, the list shows both.
        m.leave(where);
        m.openYellow(kRatesDaily);
        m.submit(m.entryPage("frmYellow6"), "txtName", "Lal Darwaja", 0);
        ASSERT_TRUE(m.shown("frmAfterYellow6"));
        EXPECT_EQ(m.column("frmAfterYellow6", 0), (Strings{"1", "2"}));
        EXPECT_EQ(m.column("frmAfterYellow6", 1), (Strings{"Relief Road", "Lal Darwaja"}));

        // Its Delete removes its own centre 1, not the other daily's.
        auto& list = *m.loaded("frmAfterYellow6");
        t::clickCell(m.grid("frmAfterYellow6"), 1, 0);
        t::click(list.control<ui::CommandButton>("cmdDelete"));
        EXPECT_EQ(m.column("frmAfterYellow6", 1), Strings{"Lal Darwaja"});
        EXPECT_EQ(m.fieldOf(3, "1006", 11, 8), Strings{"Lal Darwaja"});
        EXPECT_EQ(m.fieldOf(3, "1006", 11, 7), Strings{"2"});
        EXPECT_EQ(vlmtest::readBytes(m.annexureFile(3, "1001")), daily);
    }
}

// The member chooses another output folder (a stick holding the return's
// entries as an earlier save left them) while a list shows the return's file
// in the first: Delete or a double-click on a row still shown, and Add, show
// the file of the folder now in use and change nothing, whichever way the
// folder changes; once the list shows that file they act on it alone.
TEST(AnnexureLists, AListActsOnlyOnTheFileOfTheFolderItShows) {
    const struct {
        const char* list;
        Return r;
        const char* box;
        int index;  // of the box in its control array; -1 for none
        int column;  // of the list that shows the box
        const char* shownBefore;  // what the column shows before the box's text
        int annexure;
        size_t fields, field;  // of a record, and the box's field
        Strings onStick, inFirst;
        const char *added, *changed;
    } cases[] = {
        {"frmAfterYellow6", kRatesDaily, "txtName", 0, 1, "", 3, 11, 8, {"Navrangpura", "Maninagar"},
         {"Relief Road", "Lal Darwaja"}, "Sabarmati", nullptr},
        {"frmAfterYellow5", kMonthly, "txtCoverPrice", -1, 3, "Rs. ", 2, 96, 14, {"40", "41"}, {"50", "51"}, "42",
         "45"},
        {"frmAfterYellow4", kMonthly, "txtPubCoverPrice", -1, 1, "Rs.", 4, 21, 8, {"6", "7"}, {"8", "9"}, "3", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        Member m;
        const std::string stick = m.root.path() + "/media/USB STICK";
        fs::create_directories(stick);
        const std::string entry = Member::entryOf(c.list);
        const auto shows = [&](const Strings& values) {
            Strings cells;
            for (const auto& v : values) cells.push_back(c.shownBefore + v);
            return cells;
        };
        const auto submit = [&](ui::Form& page, const std::string& text) { m.submit(page, c.box, text, c.index); };
        // The return's entries into `folder`, its road walked from the menu for each.
        const auto walk = [&](const std::string& folder, const Strings& values) {
            m.chooseOutputFolder(folder);
            for (const auto& v : values) {
                m.openYellow(c.r);
                submit(m.entryPage(entry.c_str()), v);
            }
            ASSERT_TRUE(m.shown(c.list));
            ASSERT_EQ(m.column(c.list, c.column), shows(values));
        };
        walk(stick, c.onStick);
        walk(m.out, c.inFirst);
        const std::string first = m.annexureFile(c.annexure, c.r.certNo);
        const std::string firstBytes = vlmtest::readBytes(first);
        const std::string onStickBytes = vlmtest::readBytes(Member::annexureFileIn(stick, c.annexure, c.r.certNo));
        ASSERT_FALSE(firstBytes.empty());
        ASSERT_FALSE(onStickBytes.empty());

        // The list page, a new one after a double-click closed it.
        const auto list = [&]() -> ui::Form& { return *m.loaded(c.list); };
        const auto rowAction = [&] {
            if (c.annexure == 3) {
                t::clickCell(m.grid(c.list), 1, 0);
                t::click(list().control<ui::CommandButton>("cmdDelete"));
            } else {
                t::dblClickCell(m.grid(c.list), 1, 0);
            }
        };
        const struct {
            const char* what;
            std::function<void()> act;
        } actions[] = {
            {"the first row's Delete or double-click", rowAction},
            {"Add", [&] { t::click(list().control<ui::CommandButton>("cmdAddMore")); }},
        };
        for (const auto& a : actions) {
            for (const bool toStick : {true, false}) {
                SCOPED_TRACE(std::string(a.what) + (toStick ? ", the stick chosen" : ", the first folder again"));
                m.chooseOutputFolder(toStick ? stick : m.out);
                const auto before = m.files();
                a.act();
                EXPECT_TRUE(m.filesAsBefore(before));
                ASSERT_TRUE(m.shown(c.list));
                EXPECT_FALSE(m.shown(entry));
                EXPECT_EQ(m.app.activeForm(), &list());
                EXPECT_EQ(m.column(c.list, c.column), shows(toStick ? c.onStick : c.inFirst));
            }
        }

        // The list brought to the stick's file: its actions act there.
        m.chooseOutputFolder(stick);
        rowAction();
        ASSERT_EQ(m.column(c.list, c.column), shows(c.onStick));
        rowAction();
        Strings now = c.onStick;
        if (c.annexure == 3) {
            now.erase(now.begin());
        } else {
            ui::Form& opened = *m.loaded(entry);
            ASSERT_TRUE(opened.visible());
            EXPECT_EQ(opened.control<ui::TextBox>(c.box).text(), c.onStick[0]);
            t::type(opened.control<ui::TextBox>(c.box), "");
            t::type(opened.control<ui::TextBox>(c.box), c.changed);
            t::click(opened.control<ui::CommandButton>("cmdModify"));
            ASSERT_TRUE(m.shown(c.list));
            now[0] = c.changed;
        }
        EXPECT_EQ(m.column(c.list, c.column), shows(now));
        t::click(list().control<ui::CommandButton>("cmdAddMore"));
        ASSERT_TRUE(m.shown(entry));
        submit(*m.loaded(entry), c.added);
        now.push_back(c.added);
        ASSERT_TRUE(m.shown(c.list));
        EXPECT_EQ(m.column(c.list, c.column), shows(now));
        EXPECT_EQ(Member::fieldIn(stick, c.annexure, c.r.certNo, c.fields, c.field), now);
        EXPECT_EQ(vlmtest::readBytes(first), firstBytes);
    }
}

// Two sticks of the same name: the member's, whose list shows Relief Road and
// Lal Darwaja (40 and 41, 6 and 7), and another holding Navrangpura and
// Sabarmati (50 and 51, 8 and 9) under the same numbers, swapped at the same
// place while the list stands. Delete or a double-click on the first row
// shows the other stick's file and acts on nothing; on the row now shown, it
// acts on that entry alone.
TEST(AnnexureLists, AListWhoseStickWasSwappedActsOnlyOnTheEntryTheMemberChose) {
    const struct {
        const char* list;
        Return r;
        const char* box;
        int index;  // of the box in its control array; -1 for none
        int column;  // of the list that shows the box
        const char* shownBefore;  // what the column shows before the box's text
        int annexure;
        size_t fields, field;  // of a record, and the box's field
        Strings members, other;  // on the member's stick, on the other
    } cases[] = {
        {"frmAfterYellow6", kRatesDaily, "txtName", 0, 1, "", 3, 11, 8, {"Relief Road", "Lal Darwaja"},
         {"Navrangpura", "Sabarmati"}},
        {"frmAfterYellow5", kMonthly, "txtCoverPrice", -1, 3, "Rs. ", 2, 96, 14, {"40", "41"}, {"50", "51"}},
        {"frmAfterYellow4", kMonthly, "txtPubCoverPrice", -1, 1, "Rs.", 4, 21, 8, {"6", "7"}, {"8", "9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        Member m;
        const std::string media = m.root.path() + "/media";
        const std::string stick = media + "/USB STICK", other = media + "/other stick", aside = media + "/aside";
        fs::create_directories(stick);
        fs::create_directories(other);
        const std::string entry = Member::entryOf(c.list);
        const auto shows = [&](const Strings& values) {
            Strings cells;
            for (const auto& v : values) cells.push_back(c.shownBefore + v);
            return cells;
        };
        const auto walk = [&](const std::string& folder, const Strings& values) {
            m.chooseOutputFolder(folder);
            for (const auto& v : values) {
                m.openYellow(c.r);
                m.submit(m.entryPage(entry.c_str()), c.box, v, c.index);
            }
            ASSERT_TRUE(m.shown(c.list));
            ASSERT_EQ(m.column(c.list, c.column), shows(values));
        };
        walk(other, c.other);
        walk(stick, c.members);
        // The member's stick taken out and the other put in at its place.
        fs::rename(stick, aside);
        fs::rename(other, stick);
        const std::string file = Member::annexureFileIn(stick, c.annexure, c.r.certNo);
        ASSERT_FALSE(file.empty());
        const std::string otherBytes = vlmtest::readBytes(file);

        const auto list = [&]() -> ui::Form& { return *m.loaded(c.list); };
        const auto rowAction = [&] {
            if (c.annexure == 3) {
                t::clickCell(m.grid(c.list), 1, 0);
                t::click(list().control<ui::CommandButton>("cmdDelete"));
            } else {
                t::dblClickCell(m.grid(c.list), 1, 0);
            }
        };
        const auto before = m.files();
        rowAction();
        EXPECT_TRUE(m.filesAsBefore(before)) << "nothing deleted or written";
        ASSERT_TRUE(m.shown(c.list));
        EXPECT_FALSE(m.shown(entry)) << "nothing opened";
        EXPECT_EQ(m.column(c.list, c.column), shows(c.other)) << "the stick in its place shown";

        // The row now shown is the entry chosen.
        rowAction();
        if (c.annexure == 3) {
            EXPECT_EQ(Member::fieldIn(stick, c.annexure, c.r.certNo, c.fields, c.field), Strings{c.other[1]});
            EXPECT_EQ(m.column(c.list, c.column), shows({c.other[1]}));
        } else {
            ui::Form* opened = m.loaded(entry);
            ASSERT_NE(opened, nullptr);
            EXPECT_TRUE(opened->visible());
            EXPECT_EQ(opened->control<ui::TextBox>(c.box).text(), c.other[0]);
            EXPECT_EQ(vlmtest::readBytes(file), otherBytes);
        }
        EXPECT_EQ(Member::fieldIn(aside, c.annexure, c.r.certNo, c.fields, c.field), c.members);
    }
}

}  // namespace
