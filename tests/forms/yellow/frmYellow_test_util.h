#pragma once
// What the tests of the periodical's certificate share: an installation with a
// fixed clock, the certificate opened as a member opens it (the Yellow Form
// menu, the certificate dialog, the launcher) and the steps a member takes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "forms/yellow/frmYellow.h"
#include "forms/yellow/register.h"
#include "platform/clock.h"
#include "platform/password.h"
#include "shell/frmAcceptVals.h"
#include "shell/frmForYellow.h"
#include "shell/frmMainmdi.h"
#include "shell/shell_test_util.h"
#include "support/grids.h"
#include "ui/testing/testing.h"

namespace yellowtest {

namespace t = ui::testing;
using ui::Answer;
using ui::Icon;
using Strings = std::vector<std::string>;
using vlmtest::readBytes;
using vlmtest::writeBytes;

inline const std::string kPeriod = "July-December 2026";

inline std::string fixturePath(const std::string& name) {
    return std::string(VLM_FIXTURES_DIR) + "/yellow/" + name;
}

// The program with the shell and the Yellow forms, every box scripted.
struct Program : shelltest::Installation {
    platform::FixedClock clock{platform::DateTime{2027, 1, 10, 9, 30, 0}};
    platform::ScopedClock fixedClock{clock};

    Program() {
        forms::registerYellowForms(app);
        setFilePath(out + "\r\n");
    }

    // A periodical of the test's own with one edition "Hub" printed at "Hub".
    void addPeriodical(const std::string& certNo, const std::string& frequency, const std::string& magazine,
                       const std::string& password) {
        appendLines(input("validmem.txt"), {certNo + ",Test " + frequency + ",1 Road_ Town,Test Press_ Town," +
                                            frequency + ",2001," + frequency + ",English," + magazine + ","});
        appendLines(input("certedt.txt"), {certNo + ",Hub,Some State,Some District,nzone"});
        appendLines(input("printedat.txt"), {certNo + ",Hub,Hub"});
        appendLines(input("passwords.txt"), {certNo + "#15/01/2027#" + platform::makePasswordVerifier(password)});
    }
    // Makes a new period the current one, with a password for the certificate.
    void startPeriod(const std::string& description, const std::string& certNo, const std::string& password) {
        appendLines(input("volume.txt"), {"2027-1," + description + ",15/07/2027"});
        appendLines(input("passwords.txt"), {certNo + "#15/07/2027#" + platform::makePasswordVerifier(password)});
    }

    // The Yellow Form menu, the certificate dialog (choosing `edition` when it
    // offers several), the launcher with its first printing centre chosen, and Submit.
    void openReturn(const std::string& certNo, const std::string& password, const std::string& edition = "") {
        auto& main = app.form<shell::frmMainmdi>();
        if (!main.visible()) main.show();
        t::menu(main.control<ui::Menu>("mnuyellowfrm"));
        auto& dlg = app.form<shell::frmAcceptVals>();
        auto& submit = dlg.control<ui::CommandButton>("cmdSubmit");
        // A dialog the program closed too early is not reached through: the test fails there.
        const auto stands = [&] {
            if (!app.isLoaded<shell::frmAcceptVals>()) throw std::logic_error("the certificate dialog closed");
        };
        t::type(dlg.control<ui::TextBox>("txtCertNum"), certNo);
        t::click(submit);
        stands();
        t::type(dlg.control<ui::TextBox>("txtPwd"), password);
        if (!edition.empty()) {
            dialogs.expect("Please select Edition or Combined Form", "prjVLM", ui::Icon::None);
            t::click(submit);
            stands();
            for (auto* o : dlg.array<ui::OptionButton>("opt"))
                if (o->caption() == edition) t::click(*o);
        }
        t::click(submit);
        auto& launcher = dynamic_cast<shell::frmForYellow&>(t::loaded(app, "frmForYellow"));
        auto centres = launcher.array<ui::OptionButton>("opt1");
        t::click(*centres.at(0));
        t::click(launcher.control<ui::CommandButton>("cmdSubmit"));
    }
    // The certificate as the member sees it after opening it.
    forms::frmYellow& open(const std::string& certNo = "1001", const std::string& password = "GreenAcre@JD26") {
        openReturn(certNo, password);
        return t::loaded<forms::frmYellow>(app, "frmYellow");
    }
    forms::frmYellow* yellow() { return dynamic_cast<forms::frmYellow*>(app.loadedForm("frmYellow")); }

    std::string base(const std::string& key = "1001" + kPeriod + "PunePuneMonthlyAverage") const {
        return input(key + "frmYellow");
    }
};

// ---- the member's steps -------------------------------------------------------

// Types sales and days of a month of the second half and leaves the days box.
inline void enterMonth(forms::frmYellow& f, int index, const std::string& sales, const std::string& days) {
    t::type(*f.txtCycle2.at(static_cast<size_t>(index)), sales);
    t::type(*f.txtNumPubDays2.at(static_cast<size_t>(index)), days);
    t::leave(*f.txtNumPubDays2.at(static_cast<size_t>(index)));
}

// Types the copies and the percentage of a line and presses the section's Add.
inline void addLine(ui::TextBox& copies, ui::TextBox& percentage, ui::CommandButton& add, const std::string& c,
                    const std::string& p) {
    t::type(copies, c);
    t::type(percentage, p);
    t::click(add);
}

using vlmtest::dataRows;

inline Strings texts(const std::vector<ui::TextBox*>& boxes) {
    Strings out;
    for (const auto* b : boxes) out.push_back(b->text());
    return out;
}

}  // namespace yellowtest
