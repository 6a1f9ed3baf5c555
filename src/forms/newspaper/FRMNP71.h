#pragma once
// FRMNP71: page 7-1 of the newspaper certificate ("Form7-1"), the calculation
// of the net realisation rate: seventeen typed figures per situation of cover
// price and pagination, added as rows of one list. The last page of the chain:
// Back, Submit and Exit, and the progress shown while the certificate is
// submitted.
#include <array>
#include <cstdint>
#include <string>

#include "forms/newspaper/NewspaperPage.h"

class qelPDF;

namespace forms {

class FRMNP71 : public NewspaperPage {
    bool planBuilt_;

public:
    explicit FRMNP71(ui::Application& app);

    // Public operation, also reachable by name.
    void FRMNP71_partial_load() { partialLoad(); }

    // One step of the submission's progress; Submit also runs it once directly.
    void Timer1_Timer();

    // The PDF copy of the whole certificate, <key>NPYellow.pdf in the output
    // folder, announced once written. A copy that could not be written has shown
    // its box and throws common::Reported.
    void createPDF();
    // The same copy written to `file` (PdfPath), not announced: for a submission
    // that puts it in place with its other documents as one unit.
    void writePDF(const std::string& file);
    std::string PdfPath(const std::string& outputFolder) const;

    // The 17 entry boxes, in tab order (and in the order of the list's cells).
    ui::TextBox& txt_coverprice;
    ui::TextBox& txt_trade;
    ui::TextBox& txt_net_real;
    ui::TextBox& txt_no_pages_min;
    ui::TextBox& txt_no_pages_max;
    ui::TextBox& txt_page_cutoff;
    ui::TextBox& txt_gsm;
    ui::TextBox& txt_page_size;
    ui::TextBox& txt_wt_min;
    ui::TextBox& txt_wt_max;
    ui::TextBox& txt_wt_copy;
    ui::TextBox& txt_wt_page;
    ui::TextBox& txt_wt_kg;
    ui::TextBox& txt_waste_value;
    ui::TextBox& txt_waste_min;
    ui::TextBox& txt_waste_max;
    ui::TextBox& txt_waste_cutoff;
    std::array<ui::TextBox*, 17> boxes;

    ui::ListView& listview1;
    ui::CommandButton& pb_add1;
    ui::CommandButton& pb_submit;
    ui::CommandButton& pb_delete1;
    ui::CommandButton& pb_back;
    ui::CommandButton& pb_exit;
    ui::ProgressBar& ProgressBar1;
    ui::Label& lblMesg;
    ui::Label& lblPercent;
    ui::Timer& Timer1;
    ui::Label& lblPathToIE;
    ui::Frame& Frame1;
    ui::ScrollBar& VScroll1;

private:
    bool buildPlan();  // FRMNP71_layout.cpp

    // FRMNP71_pdf*.cpp: the page counter of the copy being written.
    std::int16_t pdfPage_ = 1;
    void PdfPageBreak(qelPDF& pdf, std::int16_t& page);
    void PdfPageFooter(qelPDF& pdf, std::int16_t& page);
    void pb_add1_Click();
    // A cover price whose leading number is 0 (empty, "0", "NIL"): Add takes no row.
    bool noCoverPrice() const { return number(txt_coverprice) == 0; }
    void pb_exit_Click();
    // FRMNP71_submit.cpp
    void pb_submit_Click();
    void endProgress();
};

}  // namespace forms
