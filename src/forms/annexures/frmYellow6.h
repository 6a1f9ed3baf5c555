#pragma once
// frmYellow6: the distribution centres of a daily (Annexure 3). Up to ten
// centres per sheet; Submit appends one record per named row to the Annexure
// 3 file, writes the distribution-centre page from the whole file, opens it
// and shows the list of centres.
#include <cstdint>
#include <functional>
#include <string>

#include "forms/annexures/entry_page.h"
#include "ui/form.h"

namespace forms {

class frmYellow6 : public ui::Form, public annexures::EntryPage {
    bool planBuilt_;

public:
    explicit frmYellow6(ui::Application& app);

    // The record of row i with the given serial number.
    annexures::Fields DistributionCentreRecord(int row, const std::string& serial);

    ui::Control& firstBox() override { return txtName(0); }
    // The centres typed on the page, written as Submit writes them.
    bool saveHeldWork() override;

    ui::Label& lblCertNum;
    ui::Label& lblAuditPeriod;
    ui::Label& lblEdition;
    ui::Label& lblPrintingCentre;
    ui::Label& lblFreq;
    ui::Label& lblCirculationSel;
    ui::Label& lblPubName;
    ui::TextBox& txtPathToIE;
    ui::TextBox& txtSrNo;
    ui::CommandButton& cmdSubmit;

    ui::TextBox& txtName(int i) { return control<ui::TextBox>("txtName", i); }
    ui::TextBox& txtAddress(int i) { return control<ui::TextBox>("txtAddress", i); }
    ui::TextBox& txtNoOfCopies(int i) { return control<ui::TextBox>("txtNoOfCopies", i); }

private:
    bool buildPlan();  // frmYellow6_layout.cpp
    void cmdSubmit_Click();
    // Submit's write into `folder`: a record for every named row appended to the
    // file and the page written from the whole file, as one unit; `confirmed`
    // is asked once the first new serial number stands in txtSrNo. False when
    // it was not confirmed, or the centres would be numbered past the largest
    // serial number or the write failed (shown): nothing is changed.
    bool writeNewCentres(const std::string& folder, const std::function<bool()>& confirmed);
    // The rows with a name: a centre is written for each.
    std::int64_t namedRows();
    // The serial number of the first centre the latest write numbered.
    std::int64_t firstWritten_ = 0;
    void fillFromRecord(const annexures::Fields&) override {}
    void emptyBoxes() override;
};

namespace annexures {
// The distribution-centre page from every record of the Annexure 3 file, with
// the header of `page` (the entry page or its list page); lines end with CR LF.
std::string distributionCentrePage(const ui::Form& page, const std::vector<Fields>& records);
// Its path: folder/dc-<key>.htm.
std::string distributionCentrePagePath(const ui::Form& page, const std::string& folder);
}  // namespace annexures

}  // namespace forms
