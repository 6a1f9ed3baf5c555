#pragma once
// What the tests of a White return saved part-way and opened again over the
// organisation's files share: an installation with the White forms and the
// shell whose every question is answered Yes, the certificate dialog passed as
// a member passes it, and the multiple-days form's Section I typed.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text.h"
#include "forms/white/frmMultiple.h"
#include "frmavg_test_util.h"
#include "shell/register.h"

namespace whitetest {

namespace t = ui::testing;

// Every question answered Yes (or OK), every box kept in order with its title.
class Answering : public ui::Dialogs {
public:
    struct Box {
        std::string text, title;
    };
    std::vector<Box> boxes;
    ui::Answer msgBox(const std::string& text, ui::Buttons buttons, ui::Icon, const std::string& title) override {
        boxes.push_back({text, title});
        if (buttons == ui::Buttons::OKCancel || buttons == ui::Buttons::OK) return ui::Answer::OK;
        return ui::Answer::Yes;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string& deflt) override { return deflt; }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
    bool told(const std::string& text) const {
        return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.text == text; });
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Box& b : boxes) out.push_back(b.text);
        return out;
    }
};

// The installation with the White forms and the shell, a browser stand-in on the PATH.
struct WhiteDesk : avgtest::Installation {
    Answering answers;
    platform::FixedClock clock{platform::DateTime{2027, 1, 10, 9, 30, 0}};
    platform::ScopedClock fixedClock{clock};
    std::string browser = avgtest::standInBrowser(bin);
    std::unique_ptr<ui::Application> app;

    WhiteDesk() { start(); }
    // The program started (again) on the same installation.
    void start() {
        app.reset();
        app = std::make_unique<ui::Application>(folder.path(), answers);
        shell::registerForms(*app);
        forms::registerWhiteForms(*app);
    }
    // The certificate dialog passed as a member passes it; the White form shown.
    ui::Form* open(const std::string& cert, const std::string& password, const std::string& edition,
                   const char* form) {
        ui::Form& dlg = *app->formByName("frmAcceptVals");
        dlg.control<ui::TextBox>("txtFormToCall").setText("frmavg");
        app->dispatch([&] { dlg.show(); });
        auto& submit = dlg.control<ui::CommandButton>("cmdSubmit");
        t::type(dlg.control<ui::TextBox>("txtCertNum"), cert);
        t::click(submit);
        // A dialog the program closed too early is not reached through.
        if (app->loadedForm("frmAcceptVals") != &dlg) return nullptr;
        t::type(dlg.control<ui::TextBox>("txtPwd"), password);
        t::click(submit);
        if (app->loadedForm("frmAcceptVals") == &dlg) {
            for (ui::Control* o : dlg.elements("opt"))
                if (core::trimSpaces(static_cast<ui::OptionButton*>(o)->caption()) == edition) t::click(*o);
            t::click(submit);
        }
        ui::Form* f = app->loadedForm(form);
        return f && f->visible() ? f : nullptr;
    }
};

// Average and Weekday figures of the multiple-days form.
inline void figures(forms::frmMultiple& f, forms::frmMultiple::Entry e, const std::string& average,
                    const std::string& weekday) {
    t::type(f.box(0, e), average);
    t::type(f.box(1, e), weekday);
}

// 1005's Section I on the multiple-days form: Average and Weekday.
inline void multipleSectionI(forms::frmMultiple& f) {
    using Entry = forms::frmMultiple::Entry;
    t::check(*f.chkdays[1]);
    t::click(f.cmdSubmitDays);
    figures(f, Entry::TownOfPub, "5000", "4000");
    t::click(f.cmdTownOfPubSubmit);
    figures(f, Entry::PubDays, "26", "22");
    t::click(f.cmdSubForNumPubDays);
    t::click(f.cmdSubmitForDates);
    figures(f, Entry::StateOfPub, "2000", "1500");
    t::click(f.cmdSubForStateOfPub);
}

}  // namespace whitetest
