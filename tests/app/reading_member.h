#pragma once
// A member at the desk of the whole program who opens returns as a member
// does, after the organisation shipped its files otherwise written.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text.h"
#include "platform/files.h"
#include "whole_program.h"

namespace apptest {

inline const std::string kPeriod = "July-December 2026";
inline const std::string kMonthlyKey = "1001" + kPeriod + "PunePuneMonthlyAverage";
inline const std::string kLucknowKey = "1003" + kPeriod + "LucknowLucknowDailyAverage";
inline const char* const kSetFiles[] = {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                 "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"};
inline const char* const kPageFiles[] = {
    "NPtemp1.txt",   "NPtemp2.txt",   "NP2_flex1.txt", "NP2_flex2.txt", "NPtemp3.txt",   "NP3_flex1.txt",
    "NP3_flex2.txt", "NP3_flex3.txt", "NPtemp4.txt",   "NP4_flex1.txt", "NP4_flex2.txt", "NP4_flex3.txt",
    "NPtemp5.txt",   "NPtemp6.txt",   "NP6_flex1.txt", "NP6_flex2.txt", "NPtemp7.txt",   "NPtemp71.txt",
    "NP71_flex1.txt", "NPtempfacsimile.txt"};


struct ReadingMember : MemberAtDesk {
    // The line of a master file that starts with `was` replaced by `is`.
    void ship(const std::string& file, const std::string& was, const std::string& is) {
        auto lines = platform::readLines(input(file));
        bool found = false;
        for (auto& line : lines)
            if (line.rfind(was, 0) == 0) {
                line = is;
                found = true;
            }
        if (!found) throw std::logic_error(was + " is no line of " + file);
        platform::writeLines(input(file), lines);
    }
    // The certificate dialog passed as a member passes it, the edition chosen
    // as the member reads its option (letter case and blanks aside).
    void dialog(const char* item, const Return& r) {
        ui::testing::menu(form("frmMainmdi").control<ui::Menu>(item));
        ui::Form* dlg = app.loadedForm("frmAcceptVals");
        if (!dlg) return;
        auto& submit = dlg->control<ui::CommandButton>("cmdSubmit");
        ui::testing::type(dlg->control<ui::TextBox>("txtCertNum"), r.certNo);
        ui::testing::click(submit);
        ui::testing::type(dlg->control<ui::TextBox>("txtPwd"), r.password);
        ui::testing::click(submit);
        if (!app.loadedForm("frmAcceptVals")) return;
        for (auto* o : dlg->array<ui::OptionButton>("opt"))
            if (o->visible() && core::equalsNoCase(core::trimSpaces(o->caption()), r.edition)) ui::testing::click(*o);
        ui::testing::click(submit);
    }
    // Forms > Yellow Form, the dialog, and the launcher's first printing centre.
    void yellow(const Return& r) {
        dialog("mnuyellowfrm", r);
        ui::Form* launcher = app.loadedForm("frmForYellow");
        if (!launcher || !launcher->visible()) return;
        ui::testing::click(launcher->control<ui::OptionButton>("opt1", 0));
        ui::testing::click(launcher->control<ui::CommandButton>("cmdSubmit"));
    }
    // The files of the input folder whose names start with `prefix`.
    std::vector<std::string> inputFiles(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(app.inputFolder())) {
            const std::string name = e.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }
    std::string document(const std::string& name) const { return out + "/" + name; }
};

// Every saved file of the certificate in the input folder stands under the
// one key `saved`, and every file of the output folder holds `key`: no second
// set beside them, no document under another name.
inline void expectOneName(const ReadingMember& m, const std::string& certNo, const std::string& key,
                          const std::string& saved) {
    for (const std::string& name : m.inputFiles(certNo + kPeriod))
        EXPECT_EQ(name.rfind(saved, 0), 0u) << name << " is saved under another name than " << saved;
    for (const auto& e : std::filesystem::directory_iterator(m.out)) {
        const std::string name = e.path().filename().string();
        if (name == "xdg-open.log" || name.front() == '.') continue;
        EXPECT_NE(name.find(key), std::string::npos) << name << " is sent under another name than " << key;
    }
}

}  // namespace apptest
