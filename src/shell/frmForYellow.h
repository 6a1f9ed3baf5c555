#pragma once
// The Yellow launcher: after the certificate dialog it offers the printing
// centres of the edition and, for a certificate that files day-wise figures,
// the circulation; Submit writes the return header into the forms that follow
// and sends the return down the newspaper or the periodical road. Opened with
// a report mode it reopens a return's printable copies or hands the return to
// the error-report form instead.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/application.h"

namespace shell {

class frmForYellow : public ui::Form {
public:
    explicit frmForYellow(ui::Application& app);

    static constexpr const char* kCombinedCentres = "Combined Form for Printing Centers";
    static constexpr const char* kPrompt = "Select a Circulation";

    // The printing centre chosen at the last Submit ("-" for a combined
    // edition), as the return is kept (see keep).
    const std::string& printingCentre() const { return centre_; }
    // The printing-centre buttons made at the last activation, the combined one included.
    std::int16_t buttonCount() const { return buttonCount_; }
    // Whether the certificate files day-wise figures (Certificates.txt), as of the last activation.
    bool dayWise() const { return dayWise_; }
    // The certificate dialog is about to open a return on the launcher (its
    // certificate, edition, browser's path and report mode written, then the
    // launcher shown): what the launcher is now is kept for a hand-over that
    // does not go through. `wasLoaded` says whether it was loaded before.
    void openingReturn(bool wasLoaded);

private:
    void layout();  // frmForYellow_layout.cpp
    bool laidOut_ = (layout(), true);

    ui::Label& lblCertNum = control<ui::Label>("lblCertNum");
    ui::Label& lblEdition = control<ui::Label>("lblEdition");
    ui::Label& lblSelFreq = control<ui::Label>("lblSelFreq");
    ui::ComboBox& cmbFor = control<ui::ComboBox>("cmbFor");
    ui::Label& lblCirculation = control<ui::Label>("lblCirculation");
    ui::Label& Label10 = control<ui::Label>("Label10");
    ui::CommandButton& cmdSubmit = control<ui::CommandButton>("cmdSubmit");
    ui::CommandButton& cmdExit = control<ui::CommandButton>("cmdExit");
    ui::TextBox& txtPathToIE = control<ui::TextBox>("txtPathToIE");
    ui::TextBox& txtFormToCall = control<ui::TextBox>("txtFormToCall");
    ui::Label& lblAuditPeriod = control<ui::Label>("lblAuditPeriod");

    // The member's row of validmem.txt, as far as the launcher needs it.
    struct Member {
        std::string frequency, magazine, pubName, proprietor, address, dispFreq, language;
        bool newspaper = false;
    };
    // Reads the member; a file that cannot be read has shown its box and raises.
    Member readMember();

    void formActivate();
    // Discards what an earlier activation built.
    void resetChoices();
    void showCentres(const std::vector<std::string>& centres);
    void fillCirculations();
    void submit();
    // The newspaper road restores every page afresh, even for the same
    // return, and reaches its closing forms after them: the pages' unsaved
    // work is settled under their header, and each closing form that holds
    // another return is asked about and goes, before the road is handed the
    // return. False when a form kept its work (shown).
    bool newspaperFormsReady(const std::string& period);
    // The newspaper road; false when its first page is not there to go to.
    bool newspaperRoad(ui::Form* fax, const Member& m, const std::string& period);
    // The periodical road; false when the periodical's form is not there to go to.
    bool periodicalRoad(ui::Form* yellow, ui::Form* fax, const Member& m, const std::string& period);
    // The edition and printing centre chosen, as the return of `period` is
    // kept (core::keptYellowNames): the names its saved work stands under.
    void keep(const std::string& period);
    // The report modes; false when Submit is to end at once.
    bool report(const Member& m);
    // Opens a printable copy of a report mode, or says why not; false when
    // Submit is to end at once.
    bool openPrintable(const std::string& path);
    // Opens the annexure pages prefix & k & "-" & key & ".htm", k = 1 to the
    // number of lines of the annexure file; false when Submit is to end at once.
    bool openAnnexurePages(const std::string& folder, const std::string& annexure, const std::string& prefix,
                           const std::string& key);
    bool openPage(const std::string& path);

    // A hand-over stopped by a form that keeps its work (a save refused, a
    // row not added): the launcher goes back to what it was before the
    // dialog opened this return on it (unloaded, or hidden with the return it
    // held), and the forms of the road that this Submit loaded are unloaded;
    // `loadedBefore` names the forms of the road loaded before it.
    void handOverStopped(const std::vector<std::string>& loadedBefore);
    // The forms of the roads a hand-over may load, by name, that are loaded now.
    std::vector<std::string> roadFormsLoaded() const;
    // What the launcher was before the dialog opened the current return on
    // it; nothing once a hand-over of that return has gone through.
    struct Before {
        bool loaded = false, shown = false;
        std::string certNum, edition, path, formToCall;
    };
    std::optional<Before> before_;
    std::string edition_, centre_, frequency_;  // as the return is kept, from the last Submit on
    std::int16_t buttonCount_ = 0;
    bool dayWise_ = false;
};

}  // namespace shell
