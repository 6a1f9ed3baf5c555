/*
 * Supplies a fixed screen plan and two small forms for tests to open through an Application.
 * EntryForm builds its controls from the plan, then attaches handlers that append to one log, so a
 * test can act on the form and compare the sequence of events. Its static counters are shared by
 * every EntryForm and carry over between tests in one process. OtherForm counts its own
 * activations.
 */
#pragma once
// Small forms for exercising the control layer.
#include <string>
#include <vector>

#include "ui/application.h"

namespace uitest {

// An index of -1 marks a control outside any array. Row order matters: the control order test
// compares it with a written-out list.
inline const ui::ControlSpec kEntryPlan[] = {
    {ui::Kind::Label, "lblA", -1, "", 120, 120, 1200, 255, "Amount"},
    {ui::Kind::TextBox, "txtA", -1, "", 1440, 120, 1200, 285, ""},
    {ui::Kind::TextBox, "txtB", -1, "", 1440, 480, 1200, 285, ""},
    {ui::Kind::CommandButton, "cmdOK", -1, "", 1440, 900, 1200, 375, "OK", "default=1"},
    {ui::Kind::CheckBox, "chkA", -1, "", 120, 1400, 1600, 255, "Average"},
    {ui::Kind::Frame, "Frame1", 0, "", 120, 1800, 2400, 1200, "Left"},
    {ui::Kind::OptionButton, "opt", 0, "Frame1(0)", 120, 240, 1800, 255, "One"},
    {ui::Kind::OptionButton, "opt", 1, "Frame1(0)", 120, 540, 1800, 255, "Two"},
    {ui::Kind::Frame, "Frame1", 1, "", 2640, 1800, 2400, 1200, "Right"},
    {ui::Kind::OptionButton, "optR", -1, "Frame1(1)", 120, 240, 1800, 255, "Three"},
    {ui::Kind::Grid, "grd", -1, "", 120, 3200, 4800, 1200, "", "rows=2;cols=3"},
    {ui::Kind::ComboBox, "cmbZone", -1, "", 120, 4600, 2400, 315, "", "style=2"},
    {ui::Kind::Timer, "Timer1", -1, "", 0, 0, 0, 0, "", "interval=1000;enabled=0"},
};

// A form that records the events of its controls.
class EntryForm : public ui::Form {
public:
    explicit EntryForm(ui::Application& app) : ui::Form(app, "frmEntry") {
        build(kEntryPlan);
        // Counted only after build() succeeds: if that throws, the destructor does not run, and
        // the count stays balanced.
        ++instances;
        Load = [this] { log.push_back("Load"); };
        Activate = [this] { log.push_back("Activate"); };
        Deactivate = [this] { log.push_back("Deactivate"); };
        // Kept in a static, not in the log, so the count can still be read once the form and its
        // log are gone.
        Terminate = [] { ++terminated; };
        for (const char* n : {"txtA", "txtB"}) {
            auto& t = control<ui::TextBox>(n);
            std::string name = n;
            // The name is copied into each handler because the local string ends with the loop
            // pass.
            t.Change = [this, name] { log.push_back(name + ".Change"); };
            t.GotFocus = [this, name] { log.push_back(name + ".GotFocus"); };
            t.LostFocus = [this, name] { log.push_back(name + ".LostFocus"); };
            t.Validate = [this, name](bool& cancel) {
                log.push_back(name + ".Validate");
                // Assigned on every call, so a match refuses and a mismatch clears the flag: with
                // "txtA" set, txtA is held and txtB passes.
                cancel = name == cancelValidateOf;
            };
        }
        control<ui::CommandButton>("cmdOK").Click = [this] { log.push_back("cmdOK.Click"); };
        control<ui::CheckBox>("chkA").Click = [this] { log.push_back("chkA.Click"); };
    }
    ~EntryForm() override { --instances; }
    ui::TextBox& txtA() { return control<ui::TextBox>("txtA"); }
    ui::TextBox& txtB() { return control<ui::TextBox>("txtB"); }

    std::vector<std::string> log;
    std::string cancelValidateOf;
    static inline int instances = 0;
    static inline int terminated = 0;
};

// A second child window, to switch between.
class OtherForm : public ui::Form {
public:
    explicit OtherForm(ui::Application& app) : ui::Form(app, "frmOther") {
        static const ui::ControlSpec plan[] = {{ui::Kind::TextBox, "txtX", -1, "", 120, 120, 1200, 285, ""}};
        build(plan);
        Activate = [this] { ++activations; };
    }
    int activations = 0;
};

}  // namespace uitest
