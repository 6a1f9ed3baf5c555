#pragma once
// The submission's tests start from the whole return of the fixture entry_set_*,
// restored as the member reopens it, with the facsimile form and a stand-in for
// the subscription-scheme annexure, which takes the header by name.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "forms/closing/register.h"
#include "frmYellow_test_util.h"

namespace yellowtest {

namespace submit_plans {
using K = ui::Kind;
inline const ui::ControlSpec kYellow5[] = {
    {K::Label, "lblCertNum", -1, "", 120, 120, 2400, 285, "", "visible=0"},
    {K::Label, "lblAuditPeriod", -1, "", 120, 420, 2400, 285, ""},
    {K::Label, "lblEdition", -1, "", 120, 720, 2400, 285, ""},
    {K::Label, "lblPrintingCentre", -1, "", 120, 1020, 2400, 285, ""},
    {K::Label, "lblFreq", -1, "", 120, 1320, 2400, 285, ""},
    {K::Label, "lblCirculationSel", -1, "", 120, 1620, 2400, 285, "", "visible=0"},
    {K::TextBox, "txtPathToIE", -1, "", 120, 1920, 2400, 315, "", "visible=0"},
    {K::Label, "lblPubName", -1, "", 120, 2220, 2400, 285, ""},
};
}  // namespace submit_plans

class Yellow5StandIn : public ui::Form {
public:
    explicit Yellow5StandIn(ui::Application& app) : ui::Form(app, "frmYellow5") { build(submit_plans::kYellow5); }
};

inline const std::string kBase = "1001" + kPeriod + "PunePuneMonthlyAveragefrmYellow";

struct Submitting {
    Program p;

    Submitting() {
        forms::registerClosingForms(p.app);
        p.app.registerForm<Yellow5StandIn>("frmYellow5");
    }

    // The fixture's return as its saved set, reopened through the launcher;
    // `edit` changes the set's files first.
    forms::frmYellow& ready(const std::function<void()>& edit = {}) {
        for (const char* suffix : {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                   "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"})
            std::filesystem::copy_file(fixturePath(std::string("entry_set_") + suffix), p.base() + suffix,
                                       std::filesystem::copy_options::overwrite_existing);
        if (edit) edit();
        return p.open();
    }
    std::string output(const std::string& name) const { return p.out + "/" + kBase + name; }
    // The names in the output folder, sorted.
    Strings outputs() const {
        Strings names;
        if (!std::filesystem::exists(p.out)) return names;
        for (const auto& e : std::filesystem::directory_iterator(p.out)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void expectConfirm(Answer answer) {
        p.dialogs.expect("Do you want to submit the form?\r\nPlease check all the entries before submitting the form",
                         "Confirm Submit", Icon::None, answer);
    }
};

}  // namespace yellowtest
