#pragma once
// FRMNP1: page 1 of the newspaper certificate ("Certificate"). It carries the
// return header of the newspaper road, which every later newspaper page and
// the newspaper's closing forms read while the page is hidden; items 1 to 9
// (publication, auditor, monthly circulation and publishing days, averages);
// the page-1 record in the input folder and its restore, which the launcher
// runs when it hands a newspaper certificate over. The page is made once and
// reused for every newspaper certificate of the run. The work it holds for the
// launcher's hand-over is that of every newspaper page: the launcher settles it
// (common::settleHeldWork) before the restore, which starts the pages afresh.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/common/approved_auditors.h"
#include "forms/common/handover.h"
#include "forms/common/unsaved_work.h"
#include "forms/common/held_return.h"
#include "ui/form.h"

namespace forms {

class FRMNP1 : public ui::Form, public common::PublicOperations, public common::HoldsReturn {
    bool planBuilt_;

public:
    explicit FRMNP1(ui::Application& app);

    static constexpr const char* kCombinedEditions = "Combined Form for Editions";
    static constexpr const char* kCombinedCentres = "Combined Form for Printing Centers";
    static constexpr const char* kSelectAuditor = common::kSelectAuditor;

    // Public operations, also reachable by name.
    // The eighteen month captions of items 7 to 9 for the current half-year.
    void lbl_change();
    // The monthly averages and the average for the period (nothing in a combined form).
    void avg_calculate();
    // The launcher's restore at its hand-over: page 1 emptied of the previous
    // certificate's entries, the later pages hidden, then page 1 filled from
    // its record and the facsimile form from its own, both read in one read.
    // Reports nothing, but for files it could not read (its folder busy, or a
    // page's file there that cannot be read): their box is shown, nothing is
    // restored, and the failure, marked shown, stops the hand-over with page 1
    // not shown.
    void np_partial_load();

    // The page-1 checks of items 7 and 8; `full` adds the at-least-one-month
    // test after the averages. False once a failure has been shown.
    bool page1Checks(bool full);
    // Writes the page-1 record whole; false once a failure has been shown.
    bool SaveCertificatePage();

    // The newspaper pages' work, held under page 1's header. Changes not yet
    // saved are those made since a page's last reset, restore or save.
    std::string heldReturnKey() const override { return FileKey(); }
    bool unsavedWork() const override;
    // Each page that holds changes, in page order, through its own save; false
    // at the first failure (shown).
    bool saveHeldWork() override;
    // The pages that hold changes, in page order, each asked about in turn.
    std::vector<ui::Form*> formsWithUnsavedWork() override;
    bool saveHeldWorkOn(ui::Form& page) override;
    void discardWork() override;
    // The first row typed above a list of a later page and not added, pages
    // in order, as the member is told about it (NewspaperPage::waitingRow);
    // nothing when none waits.
    common::RowWaiting rowWaitingOnLaterPages() const;
    // Another return does not unload page 1: its restore (np_partial_load)
    // starts every page afresh.
    bool startsAfreshItself() const override { return true; }
    // The launcher restores every page at every opening of a return.
    bool restoredByRoadAtEveryOpening() const override { return true; }

    // The file key of every newspaper file, from the six header labels.
    std::string FileKey() const;
    // The auditor list as apraudit.txt stands now, the choice kept where the
    // file still holds it, else the list's prompt; false when the file cannot
    // be read (its box shown).
    bool showApprovedAuditorsOfNow();
    // Whether an approved auditor is chosen; else "Please select Auditor" and
    // the member is put in the list.
    bool approvedAuditorChosen();
    // What the records send for the auditor whose address txtPrinterAdd
    // shows, "AuditCode#RecType", taken with that address from one read of
    // apraudit.txt; empty while the list shows its prompt or a firm the file
    // no longer holds.
    const std::string& auditorCode() const { return auditorCode_; }
    // Input folder, file key, "NP", "temp1.txt".
    std::string RecordPath() const;
    bool combined() const;

    // Header.
    ui::Label& lblCertNum;
    ui::Label& lblAuditPeriod;
    ui::Label& lblEdition;
    ui::Label& lblPrintingCentre;
    ui::Label& lblFreq;
    ui::Label& lblCirculationSel;
    // Items 1 to 6.
    ui::Label& lblPublicationName6;
    ui::TextBox& txt_RNI;
    ui::TextBox& txt_address;
    ui::TextBox& txtAddress1;
    ui::TextBox& txt_established;
    ui::Label& lblLanguage;
    ui::TextBox& dispfreq;
    ui::TextBox& txt_single_copy;
    ui::TextBox& txt_combo_copy;
    ui::Label& lbl_pub_form;
    ui::Label& lbl_printedat;
    ui::ComboBox& cmbPrinterName;
    ui::Label& txtPrinterAdd;
    ui::Label& lblAddAud;
    ui::Label& lblCityAud;
    ui::TextBox& Txt_remark;
    // Items 7 to 9, one element per month row.
    std::array<ui::TextBox*, 6> txt7;   // txt_7_jan … txt_7_june
    std::array<ui::TextBox*, 6> txt8;   // txt_8_jan … txt_8_june
    std::array<ui::Label*, 6> lbl9;     // lbl_9_jan … lbl_9_june
    std::array<ui::TextBox*, 6> txt9;   // txt_91 … txt_96
    std::array<ui::Label*, 6> lbl8Month;  // lbl_8_1 … lbl_8_6
    ui::Label& lbl_7_total;
    ui::Label& lbl_8_total;
    ui::Label& lbl_total;
    ui::TextBox& caltot9txt;
    ui::CommandButton& pb_calculate;
    ui::CommandButton& pb_partial_save;
    ui::CommandButton& pb_next;
    ui::CommandButton& wdaySubmit;
    ui::Frame& Frame2;
    ui::ScrollBar& VScroll1;

private:
    bool buildPlan();  // FRMNP1_layout.cpp

    // FRMNP1.cpp: creation, activation, items 1 to 6, scrolling, Partial Save.
    void Form_Load();
    void Form_Activate();
    // The approved auditors as apraudit.txt holds them now, the prompt chosen.
    void fillAuditorList();
    void cmbPrinterName_GotFocus();
    void cmbPrinterName_Validate(bool& cancel);
    // The chosen auditor's address, company and city.
    void ShowAuditorAddress();
    // The address and the code of the row of apraudit.txt, or none.
    void showAuditor(const common::ApprovedAuditor* row);
    std::string auditorCode_;
    void pb_partial_save_Click();

    // FRMNP1_items7to9.cpp
    void bindItems7to9();
    void monthBox_GotFocus(ui::TextBox& box);
    void txt7_LostFocus(int row);
    void txt8_LostFocus(int row);
    void txt9_LostFocus(int row);
    void caltot9txt_LostFocus();
    void CalcCirculationTotal();
    void CalcPublishingDaysTotal();

    // FRMNP1_next.cpp
    // Steps a to c for one row; false once its failure has been shown.
    bool rowCheck(int row);
    void pb_calculate_Click();
    void pb_next_Click();
    void wdaySubmit_Click();  // FRMNP1_submit.cpp
    // Next's and Submit's start: the auditor, the page's checks, the save.
    bool checkedAndSaved();
    // "Please select Auditor" when the list shows its prompt; false then.
    bool auditorChosen();

    // FRMNP1_record.cpp
    std::string recordLine(const std::string& volume) const;
    // Puts one record line back; false when the restore is to end.
    bool restoreRecord(const std::string& line, const std::string& volume);
    // The auditor the record names, chosen where apraudit.txt as it stands
    // still lists its firm and city, with the file's address for it; else the
    // list's prompt and no address.
    void showSavedAuditor();
    // np_partial_load's work once the volume is known.
    void restore(const std::string& volume);
    // Page 1's record as its save would write it, without the volume, and the auditor chosen.
    std::string contents() const;
    bool page1Changed() const;
    void markSaved();
    // The member's edits since the last restore or save, weighed by what the save would write.
    common::UnsavedWork unsaved_{[this] { return contents(); }};
};

}  // namespace forms
