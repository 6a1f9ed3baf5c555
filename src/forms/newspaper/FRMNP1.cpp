// Page 1 of the newspaper certificate: creation (month captions, auditor
// list), activation (the combined-form mode), the auditor lookup, the year of
// establishment, scrolling and Partial Save.
#include "forms/newspaper/FRMNP1.h"

#include <utility>

#include "forms/newspaper/NewspaperPage.h"

#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/lookup.h"
#include "core/text.h"
#include "core/file_keys.h"
#include "ui/application.h"

namespace forms {

namespace {

// Builds the page from its plan, ties its events to methods and looks after the auditor choice.
// Loading fills captions and list from files in the input folder; each activation then fits item 9
// to a typed or a calculated form. The six header labels are state shared by the whole page:
// FileKey, RecordPath and combined read them at every call, so their answers change as soon as a
// caption does. The auditor choice travels as the text of the list, from which ShowAuditorAddress
// finds the address and code and splits off firm and city.
constexpr const char* kApproved = "apraudit.txt";

}  // namespace

// planBuilt_ is the first member declared, so buildPlan makes the controls before the references
// below look them up by name. Members are initialised in the order of the header, not of this
// list; a control reference declared ahead of planBuilt_ would be looked up before its control
// exists.
FRMNP1::FRMNP1(ui::Application& app)
    : ui::Form(app, "FRMNP1"),
      planBuilt_(buildPlan()),
      lblCertNum(control<ui::Label>("lblCertNum")),
      lblAuditPeriod(control<ui::Label>("lblAuditPeriod")),
      lblEdition(control<ui::Label>("lblEdition")),
      lblPrintingCentre(control<ui::Label>("lblPrintingCentre")),
      lblFreq(control<ui::Label>("lblFreq")),
      lblCirculationSel(control<ui::Label>("lblCirculationSel")),
      lblPublicationName6(control<ui::Label>("lblPublicationName", 6)),
      txt_RNI(control<ui::TextBox>("txt_RNI")),
      txt_address(control<ui::TextBox>("txt_address")),
      txtAddress1(control<ui::TextBox>("txtAddress1")),
      txt_established(control<ui::TextBox>("txt_established")),
      lblLanguage(control<ui::Label>("lblLanguage")),
      dispfreq(control<ui::TextBox>("dispfreq")),
      txt_single_copy(control<ui::TextBox>("txt_single_copy")),
      txt_combo_copy(control<ui::TextBox>("txt_combo_copy")),
      lbl_pub_form(control<ui::Label>("lbl_pub_form")),
      lbl_printedat(control<ui::Label>("lbl_printedat")),
      cmbPrinterName(control<ui::ComboBox>("cmbPrinterName")),
      txtPrinterAdd(control<ui::Label>("txtPrinterAdd")),
      lblAddAud(control<ui::Label>("lblAddAud")),
      lblCityAud(control<ui::Label>("lblCityAud")),
      Txt_remark(control<ui::TextBox>("Txt_remark")),
      txt7{&control<ui::TextBox>("txt_7_jan"), &control<ui::TextBox>("txt_7_feb"),
           &control<ui::TextBox>("txt_7_march"), &control<ui::TextBox>("txt_7_april"),
           &control<ui::TextBox>("txt_7_may"), &control<ui::TextBox>("txt_7_june")},
      txt8{&control<ui::TextBox>("txt_8_jan"), &control<ui::TextBox>("txt_8_feb"),
           &control<ui::TextBox>("txt_8_march"), &control<ui::TextBox>("txt_8_april"),
           &control<ui::TextBox>("txt_8_may"), &control<ui::TextBox>("txt_8_june")},
      lbl9{&control<ui::Label>("lbl_9_jan"), &control<ui::Label>("lbl_9_feb"), &control<ui::Label>("lbl_9_march"),
           &control<ui::Label>("lbl_9_april"), &control<ui::Label>("lbl_9_may"), &control<ui::Label>("lbl_9_june")},
      txt9{&control<ui::TextBox>("txt_91"), &control<ui::TextBox>("txt_92"), &control<ui::TextBox>("txt_93"),
           &control<ui::TextBox>("txt_94"), &control<ui::TextBox>("txt_95"), &control<ui::TextBox>("txt_96")},
      lbl8Month{&control<ui::Label>("lbl_8_1"), &control<ui::Label>("lbl_8_2"), &control<ui::Label>("lbl_8_3"),
                &control<ui::Label>("lbl_8_4"), &control<ui::Label>("lbl_8_5"), &control<ui::Label>("lbl_8_6")},
      lbl_7_total(control<ui::Label>("lbl_7_total")),
      lbl_8_total(control<ui::Label>("lbl_8_total")),
      lbl_total(control<ui::Label>("lbl_total")),
      caltot9txt(control<ui::TextBox>("caltot9txt")),
      pb_calculate(control<ui::CommandButton>("pb_calculate")),
      pb_partial_save(control<ui::CommandButton>("pb_partial_save")),
      pb_next(control<ui::CommandButton>("pb_next")),
      wdaySubmit(control<ui::CommandButton>("wdaySubmit")),
      Frame2(control<ui::Frame>("Frame2")),
      VScroll1(control<ui::ScrollBar>("VScroll1")) {
    setCaption("Certificate");
    setBackColor(ui::colors::LightYellow);
    setWindowState(ui::WindowState::Maximized);
    setControlBox(false);
    move(0, 0, 11100, 9000);

    defineOperation("lbl_change", [this] { lbl_change(); });
    defineOperation("avg_calculate", [this] { avg_calculate(); });
    defineOperation("np_partial_load", [this] { np_partial_load(); });

    Load = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    cmbPrinterName.GotFocus = [this] { cmbPrinterName_GotFocus(); };
    cmbPrinterName.Validate = [this](bool& cancel) { cmbPrinterName_Validate(cancel); };
    // An empty year is left alone; only typed text goes through the box check.
    txt_established.LostFocus = [this] {
        if (!txt_established.text().empty()) core::clsCtrlAction(this->app()).CheckTextBoxVal(txt_established);
    };
    // 1920 is the lower edge of the header panel in the plan: its top 1080 plus its height 840.
    NewspaperPage::bindFrame(Frame2, VScroll1, 1920);
    pb_partial_save.Click = [this] { pb_partial_save_Click(); };
    pb_calculate.Click = [this] { pb_calculate_Click(); };
    pb_next.Click = [this] { pb_next_Click(); };
    wdaySubmit.Click = [this] { wdaySubmit_Click(); };
    // Also registers with unsaved_ the "0" that stands for an empty month box of items 7 and 8.
    bindItems7to9();
    unsaved_.watchEdits(*this);
}

// Until the header is filled, the labels still hold the plan's texts, such as "lblCertNum", and
// the key is made from those.
std::string FRMNP1::FileKey() const {
    return core::yellowKey(lblCertNum.caption(), lblAuditPeriod.caption(), lblEdition.caption(),
                             lblPrintingCentre.caption(), lblFreq.caption(), lblCirculationSel.caption());
}

// Nothing is put between the parts, so the input folder has to end with its own separator. A key K
// gives the file name KNPtemp1.txt.
std::string FRMNP1::RecordPath() const { return app().inputFolder() + FileKey() + "NP" + "temp1.txt"; }

// Either label is enough. The comparison is exact, capitals included, so whoever fills the header
// must use these two constants.
bool FRMNP1::combined() const {
    return lblEdition.caption() == kCombinedEditions || lblPrintingCentre.caption() == kCombinedCentres;
}

// ---- creation and activation ------------------------------------------------

void FRMNP1::Form_Load() {
    // A volume file that cannot be read ends lbl_change quietly, so the auditor list is filled all
    // the same.
    lbl_change();
    fillAuditorList();
}

void FRMNP1::lbl_change() {
    std::string period;
    try {
        period = core::clsFileTransaction(app()).fillarray(app().inputFolder() + "volume.txt", "description", ",").back();
    } catch (const platform::FileError&) {
        return;  // the reading box has been shown; the captions stay as designed
    }
    static constexpr const char* first[6] = {"January", "February", "March", "April", "May", "June"};
    static constexpr const char* second[6] = {"July", "August", "September", "October", "November", "December"};
    // Only a period beginning with "Jan", in any case, gives January to June; every other text, an
    // empty one included, gives July to December. substr(0, 3) accepts texts shorter than three
    // characters.
    const bool january = core::equalsNoCase(period.substr(0, 3), "Jan");
    for (int n = 1; n <= 6; ++n) {
        const std::string caption = january ? first[n - 1] : second[n - 1];
        // Joins item and row into lbl_7_1 to lbl_9_6. The boxes below keep their names in both
        // half-years, so under July to December txt_7_jan holds the July figure.
        for (const char* item : {"lbl_7_", "lbl_8_", "lbl_9_"})
            control<ui::Label>(item + std::to_string(n)).setCaption(caption);
    }
}

void FRMNP1::fillAuditorList() {
    const std::string file = app().inputFolder() + kApproved;
    std::vector<std::string> companies, cities;
    // The vectors are filled only after the read has succeeded; a failed read leaves both empty
    // and the list with its prompt alone.
    try {
        auto columns = core::columnsOf(app(), file, {"Company", "City"}, "#");
        companies = std::move(columns[0]);
        cities = std::move(columns[1]);
    } catch (const platform::FileError&) {
    }
    // With five elements the loop below adds elements 1, 2 and 3, leaving out the first and the
    // repeated last. Columns of unequal length add nothing, since a firm could then be paired with
    // the wrong city.
    cmbPrinterName.clear();
    // The prompt is item 0 whatever the file gives, so there is always an item for the final
    // selection.
    cmbPrinterName.addItem(kSelectAuditor);
    // Elements 1 to n - 1 are the data rows; the last element repeats the last row.
    if (companies.size() > 2 && cities.size() == companies.size())
        for (size_t i = 1; i + 1 < companies.size(); ++i) cmbPrinterName.addItem(companies[i] + " - " + cities[i]);
    cmbPrinterName.setListIndex(0);
}

void FRMNP1::Form_Activate() {
    setWindowState(ui::WindowState::Maximized);
    // Asked at each activation, because the page is reused and the next certificate may be of the
    // other kind.
    const bool typed = combined();
    pb_calculate.setVisible(!typed);
    for (int r = 0; r < 6; ++r) {
        // Box and label of a month lie on the same spot, so exactly one of the two may show.
        txt9[r]->setVisible(typed);
        lbl9[r]->setVisible(!typed);
    }
    // A combined form keeps its total as it stands; txt9_LostFocus brings up caltot9txt once a
    // month has been left.
    if (!typed) {
        lbl_total.setVisible(true);
        caltot9txt.setVisible(false);
    }
}

// ---- the approved auditor ------------------------------------------------------

void FRMNP1::cmbPrinterName_GotFocus() {
    // Entering the list with the prompt showing is no error yet, so no message appears here;
    // Validate gives it.
    if (!core::equalsNoCase(cmbPrinterName.text(), kSelectAuditor)) ShowAuditorAddress();
}

void FRMNP1::cmbPrinterName_Validate(bool& cancel) {
    if (!auditorChosen()) {
        cancel = true;
        return;
    }
    ShowAuditorAddress();
}

// Tests only for the prompt's text, not whether apraudit.txt still lists the firm.
bool FRMNP1::auditorChosen() {
    if (!core::equalsNoCase(cmbPrinterName.text(), kSelectAuditor)) return true;
    app().msgBox("Please select Auditor", ui::Buttons::OK, ui::Icon::Information, std::string("Select Auditor"));
    return false;
}

void FRMNP1::ShowAuditorAddress() {
    // A file that cannot be read has shown its box and ends the lookup with its error.
    const std::string chosen = cmbPrinterName.text();
    // The file is read at each lookup, so an address changed since the list was filled is picked
    // up.
    const auto auditors = common::approvedAuditors(app());
    showAuditor(common::approvedAuditorOf(auditors, chosen));
    // Must be the separator fillAuditorList puts between firm and city.
    const std::vector<std::string> pieces = core::split(chosen, " - ");
    lblAddAud.setCaption(pieces.empty() ? std::string() : pieces[0]);
    lblCityAud.setCaption(pieces.size() > 1 ? pieces[1] : std::string());
}

// Address and code are set together, so auditorCode() belongs to the address on screen. Without a
// row both are emptied, leaving nothing of the auditor shown before.
void FRMNP1::showAuditor(const common::ApprovedAuditor* row) {
    txtPrinterAdd.setCaption(row ? row->address : std::string());
    auditorCode_ = row ? row->code : std::string();
}

// ---- Partial Save ----------------------------------------------------------------

void FRMNP1::pb_partial_save_Click() {
    // A failed save has already shown its own message, so nothing is added here.
    if (SaveCertificatePage()) app().msgBox("Data Saved");
}

}  // namespace forms
