// Which lines of an annexure file are records, for every list and every change
// of the file: a last line without its line end that holds every field is a
// record (ended before anything follows it, kept by every rewrite); one with
// fewer fields is an append cut short and dropped. The file's second record is
// cut after its first bytes and after each byte of its last two fields and
// line end, where whole and torn meet.
#include "annexure_test_util.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/annexure_pages.h"
#include "forms/annexures/frmYellow6.h"

namespace annexuretest {
namespace {

using forms::annexures::AnnexureList;

enum class Action { Add, SaveData, SaveDataOfTheCutOne, Delete };

struct Case {
    const char* entry;
    const char* list;
    int annexure;
    size_t fields;
    Action action;
};
const Case kCases[] = {
    {"frmYellow5", "frmAfterYellow5", 2, 96, Action::Add},
    {"frmYellow4", "frmAfterYellow4", 4, 21, Action::Add},
    {"frmYellow6", "frmAfterYellow6", 3, 11, Action::Add},
    {"frmYellow5", "frmAfterYellow5", 2, 96, Action::SaveData},
    {"frmYellow4", "frmAfterYellow4", 4, 21, Action::SaveData},
    {"frmYellow5", "frmAfterYellow5", 2, 96, Action::SaveDataOfTheCutOne},
    {"frmYellow4", "frmAfterYellow4", 4, 21, Action::SaveDataOfTheCutOne},
    {"frmYellow6", "frmAfterYellow6", 3, 11, Action::Delete},
};

std::string caseName(const Case& c) {
    const char* action = c.action == Action::Add                   ? "Add"
                         : c.action == Action::SaveData            ? "Save Data"
                         : c.action == Action::SaveDataOfTheCutOne ? "Save Data of the cut one"
                                                                   : "Delete";
    return std::string(c.entry) + ", " + action;
}

class Cut {
public:
    explicit Cut(const Case& c) : c_(c) {}

    // The record of `serial`, its header that of the pages (Daily, Average).
    std::string record(const std::string& serial) const {
        std::vector<std::string> f(c_.fields);
        const std::string header[] = {"1001", "Pune", kPeriod, "Pune", "Daily", "Average", "Green Acre Monthly"};
        std::copy(std::begin(header), std::end(header), f.begin());
        f[7] = serial;
        f[8] = "x" + serial;
        return forms::annexures::recordLine(f);
    }

    // The file in a folder of its own holding `bytes`; the action run on it
    // through the pages. Returns the list page shown afterwards.
    AnnexureList& run(const std::string& folderName, const std::string& bytes) {
        const std::string out = p.out + "/" + folderName;
        fs::create_directories(out);
        writeBytes(p.input("filepath.txt"), out + "\r\n");
        file_ = out + "/Annexure" + std::to_string(c_.annexure) + annexureKey("Daily") + ".txt";
        writeBytes(file_, bytes);
        for (const char* name : {c_.entry, c_.list})
            if (ui::Form* f = p.app.loadedForm(name)) p.app.unload(*f);
        switch (c_.action) {
        case Action::Add: {
            ui::Form& e = *p.app.formByName(c_.entry);
            p.writeHeader(e, "Daily", "/usr/bin/xdg-open");
            p.show(e);
            if (c_.annexure == 3) t::type(dynamic_cast<forms::frmYellow6&>(e).txtName(0), "Dock");
            p.expectConfirm();
            t::click(e.control<ui::CommandButton>("cmdSubmit"));
            break;
        }
        case Action::SaveData:
        case Action::SaveDataOfTheCutOne: {
            // Entry 1 (or 2) opened from the list and saved. A torn entry 2
            // is no row of the list: the page is put to it by hand, holding
            // no entry of the file.
            const std::string serial = c_.action == Action::SaveData ? "1" : "2";
            ui::Form& e = *p.app.formByName(c_.entry);
            p.writeHeader(e, "Daily", "/usr/bin/xdg-open");
            p.show(e);
            p.app.dispatch([&] { forms::annexures::showList(e, c_.list, out); });
            auto& list = p.form<AnnexureList>(c_.list);
            int row = 1;
            while (row + 1 < list.grid.rows() && list.grid.textMatrix(row, 0) != serial) ++row;
            if (row + 1 < list.grid.rows()) {
                t::dblClickCell(list.grid, row, 0);
            } else {
                ui::Form& page = *p.app.formByName(c_.entry);
                p.writeHeader(page, "Daily", "/usr/bin/xdg-open");
                page.control<ui::TextBox>("txtSrNo").setText(serial);
                page.control<ui::CommandButton>("cmdSubmit").setEnabled(false);
                page.control<ui::CommandButton>("cmdModify").setEnabled(true);
                p.show(page);
            }
            // Its Click alone: the figure box the focus leaves is checked by a
            // click, and entry x1 is no figure.
            auto& save = p.app.loadedForm(c_.entry)->control<ui::CommandButton>("cmdModify");
            p.app.dispatch([&] { save.fireClick(); });
            break;
        }
        case Action::Delete: {
            ui::Form& e = *p.app.formByName(c_.entry);
            p.writeHeader(e, "Daily");
            p.show(e);
            p.app.dispatch([&] { forms::annexures::showList(e, c_.list, out); });
            auto& list = p.form<forms::frmAfterYellow6>(c_.list);
            t::clickCell(list.grid, 1, 0);
            t::click(list.cmdDelete);
            break;
        }
        }
        EXPECT_FALSE(p.dialogs.pending());
        return p.form<AnnexureList>(c_.list);
    }
    std::string file() const { return readBytes(file_); }

    Program p;

private:
    const Case& c_;
    std::string file_;
};

TEST(RecordLines, ALastLineCutAfterEachByteIsKeptWhenWholeAndDroppedWhenTorn) {
    for (const Case& c : kCases) {
        Cut cut(c);
        const std::string first = cut.record("1"), second = cut.record("2");
        // Every field of the second record is there once its last "$" is.
        const size_t whole = second.rfind('$') + 1;
        std::vector<size_t> cuts = {1, 2, 3};
        for (size_t k = second.rfind('$', second.rfind('$', whole - 2) - 1); k < second.size(); ++k) cuts.push_back(k);
        for (const size_t k : cuts) {
            SCOPED_TRACE(caseName(c) + ", cut after byte " + std::to_string(k));
            const bool kept = k >= whole;
            const std::string before = first + second.substr(0, k);
            const std::string after = kept ? first + second : first;  // the records, the last one ended
            AnnexureList& list = cut.run("cut" + std::to_string(k), before);
            const Strings rows = gridRows(list.grid);
            const std::string file = cut.file();
            switch (c.action) {
            case Action::Add: {
                // The new entry follows the records: the last one ended, its number taken.
                EXPECT_EQ(file.substr(0, after.size()), after);
                const auto added = forms::annexures::recordFields(file.substr(std::min(after.size(), file.size())), 8);
                EXPECT_EQ(added[7], kept ? "3" : "2");
                EXPECT_EQ(rows.size(), kept ? 5u : 4u);
                EXPECT_EQ(rows.end()[-2].substr(0, 2), kept ? "3|" : "2|");
                break;
            }
            case Action::SaveData:
                // Entry 1 written again, the second kept only when whole.
                EXPECT_EQ(file.substr(file.find('\n') + 1), after.substr(first.size()));
                EXPECT_EQ(rows.size(), kept ? 4u : 3u);
                break;
            case Action::SaveDataOfTheCutOne:
                // A whole one is written again; a torn one is no entry 2 to match.
                EXPECT_EQ(file.substr(0, first.size()), first);
                EXPECT_EQ(forms::annexures::recordFields(file.substr(std::min(first.size(), file.size())), 8)[7],
                          kept ? "2" : "");
                EXPECT_EQ(rows.size(), kept ? 4u : 3u);
                break;
            case Action::Delete:
                EXPECT_EQ(file, after.substr(first.size()));
                EXPECT_EQ(rows, kept ? (Strings{"Sr. No.|Name|No. of Copies", "2|x2|", "||"})
                                     : (Strings{"Sr. No.|Name|No. of Copies", "||"}));
                break;
            }
        }
    }
}

// The list opened on such a file shows the same records.
TEST(RecordLines, AListOpenedShowsTheCompleteLastLineOnly) {
    for (const Case& c : kCases) {
        if (c.action != Action::Add) continue;
        SCOPED_TRACE(c.list);
        Cut cut(c);
        const std::string first = cut.record("1"), second = cut.record("2");
        const size_t whole = second.rfind('$') + 1;
        for (const size_t k : {whole - 1, whole}) {
            Program& p = cut.p;
            writeBytes(p.output("Annexure" + std::to_string(c.annexure) + annexureKey("Daily") + ".txt"),
                       first + second.substr(0, k));
            ui::Form& e = *p.app.formByName(c.entry);
            p.writeHeader(e, "Daily");
            p.show(e);
            p.app.dispatch([&] { forms::annexures::showList(e, c.list, p.out); });
            auto& list = p.form<AnnexureList>(c.list);
            EXPECT_EQ(list.grid.rows(), k == whole ? 4 : 3);
            EXPECT_EQ(list.grid.textMatrix(list.grid.rows() - 2, 0), k == whole ? "2" : "1");
            p.app.unload(list);
        }
    }
}

}  // namespace
}  // namespace annexuretest
