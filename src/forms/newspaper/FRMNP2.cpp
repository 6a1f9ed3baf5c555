// Page 2 of the newspaper certificate: the two list sections with their running
// totals, the NRR bands, the checks of Next and the page record.
#include "forms/newspaper/FRMNP2.h"

#include "core/numbers.h"
#include "forms/newspaper/FRMNP1.h"
#include "ui/application.h"

namespace forms {

namespace {

// Ties the controls of both halves to handlers that keep four total captions in step with the
// lists and band boxes. The constructor has the controls built, binds each half through bindHalf,
// then registers the lists and fields that make up the page record. From then on Add, Delete and
// typing in a band rewrite the captions, which hold the running state, and NextChecks compares
// those captions with each other and with page 1's lbl_total.
const NewspaperPage::Setup kSetup = {"FRMNP2", "Form2", "2", "FRMNP1", "FRMNP3", "Data Saved !", 1920};

}  // namespace

// planBuilt_ is declared before the control references, and members are initialised in the order
// of their declaration, so buildPlan has run before the first control lookup. Moving it lower in
// the class would have the references look for controls not yet built.
FRMNP2::FRMNP2(ui::Application& app)
    : NewspaperPage(app, kSetup),
      planBuilt_(buildPlan()),
      txt_10_single1(control<ui::TextBox>("txt_10_single1")),
      txt_10_single2(control<ui::TextBox>("txt_10_single2")),
      pb_add1(control<ui::CommandButton>("pb_add1")),
      listview1(control<ui::ListView>("listview1")),
      pb_delete1(control<ui::CommandButton>("pb_delete1")),
      lbl_10_single(control<ui::Label>("lbl_10_single")),
      txt_101_single(control<ui::TextBox>("txt_101_single")),
      txt_102_single(control<ui::TextBox>("txt_102_single")),
      txt_103_single(control<ui::TextBox>("txt_103_single")),
      txt_104_single(control<ui::TextBox>("txt_104_single")),
      lbl_10_total_single(control<ui::Label>("lbl_10_total_single")),
      txt_10_combo1(control<ui::TextBox>("txt_10_combo1")),
      txt_10_combo2(control<ui::TextBox>("txt_10_combo2")),
      pb_add2(control<ui::CommandButton>("pb_add2")),
      ListView2(control<ui::ListView>("ListView2")),
      pb_delete2(control<ui::CommandButton>("pb_delete2")),
      lbl_10_combo(control<ui::Label>("lbl_10_combo")),
      txt_101_combo(control<ui::TextBox>("txt_101_combo")),
      txt_102_combo(control<ui::TextBox>("txt_102_combo")),
      txt_103_combo(control<ui::TextBox>("txt_103_combo")),
      txt_104_combo(control<ui::TextBox>("txt_104_combo")),
      lbl_10_total_combo(control<ui::Label>("lbl_10_total_combo")),
      pb_partial_save(control<ui::CommandButton>("pb_partial_save")),
      pb_back(control<ui::CommandButton>("pb_back")),
      pb_next(control<ui::CommandButton>("pb_next")),
      Frame1(control<ui::Frame>("Frame1")),
      VScroll1(control<ui::ScrollBar>("VScroll1")) {
    bindFrame(Frame1, VScroll1);
    bindNavigation(pb_next, pb_back, pb_partial_save);

    bindHalf(txt_10_single1, txt_10_single2, pb_add1, listview1, pb_delete1, lbl_10_single,
             {&txt_101_single, &txt_102_single, &txt_103_single, &txt_104_single}, lbl_10_total_single, "Label2");
    bindHalf(txt_10_combo1, txt_10_combo2, pb_add2, ListView2, pb_delete2, lbl_10_combo,
             {&txt_101_combo, &txt_102_combo, &txt_103_combo, &txt_104_combo}, lbl_10_total_combo, "Label13");
    // The rate of 10 (A) is checked at every keystroke, the rate of 10 (B) when it is left.
    txt_10_single2.Change = [this] { checkEntry(txt_10_single2); };
    entryBox(txt_10_combo2);
    // Delete waits for a row to be clicked.
    pb_delete1.setEnabled(false);
    pb_delete2.setEnabled(false);

    using W = Written;
    using R = Restored;
    recordList(listview1, "flex1", "2_flex1");
    recordField(lbl_10_single, W::Unchanged, R::NumberText);
    // The band boxes come back as the member left them (empty, "NIL" or a figure as typed).
    for (ui::TextBox* b : {&txt_101_single, &txt_102_single, &txt_103_single, &txt_104_single})
        recordField(*b, W::Unchanged, R::AsStored);
    // This total goes through number text both ways, unlike its counterpart in 10 (B), which is
    // written and read back as it stands; merging the two halves into one loop would change one of
    // them.
    recordField(lbl_10_total_single, W::NumberText, R::NumberText);
    recordList(ListView2, "flex2", "2_flex2");
    recordField(lbl_10_combo, W::Unchanged, R::NumberText);
    for (ui::TextBox* b : {&txt_101_combo, &txt_102_combo, &txt_103_combo, &txt_104_combo})
        recordField(*b, W::Unchanged, R::AsStored);
    recordField(lbl_10_total_combo, W::Unchanged, R::AsStored);
    // Add builds on the caption it finds, so a list total left from an earlier certificate would
    // be carried into the next one's sum.
    resetToZero({&lbl_10_single, &lbl_10_combo, &lbl_10_total_combo, &lbl_10_total_single});
}

// The handlers outlive this call. They hold references to the page's own controls, but the band
// list is a temporary of the caller and is therefore captured by value.
void FRMNP2::bindHalf(ui::TextBox& copies, ui::TextBox& rate, ui::CommandButton& add, ui::ListView& list, ui::CommandButton& del,
                      ui::Label& listTotal, const std::vector<ui::TextBox*>& bands, ui::Label& bandTotal,
                      const char* heading) {
    entryBox(copies);
    // Copies whose leading number is 0: Add takes no row.
    auto noCopies = [&copies] { return number(copies) == 0; };
    // The need uses the same test as addRow below, so what is reported as lacking copies is also
    // what Add turns down.
    rowNeeds({&copies, &rate}, {{&copies, figureIn("the copies box under " + shownAs(heading)), noCopies}});
    auto addRow = [this, &copies, &rate, &list, &del, &listTotal, noCopies] {
        if (!entriesPass({&copies, &rate})) return;
        if (noCopies()) return;  // nothing to add, nothing said
        // Read before appendRow, so the sum does not depend on what becomes of the entry boxes by
        // the time the callback runs. With 120 listed and 30 entered the caption becomes 150.
        const core::Decimal added = exact(copies);
        appendRow(list, del, {&copies, &rate}, [&] { listTotal.setCaption((exact(listTotal) + added).plain()); });
    };
    // The total follows the rows that remain.
    auto afterDelete = [&list, &listTotal] { listTotal.setCaption(columnSum(list, 1).plain()); };
    // Add raises the caption by one entry while Delete sums column 1 afresh, so that column has to
    // go on holding the copies or the two would disagree.
    bindList(list, add, del, addRow, afterDelete);
    for (ui::TextBox* band : bands)
        numberBox(*band, [bands, &bandTotal] {
            // Summed from nothing at each change, so retyping a band cannot count it twice: 40,
            // 30, 20 and 10 give 100, and changing the 10 to 15 gives 105.
            core::Decimal sum;
            for (const ui::TextBox* b : bands) sum += exact(*b);
            bandTotal.setCaption(sum.plain());
        });
}

bool FRMNP2::NextChecks() {
    // Taken from page 1 at the moment of the check, so an average recalculated there since this
    // page was opened counts.
    const core::Decimal average = exact(page1().lbl_total);
    bool pass = true;
    // Notes the failure without leaving, so the member sees each failed check in turn. With an
    // average of 500, a list total of 520 and a band total of 500 in 10 (A), both the first and
    // the third message appear.
    auto fail = [&](const char* message) {
        app().msgBox(message);
        pass = false;
    };
    // Each half is held against the average by itself, not their sum, and a total equal to the
    // average passes.
    if (exact(lbl_10_single) > average) fail("Total of 10. A. must not exceed Average Qualifying Sales!");
    if (exact(lbl_10_combo) > average) fail("Total of 10. B. must not exceed Average Qualifying Sales!");
    if (exact(lbl_10_single) != exact(lbl_10_total_single))
        fail("Total of 10. A. (i)  must match Total of 10. A. (ii)!");
    if (exact(lbl_10_combo) != exact(lbl_10_total_combo))
        fail("Total of 10. B. (i) must match Total of 10. B. (ii)!");
    return pass;
}

}  // namespace forms
