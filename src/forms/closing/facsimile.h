#pragma once
// facsimile: the facsimile copies order form, the first closing form of both
// Yellow roads. The launcher writes its hidden header and calls its restore;
// a submission shows it; its Save keeps the order as a page record in the
// input folder, writes the order's PDF copy and moves the return on.
#include <string>
#include <vector>

#include "forms/common/handover.h"
#include "forms/common/held_return.h"
#include "forms/common/unsaved_work.h"
#include "ui/form.h"

namespace forms {

class facsimile : public ui::Form,
                  public common::PublicOperations,
                  public common::HoldsReturn,
                  public common::RestoredWithRoad {
    bool planBuilt_;

public:
    explicit facsimile(ui::Application& app);

    // Restores the saved order into the entry boxes (all but pubName). A
    // missing or unreadable record changes nothing; a damaged line keeps what
    // was set before the damage. A folder that another copy keeps busy closes
    // the form (its box shown) and raises FolderBusy, marked shown, so that the
    // hand-over stops before any form opens.
    void facsimile_partial_load();
    // The same restore from the record read with the newspaper pages' files,
    // under the one hold of the input folder's lock: {RecordPath()}.
    std::vector<std::string> savedFiles() const override;
    void restoreFrom(const core::SavedFiles& files) override;
    // Writes the PDF copy of the order into `file`. A failure has been shown
    // and throws common::Reported.
    void createPDF(const std::string& file);

    // The order's page record: input folder, file key, "NP", "tempfacsimile.txt".
    std::string RecordPath() const;
    // The PDF's name in a folder: certificate, period, edition, printing centre,
    // "facsimileorderYellow.pdf".
    std::string PdfPath(const std::string& folder) const;

    // The return it holds, for a hand-over of another one: the order typed
    // since the last restore or save is its unsaved work, kept in its record.
    std::string heldReturnKey() const override;
    bool unsavedWork() const override { return unsaved_.unsaved(); }
    bool saveHeldWork() override { return writeRecord(); }
    void discardWork() override { unsaved_.forget(); }

    // Hidden header, written by the launcher.
    ui::Label& lblCertNum;
    ui::Label& lblAuditPeriod;
    ui::Label& lblEdition;
    ui::Label& lblPrintingCentre;
    ui::Label& lblFreq;
    ui::Label& lblCirculationSel;
    ui::Label& isnewspaaper;
    // Entry boxes.
    ui::TextBox& txtDate;
    ui::TextBox& pubName;
    ui::TextBox& yCop;
    ui::TextBox& wCop;
    ui::TextBox& repName;
    ui::TextBox& repDesig;
    ui::TextBox& repAddr1;
    ui::TextBox& repAddr2;
    ui::TextBox& telno;
    ui::TextBox& faxno;
    ui::TextBox& email;
    ui::CommandButton& cmdSave;

private:
    bool buildPlan();  // facsimile_layout.cpp
    // Puts the record's lines back into the entry boxes.
    void restoreLines(const std::vector<std::string>& lines);
    void cmdSave_Click();
    // The record's one line: the fifteen fields, each encoded, joined by "$", quoted.
    std::string recordLine(const std::string& volume) const;
    // Writes the record; false when it could not be written (shown).
    bool writeRecord();
    common::UnsavedWork unsaved_;  // an entry typed since the last restore or save
};

}  // namespace forms
