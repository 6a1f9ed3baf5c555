#include "shell/frmForYellow.h"

#include <algorithm>
#include <utility>

#include "core/clsFileTransaction.h"
#include "core/form_limits.h"
#include "core/text.h"
#include "forms/common/browser.h"
#include "core/file_keys.h"
#include "core/lookup.h"
#include "forms/common/documents.h"
#include "forms/common/handover.h"
#include "forms/common/held_return.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/files.h"
#include "shell/frmAcceptVals.h"
#include "shell/reports.h"

namespace shell {

namespace common = forms::common;

namespace {

constexpr double kPt = ui::TwipsPerPoint;
// The printing-centre buttons.
constexpr double kButtonWidth = 198.75 * kPt;
constexpr double kButtonHeight = 12.75 * kPt;
constexpr double kGap = 5 * kPt;
constexpr double kSecondColumnLeft = 277.5 * kPt;
constexpr double kSecondColumnTop = 60.75 * kPt;
constexpr int kFirstOfSecondColumn = 15;
// Submit and Exit: their places on the form, and their distance below the last button.
constexpr double kSubmitLeft = 42 * kPt, kExitLeft = 108 * kPt, kButtonsTop = 222 * kPt;
constexpr double kBelowButtons = 50 * kPt;

std::string commasForUnderscores(std::string text) {
    std::replace(text.begin(), text.end(), '_', ',');
    return text;
}

}  // namespace

frmForYellow::frmForYellow(ui::Application& app) : ui::Form(app, "frmForYellow") {
    Activate = [this] { formActivate(); };
    cmbFor.GotFocus = [this] { fillCirculations(); };
    cmbFor.LostFocus = [this] {
        if (cmbFor.visible()) lblCirculation.setCaption(cmbFor.text() == kPrompt ? "" : cmbFor.text());
    };
    cmdSubmit.Click = [this] { submit(); };
    cmdExit.Click = [this] {
        if (this->app().msgBox("Do you really want to exit?", ui::Buttons::YesNo, ui::Icon::None,
                               std::string("Confirm Exit")) == ui::Answer::Yes)
            unload();
    };
}

void frmForYellow::openingReturn(bool wasLoaded) {
    before_ = Before{wasLoaded, wasLoaded && visible(), lblCertNum.caption(), lblEdition.caption(),
                     txtPathToIE.text(), txtFormToCall.text()};
}

namespace {

// The forms a hand-over of the launcher may load on its way.
const char* const kRoadForms[] = {"frmYellow", "facsimile", "FRMNP1", "FRMNP71"};
// The closing forms the newspaper road reaches after its pages.
const char* const kNewspaperClosingForms[] = {"frmDistributionCenter", "frmauditorNP", "frmYellow3"};

}  // namespace

std::vector<std::string> frmForYellow::roadFormsLoaded() const {
    std::vector<std::string> loaded;
    for (const char* name : kRoadForms)
        if (app().loadedForm(name)) loaded.emplace_back(name);
    return loaded;
}

void frmForYellow::handOverStopped(const std::vector<std::string>& loadedBefore) {
    // The forms of the road it did not reach go as they came: they hold nothing.
    for (const char* name : kRoadForms)
        if (ui::Form* f = app().loadedForm(name);
            f && std::find(loadedBefore.begin(), loadedBefore.end(), name) == loadedBefore.end())
            app().unload(*f);
    // A launcher the dialog did not open stays as it stands.
    if (!before_) return;
    const Before before = *std::exchange(before_, std::nullopt);
    if (!before.loaded) {
        unload();
        return;
    }
    lblCertNum.setCaption(before.certNum);
    lblEdition.setCaption(before.edition);
    txtPathToIE.setText(before.path);
    txtFormToCall.setText(before.formToCall);
    if (!before.shown) hide();
}

frmForYellow::Member frmForYellow::readMember() {
    Member m;
    bool found = false;
    const std::string certNo = lblCertNum.caption();
    forEachRow(app(), app().inputFolder() + "validmem.txt",
               {"CertNo", "Frequency", "Magazine", "NewsPaper", "PubName", "Proprietor", "Address", "DispFreq",
                "Language"},
               ",", [&](const std::vector<std::string>& f) {
                   if (!core::sameCertificate(f[0], certNo)) return;
                   // Any row of the certificate marked "NP", as a reader reads the mark.
                   if (core::sameValue(f[3], "NP")) m.newspaper = true;
                   if (found) return;
                   found = true;
                   // What the documents carry of the member.
                   core::requireWritable(app(), app().inputFolder() + "validmem.txt",
                                         {f[1], f[4], f[5], f[6], f[7], f[8]});
                   m.frequency = f[1];
                   m.magazine = f[2];
                   m.pubName = f[4];
                   m.proprietor = f[5];
                   m.address = f[6];
                   m.dispFreq = f[7];
                   m.language = f[8];
               });
    return m;
}

// ---- activation: the choices of the certificate now in the header -----------

void frmForYellow::formActivate() {
    const std::string certNo = lblCertNum.caption();
    const std::string edition = lblEdition.caption();
    // Everything is read first: a file that cannot be read leaves the launcher as it was.
    std::string frequency;
    std::vector<std::string> centres;
    bool dayWise = false;
    try {
        frequency = readMember().frequency;
        const std::string printedAt = app().inputFolder() + "printedat.txt";
        // The centres of the edition as a reader reads them: their names and
        // editions without regard to letter case or blanks at their ends.
        forEachRow(app(), printedAt, {"CertNo", "PrintedAt", "PubFrom"}, ",", [&](const std::vector<std::string>& f) {
            if (!core::sameCertificate(f[0], certNo) || !core::samePlace(f[2], edition)) return;
            core::requireWritable(app(), printedAt, {f[1]});
            centres.emplace_back(f[1]);
        });
        // Each centre is an element of the option-button array, the combined form one more.
        core::withinForm(app(), static_cast<std::int64_t>(centres.size()), core::limits::ArrayIndex, printedAt);
        dayWise = listedDayWise(app(), certNo);
    } catch (const platform::FileError&) {
        return;  // the reading box has been shown
    }

    resetChoices();
    if (edition == frmAcceptVals::kCombined) Label10.setVisible(false);
    lblSelFreq.setCaption(frequency);
    showCentres(centres);
    dayWise_ = dayWise;
    if (dayWise) {
        cmbFor.setVisible(true);
        fillCirculations();
    } else {
        cmbFor.setVisible(false);
        lblCirculation.setCaption("Average");
        lblCirculation.setVisible(true);
    }
}

void frmForYellow::resetChoices() {
    for (ui::Control* c : elements("opt1"))
        if (*c->index() > 0) unloadElement("opt1", *c->index());
    auto& first = control<ui::OptionButton>("opt1", 0);
    first.setValue(false);
    first.setVisible(false);
    Label10.setVisible(true);
    cmdSubmit.setLeft(kSubmitLeft);
    cmdSubmit.setTop(kButtonsTop);
    cmdExit.setLeft(kExitLeft);
    cmdExit.setTop(kButtonsTop);
    cmbFor.clear();
    cmbFor.addItem(kPrompt);
    lblCirculation.setVisible(false);
    lblCirculation.setCaption("");
    buttonCount_ = 0;
}

void frmForYellow::showCentres(const std::vector<std::string>& centres) {
    auto& first = control<ui::OptionButton>("opt1", 0);
    ui::OptionButton* previous = nullptr;
    double lowest = 0;  // the bottom of the lowest button made
    auto place = [&](ui::OptionButton& o, const std::string& caption, double left, double top) {
        o.setCaption(caption);
        o.setLeft(left);
        o.setTop(top);
        o.setWidth(kButtonWidth);
        o.setHeight(kButtonHeight);
        o.setBackColor(ui::colors::LightYellow);
        o.setValue(false);
        o.setVisible(true);
        previous = &o;
        lowest = std::max(lowest, top + kButtonHeight);
    };
    int index = 0;
    for (const std::string& centre : centres) {
        if (index == 0) {
            place(first, centre, first.left(), first.top());
        } else {
            auto& o = static_cast<ui::OptionButton&>(loadElement("opt1", index));
            if (index == kFirstOfSecondColumn)
                place(o, centre, kSecondColumnLeft, kSecondColumnTop);
            else
                place(o, centre, previous->left(), previous->top() + previous->height() + kGap);
        }
        ++index;
    }
    // The combined form goes below every button, in the first column (from the
    // sixteenth centre on, the last button stands in the second column, higher up).
    if (index >= 2) {
        auto& o = static_cast<ui::OptionButton&>(loadElement("opt1", index));
        place(o, kCombinedCentres, first.left(), lowest + kGap);
        ++index;
    }
    buttonCount_ = static_cast<std::int16_t>(index);
    if (buttonCount_ >= 1) {
        cmdSubmit.setTop(previous->top() + previous->height() + kBelowButtons);
        cmdExit.setTop(previous->top() + previous->height() + kBelowButtons);
    }
}

// Every time the list is entered it offers the prompt and three circulations.
void frmForYellow::fillCirculations() {
    cmbFor.clear();
    cmbFor.addItem(kPrompt);
    for (const char* c : {"Average", "Weekday", "Sunday"}) cmbFor.addItem(c);
    cmbFor.setListIndex(0);
}

// ---- Submit ------------------------------------------------------------------

void frmForYellow::submit() {
    // The printing centre and the circulation; both messages can come on one press.
    bool complete = true;
    if (lblEdition.caption() == frmAcceptVals::kCombined) {
        centre_ = "-";
    } else {
        centre_.clear();
        for (ui::OptionButton* o : array<ui::OptionButton>("opt1"))
            if (o->visible() && o->value()) {
                centre_ = o->caption();
                break;
            }
        if (centre_.empty()) {
            app().msgBox("Please select Printing Center or Combined Form");
            complete = false;
        }
    }
    if (cmbFor.visible()) {
        if (cmbFor.text() != kPrompt) {
            lblCirculation.setCaption(cmbFor.text());
        } else {
            app().msgBox("Please select Circulation");
            complete = false;
        }
    }
    if (!complete) return;

    Member m;
    std::string period;
    try {
        m = readMember();
        // The return is handed over under the current period: without one it goes nowhere.
        period = core::keptPeriod(
            app().inputFolder(), lblCertNum.caption(),
            core::requiredFieldOfRow(app(), app().inputFolder() + "volume.txt", "description", core::LastRow));
    } catch (const platform::FileError&) {
        return;  // the reading box has been shown; nothing has been handed over
    }

    // The return keeps the names its saved work stands under.
    keep(period);

    if (!txtFormToCall.text().empty()) {
        if (!report(m)) return;
    } else {
        // The newspaper restore starts every page afresh, even for the same
        // return: the pages' unsaved work is settled under their header first.
        // A form that keeps its work stops the hand-over: the member is with
        // it, and the launcher and the road are left as they were.
        const std::vector<std::string> loadedBefore = roadFormsLoaded();
        if (m.newspaper && !newspaperFormsReady(period)) return handOverStopped(loadedBefore);
        // The forms that receive the return are done with any other one first
        // (either may be missing from this program).
        const common::ReturnHeader header{lblCertNum.caption(), period, edition_, centre_, frequency_, "Average", {}};
        const auto road = common::handOverReturn(
            {m.newspaper ? nullptr : app().formByName("frmYellow"), app().formByName("facsimile")}, header);
        if (!road) return handOverStopped(loadedBefore);
        ui::Form *yellow = (*road)[0], *fax = (*road)[1];
        if (fax) common::handOver(*fax, "pubName", m.pubName);
        // Handed over: the launcher now stands for this return.
        before_.reset();
        if (!(m.newspaper ? newspaperRoad(fax, m, period) : periodicalRoad(yellow, fax, m, period))) return;
    }

    // A periodical whose circulation was chosen from the list is done with the launcher.
    const std::string circulation = cmbFor.text();
    if (!m.newspaper && circulation != kPrompt && !circulation.empty()) unload();
}

bool frmForYellow::newspaperFormsReady(const std::string& period) {
    const std::string key = core::yellowKey(lblCertNum.caption(), period, edition_, centre_, frequency_,
                                            lblCirculation.caption());
    ui::Form* page1 = app().loadedForm("FRMNP1");
    std::vector<ui::Form*> owing, closing;
    if (page1) owing.push_back(page1);
    for (const char* name : kNewspaperClosingForms)
        if (ui::Form* f = app().loadedForm(name)) {
            closing.push_back(f);
            if (const std::string held = common::headerKey(*f); !held.empty() && held != key) owing.push_back(f);
        }
    // Every check the forms still owe runs before any of them is asked.
    if (!owing.empty() && !app().settleControlsOf(owing)) return false;
    if (page1 && !common::settleHeldWork(*page1)) return false;
    return common::releaseForReturn(closing, key);
}

bool frmForYellow::newspaperRoad(ui::Form* fax, const Member& m, const std::string& period) {
    if (fax) common::handOver(*fax, "isnewspaaper", "1");
    ui::Form* page1 = app().formByName("FRMNP1");
    if (!page1) return false;  // the newspaper certificate is not part of this program yet
    // Page 1 takes the header through the same step as every form; its unsaved
    // work has been settled before the road was handed the return.
    const common::ReturnHeader header =
        common::ReturnHeader{lblCertNum.caption(), period, edition_, centre_, frequency_,
                             lblCirculation.caption(), {}}
            .with("lblPublicationName", m.pubName, 6)
            .with("txt_address", commasForUnderscores(m.proprietor))
            .with("txtAddress1", commasForUnderscores(m.address))
            .with("dispfreq", m.dispFreq)
            .with("lblLanguage", m.language)
            .with("lbl_pub_form", edition_)
            .with("lbl_printedat", "");
    page1 = common::handOverReturn(*page1, header);
    if (!page1) return false;
    if (ui::Form* page71 = app().formByName("FRMNP71")) common::handOver(*page71, "lblPathToIE", txtPathToIE.text());

    // The average goes on to page 2; another circulation is submitted from page 1.
    const bool average = core::equalsNoCase(ui::captionOf(page1->control<ui::Control>("lblCirculationSel")), "Average");
    page1->control<ui::CommandButton>("pb_next").setVisible(average);
    page1->control<ui::CommandButton>("wdaySubmit").setVisible(!average);

    // Page 1 forgets the previous certificate and takes back this one's saved entries.
    common::callOperation(app(), "FRMNP1", "np_partial_load");
    if (!common::showRoadForm(*page1)) return false;
    hide();
    return true;
}

bool frmForYellow::periodicalRoad(ui::Form* yellow, ui::Form* fax, const Member& m, const std::string& period) {
    if (!yellow) return false;  // a program without the periodical's certificate
    // The magazine mark of the return this form receives (a newspaper or a
    // report mode leaves an open periodical's mark alone).
    if (!lblSelFreq.caption().empty()) common::handOver(*yellow, "lblSubFrequency", m.magazine);
    yellow->control<ui::Control>("lblCertNum").setVisible(true);
    common::handOver(*yellow, "txtForCertNum", lblCertNum.caption());
    common::handOver(*yellow, "txtEdition", edition_);
    common::handOver(*yellow, "lblPublicationName", m.pubName);

    if (fax) {
        // An order that could not be read (its box shown, its form closed) stops
        // the road with nothing of the return shown: a certificate an earlier
        // opening left on the screen leaves it, keeping what it holds for the
        // next opening, so that no Submit reaches an order that was not read.
        try {
            common::callOperation(app(), "facsimile", "facsimile_partial_load");
        } catch (const platform::FolderBusy&) {
            yellow->hide();
            throw;
        }
        common::handOver(*fax, "isnewspaaper", "0");
        fax->hide();
    }
    // Page 1 of a newspaper certificate opened earlier in this run leaves the screen.
    if (ui::Form* page1 = app().loadedForm("FRMNP1")) page1->hide();

    common::handOver(*yellow, "lblLanguage", m.language);
    common::handOver(*yellow, "txtPathToIE", txtPathToIE.text());
    // The certificate restores its saved set as it shows: one it could not read
    // (its box shown) has closed, and the launcher stays to try again.
    yellow = common::showRoadForm(*yellow);
    if (!yellow) return false;
    hide();
    return true;
}

void frmForYellow::keep(const std::string& period) {
    const core::KeptNames kept = core::keptYellowNames(app().inputFolder(), lblCertNum.caption(), period,
                                                       lblEdition.caption(), centre_, lblSelFreq.caption());
    edition_ = kept.edition;
    centre_ = kept.centre;
    frequency_ = kept.frequency;
}

// ---- report modes ------------------------------------------------------------

bool frmForYellow::report(const Member& m) {
    const std::string mode = txtFormToCall.text();
    // The key of the return's documents: a periodical's are written under "Average".
    const std::string circulation = m.newspaper ? lblCirculation.caption() : "Average";
    if (mode != "frmRptYellow" && mode != "frmRptYellow2" && mode != "frmRptYellow3") {
        ui::Form* err = app().formByName("frmRptError");
        if (!err) return true;
        common::handOver(*err, "lblCertNum", lblCertNum.caption());
        common::handOver(*err, "lblEdition", edition_);
        common::handOver(*err, "lblCirc", frequency_);
        common::handOver(*err, "lblFreq", circulation.empty() ? "N.A." : circulation);
        common::handOver(*err, "lblPrintingCenter", centre_);
        common::handOver(*err, "txtErr", "frmYellow");
        err->show();
        return true;
    }

    std::string folder;
    try {
        folder = outputFolderToRead(app());  // read only: the copies are opened, not written
    } catch (const platform::FileError&) {
        return false;  // the reading box has been shown
    } catch (const common::Reported&) {
        return false;  // the folder's drive is out, or the folder gone: said so
    }
    if (folder.empty()) return true;  // no output folder: nothing to open, nothing to say
    const std::string key =
        core::yellowKey(lblCertNum.caption(), lblAuditPeriod.caption(), edition_, centre_, frequency_, circulation);
    auto printable = [&](const std::string& name) {
        return openReportCopy(app(), txtPathToIE.text(), platform::join(folder, key + name)) != CopyOpened::NotOpened;
    };
    if (mode == "frmRptYellow2") return printable("frmYellow2YellowToPrint.htm");
    if (mode == "frmRptYellow3") return printable("frmYellow3Yellow3ToPrint.htm");
    return printable("frmYellowYellowToPrint.htm") && openAnnexurePages(folder, "Annexure2", "sc", key) &&
           openAnnexurePages(folder, "Annexure4", "rs", key) && openPage(platform::join(folder, "dc-" + key + ".htm"));
}

bool frmForYellow::openAnnexurePages(const std::string& folder, const std::string& annexure,
                                     const std::string& prefix, const std::string& key) {
    const std::string file = platform::join(folder, annexure + key + ".txt");
    size_t lines = 0;
    if (platform::fileExists(file)) {
        try {
            lines = core::clsFileTransaction(app()).GetFileContent(file).size() - 1;
        } catch (const platform::FileError&) {
            return false;  // the reading box has been shown
        }
    }
    for (size_t k = 1; k <= lines; ++k)
        if (!openPage(platform::join(folder, prefix + std::to_string(k) + "-" + key + ".htm"))) return false;
    return true;
}

// A page that exists is opened; one that does not, or no browser, opens nothing.
bool frmForYellow::openPage(const std::string& path) {
    if (txtPathToIE.text().empty() || !platform::fileExists(path)) return true;
    return common::openInBrowser(app(), txtPathToIE.text(), path);
}

}  // namespace shell
