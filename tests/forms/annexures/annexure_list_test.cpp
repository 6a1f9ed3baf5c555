// The list pages between an Add and the Submit that follows it: the list comes
// back showing the file as it then stands, with the entry just submitted as
// its last row, whatever happened to the file in between, and looks as a list
// opened afresh on that file looks.
#include <fstream>
#include <functional>
#include <ostream>

#include "annexure_test_util.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/annexure_pages.h"
#include "forms/annexures/frmYellow5.h"
#include "platform/file_unit.h"
#include "platform/files.h"
#include "support/testsupport.h"

namespace annexuretest {
namespace {

using forms::annexures::AnnexureList;
using forms::annexures::Fields;

struct ListKind {
    const char* list;
    const char* entry;
    int annexure;
    size_t fields;
    // The row of an entry made by record() below.
    std::function<std::string(const std::string& serial, const std::string& name)> row;
    const char* headings;
    const char* emptyRow;
};

const ListKind kKinds[] = {
    {"frmAfterYellow5", "frmYellow5", 2, 96,
     [](const std::string& s, const std::string& n) { return s + "|" + n + "|31 Dec|Rs. 12"; }, "Sr. No.|Start Date|End Date|Cover Price", "|||"},
    {"frmAfterYellow4", "frmYellow4", 4, 21, [](const std::string& s, const std::string& n) { return s + "|Rs." + n; },
     "Sr. No.|Cover Price", "|"},
    {"frmAfterYellow6", "frmYellow6", 3, 11,
     [](const std::string& s, const std::string& n) { return s + "|" + n + "|150"; }, "Sr. No.|Name|No. of Copies", "||"},
};

void PrintTo(const ListKind& k, std::ostream* os) { *os << k.list; }

// What the member sees of a list: its rows, its current cell, what is chosen
// and where the focus is.
struct Seen {
    Strings rows;
    int row, col;
    ui::Grid::HighLight highLight;
    bool focusOnGrid;
    bool operator==(const Seen&) const = default;
};
void PrintTo(const Seen& s, std::ostream* os) {
    for (const auto& r : s.rows) *os << "[" << r << "] ";
    *os << "row " << s.row << " col " << s.col << " highlight " << static_cast<int>(s.highLight) << " focus "
        << s.focusOnGrid;
}
Seen seen(const AnnexureList& l) {
    return {gridRows(l.grid), l.grid.row(), l.grid.col(), l.grid.highLight(), l.app().focused() == &l.grid};
}

class ListAdd : public ::testing::TestWithParam<ListKind> {
protected:
    Program p;
    const ListKind& kind = GetParam();

    std::string file(const std::string& circulation = "Average") const { return fileIn(p.out, circulation); }
    std::string fileIn(const std::string& folder, const std::string& circulation = "Average") const {
        return folder + "/Annexure" + std::to_string(kind.annexure) + annexureKey("Daily", circulation) + ".txt";
    }
    Fields record(const std::string& serial, const std::string& name) const {
        Fields f(kind.fields);
        f[0] = "1001";
        f[7] = serial;
        f[8] = name;
        f[9] = "31 Dec";
        f[10] = "150";
        if (f.size() > 14) f[14] = "12";
        return f;
    }
    std::string lines(const std::vector<std::pair<std::string, std::string>>& entries) const {
        std::string text;
        for (const auto& [serial, name] : entries) text += forms::annexures::recordLine(record(serial, name));
        return text;
    }
    static void append(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
    }
    // Rewrites the file where it stands (the same file, not another renamed into place).
    static void rewriteInPlace(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    AnnexureList& list() { return dynamic_cast<AnnexureList&>(t::loaded(p.app, kind.list)); }
    ui::Form& entry(const std::string& circulation = "Average") {
        ui::Form& e = *p.app.formByName(kind.entry);
        p.writeHeader(e, "Daily", "", circulation);
        return e;
    }
    // What a Submit of the entry page does once its record is in the file: the
    // list takes the header and the folder, is shown, and the entry page closes.
    void handOver(ui::Form& e) {
        p.app.dispatch([&] { forms::annexures::showList(e, kind.list, p.out); });
        ASSERT_TRUE(p.shown(kind.list));
        ASSERT_FALSE(p.loaded(kind.entry));
    }
    // The program's own Add of an entry, as a Submit writes it (without its page).
    void programAdds(const std::string& serial, const std::string& name) {
        forms::annexures::FileAdd add(p.app, file(), kind.fields);
        platform::FileUnit unit;
        add.stage(unit, {record(serial, name)});
        unit.commit();
        add.committed();
    }
    // A Submit whose record is appended to the file where it stands.
    void submit(const std::string& serial, const std::string& name, const std::string& circulation = "Average") {
        ui::Form& e = entry(circulation);
        append(file(circulation), lines({{serial, name}}));
        handOver(e);
    }
    // The list's Add: the entry page shown, the list out of sight but kept, so
    // that it comes back without being built again.
    void add() {
        t::click(list().cmdAddMore);
        ASSERT_TRUE(p.shown(kind.entry));
        ASSERT_FALSE(p.shown(kind.list));
        ASSERT_TRUE(p.loaded(kind.list));
    }
    // The list as it looks when opened afresh on the files as they stand, in a
    // program of its own.
    Seen fresh(const std::string& circulation = "Average") { return freshIn(p.out, circulation); }
    Seen freshIn(const std::string& folder, const std::string& circulation = "Average") {
        t::ScriptedDialogs dialogs;
        ui::Application other{p.program, dialogs};
        forms::registerAnnexureForms(other);
        ui::Form& e = *other.formByName(kind.entry);
        p.writeHeader(e, "Daily", "", circulation);
        other.dispatch([&] { e.show(); });
        other.dispatch([&] { forms::annexures::showList(e, kind.list, folder); });
        const Seen s = seen(dynamic_cast<AnnexureList&>(t::loaded(other, kind.list)));
        return s;
    }
    Strings rows(const std::vector<std::pair<std::string, std::string>>& entries) const {
        Strings r{kind.headings};
        for (const auto& [serial, name] : entries) r.push_back(kind.row(serial, name));
        r.push_back(kind.emptyRow);
        return r;
    }
    // Entries 1 and 2 in the file and the list shown by a Submit.
    void listed() {
        writeBytes(file(), lines({{"1", "first"}, {"2", "second"}}));
        ui::Form& e = entry();
        p.show(e);
        handOver(e);
    }
};

TEST_P(ListAdd, TheEntrySubmittedAfterAnAddIsTheLastRow) {
    listed();
    const Seen opened = seen(list());
    EXPECT_EQ(opened, fresh());
    EXPECT_EQ(opened.rows, rows({{"1", "first"}, {"2", "second"}}));
    EXPECT_TRUE(opened.focusOnGrid);
    // A row clicked before the Add: the list comes back as if opened afresh.
    t::clickCell(list().grid, 1, 0);
    for (int n = 3; n <= 5; ++n) {
        SCOPED_TRACE(n);
        add();
        submit(std::to_string(n), "entry " + std::to_string(n));
        const Seen s = seen(list());
        EXPECT_EQ(s, fresh());
        EXPECT_EQ(s.rows.end()[-2], kind.row(std::to_string(n), "entry " + std::to_string(n)));
        EXPECT_EQ(s.rows.back(), kind.emptyRow);
        EXPECT_EQ(s.row, n);
    }
    // "Proceed to Next  Step" still closes the list.
    t::click(list().cmdProceed);
    EXPECT_FALSE(p.loaded(kind.list));
}

TEST_P(ListAdd, AListComesBackRightWhateverHappenedToTheFile) {
    const std::string one = lines({{"1", "first"}}), two = lines({{"2", "second"}});
    const struct {
        const char* what;
        std::function<void(const std::string& path)> change;
    } cases[] = {
        {"nothing", [](const std::string&) {}},
        {"another entry appended", [&](const std::string& path) { append(path, lines({{"7", "seventh"}})); }},
        {"odd lines appended",
         [&](const std::string& path) { append(path, "\r" + lines({{"8", "eighth"}}) + "short$\r\n\r\n\n"); }},
        {"the same size, another content",
         [&](const std::string& path) { rewriteInPlace(path, one + lines({{"2", "SECOND"}})); }},
        {"longer in place", [&](const std::string& path) { rewriteInPlace(path, one + lines({{"2", "second!!"}})); }},
        {"shorter in place", [&](const std::string& path) { rewriteInPlace(path, one); }},
        {"emptied", [&](const std::string& path) { rewriteInPlace(path, ""); }},
        {"replaced by another file", [&](const std::string& path) { platform::writeFile(path, two + one); }},
        {"replaced by a longer copy", [&](const std::string& path) { platform::writeFile(path, one + two + two); }},
        {"removed", [&](const std::string& path) { fs::remove(path); }},
        {"a line left unended", [&](const std::string& path) { append(path, "9$unended"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        listed();
        add();
        c.change(file());
        submit("3", "third");
        EXPECT_EQ(seen(list()), fresh());
        // And once more, after the list has read the file as it now stands.
        add();
        submit("4", "fourth");
        EXPECT_EQ(seen(list()), fresh());
        EXPECT_EQ(seen(list()).rows.end()[-2], kind.row("4", "fourth"));
        t::click(list().cmdProceed);
        p.app.dispatch([&] {
            for (ui::Form* f : p.app.forms())
                if (f->name() != "frmMainmdi") p.app.unload(*f);
        });
    }
}

// A change far from the end of the file, of the same size, is seen however the
// file was replaced: written where it stands, or a new file renamed over it.
TEST_P(ListAdd, AChangeFarFromTheEndOfTheFileIsSeen) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (int n = 1; n <= 40; ++n) entries.emplace_back(std::to_string(n), "entry");
    for (const bool renamed : {false, true}) {
        SCOPED_TRACE(renamed ? "renamed over it" : "written where it stands");
        writeBytes(file(), lines(entries));
        ui::Form& e = entry();
        p.show(e);
        handOver(e);
        add();
        auto changed = entries;
        changed[0].second = "ENTRY";
        if (renamed) {
            writeBytes(file() + ".new", lines(changed));
            fs::rename(file() + ".new", file());
        } else {
            rewriteInPlace(file(), lines(changed));
        }
        submit("41", "entry");
        EXPECT_EQ(seen(list()), fresh());
        EXPECT_EQ(seen(list()).rows[1], kind.row("1", "ENTRY"));
        p.app.unload(list());
    }
}

// The list shown again after the program's own Adds reads on from where it
// showed the file; any other change between, also one that keeps the file's
// size and time, is seen all the same.
TEST_P(ListAdd, AfterTheProgramsOwnAddsTheListStandsAsOpenedAfresh) {
    writeBytes(file(), "");
    ui::Form& e = entry();
    p.show(e);
    handOver(e);
    // The first entry rewritten where it stands, its time set back, some time after the last write.
    const auto changeFirstKeepingTime = [&] {
        ASSERT_TRUE(vlmtest::pastChangeTimeOf(file()));
        const auto time = fs::last_write_time(file());
        std::string text = readBytes(file());
        const std::string first = lines({{"1", "first"}});
        ASSERT_TRUE(text.starts_with(first));
        writeBytes(file(), lines({{"1", "FIRST"}}) + text.substr(first.size()));
        fs::last_write_time(file(), time);
    };
    const struct {
        const char* what;
        std::function<void()> between;  // what happens while the entry page is shown
        const char* firstName;          // of the first row
    } steps[] = {
        {"nothing written", [] {}, nullptr},
        {"an entry added", [&] { programAdds("1", "first"); }, "first"},
        {"two entries added", [&] {
             programAdds("2", "second");
             programAdds("3", "third");
         }, "first"},
        {"changed by hand, then an entry added",
         [&] {
             changeFirstKeepingTime();
             programAdds("4", "fourth");
         },
         "FIRST"},
        {"an entry added, then changed back by hand", [&] {
             programAdds("5", "fifth");
             ASSERT_TRUE(vlmtest::pastChangeTimeOf(file()));
             const auto time = fs::last_write_time(file());
             const std::string text = readBytes(file());
             writeBytes(file(), lines({{"1", "first"}}) + text.substr(lines({{"1", "FIRST"}}).size()));
             fs::last_write_time(file(), time);
         }, "first"},
        {"an entry added, then changed by hand",
         [&] {
             programAdds("6", "sixth");
             changeFirstKeepingTime();
         },
         "FIRST"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        add();
        step.between();
        handOver(entry());
        EXPECT_EQ(seen(list()), fresh());
        if (step.firstName) {
            EXPECT_EQ(seen(list()).rows[1], kind.row("1", step.firstName));
        }
    }
}

TEST_P(ListAdd, AnotherReturnsHeaderShowsItsOwnFile) {
    listed();
    add();
    writeBytes(file("N.A."), lines({{"1", "other one"}}));
    submit("2", "other two", "N.A.");
    EXPECT_EQ(seen(list()), fresh("N.A."));
    EXPECT_EQ(seen(list()).rows, rows({{"1", "other one"}, {"2", "other two"}}));
    EXPECT_EQ(list().control<ui::Label>("lblCirculationSel").caption(), "N.A.");
    // And back to the first return.
    add();
    submit("3", "third");
    EXPECT_EQ(seen(list()).rows, rows({{"1", "first"}, {"2", "second"}, {"3", "third"}}));
}

// A list left open, in front or behind its entry page, when another return's
// entry page hands its return to it: the list shows that return's file alone,
// as a list opened afresh on it, and what it opens or deletes is that
// return's; the same return's entry page handing it back shows what it added.
TEST_P(ListAdd, AListLeftOpenShowsTheFileOfTheReturnHandedToIt) {
    for (const bool inFront : {false, true}) {
        SCOPED_TRACE(inFront ? "the list in front" : "the list behind the entry page");
        listed();
        const std::string average = readBytes(file());
        writeBytes(file("N.A."), lines({{"1", "other one"}}));
        ui::Form& other = entry("N.A.");
        p.show(other);
        if (inFront) p.show(list());
        handOver(other);
        EXPECT_EQ(seen(list()), fresh("N.A."));
        EXPECT_EQ(seen(list()).rows, rows({{"1", "other one"}}));

        // The same return again, the list left as it stands: what it added is shown.
        ui::Form& again = entry("N.A.");
        p.show(again);
        if (inFront) p.show(list());
        append(file("N.A."), lines({{"2", "other two"}}));
        handOver(again);
        EXPECT_EQ(seen(list()), fresh("N.A."));
        EXPECT_EQ(seen(list()).rows, rows({{"1", "other one"}, {"2", "other two"}}));

        // What a row opens or deletes is the other return's entry.
        if (kind.annexure == 3) {
            auto& centres = dynamic_cast<forms::frmAfterYellow6&>(list());
            t::clickCell(centres.grid, 1, 0);
            t::click(centres.cmdDelete);
            EXPECT_EQ(readBytes(file("N.A.")), lines({{"2", "other two"}}));
            EXPECT_EQ(seen(list()).rows, rows({{"2", "other two"}}));
        } else {
            t::dblClickCell(list().grid, 2, 0);
            ui::Form& opened = t::loaded(p.app, kind.entry);
            EXPECT_EQ(opened.control<ui::Label>("lblCirculationSel").caption(), "N.A.");
            EXPECT_EQ(opened.control<ui::TextBox>("txtSrNo").text(), "2");
            EXPECT_TRUE(opened.control<ui::CommandButton>("cmdModify").enabled());
            const char* box = kind.annexure == 2 ? "txtStartDate" : "txtPubCoverPrice";
            EXPECT_EQ(opened.control<ui::TextBox>(box).text(), "other two");
            p.app.unload(opened);
        }
        EXPECT_EQ(readBytes(file()), average);
        p.app.dispatch([&] {
            for (ui::Form* f : p.app.forms())
                if (f->name() != "frmMainmdi") p.app.unload(*f);
        });
        for (const auto& name : p.outputs()) fs::remove(p.output(name));
    }
}

// A list whose header another hand changed shows that header's file before a
// row of it is opened or deleted: the row the member meant (entry 2 of the
// first return) is not the other return's entry 2.
TEST_P(ListAdd, AListWhoseHeaderChangedShowsItsFileBeforeARowActs) {
    listed();
    const std::string average = readBytes(file());
    const std::string other = lines({{"2", "other two"}, {"5", "other five"}});
    writeBytes(file("N.A."), other);
    p.show(list());
    p.writeHeader(list(), "Daily", "", "N.A.");
    if (kind.annexure == 3) {
        t::clickCell(list().grid, 2, 0);
        t::click(dynamic_cast<forms::frmAfterYellow6&>(list()).cmdDelete);
    } else {
        t::dblClickCell(list().grid, 2, 0);
    }
    // Nothing opened or deleted: the list now shows the other return's file.
    ASSERT_TRUE(p.shown(kind.list));
    EXPECT_FALSE(p.loaded(kind.entry));
    EXPECT_EQ(seen(list()), fresh("N.A."));
    EXPECT_EQ(seen(list()).rows, rows({{"2", "other two"}, {"5", "other five"}}));
    EXPECT_EQ(readBytes(file()), average);
    EXPECT_EQ(readBytes(file("N.A.")), other);
    EXPECT_EQ(p.outputs(), (Strings{fs::path(file()).filename().string(), fs::path(file("N.A.")).filename().string()}));
}

// A list whose header another hand changed, brought in front from behind
// another page, shows that header's file before anything is pressed.
TEST_P(ListAdd, AListBroughtInFrontShowsTheFileOfItsHeader) {
    listed();
    const std::string average = readBytes(file());
    const std::string other = lines({{"2", "other two"}, {"5", "other five"}});
    writeBytes(file("N.A."), other);
    p.show(*p.app.formByName("frmYellow2"));
    ASSERT_NE(p.app.activeForm(), &list());
    p.writeHeader(list(), "Daily", "", "N.A.");
    p.show(list());
    EXPECT_EQ(seen(list()), fresh("N.A."));
    EXPECT_EQ(seen(list()).rows, rows({{"2", "other two"}, {"5", "other five"}}));
    EXPECT_EQ(readBytes(file()), average);
    EXPECT_EQ(readBytes(file("N.A.")), other);
}

// The member chooses another output folder while a list shows the return's
// file in the first one: a row's Delete or double-click, and an Add, show the
// return's file in the folder now in use and do nothing else, whichever way
// the folder changes; once the list shows that file, they act on it.
TEST_P(ListAdd, AListActsOnlyInTheFolderOfTheFileItShows) {
    const std::string stick = p.folder.path() + "/stick";
    fs::create_directories(stick);
    const std::string onStick = lines({{"1", "71"}, {"3", "73"}});
    writeBytes(fileIn(stick), onStick);
    listed();
    // As the Submit that showed the list keeps its folder for Save Data.
    forms::annexures::keepFolder(p.app, kind.annexure, p.out);
    const std::string first = readBytes(file());
    const auto outputFolder = [&](const std::string& folder) {
        writeBytes(p.input("filepath.txt"), folder + "\r\n");
    };
    const auto names = [](const std::string& folder) {
        Strings n;
        for (const auto& e : fs::directory_iterator(folder)) n.push_back(e.path().filename().string());
        return n;
    };
    const auto rowAction = [&](int row) {
        if (kind.annexure == 3) {
            auto& centres = dynamic_cast<forms::frmAfterYellow6&>(list());
            t::clickCell(centres.grid, row, 0);
            t::click(centres.cmdDelete);
        } else {
            t::dblClickCell(list().grid, row, 0);
        }
    };
    const struct {
        const char* what;
        std::function<void()> act;
    } actions[] = {
        {"a row's Delete or double-click", [&] { rowAction(1); }},
        {"the empty last row's Delete or double-click", [&] { rowAction(list().grid.rows() - 1); }},
        {"Add", [&] { t::click(list().cmdAddMore); }},
    };
    for (const auto& a : actions) {
        for (const std::string& now : {stick, p.out}) {
            SCOPED_TRACE(std::string(a.what) + (now == stick ? ", the other folder chosen" : ", the first one again"));
            outputFolder(now);
            a.act();
            ASSERT_TRUE(p.shown(kind.list));
            EXPECT_FALSE(p.loaded(kind.entry));
            EXPECT_EQ(seen(list()), freshIn(now));
            EXPECT_EQ(readBytes(file()), first);
            EXPECT_EQ(readBytes(fileIn(stick)), onStick);
            EXPECT_EQ(names(p.out), Strings{fs::path(file()).filename().string()});
            EXPECT_EQ(names(stick), Strings{fs::path(file()).filename().string()});
        }
    }

    // The list brought to the other folder's file: its row acts there alone.
    outputFolder(stick);
    rowAction(1);
    ASSERT_EQ(seen(list()), freshIn(stick));
    rowAction(1);
    if (kind.annexure == 3) {
        EXPECT_EQ(readBytes(fileIn(stick)), lines({{"3", "73"}}));
        EXPECT_EQ(seen(list()).rows, rows({{"3", "73"}}));
    } else {
        ui::Form& opened = t::loaded(p.app, kind.entry);
        ASSERT_TRUE(opened.visible());
        const char* box = kind.annexure == 2 ? "txtStartDate" : "txtPubCoverPrice";
        EXPECT_EQ(opened.control<ui::TextBox>(box).text(), "71");
        t::type(opened.control<ui::TextBox>(box), "");
        t::type(opened.control<ui::TextBox>(box), "72");
        // The statements' Save Data opens the page written (here: no browser is known).
        if (kind.annexure == 4)
            p.dialogs.expect("Application could not find path to Internet Explorer. Please view the report named " +
                                 stick + "/rs1-" + annexureKey("Daily") + ".htm",
                             "Internet Explorer path missing", Icon::Information);
        t::click(opened.control<ui::CommandButton>("cmdModify"));
        ASSERT_TRUE(p.shown(kind.list));
        Strings serials, values;
        for (const auto& r : forms::annexures::readRecords(fileIn(stick), kind.fields)) {
            serials.push_back(r.at(7));
            values.push_back(r.at(8));
        }
        EXPECT_EQ(serials, (Strings{"1", "3"}));
        EXPECT_EQ(values, (Strings{"72", "73"}));
        EXPECT_EQ(seen(list()), freshIn(stick));
    }
    EXPECT_EQ(readBytes(file()), first);
    // Its Add leads to the entry page.
    t::click(list().cmdAddMore);
    EXPECT_TRUE(p.shown(kind.entry));
    EXPECT_FALSE(p.shown(kind.list));
}

// The file a list shows changed under it after the member saw its rows:
// another stick of the same name at the same place, a second copy of the
// program deleting the last entry and adding one that takes its number, a
// copy kept aside put back. Delete and a double-click on entry 2 act only
// where the file as read holds entry 2 as the list showed it (its number with
// its fields); otherwise the list shows the file as it now stands, as opened
// afresh, and nothing is deleted, opened or written.
TEST_P(ListAdd, ARowActsOnlyOnTheEntryTheMemberChose) {
    using Entries = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* what;
        Entries now;    // the file's entries after the change
        bool replaced;  // another file put in its place, or the file written where it stands
        bool holds;     // entry 2 still stands in it as the list showed it
    } cases[] = {
        {"another stick at the same place, its entry 2 another", {{"1", "one"}, {"2", "two"}, {"3", "three"}}, true,
         false},
        {"the last entry deleted and a new one numbered as it was", {{"1", "first"}, {"2", "new"}}, false, false},
        {"a copy put back from before entry 2", {{"1", "first"}}, true, false},
        {"a copy put back in which entry 2 stood otherwise", {{"1", "first"}, {"2", "second, before"}}, true, false},
        {"a copy put back holding entry 2 twice", {{"1", "first"}, {"2", "second"}, {"2", "again"}}, true, false},
        {"another entry added by a second copy", {{"1", "first"}, {"2", "second"}, {"3", "third"}}, false, true},
        {"another stick holding the same entries", {{"1", "first"}, {"2", "second"}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        listed();
        ASSERT_EQ(seen(list()).rows, rows({{"1", "first"}, {"2", "second"}}));
        // The member chooses entry 2; then the file changes.
        if (kind.annexure == 3) t::clickCell(list().grid, 2, 0);
        const std::string now = lines(c.now);
        if (c.replaced) {
            writeBytes(file() + ".new", now);
            fs::rename(file() + ".new", file());
        } else {
            rewriteInPlace(file(), now);
        }
        if (kind.annexure == 3)
            t::click(dynamic_cast<forms::frmAfterYellow6&>(list()).cmdDelete);
        else
            t::dblClickCell(list().grid, 2, 0);

        if (!c.holds) {
            ASSERT_TRUE(p.shown(kind.list));
            EXPECT_FALSE(p.loaded(kind.entry)) << "no entry opened";
            EXPECT_EQ(readBytes(file()), now) << "nothing deleted";
            EXPECT_EQ(p.outputs(), Strings{fs::path(file()).filename().string()}) << "nothing written";
            EXPECT_EQ(seen(list()), fresh()) << "the file shown as it stands";
            EXPECT_EQ(seen(list()).rows, rows(c.now));
            if (kind.annexure == 3) {
                // Nothing is chosen in the list shown again: Delete drops nothing.
                t::click(dynamic_cast<forms::frmAfterYellow6&>(list()).cmdDelete);
                EXPECT_EQ(readBytes(file()), now);
            }
        } else if (kind.annexure == 3) {
            Entries left = c.now;
            left.erase(left.begin() + 1);
            EXPECT_EQ(readBytes(file()), lines(left)) << "entry 2 deleted";
            EXPECT_EQ(seen(list()).rows, rows(left));
        } else {
            ui::Form* opened = p.app.loadedForm(kind.entry);
            ASSERT_NE(opened, nullptr);
            EXPECT_TRUE(opened->visible());
            EXPECT_EQ(opened->control<ui::TextBox>("txtSrNo").text(), "2");
            const char* box = kind.annexure == 2 ? "txtStartDate" : "txtPubCoverPrice";
            EXPECT_EQ(opened->control<ui::TextBox>(box).text(), "second");
            EXPECT_EQ(readBytes(file()), now);
        }
        p.app.dispatch([&] {
            for (ui::Form* f : p.app.forms())
                if (f->name() != "frmMainmdi") p.app.unload(*f);
        });
        for (const auto& name : p.outputs()) fs::remove(p.output(name));
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListAdd, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.list); });

// The lists whose entries are opened on their entry page and saved with Save Data.
class EntryOpened : public ListAdd {};

// Entry 2 opened from the list and changed on its page; then the file changes
// under the page as above. Save Data, and Yes to the question the page asks
// as it closes, write the change only where the file still holds entry 2 as
// it was opened; otherwise a box names the file and says so, nothing is
// written and the page stays as typed.
TEST_P(EntryOpened, SaveDataWritesOnlyTheEntryAsItWasOpened) {
    using Entries = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* what;
        Entries now;
        bool holds;
    } cases[] = {
        {"another stick at the same place, its entry 2 another", {{"1", "one"}, {"2", "two"}}, false},
        {"the last entry deleted and a new one numbered as it was", {{"1", "first"}, {"2", "new"}}, false},
        {"a copy put back from before entry 2", {{"1", "first"}}, false},
        {"another entry added by a second copy", {{"1", "first"}, {"2", "second"}, {"3", "third"}}, true},
    };
    const char* box = kind.annexure == 2 ? "txtStartDate" : "txtPubCoverPrice";
    const std::string key = annexureKey("Daily");
    const std::string page = (kind.annexure == 2 ? "sc2-" : "rs2-") + key + ".htm";
    for (const auto& c : cases) {
        for (const bool closing : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (closing ? ", Yes as the page closes" : ", Save Data"));
            listed();
            t::dblClickCell(list().grid, 2, 0);
            ui::Form* opened = p.app.loadedForm(kind.entry);
            ASSERT_NE(opened, nullptr);
            ASSERT_EQ(opened->control<ui::TextBox>(box).text(), "second");
            t::type(opened->control<ui::TextBox>(box), "");
            t::type(opened->control<ui::TextBox>(box), "45");
            const std::string now = lines(c.now);
            writeBytes(file() + ".new", now);
            fs::rename(file() + ".new", file());

            if (closing) p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::Yes);
            if (!c.holds) {
                p.dialogs.expect("Error: Not saved: this entry was changed in the file since it was opened\r\n" +
                                     file() +
                                     "\r\nNothing was written, and what you typed stays on the page. To change the "
                                     "entry as the file now holds it, close the page without saving and open the "
                                     "entry again from its list.",
                                 "Error", Icon::Critical);
            } else if (closing) {
                p.dialogs.expect(std::string(kind.annexure == 2 ? "Changes to subscription scheme 2"
                                                                : "Changes to responsibility statement 2") +
                                     " saved in Annexure " + std::to_string(kind.annexure),
                                 "Save", Icon::Information);
            } else if (kind.annexure == 4) {
                p.dialogs.expect(
                    "Application could not find path to Internet Explorer. Please view the report named " +
                        p.output(page),
                    "Internet Explorer path missing", Icon::Information);
            }
            if (closing)
                t::close(*opened);
            else
                t::click(opened->control<ui::CommandButton>("cmdModify"));
            EXPECT_FALSE(p.dialogs.pending());

            if (!c.holds) {
                EXPECT_EQ(readBytes(file()), now) << "nothing written";
                EXPECT_EQ(p.outputs(), Strings{fs::path(file()).filename().string()});
                ASSERT_EQ(p.app.loadedForm(kind.entry), opened) << "the page stays";
                EXPECT_TRUE(opened->visible());
                EXPECT_EQ(opened->control<ui::TextBox>(box).text(), "45");
                EXPECT_EQ(opened->control<ui::TextBox>("txtSrNo").text(), "2");
                EXPECT_TRUE(opened->control<ui::CommandButton>("cmdModify").enabled());
                // Dropped as the page closes: nothing written still.
                p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::No);
                t::close(*opened);
                EXPECT_FALSE(p.loaded(kind.entry));
                EXPECT_EQ(readBytes(file()), now);
            } else {
                Strings names;
                for (const auto& r : forms::annexures::readRecords(file(), kind.fields)) names.push_back(r.at(8));
                EXPECT_EQ(names, (Strings{"first", "45", "third"}));
                EXPECT_TRUE(fs::exists(p.output(page)));
                EXPECT_FALSE(p.loaded(kind.entry));
            }
            EXPECT_FALSE(p.dialogs.pending());
            p.app.dispatch([&] {
                for (ui::Form* f : p.app.forms())
                    if (f->name() != "frmMainmdi") p.app.unload(*f);
            });
            for (const auto& name : p.outputs()) fs::remove(p.output(name));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, EntryOpened, ::testing::Values(kKinds[0], kKinds[1]),
                         [](const auto& info) { return std::string(info.param.list); });

// The lists rewritten by the program itself between an Add and its Submit:
// Save Data of an earlier scheme, and a centre deleted.
TEST(ListRewritten, SaveDataOfAnEarlierSchemeThenAnAdd) {
    Program p;
    auto& e = p.form<forms::frmYellow5>("frmYellow5");
    p.writeHeader(e, "Monthly", "/usr/bin/xdg-open");
    p.show(e);
    t::type(e.box("txtStartDate"), "1 Jul");
    p.expectConfirm();
    t::click(e.cmdSubmit);
    t::click(p.form<AnnexureList>("frmAfterYellow5").cmdAddMore);
    auto& second = p.form<forms::frmYellow5>("frmYellow5");
    t::type(second.box("txtStartDate"), "1 Aug");
    p.expectConfirm();
    t::click(second.cmdSubmit);
    t::dblClickCell(p.form<AnnexureList>("frmAfterYellow5").grid, 1, 0);
    auto& change = p.form<forms::frmYellow5>("frmYellow5");
    t::type(change.box("txtStartDate"), "2 July, changed");
    t::click(change.cmdModify);
    auto& l = p.form<AnnexureList>("frmAfterYellow5");
    t::click(l.cmdAddMore);
    auto& third = p.form<forms::frmYellow5>("frmYellow5");
    t::type(third.box("txtStartDate"), "1 Sep");
    p.expectConfirm();
    t::click(third.cmdSubmit);
    EXPECT_EQ(gridRows(p.form<AnnexureList>("frmAfterYellow5").grid),
              (Strings{"Sr. No.|Start Date|End Date|Cover Price", "1|2 July, changed||Rs. ", "2|1 Aug||Rs. ",
                       "3|1 Sep||Rs. ", "|||"}));
}

TEST(ListRewritten, ACentreDeletedThenAnAdd) {
    Program p;
    const ListKind& kind = kKinds[2];
    const std::string file = p.output("Annexure3" + annexureKey("Daily") + ".txt");
    std::string text;
    for (const char* n : {"1", "2", "3"}) {
        Fields f(kind.fields);
        f[7] = n;
        f[8] = std::string("centre ") + n;
        text += forms::annexures::recordLine(f);
    }
    writeBytes(file, text);
    auto& e = p.form<ui::Form>("frmYellow6");
    p.writeHeader(e, "Daily");
    p.show(e);
    p.app.dispatch([&] { forms::annexures::showList(e, "frmAfterYellow6", p.out); });
    auto& l = p.form<forms::frmAfterYellow6>("frmAfterYellow6");
    t::clickCell(l.grid, 2, 1);
    t::click(l.cmdDelete);
    t::click(l.cmdAddMore);
    Fields f(kind.fields);
    f[7] = "4";
    f[8] = "centre 4";
    std::ofstream(file, std::ios::binary | std::ios::app) << forms::annexures::recordLine(f);
    p.app.dispatch([&] { forms::annexures::showList(t::loaded(p.app, "frmYellow6"), "frmAfterYellow6", p.out); });
    auto& again = p.form<forms::frmAfterYellow6>("frmAfterYellow6");
    EXPECT_EQ(gridRows(again.grid), (Strings{"Sr. No.|Name|No. of Copies", "1|centre 1|", "3|centre 3|", "4|centre 4|", "||"}));
    EXPECT_EQ(again.grid.row(), 3);
    // No centre is chosen in the list shown again: Delete drops nothing.
    EXPECT_EQ(again.grid.highLight(), ui::Grid::HighLight::Never);
    const std::string before = readBytes(file);
    t::click(again.cmdDelete);
    EXPECT_EQ(readBytes(file), before);
}

}  // namespace
}  // namespace annexuretest
