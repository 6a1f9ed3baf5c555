#pragma once
// What pages 2 to 7-1 of the newspaper certificate share: the page window with
// its scrolling panel, the number boxes and the entry boxes of the list
// sections, adding and deleting list rows, Next, Back and Partial Save, and the
// page record with its list-row files, written by the page's save and read back
// by its restore. A page states its controls, its record fields in order, its
// checks and its totals; everything else lives here once.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "core/saved_files.h"
#include "forms/common/handover.h"
#include "forms/common/held_return.h"
#include "forms/common/row_waiting.h"
#include "forms/common/unsaved_work.h"
#include "ui/form.h"

namespace forms {

class FRMNP1;

// A page holds the work typed on it under page 1's header; page 1 settles it
// with its own before a hand-over, and the page settles it alone when it is
// unloaded by itself (the program's exit).
class NewspaperPage : public ui::Form, public common::PublicOperations, public common::HoldsReturn {
public:
    struct Setup {
        const char* name;          // "FRMNP2"
        const char* caption;       // "Form2"
        const char* suffix;        // record suffix: "2" names "NPtemp2.txt"
        const char* back;          // the page Back shows
        const char* next;          // the page Next shows
        const char* savedMessage;  // after Partial Save
        double panelOffset;        // the top of Frame1 is this minus the scroll value
    };
    NewspaperPage(ui::Application& app, const Setup& setup);

    // A page's panel `frame` scrolled by `bar` (page 1's too): the panel's top
    // is `panelOffset` minus the bar's value, and the bar starts at the value
    // that holds the panel where the plan puts it.
    static void bindFrame(ui::Frame& frame, ui::ScrollBar& bar, double panelOffset);

    // The launcher's reset before the restore: every text box emptied, the
    // lists cleared and the page's totals set to "0".
    virtual void ResetPage();
    // The page filled from its record and list-row files (only lines of the
    // current volume and page 1's certificate, edition and printing centre);
    // ends quietly at a missing file or a short line. Page 1 is shown and this
    // page hidden at the end. The files are read under the input folder's lock,
    // or taken from `files`, read under it with those of the other pages. A
    // folder another copy keeps busy, or a file that is there but cannot be
    // read or gives a list more rows than a list holds (checkCounts), shows
    // its box and restores nothing: the page counts as nothing of
    // the member's, it and page 1 are hidden (no page left open that was not
    // restored), and the failure, marked shown, goes to the caller.
    void partialLoad();
    void partialLoad(const core::SavedFiles& files);
    // The files partialLoad() reads: the page record and each list-row file.
    std::vector<std::string> savedFiles() const;
    // Refuses, before anything is restored, a list-row file among `files` that
    // gives a list more rows than a list holds (core::refuseDamaged).
    void checkCounts(const core::SavedFiles& files) const;
    // Writes the page record and each list-row file as one unit: every one of
    // them new, or every one as it was (also when the save is cut short, or
    // another copy keeps the folder busy). A failure is shown in an "Error"
    // box, once the unit has let the folder go, and gives false.
    bool SavePage();
    // The page's own save, as Next and Partial Save run it.
    bool saveOwnWork() { return PageSave(); }
    // True while the page holds changes not yet saved: the member has edited it
    // and what its save would write differs from what it held after its last
    // reset, restore or save.
    bool unsavedChanges() const;
    // What the page holds now counts as saved.
    void markSaved();

    // The work typed on the page, under page 1's header (empty while page 1 is
    // not loaded): its changes not yet saved, a row typed above one of its
    // lists and not added (a text box its save does not write, typed into
    // since the page last emptied it) among them, saved by the page's own save.
    std::string heldReturnKey() const override;
    // Page 1's restore starts every page afresh for the return it opens.
    bool startsAfreshItself() const override { return true; }
    bool unsavedWork() const override { return unsavedChanges(); }
    bool saveHeldWork() override { return saveOwnWork(); }
    void discardWork() override;
    bool rowNotAdded() const override;
    // The first box, in the page's order, of a row typed above one of its
    // lists and not added; nullptr when none waits.
    ui::TextBox* rowWaiting() const;
    // That row as the member is told about it: where Add would refuse it for
    // a box it needs (RowNeeds), that box and what it lacks; else its first
    // box typed in. Nothing where no row waits.
    common::RowWaiting waitingRow() const override;

    // The page record: input folder, file key, "NP", "temp", suffix, ".txt".
    std::string RecordPath() const;
    // A list-row file: input folder, file key, "NP", list suffix, ".txt".
    std::string RowsPath(const std::string& suffix) const;
    FRMNP1& page1() const;

    // The leading number of a box's text or a label's caption (0 without one).
    static double number(const ui::Control& c);
    // The same number with every digit kept: totals are summed and compared with it.
    static core::Decimal exact(const ui::Control& c);

protected:
    // How a record field is written and put back.
    enum class Written { Unchanged, NumberText };
    enum class Restored { AsStored, NumberText, Skipped };
    // The page's own fields, from field 4 on, in record order.
    void recordField(ui::Control& c, Written w, Restored r);
    // A list section: its marker ("flex1" …), read back before the fields that
    // follow it, and its list-row file suffix ("2_flex1" …).
    void recordList(ui::ListView& list, const std::string& marker, const std::string& suffix);
    // Labels that the reset sets to "0".
    void resetToZero(std::vector<ui::Label*> labels) { totals_ = std::move(labels); }

    // Next's checks in their order; false when one has failed (its box shown).
    virtual bool NextChecks() { return true; }
    // The page's own save, which Next and Partial Save call.
    virtual bool PageSave() { return SavePage(); }
    // Run when the restore has read what it could, before page 1 is shown:
    // the totals that the page recomputes instead of reading them back.
    virtual void RestoreDone() {}
    // Shows the named page and hides this one (this one stays when that page is missing).
    void showPage(const char* name);

    // Navigation and scrolling wired to the page's buttons and scroll bar
    // (the panel at the page's own offset).
    void bindFrame(ui::Frame& frame, ui::ScrollBar& bar) { bindFrame(frame, bar, setup_.panelOffset); }
    void bindNavigation(ui::CommandButton& next, ui::CommandButton& back, ui::CommandButton& partialSave);
    // A number box feeding totals: emptied on entry when its number is 0;
    // checked on leaving, "0" when left empty, then `recompute`.
    void numberBox(ui::TextBox& box, std::function<void()> recompute);
    // An entry box of a list section: checked on leaving.
    void entryBox(ui::TextBox& box);
    // Sets a box's text as the page's own fill (as the focus passes): no change
    // by the member.
    void fill(ui::TextBox& box, const std::string& text) { unsaved_.fill(box, text); }
    // Declares a box the page gives "0" whenever it is left empty: the member
    // typing that "0" is no change, and no row waiting above a list. Its
    // leaving fills it with fillIfEmpty.
    void zeroWhenLeftEmpty(ui::TextBox& box) { unsaved_.fillsWhenEmpty(box, "0"); }
    void fillIfEmpty(ui::TextBox& box) { unsaved_.fillIfEmpty(box); }
    // A box Add needs before it takes the row above a list: `lacking` says
    // whether Add would refuse the row for it (Add asks the same), and
    // `lacks` what the member is told it lacks, naming the box as the page
    // shows it (see common::RowWaiting).
    struct Need {
        ui::TextBox* box;
        std::string lacks;
        std::function<bool()> lacking;
    };
    // Declares the boxes of a row above a list (the row's boxes in tab
    // order) and the boxes Add needs of it, in the order Add checks them.
    // Add asks rowLacks of the same declaration, so the two never differ.
    void rowNeeds(std::vector<ui::TextBox*> row, std::vector<Need> needs);
    // True when a box Add needs of the declared row that holds `box` lacks
    // what it needs: Add refuses the row.
    bool rowLacks(const ui::TextBox& box) const;
    // The lacks of a box that needs a figure other than 0 (by its leading
    // number), and of one that needs something typed, as the member is told
    // on every form (common::figureIn, common::filledIn).
    static std::string figureIn(const std::string& box) { return common::figureIn(box); }
    static std::string filledIn(const std::string& box) { return common::filledIn(box); }
    // The caption of a label as the member reads it on the page, in double
    // quotes (common::namedAs).
    std::string shownAs(const char* label) const;
    // True when the text passes the number check (a refusal is shown).
    bool checkEntry(ui::TextBox& box);
    // Add's own check of the boxes whose figures go into its row: each as its
    // leaving checks it, since Add runs while the focus may still be in one.
    // False at the first box refused (its message shown, the box emptied and focused).
    bool entriesPass(const std::vector<ui::TextBox*>& boxes);

    // A list with its Add and Delete buttons. Add runs `add`; a row click
    // enables Delete and gives it the focus; Delete removes the selected rows,
    // runs `afterDelete` with their copies and disables Delete.
    void bindList(ui::ListView& list, ui::CommandButton& add, ui::CommandButton& del, std::function<void()> add_,
                  std::function<void()> afterDelete);
    // Appends a row numbered by the rows plus 1 with the boxes' texts, disables
    // Delete, runs `update`, empties the boxes and focuses the first.
    void appendRow(ui::ListView& list, ui::CommandButton& del, const std::vector<ui::TextBox*>& boxes,
                   const std::function<void()>& update);
    // The columns "Srno", "Copies" and "%" of a list of copies, in twips.
    static void copiesColumns(ui::ListView& list, double srno, double copies, double rate);
    // The exact sum of the leading numbers of column k over the rows.
    static core::Decimal columnSum(const ui::ListView& list, int k);
    // A whole-number list total: from `start`, each row's leading number of
    // column k added and every running sum rounded (halves to the even
    // neighbour), every digit kept. It is kept for each list and column: the
    // rows appended since it was last worked out are added to it, and any other
    // change of the list, or another start, works it out afresh.
    core::Decimal roundedTotal(const ui::ListView& list, int k, const core::Decimal& start = {});

private:
    void pb_next_Click();
    void pb_back_Click();
    void pb_partial_save_Click();
    std::string recordLine(const std::string& volume) const;
    // The restore from the files read.
    void restoreFrom(const core::SavedFiles& files, const std::string& volume);
    // Puts one record line back; false when the restore is to end.
    bool restoreLine(const core::SavedFiles& files, const std::string& line, const std::string& volume);
    bool restoreRows(const core::SavedFiles& files, ui::ListView& list, const std::string& suffix,
                     const std::string& volume);
    // The record and the list rows as the save would write them, without the volume.
    std::string contents() const;
    // Notes what the member types into a text box the save does not write.
    void watchRowBoxes();

    struct Field {
        ui::Control* control = nullptr;  // a value field
        Written written = Written::Unchanged;
        Restored restored = Restored::AsStored;
        ui::ListView* list = nullptr;  // a list's marker field
        std::string marker, suffix;
    };
    // A rounded total as roundedTotal() last left it.
    struct RunningTotal {
        std::uint64_t rewrites = 0;  // the list's rewrites() then
        int rows = 0;                // the rows added into it
        core::Decimal start, total;
    };
    std::map<std::pair<const ui::ListView*, int>, RunningTotal> runningTotals_;
    Setup setup_;
    std::vector<Field> fields_;
    std::vector<ui::Label*> totals_;
    // The member's edits since the last reset, restore or save, weighed by what
    // the page's save would write.
    common::UnsavedWork unsaved_{[this] { return contents(); }};
    bool watching_ = false;  // the member's edits are watched (from the first reset or restore)
    // The boxes above a list that hold what the member typed: typed into
    // since the page last wrote them (an Add, a figure it works out, the
    // reset, the restore).
    std::set<const ui::TextBox*> rowTyped_;
    // The rows above the lists that declare what Add needs of them.
    struct RowNeeds {
        std::vector<ui::TextBox*> row;
        std::vector<Need> needs;
    };
    std::vector<RowNeeds> rowNeeds_;
};

}  // namespace forms
