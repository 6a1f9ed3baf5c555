#pragma once
// The multiple-days White Form: the area breakdown statement of one edition of
// one certificate for one audit period, entered for up to nine circulations at
// once (Average, Weekday, Sunday … Saturday).
//
// Files of the form:
//   frmMultiple_layout.cpp     the screen plan
//   frmMultiple.cpp            loading, opening with the restore, closing,
//                              Partial Save, Clear All, scrolling, unsaved work
//   frmMultiple_section1.cpp   Section I: circulations, town of publication,
//                              publishing days, issue dates, state of publication
//   frmMultiple_otherstates.cpp  the "In other States" panel
//   frmMultiple_section2.cpp   the opening of Section II
//   frmMultiple_section2_towns.cpp  Section II: the town lists, Add, Delete and
//                              Edit of town rows, with the differences kept
//   frmMultiple_submit.cpp     Final Submit: the printable copy and the record
//                              for the organisation
//   frmMultiple_pdf.cpp        the PDF copy
#include <string>
#include <vector>

#include "forms/white/white_return.h"
#include "ui/control.h"
#include "ui/form.h"

namespace forms {

class frmMultiple : public ui::Form, public WhiteReturn {
public:
    explicit frmMultiple(ui::Application& app);

    // The nine circulations, always in this order: 0 Average, 1 Weekday,
    // 2 Sunday, 3 Monday … 8 Saturday.
    static constexpr int kCirculations = 9;
    // Their names as the column headings and the difference grid write them.
    static const char* const kCirculationNames[kCirculations];

    // What an element of a circulation's text-box array holds. The day arrays
    // have an issue-date box at index 2, so every later step sits one index
    // higher for the days than for Average.
    enum class Entry { TownOfPub, PubDays, StateOfPub, OtherState, Section2 };
    // The index of an entry in circulation c's array.
    static int entryIndex(int c, Entry e);
    // The text box of circulation c for an entry.
    ui::TextBox& box(int c, Entry e) const;

    // The file key (certificate number, audit period, edition, each made safe
    // for a file name) and the partial-save base: the input folder, the file
    // key and the form's name.
    std::string fileKey() const;
    std::string partialSaveBase() const;

    // Writes the PDF copy "<key>MultiToPrint.pdf" into the output folder. The
    // writer reports a file it cannot create; an unreadable filepath.txt has
    // shown its box when its platform::FileError reaches the caller.
    void createPDF();

    // The town of publication: named like the edition, in the state of
    // publication (a town of another state of that name is an ordinary town).
    bool isPubTown(const std::string& state, const std::string& town) const;

    // Enables every box of circulation c (and, for a day, its date picker and
    // "..." button) and puts the boxes into the tab order.
    void EnableCirculationColumns(int circulation);
    // EnableCirculationColumns for each circulation whose check box is checked.
    void EnableCheckedCirculations();


    // ---- form-level variables (none is part of the partial-save set) -------
    int intRestored = 0;            // 1 once the opening has restored a saved set
    int intOtherStateRows = 0;      // the row count of MSFlexGrid1
    int intBreakdownThreshold = 0;  // 0 until Section II is opened, then 250 or 100
    int intEditRow = 0, intEditCol = 0;          // pending other-states edit
    int intSec2EditRow = 0, intSec2EditCol = 0;  // pending Section II edit

private:
    std::string returnKey() const override;
    std::string partialSetBase() const override { return partialSaveBase(); }

    // Builds the screen plan before the controls below are bound.
    struct Plan {
        explicit Plan(frmMultiple& f);
    } plan_;

public:
    // ---- controls -----------------------------------------------------------
    // Hand-over from the certificate dialog.
    ui::Label& lblCertNum = control<ui::Label>("lblCertNum");
    ui::Label& lblTownName = control<ui::Label>("lblTownName");
    ui::TextBox& txtArrNum = control<ui::TextBox>("txtArrNum");
    ui::TextBox& txtPathToIE = control<ui::TextBox>("txtPathToIE");
    // Hidden: the choices of a row waiting above a list, kept in the set.
    ui::TextBox& txtRowKept = control<ui::TextBox>("txtRowKept");

    // Header labels filled at the opening, and the running Average total.
    ui::Label& lblPubName = control<ui::Label>("lblPubName");
    ui::Label& lblauditperiod = control<ui::Label>("lblauditperiod");
    ui::Label& lblStateName = control<ui::Label>("lblStateName");
    ui::Label& lblDistrictName = control<ui::Label>("lblDistrictName");
    ui::Label& lblZoneName = control<ui::Label>("lblZoneName");
    ui::Label& lblavgpdcir = control<ui::Label>("lblavgpdcir");

    // Section I.
    std::vector<ui::CheckBox*> chkdays = array<ui::CheckBox>("chkdays");
    ui::CommandButton& cmdSubmitDays = control<ui::CommandButton>("cmdSubmitDays");
    ui::CommandButton& cmdTownOfPubSubmit = control<ui::CommandButton>("cmdTownOfPubSubmit");
    ui::CommandButton& cmdSubForNumPubDays = control<ui::CommandButton>("cmdSubForNumPubDays");
    ui::CommandButton& cmdSubmitForDates = control<ui::CommandButton>("cmdSubmitForDates");
    ui::CommandButton& cmdSubForStateOfPub = control<ui::CommandButton>("cmdSubForStateOfPub");

    // Other states.
    ui::ComboBox& cmbSelectZone = control<ui::ComboBox>("cmbSelectZone");
    ui::ComboBox& cmbSelectState = control<ui::ComboBox>("cmbSelectState");
    ui::CommandButton& cmdAddOtherState = control<ui::CommandButton>("cmdAddOtherState");
    ui::CommandButton& cmdDelete = control<ui::CommandButton>("cmdDelete");
    ui::CommandButton& cmdEdit = control<ui::CommandButton>("cmdEdit");
    ui::TextBox& txtEdit = control<ui::TextBox>("txtEdit");
    ui::TextBox& txtForEdit = control<ui::TextBox>("txtForEdit");
    ui::Grid& MSFlexGrid1 = control<ui::Grid>("MSFlexGrid1");

    // Section II.
    ui::CommandButton& cmdSectionII = control<ui::CommandButton>("cmdSectionII");
    ui::ComboBox& cmbSec2State = control<ui::ComboBox>("cmbSec2State");
    ui::ComboBox& cmbSec2District = control<ui::ComboBox>("cmbSec2District");
    ui::ComboBox& cmbSec2Town = control<ui::ComboBox>("cmbSec2Town");
    ui::ComboBox& cmbForZone = control<ui::ComboBox>("cmbForZone");
    ui::TextBox& txtFileName = control<ui::TextBox>("txtFileName");
    ui::Grid& MSFlexGrid3 = control<ui::Grid>("MSFlexGrid3");
    ui::CommandButton& cmdAddSec2 = control<ui::CommandButton>("cmdAddSec2");
    ui::Grid& MSFlexGrid2 = control<ui::Grid>("MSFlexGrid2");
    ui::CommandButton& cmdDelSec2 = control<ui::CommandButton>("cmdDelSec2");
    ui::CommandButton& cmdEditSec2 = control<ui::CommandButton>("cmdEditSec2");
    ui::TextBox& txtEditSec2 = control<ui::TextBox>("txtEditSec2");

    // Bottom panel and scroll buttons.
    ui::CommandButton& cmdPartialSave = control<ui::CommandButton>("cmdPartialSave");
    ui::CommandButton& cmdFinalSubmit = control<ui::CommandButton>("cmdFinalSubmit");
    ui::CommandButton& cmdClearAll = control<ui::CommandButton>("cmdClearAll");
    ui::CommandButton& Command1 = control<ui::CommandButton>("Command1");
    ui::CommandButton& Command2 = control<ui::CommandButton>("Command2");
    ui::CommandButton& Command3 = control<ui::CommandButton>("Command3");
    ui::CommandButton& Command4 = control<ui::CommandButton>("Command4");
    std::vector<ui::Frame*> Frame1 = array<ui::Frame>("Frame1");

    // What belongs to one circulation.
    struct Circulation {
        std::vector<ui::TextBox*> boxes;      // its text-box array
        ui::DatePicker* picker = nullptr;     // days only
        ui::Label* dateLabel = nullptr;       // days only: the issue date once submitted
        ui::CommandButton* dots = nullptr;    // days only: cmdIssueDate(c - 1)
    };
    const Circulation& circulation(int c) const { return circ_[c]; }

private:
    void bindCirculations();
    void wireLifeCycle();
    void wireSection1();
    void wireOtherStates();
    void wireSection2();

    // Life cycle.
    void loading();
    void opening();
    void partialSave();
    void clearAll();
    void keyDown(int keyCode, int shift);

    // Section I.
    void chkdaysClick(int index);
    bool checkRow(Entry e);
    void submitDays();
    void townOfPubSubmit();
    void numPubDaysSubmit();
    void datesSubmit();
    void stateOfPubSubmit();
    // lblavgpdcir += the Average figure of the box, exactly.
    void addToAverageTotal(const ui::TextBox& average);
    // After a restore: the boxes of the chosen circulations open again, except
    // the rows already accepted.
    void reopenAfterRestore();
    // After a restore: an edit the set holds open opens again on its cell; any other is closed.
    void closeRestoredEdits();

    // Other states.
    void zoneValidate(bool& cancel);
    void addOtherState();
    // What Add refuses of the row above the other states' list, in the order
    // it checks: its figures, its zone and state, a state already listed.
    std::optional<AddRefusal> otherStateRefusal();
    void deleteOtherState();
    void editOtherState();
    // Back to "Edit": the entry box emptied and hidden, nothing written.
    void closeOtherStateEdit();

    // Section II opening.
    void openSectionII();
    int breakdownThreshold();
    // Writes a row into a grid's empty last row and appends a new empty row.
    static void appendRow(ui::Grid& grid, const std::vector<std::string>& cells);

    // Section II towns.
    void wireSection2Towns();
    void sec2StateValidate();
    void sec2DistrictValidate();
    void addSec2();
    // What Add refuses of the row above Section II's list, in the order it
    // checks: its figures, its state, district and town, a town already
    // listed; then the minimum and the maximum rule.
    std::optional<AddRefusal> sec2EntryRefusal();
    std::optional<AddRefusal> sec2MinimumRefusal();
    std::optional<AddRefusal> sec2MaximumRefusal();
    bool CheckSec2Minimum();
    bool CheckSec2Maximum();
    void deleteSec2();
    void editSec2();
    void chooseSec2Cell();
    void updateSec2Cell();
    // Back to "Edit": the entry box emptied and hidden, Delete usable again.
    void closeSec2Edit();
    // The circulation of a name of the difference grid or a heading (any
    // case); -1 for any other text.
    static int circulationOf(const std::string& name);

    // Final Submit.
    void wireSubmit();
    void finalSubmit();
    void submitChecked();
    std::string printableCopy() const;
    std::string recordForOrganisation(const std::string& volume) const;

    Circulation circ_[kCirculations];
    // The partial-save base whose set the opening has looked for; the set is
    // restored once per opening of a return, never over entries made since.
    std::string restoreCheckedFor_;
};

}  // namespace forms
