// Page 7-1 of the newspaper certificate: the net realisation rows typed, added
// and deleted, Back and Exit, the progress of the submission, and the restore
// of the rows that the submission saved.
#include "forms/newspaper/FRMNP71.h"

#include <cmath>

#include "core/numbers.h"
#include "ui/application.h"

namespace forms {

namespace {

// No Next and no Partial Save: the rows are saved by the submission alone.
const NewspaperPage::Setup kSetup = {"FRMNP71", "Form7-1", "71", "FRMNP7", "", "", 0};

}  // namespace

FRMNP71::FRMNP71(ui::Application& app)
    : NewspaperPage(app, kSetup),
      planBuilt_(buildPlan()),
      txt_coverprice(control<ui::TextBox>("txt_coverprice")),
      txt_trade(control<ui::TextBox>("txt_trade")),
      txt_net_real(control<ui::TextBox>("txt_net_real")),
      txt_no_pages_min(control<ui::TextBox>("txt_no_pages_min")),
      txt_no_pages_max(control<ui::TextBox>("txt_no_pages_max")),
      txt_page_cutoff(control<ui::TextBox>("txt_page_cutoff")),
      txt_gsm(control<ui::TextBox>("txt_gsm")),
      txt_page_size(control<ui::TextBox>("txt_page_size")),
      txt_wt_min(control<ui::TextBox>("txt_wt_min")),
      txt_wt_max(control<ui::TextBox>("txt_wt_max")),
      txt_wt_copy(control<ui::TextBox>("txt_wt_copy")),
      txt_wt_page(control<ui::TextBox>("txt_wt_page")),
      txt_wt_kg(control<ui::TextBox>("txt_wt_kg")),
      txt_waste_value(control<ui::TextBox>("txt_waste_value")),
      txt_waste_min(control<ui::TextBox>("txt_waste_min")),
      txt_waste_max(control<ui::TextBox>("txt_waste_max")),
      txt_waste_cutoff(control<ui::TextBox>("txt_waste_cutoff")),
      boxes{&txt_coverprice, &txt_trade,   &txt_net_real,   &txt_no_pages_min, &txt_no_pages_max, &txt_page_cutoff,
            &txt_gsm,        &txt_page_size, &txt_wt_min,   &txt_wt_max,       &txt_wt_copy,      &txt_wt_page,
            &txt_wt_kg,      &txt_waste_value, &txt_waste_min, &txt_waste_max, &txt_waste_cutoff},
      listview1(control<ui::ListView>("listview1")),
      pb_add1(control<ui::CommandButton>("pb_add1")),
      pb_submit(control<ui::CommandButton>("pb_submit")),
      pb_delete1(control<ui::CommandButton>("pb_delete1")),
      pb_back(control<ui::CommandButton>("pb_back")),
      pb_exit(control<ui::CommandButton>("pb_exit")),
      ProgressBar1(control<ui::ProgressBar>("ProgressBar1")),
      lblMesg(control<ui::Label>("lblMesg")),
      lblPercent(control<ui::Label>("lblPercent")),
      Timer1(control<ui::Timer>("Timer1")),
      lblPathToIE(control<ui::Label>("lblPathToIE")),
      Frame1(control<ui::Frame>("Frame1")),
      VScroll1(control<ui::ScrollBar>("VScroll1")) {
    bindFrame(Frame1, VScroll1);
    // Every box: a "0" emptied on entry, "0" when left empty, then the check; no total.
    for (ui::TextBox* b : boxes) numberBox(*b, [] {});
    bindList(listview1, pb_add1, pb_delete1, [this] { pb_add1_Click(); }, [] {});
    // A row without a cover price is none to Add; told so where it waits.
    rowNeeds({boxes.begin(), boxes.end()},
             {{&txt_coverprice, figureIn(shownAs("LabelC1")), [this] { return noCoverPrice(); }}});
    pb_back.Click = [this] { showPage("FRMNP7"); };
    pb_exit.Click = [this] { pb_exit_Click(); };
    pb_submit.Click = [this] { pb_submit_Click(); };
    Timer1.TimerEvent = [this] { Timer1_Timer(); };

    recordList(listview1, "flex1", "71_flex1");
}

void FRMNP71::pb_add1_Click() {
    if (!entriesPass({boxes.begin(), boxes.end()})) return;
    if (noCoverPrice()) return;  // nothing to add, nothing said
    appendRow(listview1, pb_delete1, {boxes.begin(), boxes.end()}, [] {});
}

void FRMNP71::pb_exit_Click() {
    if (app().msgBox("Do you want to EXIT", ui::Buttons::YesNoCancel, ui::Icon::None, std::string("prjVLM")) ==
        ui::Answer::Yes &&
        app().unloadChildren())  // each window asks about the typing it holds, as at the main window's exit
        app().end();
}

void FRMNP71::Timer1_Timer() {
    lblMesg.setVisible(true);
    lblMesg.setCaption("Please Wait...Process is going on");
    if (ProgressBar1.value() >= 100) return;
    ProgressBar1.setValue(std::floor(ProgressBar1.value() + 10));
    // The label stops at 90%: at 100 the bar is full and the label keeps what it said.
    if (ProgressBar1.max() > ProgressBar1.value())
        lblPercent.setCaption(core::plainNumber(std::floor(ProgressBar1.value() * 100 / ProgressBar1.max())) + "%");
}

}  // namespace forms
