#pragma once
// The print list: the output documents of one certificate for the current
// audit period, all sent to the printer. An output folder the writers would
// refuse (not found, its drive taken out) is named with their box before
// anything is listed or printed.
#include <string>
#include <vector>

#include "ui/application.h"

namespace shell {

class frmPrintFles : public ui::Form {
public:
    explicit frmPrintFles(ui::Application& app);

    // The names in `names` (in their order) of the certificate's documents, extension by
    // extension: "pdf", then "htm", then "html". `key` is the certificate number followed
    // by the audit period, matched literally; names and key are compared without regard to case.
    static std::vector<std::string> printFiles(const std::vector<std::string>& names, const std::string& key);

private:
    void layout();  // frmPrintFles_layout.cpp
    bool laidOut_ = (layout(), true);

    ui::Label& outputPath = control<ui::Label>("outputPath");
    ui::Label& lblAuditDisp = control<ui::Label>("lblAuditDisp");
    ui::TextBox& txtCertNo = control<ui::TextBox>("txtCertNo");
    ui::CommandButton& cmdCertNo = control<ui::CommandButton>("cmdCertNo");
    ui::ListBox& List1 = control<ui::ListBox>("List1");
    ui::CommandButton& prntButton = control<ui::CommandButton>("prntButton");

    void formLoad();
    void getPrintFiles();
    void printAll();
};

}  // namespace shell
