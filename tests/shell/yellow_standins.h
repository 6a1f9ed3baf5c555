/*
 * Gives tests four forms built from static control tables, plus a replacement for the function
 * that starts the browser. The forms hold controls and none of the real forms' logic, so what the
 * launcher hands over stays in their captions and texts for a test to read. Two of them also
 * define a named operation that leaves its trace in a public member. The forms have to be
 * registered with the application under the names their constructors use, while the browser
 * replacement works for as long as its object lives.
 */
#pragma once
// The forms that follow the Yellow launcher, as the launcher sees them: their
// hand-over controls, and the facsimile form's public operation. Also a
// recorder of the browser starts.
#include <string>
#include <vector>

#include "forms/common/browser.h"
#include "forms/common/handover.h"
#include "ui/application.h"

namespace shelltest {

namespace yellow_plans {
using K = ui::Kind;
// txtForCertNum and txtEdition are labels despite their prefix, so a typed lookup has to ask for
// ui::Label. Only txtPathToIE is a text box here.
inline const ui::ControlSpec kYellow[] = {
    {K::Label, "lblCertNum", -1, "", 120, 120, 2400, 285, "", "visible=0"},
    {K::Label, "txtForCertNum", -1, "", 120, 420, 2400, 285, "", "visible=0"},
    {K::Label, "txtEdition", -1, "", 120, 720, 2400, 285, "", "visible=0"},
    {K::Label, "lblEdition", -1, "", 120, 1020, 2400, 285, ""},
    {K::Label, "lblPrintingCentre", -1, "", 120, 1320, 2400, 285, ""},
    {K::Label, "lblFreq", -1, "", 120, 1620, 2400, 285, ""},
    {K::Label, "lblCirculationSel", -1, "", 120, 1920, 2400, 285, "", "visible=0"},
    {K::Label, "lblAuditPeriod", -1, "", 120, 2220, 2400, 285, ""},
    {K::Label, "lblPublicationName", -1, "", 120, 2520, 2400, 285, ""},
    {K::Label, "lblLanguage", -1, "", 120, 2820, 2400, 285, ""},
    {K::TextBox, "txtPathToIE", -1, "", 120, 3120, 2400, 315, "", "visible=0"},
    {K::Label, "lblSubFrequency", -1, "", 120, 3420, 2400, 285, "", "visible=0"},
};
inline const ui::ControlSpec kFacsimile[] = {
    {K::Label, "lblCertNum", -1, "", 120, 120, 2400, 285, "", "visible=0"},
    {K::Label, "lblEdition", -1, "", 120, 420, 2400, 285, "", "visible=0"},
    {K::Label, "lblFreq", -1, "", 120, 720, 2400, 285, "", "visible=0"},
    {K::Label, "lblPrintingCentre", -1, "", 120, 1020, 2400, 285, "", "visible=0"},
    {K::Label, "lblAuditPeriod", -1, "", 120, 1320, 2400, 285, "", "visible=0"},
    {K::Label, "lblCirculationSel", -1, "", 120, 1620, 2400, 285, "", "visible=0"},
    {K::Label, "isnewspaaper", -1, "", 120, 1920, 2400, 285, "", "visible=0"},
    {K::TextBox, "pubName", -1, "", 120, 2220, 2400, 315, ""},
};
// The two lblPublicationName entries share a name and differ only in the number after it, 0 and 6;
// the controls marked -1 each have a name of their own.
inline const ui::ControlSpec kPage1[] = {
    {K::Label, "lblCertNum", -1, "", 120, 120, 2400, 285, ""},
    {K::Label, "lblAuditPeriod", -1, "", 120, 420, 2400, 285, ""},
    {K::Label, "lblEdition", -1, "", 120, 720, 2400, 285, ""},
    {K::Label, "lblPrintingCentre", -1, "", 120, 1020, 2400, 285, ""},
    {K::Label, "lblFreq", -1, "", 120, 1320, 2400, 285, "", "visible=0"},
    {K::Label, "lblCirculationSel", -1, "", 120, 1620, 2400, 285, ""},
    {K::Label, "lblPublicationName", 0, "", 3000, 120, 2400, 285, "Name"},
    {K::Label, "lblPublicationName", 6, "", 3000, 420, 2400, 285, ""},
    {K::TextBox, "txt_address", -1, "", 3000, 720, 2400, 315, ""},
    {K::TextBox, "txtAddress1", -1, "", 3000, 1020, 2400, 315, ""},
    {K::TextBox, "dispfreq", -1, "", 3000, 1320, 2400, 315, ""},
    {K::Label, "lblLanguage", -1, "", 3000, 1620, 2400, 285, ""},
    {K::Label, "lbl_pub_form", -1, "", 3000, 1920, 2400, 285, ""},
    {K::Label, "lbl_printedat", -1, "", 3000, 2220, 2400, 285, "designed"},
    {K::CommandButton, "pb_next", -1, "", 120, 2520, 1200, 375, "&Next"},
    {K::CommandButton, "wdaySubmit", -1, "", 1440, 2520, 1200, 375, "Submit", "visible=0"},
};
// The path is a label here, lblPathToIE, where kYellow has a text box, txtPathToIE.
inline const ui::ControlSpec kPage71[] = {
    {K::Label, "lblPathToIE", -1, "", 120, 120, 2400, 285, "", "visible=0"},
};
}  // namespace yellow_plans

class YellowFormStandIn : public ui::Form {
public:
    explicit YellowFormStandIn(ui::Application& app) : ui::Form(app, "frmYellow") { build(yellow_plans::kYellow); }
};

// The facsimile form: its partial load records the header it found.
class FacsimileStandIn : public ui::Form, public forms::common::PublicOperations {
public:
    explicit FacsimileStandIn(ui::Application& app) : ui::Form(app, "facsimile") {
        build(yellow_plans::kFacsimile);
        defineOperation("facsimile_partial_load", [this] {
            std::string key;
            // This order is the order of the fields in the recorded key, and it differs from the
            // table's: the audit period comes second. Captions 12, P, E, C, F and S give
            // "12|P|E|C|F|S|". An empty caption still leaves its bar, so a key from six empty
            // captions is "||||||".
            for (const char* n : {"lblCertNum", "lblAuditPeriod", "lblEdition", "lblPrintingCentre", "lblFreq",
                                  "lblCirculationSel"})
                key += control<ui::Label>(n).caption() + "|";
            // One entry is added per run, repeats included, so the size of the list is also the
            // number of partial loads.
            loads.push_back(key);
        });
    }
    std::vector<std::string> loads;
};

// Page 1 of the newspaper certificate: its restore counts its runs.
class Page1StandIn : public ui::Form, public forms::common::PublicOperations {
public:
    explicit Page1StandIn(ui::Application& app) : ui::Form(app, "FRMNP1") {
        build(yellow_plans::kPage1);
        defineOperation("np_partial_load", [this] { ++restores; });
    }
    int restores = 0;
};

class Page71StandIn : public ui::Form {
public:
    explicit Page71StandIn(ui::Application& app) : ui::Form(app, "FRMNP71") { build(yellow_plans::kPage71); }
};

// Each name here must match the one the form's constructor passes to ui::Form.
inline void registerYellowStandIns(ui::Application& app) {
    app.registerForm<YellowFormStandIn>("frmYellow");
    app.registerForm<FacsimileStandIn>("facsimile");
    app.registerForm<Page1StandIn>("FRMNP1");
    app.registerForm<Page71StandIn>("FRMNP71");
}

// Records every browser start in place of starting it; `fail` makes each start fail.
class BrowserRecorder {
public:
    // The installed function holds this object's address, so the recorder must stay where it is
    // until its destructor takes the function out again.
    BrowserRecorder() {
        forms::common::setBrowserStarter([this](const std::vector<std::string>& args) {
            // Recorded before `fail` is looked at, so failed starts are listed too.
            starts.push_back(args);
            platform::StartResult r;
            r.started = !fail;
            if (fail) r.error = "Cannot start " + args.at(0) + ": No such file or directory";
            return r;
        });
    }
    // Installs an empty function and does not bring back an earlier one, so recorders should not
    // overlap: the first to end removes the starter for both.
    ~BrowserRecorder() { forms::common::setBrowserStarter({}); }
    BrowserRecorder(const BrowserRecorder&) = delete;
    BrowserRecorder& operator=(const BrowserRecorder&) = delete;

    // The documents opened, in order.
    std::vector<std::string> documents() const {
        std::vector<std::string> out;
        // A proper start is the program and one document. Any other count becomes a marker, which
        // keeps each position in line with `starts`.
        for (const auto& s : starts) out.push_back(s.size() == 2 ? s[1] : "(bad arguments)");
        return out;
    }
    std::vector<std::vector<std::string>> starts;
    // Read at each start, so a test can switch it between two starts.
    bool fail = false;
};

}  // namespace shelltest
