#pragma once
// What the annexure benchmarks share: the three annexures with an entry typed
// into their entry pages, and a return with its entry page shown, whose file
// holds some entries, with the steps of an Add.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/annexure_pages.h"
#include "forms/annexures/frmYellow4.h"
#include "forms/annexures/frmYellow5.h"
#include "forms/annexures/frmYellow6.h"
#include "forms/annexures/register.h"
#include "installation.h"
#include "platform/file_unit.h"
#include "platform/files.h"
#include "quiet_dialogs.h"
#include "ui/application.h"

namespace annexurebench {

namespace fs = std::filesystem;

struct AnnexureKind {
    const char* name;
    int annexure;
    const char* entry;
    const char* list;
    size_t fields;  // of a record
    // Types one entry into the page; `i` numbers it.
    std::function<void(ui::Form&, int i)> type;
    // The records of what is typed.
    std::function<std::vector<forms::annexures::Fields>(ui::Form&)> records;
    // Registers the entry page alone.
    void (*registerEntry)(ui::Application&);
};

inline const AnnexureKind kAnnexureKinds[] = {
    {"Schemes", 2, "frmYellow5", "frmAfterYellow5", 96,
     [](ui::Form& f, int i) {
         auto& p = dynamic_cast<forms::frmYellow5&>(f);
         p.box("txtStartDate").setText("1 July " + std::to_string(i));
         p.box("txtCoverPrice").setText(std::to_string(10 + i % 90));
     },
     [](ui::Form& f) {
         return std::vector<forms::annexures::Fields>{dynamic_cast<forms::frmYellow5&>(f).SchemeRecord()};
     },
     [](ui::Application& a) { a.registerForm<forms::frmYellow5>("frmYellow5"); }},
    {"Statements", 4, "frmYellow4", "frmAfterYellow4", 21,
     [](ui::Form& f, int i) { dynamic_cast<forms::frmYellow4&>(f).txtPubCoverPrice.setText(std::to_string(i % 90)); },
     [](ui::Form& f) {
         return std::vector<forms::annexures::Fields>{
             dynamic_cast<forms::frmYellow4&>(f).ResponsibilityStatementRecord()};
     },
     [](ui::Application& a) { a.registerForm<forms::frmYellow4>("frmYellow4"); }},
    {"Centres", 3, "frmYellow6", "frmAfterYellow6", 11,
     [](ui::Form& f, int i) {
         auto& p = dynamic_cast<forms::frmYellow6&>(f);
         p.txtName(0).setText("Centre " + std::to_string(i));
         p.txtNoOfCopies(0).setText("120");
     },
     [](ui::Form& f) {
         auto& p = dynamic_cast<forms::frmYellow6&>(f);
         return std::vector<forms::annexures::Fields>{p.DistributionCentreRecord(0, p.txtSrNo.text())};
     },
     [](ui::Application& a) { a.registerForm<forms::frmYellow6>("frmYellow6"); }},
};

struct AnnexureReturn {
    const AnnexureKind& kind;
    std::string root, out;
    vlmbench::QuietDialogs dialogs;
    std::unique_ptr<ui::Application> app;
    std::string filled() const { return root + "/filled.txt"; }  // the file as fill() left it

    bool withList = true;  // false: the entry page alone, which its Submit closes

    explicit AnnexureReturn(const AnnexureKind& k, bool list = true) : kind(k), withList(list) {
        root = vlmbench::copyInstallation("annexure-bench", true);
        out = root + "/out";
        app = std::make_unique<ui::Application>(root, dialogs);
        if (withList)
            forms::registerAnnexureForms(*app);
        else
            kind.registerEntry(*app);
        ui::Form& f = entry();
        app->dispatch([&] { f.show(); });
    }
    // The entry page with the return header, as the page before it writes it.
    ui::Form& entry() {
        ui::Form& f = *app->formByName(kind.entry);
        const std::pair<const char*, const char*> header[] = {
            {"lblCertNum", "1001"}, {"lblAuditPeriod", "July-December 2026"}, {"lblEdition", "Pune"},
            {"lblPrintingCentre", "Pune"}, {"lblFreq", "Daily"}, {"lblCirculationSel", "Average"},
            {"lblPubName", "Green Acre Daily"}};
        for (const auto& [name, value] : header) f.control<ui::Label>(name).setCaption(value);
        return f;
    }
    ~AnnexureReturn() {
        app.reset();
        fs::remove_all(root);
    }
    std::string file() const {
        return out + "/Annexure" + std::to_string(kind.annexure) + "1001July-December 2026PunePuneDailyAverage.txt";
    }
    // `entries` in the file, as earlier Submits left them.
    void fill(int entries) {
        ui::Form& f = *app->formByName(kind.entry);
        std::vector<forms::annexures::Fields> records;
        for (int i = 1; i <= entries; ++i) {
            f.control<ui::TextBox>("txtSrNo").setText(std::to_string(i));
            kind.type(f, i);
            for (auto& r : kind.records(f)) records.push_back(std::move(r));
        }
        platform::writeFile(file(), forms::annexures::withRecordsAdded(
                                        forms::annexures::recordLines(file(), kind.fields), records));
        platform::copyFile(file(), filled());
    }
    // The entries in the file, by the rule of which lines are records.
    size_t entries() const { return forms::annexures::recordLines(file(), kind.fields).size(); }
    // Submit of the entry page, which shows the list; then the list's Add,
    // which shows the entry page again.
    void add(int i) {
        app->dispatch([&] {
            ui::Form& entry = withList ? *app->formByName(kind.entry) : this->entry();
            kind.type(entry, i);
            entry.control<ui::CommandButton>("cmdSubmit").fireClick();
            if (ui::Form* list = app->loadedForm(kind.list))
                list->control<ui::CommandButton>("cmdAddMore").fireClick();
        });
    }

    // The list shown by a Submit of the entry page.
    void showList() {
        app->dispatch([&] { app->formByName(kind.entry)->control<ui::CommandButton>("cmdSubmit").fireClick(); });
    }
    forms::annexures::AnnexureList& list() {
        return dynamic_cast<forms::annexures::AnnexureList&>(*app->loadedForm(kind.list));
    }
    // The list's part of an Add, the list shown: its Add, then the hand-over of
    // a Submit of entry `i` whose record the program appended to the file
    // where it stands (without its page), which shows the list again.
    void listAdd(int i) {
        app->dispatch([&] {
            list().cmdAddMore.fireClick();
            ui::Form& entry = *app->formByName(kind.entry);
            kind.type(entry, i);
            entry.control<ui::TextBox>("txtSrNo").setText(std::to_string(i));
            forms::annexures::FileAdd add(*app, file(), kind.fields);
            platform::FileUnit unit;
            add.stage(unit, kind.records(entry));
            unit.commit();
            add.committed();
            forms::annexures::showList(entry, kind.list, out);
        });
    }
};

}  // namespace annexurebench
