#include "shell/frmAcceptVals.h"

#include <algorithm>

#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/form_limits.h"
#include "core/lookup.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/password.h"
#include "platform/shipped_text.h"
#include "platform/programs.h"
#include "core/file_keys.h"
#include "forms/common/documents.h"
#include "forms/common/handover.h"
#include "forms/common/held_return.h"
#include "platform/paths.h"
#include "shell/files.h"
#include "shell/frmForYellow.h"
#include "shell/reports.h"

namespace shell {

namespace common = forms::common;

namespace {

constexpr double kPt = ui::TwipsPerPoint;
// The option buttons of the editions.
constexpr double kOptionWidth = 205.5 * kPt;
constexpr double kSecondColumnLeft = 256.875 * kPt;
constexpr double kSecondColumnTop = 60.75 * kPt;
constexpr int kFirstOfSecondColumn = 15;

const char* const kNoBrowser =
    "Application could not find Internet Explorer. So you won't be able to view the reports. You can take the "
    "report files from the output directory specified by you and view it some where else";

}  // namespace

frmAcceptVals::frmAcceptVals(ui::Application& app) : ui::Form(app, "frmAcceptVals") {
    Load = [this] { formLoad(); };
    Activate = [this] { formActivate(); };
    Unload = [this](bool&) { removeCreatedOptions(); };
    cmdSubmit.Click = [this] { submit(); };
    cmdExit.Click = [this] {
        if (this->app().msgBox("Do you really want to exit", ui::Buttons::OKCancel, ui::Icon::None,
                               std::string("Exit")) == ui::Answer::OK)
            unload();
    };
}

void frmAcceptVals::formLoad() {
    state_ = 0;
    browserPath_ = platform::findBrowser();
    if (browserPath_.empty())
        app().msgBox(kNoBrowser, ui::Buttons::OK, ui::Icon::Information, std::string("Internet Explorer"));
}

void frmAcceptVals::formActivate() {
    const std::string& target = txtFormToCall.text();
    if (target == "frmavg" || target == "frmMultiple") setBackColor(ui::colors::White);
    else if (target == "frmYellow") setBackColor(ui::colors::LightYellow);
}

void frmAcceptVals::submit() {
    switch (state_) {
        case 0: submitCertificate(); break;
        case 1: submitPassword(); break;
        case 4: submitEdition(); break;
        default: break;
    }
}

// ---- state 0: the certificate number ---------------------------------------

void frmAcceptVals::submitCertificate() {
    const std::string typed = txtCertNum.text();
    if (typed.empty()) {
        app().msgBox("Please enter the Certificate Number", ui::Buttons::OK, ui::Icon::Critical,
                     std::string("Certificate Number"));
        txtCertNum.setFocus();
        return;
    }
    core::clsFileTransaction files(app());
    std::vector<std::string> certNos;
    try {
        certNos = files.fillarray(app().inputFolder() + "validmem.txt", "CertNo", ",");
    } catch (const platform::FileError&) {
        return;  // the reading box has been shown; the dialog stays where it was
    }
    // The first data row that holds the number as a reader reads it.
    const size_t n = certNos.size() - 1;
    size_t row = 0;
    for (size_t i = 1; i < n && row == 0; ++i)
        if (core::sameCertificate(certNos[i], typed)) row = i;
    if (row == 0) {
        app().msgBox("Please Enter correct Certificate number", ui::Buttons::OK, ui::Icon::Critical,
                     std::string("Wrong Certificate number"));
        txtCertNum.setText("");
        txtCertNum.setFocus();
        return;
    }
    // From here on the certificate is spelled as the member list spells it
    // (a number without leading zeros).
    certNo_ = core::certificateNumber(certNos[row]);

    core::clsCtrlAction(app()).DeactivateCtrls(*this, "txtPwd", ",", true);
    state_ = 1;
    txtCertNum.setVisible(false);
    lblCertNum.setCaption(certNo_);
    lblCertNum.setVisible(true);
    txtPwd.setVisible(true);
    txtPwd.setFocus();
    setCaption("Enter Password");
}

// ---- state 1: the password ---------------------------------------------------

void frmAcceptVals::submitPassword() {
    if (txtPwd.text().empty()) {
        app().msgBox("Please enter the Password", ui::Buttons::OK, ui::Icon::Critical, std::string("Password"));
        txtPwd.setFocus();
        return;
    }
    PasswordCheck check = PasswordCheck::Wrong;
    try {
        check = checkPassword(currentPeriodValue(app(), "pwdate"), txtPwd.text());
    } catch (const platform::FileError&) {
        return;  // the reading box has been shown
    }
    if (check != PasswordCheck::Right) {
        if (check == PasswordCheck::Wrong)
            app().msgBox("Please enter the correct password", ui::Buttons::OK, ui::Icon::Critical,
                         std::string("Password"));
        txtPwd.setText("");
        txtPwd.setFocus();
        return;
    }
    state_ = 2;
    txtPwd.setLocked(true);
    setCaption("Select Edition or Combined Form");
    listEditions();
}

// The verifier of the certificate for the password date, from passwords.txt:
// the line added last for them stands, so that a password is replaced by
// adding a line. A certificate without one is checked against a dummy, so both
// answers take as long. A file that cannot be read as one lets nobody in: its
// box names it, and the line that is not a verifier line.
frmAcceptVals::PasswordCheck frmAcceptVals::checkPassword(const std::string& pwdate, const std::string& typed) {
    const std::string file = app().inputFolder() + "passwords.txt";
    std::vector<std::string> lines;
    try {
        lines = platform::readShippedLines(file);
    } catch (platform::FileError& e) {
        core::showReadingBox(app(), e);
        throw;
    }
    const platform::PasswordFile verifiers = platform::readPasswordFile(lines);
    if (verifiers.fault != platform::PasswordFile::Fault::None) {
        const std::string why =
            verifiers.fault == platform::PasswordFile::Fault::Header
                ? std::string("its first line is not \"") + platform::kPasswordFileHeader + "\""
                : "line " + std::to_string(verifiers.badLine) +
                      " is not a certificate number, a password date and a verifier separated by \"#\"";
        app().msgBox("The password file " + file + " cannot be read: " + why +
                         ". No password can be checked until the file is put right.",
                     ui::Buttons::OK, ui::Icon::Critical, std::string("Password File"));
        return PasswordCheck::Refused;
    }
    // The line added last for the certificate and date stands, however either
    // is written.
    const std::string* verifier = nullptr;
    for (const platform::PasswordLine& line : verifiers.lines)
        if (core::sameCertificate(line.certNo, certNo_) && core::sameDate(line.pwdate, pwdate))
            verifier = &line.verifier;
    return platform::verifyPasswordOrDummy(verifier, typed) ? PasswordCheck::Right : PasswordCheck::Wrong;
}

// ---- states 2 and 3: the editions ------------------------------------------

void frmAcceptVals::listEditions() {
    const std::string file = app().inputFolder() + "certedt.txt";
    std::vector<std::string> editions;
    try {
        const auto columns = core::columnsOf(app(), file, {"CertNo", "PubFrom"});
        const auto& certNos = columns[0];
        const auto& pubFrom = columns[1];
        for (size_t i = 1; i + 1 < certNos.size(); ++i)
            if (core::sameCertificate(certNos[i], certNo_)) editions.push_back(pubFrom[i]);
        core::requireWritable(app(), file, editions);
        // Each edition is an element of the option-button array, the combined form one more.
        core::withinForm(app(), static_cast<std::int64_t>(editions.size()), core::limits::ArrayIndex, file);
    } catch (const platform::FileError&) {
        // The reading box has been shown; the dialog stays at the password.
        state_ = 1;
        txtPwd.setLocked(false);
        setCaption("Enter Password");
        return;
    }
    if (editions.empty()) {
        // The member list holds the certificate: the list of editions lacks it.
        app().msgBox("No edition found for this certificate\r\n" + file + " lists no edition of certificate " +
                         certNo_ + ".",
                     ui::Buttons::OK, ui::Icon::Critical, std::string("Edition"));
        backToStart();
        return;
    }
    // Ascending by character code; equal editions both stay.
    std::stable_sort(editions.begin(), editions.end());
    state_ = 3;
    if (editions.size() == 1) {
        edition_ = editions.front();
        editionCount_ = 1;
    } else {
        const bool combined = txtFormToCall.text() == "frmYellow";
        msgSuffix_ = combined ? " or Combined Form" : "";
        showEditionOptions(editions, combined);
        editionCount_ = static_cast<std::int16_t>(editions.size());
    }
    state_ = 4;
    submitEdition();
}

void frmAcceptVals::showEditionOptions(const std::vector<std::string>& editions, bool combined) {
    optionColour_ = backColor();
    ui::OptionButton* previous = nullptr;
    auto place = [&](ui::OptionButton& o, const std::string& caption, double left, double top) {
        o.setCaption(caption);
        o.setWidth(kOptionWidth);
        o.setBackColor(optionColour_);
        o.setLeft(left);
        o.setTop(top);
        o.setValue(false);
        o.setVisible(true);
        previous = &o;
    };
    for (size_t i = 0; i < editions.size(); ++i) {
        const int index = static_cast<int>(i);
        if (index == 0) {
            auto& first = control<ui::OptionButton>("opt", 0);
            place(first, editions[i], first.left(), first.top());
            continue;
        }
        auto& o = static_cast<ui::OptionButton&>(loadElement("opt", index));
        if (index == kFirstOfSecondColumn)
            place(o, editions[i], kSecondColumnLeft, kSecondColumnTop);
        else
            place(o, editions[i], previous->left(), previous->top() + previous->height());
    }
    if (combined) {
        auto& o = static_cast<ui::OptionButton&>(loadElement("opt", static_cast<int>(editions.size())));
        place(o, kCombined, previous->left(), previous->top() + previous->height());
    }
}

void frmAcceptVals::removeCreatedOptions() {
    for (ui::Control* c : elements("opt"))
        if (*c->index() > 0) unloadElement("opt", *c->index());
}

void frmAcceptVals::backToStart() {
    removeCreatedOptions();
    control<ui::OptionButton>("opt", 0).setVisible(false);
    state_ = 0;
    certNo_.clear();
    txtPwd.setLocked(false);
    txtPwd.setText("");
    core::clsCtrlAction(app()).DeactivateCtrls(*this, "txtPwd", ",", false);
    txtPwd.setVisible(false);
    lblCertNum.setVisible(false);
    lblCertNum.setCaption("");
    txtCertNum.setVisible(true);
    txtCertNum.setFocus();
    setCaption("Enter Certificate Number");
}

// ---- state 4: the edition and the hand-over ----------------------------------

void frmAcceptVals::submitEdition() {
    if (editionCount_ > 1) {
        bool chosen = false;
        for (ui::OptionButton* o : array<ui::OptionButton>("opt"))
            if (o->visible() && o->value()) {
                edition_ = o->caption();
                chosen = true;
                break;
            }
        if (!chosen) {
            app().msgBox("Please select Edition" + msgSuffix_);
            return;
        }
    }
    const std::string target = txtFormToCall.text();
    const std::string file = app().inputFolder() + "certedt.txt";
    try {
        // The first line of the certificate with this edition; the combined form has none.
        const auto columns = core::columnsOf(app(), file, {"CertNo", "PubFrom"});
        const auto& certNos = columns[0];
        const auto& pubFrom = columns[1];
        for (size_t j = 1; j + 1 < certNos.size(); ++j)
            if (core::sameCertificate(certNos[j], certNo_) && core::samePlace(pubFrom[j], edition_)) {
                editionRow_ = static_cast<std::int32_t>(j);
                break;
            }
        if (target == "frmavg" || target == "frmMultiple") {
            // A hand-over that does not go through leaves the member with the
            // form that stopped it, where it put them; the dialog goes, so that
            // the next opening starts empty and no key typed for it reaches
            // the attempt that stopped.
            if (!handOverWhite(listedDayWise(app(), certNo_) ? "frmMultiple" : "frmavg")) return handOverStopped();
        } else if (target == "frmYellow")
            handOverYellow();
        else if (!dispatchReport(target))
            return;  // the dialog stays open at the edition
    } catch (const platform::FileError&) {
        return;  // the reading box has been shown; the dialog stays where it was
    }
    unload();
}

void frmAcceptVals::handOverStopped() {
    ui::Form* stoppedOn = app().activeForm();
    unload();
    // The form in front when it stopped stays in front, the member in the
    // control the stop left them in.
    if (stoppedOn && stoppedOn != this && app().isLoaded(*stoppedOn) && stoppedOn->visible() &&
        app().activeForm() != stoppedOn)
        stoppedOn->show();
}

bool frmAcceptVals::handOverWhite(const std::string& name) {
    ui::Form* form = app().formByName(name);
    if (!form) return true;
    // A form that holds another return is done with it first (its unsaved
    // entries offered for saving under that return), so that no entry of one
    // return stands under another's header. The return keeps the name its
    // saved work stands under.
    const std::string period = keptPeriod();
    const common::WhiteHeader header{certNo_, period,
                                     core::keptWhiteEdition(app().inputFolder(), certNo_, period, edition_),
                                     std::to_string(editionRow_), browserPath_};
    ui::Form* to = common::handOverReturn(*form, header);
    // A form that could not read its saved work has closed: the dialog stays.
    return to && common::showRoadForm(*to);
}

void frmAcceptVals::handOverYellow() {
    const bool wasLoaded = app().loadedForm("frmForYellow") != nullptr;
    ui::Form* form = app().formByName("frmForYellow");
    if (!form) return;
    // What the launcher was is kept for a hand-over that does not go through.
    if (auto* launcher = dynamic_cast<frmForYellow*>(form)) launcher->openingReturn(wasLoaded);
    form->control<ui::Label>("lblCertNum").setCaption(certNo_);
    // The edition as a reader reads it; the launcher finds the name the return is kept under.
    form->control<ui::Label>("lblEdition").setCaption(readEdition());
    form->control<ui::TextBox>("txtPathToIE").setText(browserPath_);
    // A return is opened, whatever report an earlier opening of the launcher made.
    common::handOver(*form, "txtFormToCall", "");
    form->show();
}

// ---- the report targets of the hidden menus ------------------------------------

std::string frmAcceptVals::readEdition() const { return std::string(core::trimSpaces(edition_)); }

std::string frmAcceptVals::keptPeriod() const {
    return core::keptPeriod(app().inputFolder(), certNo_, currentPeriodValue(app(), "description"));
}

std::string frmAcceptVals::keptWhiteEdition(const std::string& period) const {
    return std::string(core::trimSpaces(core::keptWhiteEdition(app().inputFolder(), certNo_, period, edition_)));
}

bool frmAcceptVals::dispatchReport(const std::string& target) {
    if (target == "frmrptavg" || target == "frmrptmulti") {
        std::string folder;
        try {
            folder = outputFolderToRead(app());
        } catch (const common::Reported&) {
            return false;  // the folder's drive is out, or the folder gone: the dialog stays to try again
        }
        if (folder.empty()) return true;  // no output folder: nothing to open, nothing to say
        const std::string period = keptPeriod();
        const std::string copy = platform::join(
            folder, core::whiteKey(certNo_, period, keptWhiteEdition(period)) +
                        (target == "frmrptavg" ? "AvgToPrint.htm" : "MultiToPrint.htm"));
        // A copy that exists but could not be opened keeps the dialog, so Submit tries again.
        return openReportCopy(app(), browserPath_, copy) != CopyOpened::NotOpened;
    }
    if (target == "frmRptYellow" || target == "frmRptYellow2" || target == "frmRptYellow3") {
        const std::string period = keptPeriod();
        ui::Form* launcher = app().formByName("frmForYellow");
        if (!launcher) return true;
        common::handOver(*launcher, "lblCertNum", certNo_);
        common::handOver(*launcher, "lblEdition", readEdition());
        common::handOver(*launcher, "lblAuditPeriod", period);
        common::handOver(*launcher, "txtFormToCall", target);
        common::handOver(*launcher, "txtPathToIE", browserPath_);
        launcher->show();
    } else if (target == "frmRptErrorYellow") {
        ui::Form* launcher = app().formByName("frmForYellow");
        if (!launcher) return true;
        common::handOver(*launcher, "lblCertNum", certNo_);
        common::handOver(*launcher, "lblEdition", readEdition());
        common::handOver(*launcher, "txtFormToCall", "frmRptError");
        launcher->show();
    } else if (target == "frmRptErrorAvg" || target == "frmRptErrorMulti") {
        ui::Form* err = app().formByName("frmRptError");
        if (!err) return true;
        const bool average = target == "frmRptErrorAvg";
        common::handOver(*err, "lblCertNum", certNo_);
        common::handOver(*err, "lblEdition", keptWhiteEdition(keptPeriod()));
        common::handOver(*err, "lblPrintingCenter", "N.A.");
        common::handOver(*err, "lblCirc", average ? "Average" : "Multiple Days");
        common::handOver(*err, "txtErr", average ? "frmavg" : "frmMultiple");
        err->show();
    }
    return true;
}

}  // namespace shell
