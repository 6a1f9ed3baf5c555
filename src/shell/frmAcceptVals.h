#pragma once
// The certificate dialog: certificate number, password, edition; then it hands
// the return to the form that continues it and closes itself.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/application.h"

namespace shell {

class frmAcceptVals : public ui::Form {
public:
    explicit frmAcceptVals(ui::Application& app);

    // 0 certificate number, 1 password, 4 edition (2 and 3 pass within one click).
    int state() const { return state_; }
    // The browser found when the dialog was loaded; "" when none.
    const std::string& browserPath() const { return browserPath_; }

    static constexpr const char* kCombined = "Combined Form for Editions";

private:
    void layout();  // frmAcceptVals_layout.cpp
    bool laidOut_ = (layout(), true);

    ui::Label& lblCertNum = control<ui::Label>("lblCertNum");
    ui::TextBox& txtCertNum = control<ui::TextBox>("txtCertNum");
    ui::TextBox& txtPwd = control<ui::TextBox>("txtPwd");
    ui::CommandButton& cmdSubmit = control<ui::CommandButton>("cmdSubmit");
    ui::CommandButton& cmdExit = control<ui::CommandButton>("cmdExit");
    ui::TextBox& txtFormToCall = control<ui::TextBox>("txtFormToCall");

    void formLoad();
    void formActivate();
    void submit();
    void submitCertificate();
    void submitPassword();
    void listEditions();
    void submitEdition();
    // Places the option buttons of the editions (and the combined form).
    void showEditionOptions(const std::vector<std::string>& editions, bool combined);
    void removeCreatedOptions();
    // Back to the certificate number, as after loading.
    void backToStart();
    // Writes the hand-over values into the White Form `name` and shows it.
    // False when the White form kept another return's work that could not be
    // saved (shown): nothing has been handed over.
    bool handOverWhite(const std::string& name);
    // A hand-over of a White return did not go through: the dialog goes, so
    // that what stood before it opened stands (the next opening starts empty).
    void handOverStopped();
    void handOverYellow();
    // The report targets of the hidden menus; false when the dialog is to stay open.
    bool dispatchReport(const std::string& target);
    // The chosen edition as a reader reads it: without the blanks at its ends
    // that the edition list may ship with it.
    std::string readEdition() const;
    // The name a White return of the chosen edition is kept under in
    // `period` (core::keptWhiteEdition), as a reader reads it.
    // The current audit period as the certificate's returns are kept under it
    // (core::keptPeriod).
    std::string keptPeriod() const;
    std::string keptWhiteEdition(const std::string& period) const;
    // Whether the typed password is right for the certificate and the
    // password date; Refused when passwords.txt cannot be read as a file of
    // verifiers (its box shown).
    enum class PasswordCheck { Right, Wrong, Refused };
    PasswordCheck checkPassword(const std::string& pwdate, const std::string& typed);

    int state_ = 0;
    std::string browserPath_;
    std::string certNo_;  // the member list's spelling, once accepted
    std::string edition_;
    std::int16_t editionCount_ = 0;
    std::string msgSuffix_;
    std::int32_t editionRow_ = 0;
    ui::Color optionColour_;
};

}  // namespace shell
