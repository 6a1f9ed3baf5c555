// Another return handed to an annexure entry page that holds a typed entry:
// the question, Yes writing the entry as its Submit or Save Data would under
// the earlier return's key and saying what it wrote, No writing nothing, a
// failed write keeping the page and its entry, and no question where nothing
// was typed since the page filled itself.
#include <cctype>
#include <cerrno>

#include "annexure_test_util.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/common/held_return.h"
#include "platform/files_faults.h"

namespace annexuretest {
namespace {

const char* const kSaveQuestion = "Do you want to save the form";

// The three entry pages, each with the box its entry is typed into and the
// files a Submit writes.
struct Kind {
    const char* page;
    const char* list;
    int annexure;
    const char* box;
    int index;           // of a control array; -1 for none
    size_t fields;       // of a record
    size_t field;        // the one that holds the box
    const char* prefix;  // of the page written for entry 1: "<prefix>1-<key>.htm", or "dc-<key>.htm"
    const char* entry;   // what an entry is, in the box after it was saved
};
const Kind kKinds[] = {
    {"frmYellow5", "frmAfterYellow5", 2, "txtCoverPrice", -1, 96, 14, "sc", "subscription scheme"},
    {"frmYellow4", "frmAfterYellow4", 4, "txtPubCoverPrice", -1, 21, 8, "rs", "responsibility statement"},
    {"frmYellow6", "frmAfterYellow6", 3, "txtName", 0, 11, 8, "dc", "distribution centre"},
};

// The box after Yes: what was written.
std::string savedText(const Kind& k, const std::string& serial, bool changed = false) {
    std::string what = std::string(k.entry) + " " + serial + " saved in Annexure " + std::to_string(k.annexure);
    if (changed) return "Changes to " + what;
    what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
    return what;
}

class EntryHandOver : public ::testing::Test {
protected:
    Program p;

    static std::string key(const std::string& circulation) { return annexureKey("Daily", circulation); }
    ui::TextBox& box(ui::Form& f, const Kind& k) {
        return k.index < 0 ? f.control<ui::TextBox>(k.box) : f.control<ui::TextBox>(k.box, k.index);
    }
    ui::Form& reached(const Kind& k, const std::string& circulation) {
        ui::Form& f = *p.app.formByName(k.page);
        p.writeHeader(f, "Daily", "/usr/bin/xdg-open", circulation);
        p.show(f);
        return f;
    }
    // The header of `circulation` handed to the page as a page before it does;
    // the page that took it, or nullptr.
    ui::Form* handTo(const Kind& k, const std::string& circulation) {
        const forms::common::ReturnHeader header{"1001", kPeriod, "Pune", "Pune", "Daily", circulation, {}};
        return forms::common::handOverReturn(
            *p.app.formByName(k.page),
            header.with("txtPathToIE", "/usr/bin/xdg-open").with("lblPubName", "Green Acre Monthly"));
    }
    std::string file(const Kind& k, const std::string& circulation) const {
        return p.output("Annexure" + std::to_string(k.annexure) + key(circulation) + ".txt");
    }
    static std::string page(const Kind& k, const std::string& circulation) {
        const std::string prefix = k.prefix;
        return prefix == "dc" ? "dc-" + key(circulation) + ".htm" : prefix + "1-" + key(circulation) + ".htm";
    }
    // The field of the box of every record.
    Strings typed(const Kind& k, const std::string& circulation) const {
        Strings values;
        for (const auto& r : forms::annexures::readRecords(file(k, circulation), k.fields)) values.push_back(r[k.field]);
        return values;
    }
    ui::Grid& list(const Kind& k) {
        return t::loaded(p.app, k.list).control<ui::Grid>("MSFGAnnexure" + std::to_string(k.annexure));
    }
    void submit(const Kind& k, ui::Form& f) {
        p.expectConfirm();
        t::click(f.control<ui::CommandButton>("cmdSubmit"));
        ASSERT_TRUE(p.shown(k.list));
    }
};

TEST_F(EntryHandOver, ATypedEntryIsOfferedForSavingUnderItsOwnReturn) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.page);
        // Typed for the average return, then the Sunday return arrives: No writes nothing.
        t::type(box(reached(k, "Average"), k), "12");
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::No);
        ui::Form* sunday = handTo(k, "Sunday");
        ASSERT_NE(sunday, nullptr);
        EXPECT_EQ(sunday->control<ui::Label>("lblCirculationSel").caption(), "Sunday");
        EXPECT_EQ(box(*sunday, k).text(), "");
        EXPECT_EQ(p.outputs(), Strings{});

        // Typed for Sunday, then the average return: Yes writes it as Submit
        // would under Sunday's key, and the page stands fresh for the average.
        p.show(*sunday);
        t::type(box(*sunday, k), "15");
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
        p.dialogs.expect(savedText(k, "1"), "Save", Icon::Information);
        ui::Form* average = handTo(k, "Average");
        ASSERT_NE(average, nullptr);
        EXPECT_EQ(typed(k, "Sunday"), Strings{"15"});
        EXPECT_EQ(forms::annexures::readRecords(file(k, "Sunday"), k.fields).at(0).at(7), "1");
        EXPECT_TRUE(fs::is_regular_file(p.output(page(k, "Sunday"))));
        EXPECT_EQ(p.outputs(), (Strings{fs::path(file(k, "Sunday")).filename().string(), page(k, "Sunday")}));
        EXPECT_EQ(average->control<ui::Label>("lblCirculationSel").caption(), "Average");
        EXPECT_EQ(box(*average, k).text(), "");
        EXPECT_TRUE(average->control<ui::CommandButton>("cmdSubmit").enabled());
        // Written only: no browser, no list page, nothing asked afterwards.
        EXPECT_TRUE(p.browser.documents().empty());
        EXPECT_FALSE(p.loaded(k.list));
        EXPECT_NE(handTo(k, "Sunday"), nullptr);
        EXPECT_FALSE(p.dialogs.pending());
        for (const auto& name : p.outputs()) fs::remove(p.output(name));
        p.app.unload(t::loaded(p.app, k.page));
    }
}

TEST_F(EntryHandOver, AnEntryThatCannotBeWrittenStaysWithItsReturn) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.page);
        ui::Form& f = reached(k, "Average");
        t::type(box(f, k), "12");
        {
            platform::faults::ScopedFault full([](platform::faults::Step, const std::string&) { return ENOSPC; });
            p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
            p.dialogs.expect();
            EXPECT_EQ(handTo(k, "Sunday"), nullptr);
            EXPECT_EQ(p.dialogs.last().title, "Error");
        }
        EXPECT_EQ(p.app.loadedForm(k.page), &f);
        EXPECT_EQ(f.control<ui::Label>("lblCirculationSel").caption(), "Average");
        EXPECT_EQ(box(f, k).text(), "12");
        EXPECT_EQ(p.outputs(), Strings{});
        // The work is still held: the next hand-over asks again.
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::No);
        EXPECT_NE(handTo(k, "Sunday"), nullptr);
        EXPECT_FALSE(p.dialogs.pending());
        p.app.unload(t::loaded(p.app, k.page));
    }
}

// Schemes and statements opened from the list and changed: Yes saves the
// change over the entry of the same serial number, as Save Data does.
TEST_F(EntryHandOver, AChangedEntryFromTheListIsSavedByItsSerialNumber) {
    for (const Kind& k : {kKinds[0], kKinds[1]}) {
        SCOPED_TRACE(k.page);
        const size_t opened = p.browser.documents().size();
        t::type(box(reached(k, "Average"), k), "12");
        submit(k, t::loaded(p.app, k.page));
        t::click(t::loaded(p.app, k.list).control<ui::CommandButton>("cmdAddMore"));
        t::type(box(t::loaded(p.app, k.page), k), "13");
        submit(k, t::loaded(p.app, k.page));
        t::dblClickCell(list(k), 1, 0);
        ui::Form& edit = t::loaded(p.app, k.page);
        ASSERT_TRUE(edit.control<ui::CommandButton>("cmdModify").enabled());
        t::type(box(edit, k), "14");
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
        p.dialogs.expect(savedText(k, "1", true), "Save", Icon::Information);
        ASSERT_NE(handTo(k, "Sunday"), nullptr);
        EXPECT_EQ(typed(k, "Average"), (Strings{"14", "13"}));
        EXPECT_NE(p.page(page(k, "Average")).find("14"), std::string::npos);
        EXPECT_EQ(p.browser.documents().size(), opened + 2) << "only the two Submits opened their pages";
        EXPECT_FALSE(p.dialogs.pending());
        p.app.unload(t::loaded(p.app, k.page));
    }
}

// The centres' box counts the rows written: one for each row with a name.
TEST_F(EntryHandOver, TheBoxAfterYesSaysWhichCentresWereWritten) {
    const struct {
        std::vector<std::pair<const char*, int>> typed;  // box and row
        const char* saved;
    } cases[] = {
        {{{"txtName", 0}, {"txtName", 2}}, "Distribution centres 1 to 2 saved in Annexure 3"},
        {{{"txtAddress", 1}}, "No distribution centre saved in Annexure 3: no row has a name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        ui::Form& f = reached(kKinds[2], "Average");
        for (const auto& [name, row] : c.typed) t::type(f.control<ui::TextBox>(name, row), "Fort");
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
        p.dialogs.expect(c.saved, "Save", Icon::Information);
        ASSERT_NE(handTo(kKinds[2], "Sunday"), nullptr);
        EXPECT_FALSE(p.dialogs.pending());
        for (const auto& name : p.outputs()) fs::remove(p.output(name));
        p.app.unload(t::loaded(p.app, kKinds[2].page));
    }
}

// What the page filled itself (a page emptied for another entry, an entry
// opened from the list) is no unsaved work, nor is an entry once submitted.
TEST_F(EntryHandOver, NothingIsAskedWhereNothingWasTypedSinceThePageFilledItself) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.page);
        t::type(box(reached(k, "Average"), k), "12");
        submit(k, t::loaded(p.app, k.page));
        t::click(t::loaded(p.app, k.list).control<ui::CommandButton>("cmdAddMore"));
        ASSERT_NE(handTo(k, "Sunday"), nullptr);
        if (k.annexure != 3) {
            t::type(box(reached(k, "Average"), k), "13");
            submit(k, t::loaded(p.app, k.page));
            t::dblClickCell(list(k), 1, 0);
            ASSERT_EQ(box(t::loaded(p.app, k.page), k).text(), "12");
            ASSERT_NE(handTo(k, "Sunday"), nullptr);
        }
        EXPECT_FALSE(p.dialogs.pending());
        p.app.unload(t::loaded(p.app, k.page));
    }
}

}  // namespace
}  // namespace annexuretest
