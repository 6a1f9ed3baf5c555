#pragma once
// The whole program's forms over a fresh installation, with an output folder.
#include "forms/annexures/register.h"
#include "forms/closing/register.h"
#include "forms/newspaper/register.h"
#include "forms/white/register.h"
#include "forms/yellow/register.h"
#include "shell/shell_test_util.h"
#include "ui/control.h"
#include "ui/testing/testing.h"

namespace apptest {

struct WholeProgram : shelltest::Installation {
    WholeProgram() {
        setFilePath(out + "\r\n");
        forms::registerWhiteForms(app);
        forms::registerYellowForms(app);
        forms::registerClosingForms(app);
        forms::registerAnnexureForms(app);
        forms::registerNewspaperForms(app);
    }

    // The launcher as the certificate dialog leaves it for `certNo`, and its
    // Submit with the edition's first printing centre and, where it asks for
    // one, `circulation`.
    void openThroughLauncher(const std::string& certNo, const std::string& edition,
                             const std::string& circulation = "Average") {
        ui::Form& launcher = *app.formByName("frmForYellow");
        launcher.control<ui::Label>("lblCertNum").setCaption(certNo);
        launcher.control<ui::Label>("lblEdition").setCaption(edition);
        launcher.control<ui::Label>("lblAuditPeriod").setCaption("July-December 2026");
        launcher.control<ui::TextBox>("txtPathToIE").setText(browser());
        launcher.control<ui::TextBox>("txtFormToCall").setText("");
        app.dispatch([&] { launcher.show(); });
        ui::testing::click(launcher.control<ui::OptionButton>("opt1", 0));
        if (auto& circulations = launcher.control<ui::ComboBox>("cmbFor"); circulations.visible())
            ui::testing::choose(circulations, circulation);
        ui::testing::click(launcher.control<ui::CommandButton>("cmdSubmit"));
    }
};

}  // namespace apptest
