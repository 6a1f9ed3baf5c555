#pragma once
// The Yellow road from the main menu: the certificate dialog passed as a
// member does, the launcher it shows, and what the forms after it received.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "shell/frmAcceptVals.h"
#include "shell/frmForYellow.h"
#include "shell/frmMainmdi.h"
#include "shell_test_util.h"
#include "yellow_standins.h"

namespace shelltest {

using shell::frmAcceptVals;
using shell::frmForYellow;
using ui::testing::click;
using ui::testing::type;
using Strings = std::vector<std::string>;

inline constexpr double kPt = 20;
inline const std::string kPeriod = "July-December 2026";

class Launcher : public ::testing::Test {
protected:
    Installation inst;
    ui::Application& app = inst.app;
    BrowserRecorder browser;

    Launcher() {
        registerYellowStandIns(app);
        inst.setFilePath(inst.out);
    }

    shell::frmMainmdi& mainWindow() {
        auto& m = app.form<shell::frmMainmdi>();
        if (!m.visible()) m.show();
        return m;
    }
    // Passes the certificate dialog; `edition` is chosen when it offers several.
    // `boxes` queues what the last Submit is to show.
    void passDialog(const std::string& certNo, const std::string& password, const std::string& edition,
                    const std::string& editionMessage, const std::function<void()>& boxes = {}) {
        auto& dlg = app.form<frmAcceptVals>();
        auto& submit = dlg.control<ui::CommandButton>("cmdSubmit");
        type(dlg.control<ui::TextBox>("txtCertNum"), certNo);
        click(submit);
        // A dialog the program closed too early is not reached through: the
        // caller finds the form it expected missing.
        if (!app.isLoaded<frmAcceptVals>()) return;
        type(dlg.control<ui::TextBox>("txtPwd"), password);
        if (!edition.empty()) inst.dialogs.expect(editionMessage, "prjVLM", ui::Icon::None);
        else if (boxes) boxes();
        click(submit);
        if (edition.empty() || !app.isLoaded<frmAcceptVals>()) return;
        for (auto* o : dlg.array<ui::OptionButton>("opt"))
            if (o->caption() == edition) click(*o);
        if (boxes) boxes();
        click(submit);
    }
    // The Yellow Form menu, the certificate dialog, and the launcher it shows.
    frmForYellow& open(const std::string& certNo, const std::string& password, const std::string& edition = "") {
        ui::testing::menu(mainWindow().control<ui::Menu>("mnuyellowfrm"));
        passDialog(certNo, password, edition, "Please select Edition or Combined Form");
        EXPECT_FALSE(app.isLoaded<frmAcceptVals>());
        return launcher();
    }
    // An item of the hidden report menus, chosen as if they were shown, and the
    // certificate dialog passed; with several editions `edition` is chosen.
    void report(const std::string& item, const std::string& certNo, const std::string& password,
                const std::string& edition = "", const std::function<void()>& boxes = {}) {
        auto& menuItem = mainWindow().control<ui::Menu>(item);
        EXPECT_FALSE(menuItem.effectivelyVisible());
        app.dispatch([&] { menuItem.Click(); });
        passDialog(certNo, password, edition, "Please select Edition", boxes);
    }
    frmForYellow& launcher() {
        ui::Form* f = app.loadedForm("frmForYellow");
        if (!f) throw std::logic_error("the launcher is not loaded");
        return dynamic_cast<frmForYellow&>(*f);
    }
    static ui::OptionButton& centre(frmForYellow& l, int i) { return l.control<ui::OptionButton>("opt1", i); }
    static Strings centres(frmForYellow& l) {
        Strings out;
        for (auto* o : l.array<ui::OptionButton>("opt1"))
            if (o->visible()) out.push_back(o->caption());
        return out;
    }
    void choose(frmForYellow& l, const std::string& caption) {
        for (auto* o : l.array<ui::OptionButton>("opt1"))
            if (o->visible() && o->caption() == caption) return click(*o);
        FAIL() << "no printing centre " << caption;
    }
    static void submit(frmForYellow& l) { click(l.control<ui::CommandButton>("cmdSubmit")); }

    // The captions or texts of controls of a loaded form, one for each name:
    // what is missing (the form, a control) named in its place.
    Strings values(const std::string& form, const Strings& names) {
        ui::Form* f = app.loadedForm(form);
        if (!f) return Strings(names.size(), "(" + form + " not loaded)");
        Strings out;
        for (const auto& n : names) {
            const ui::Control* c = f->find(n);
            out.push_back(c ? ui::captionOf(*c) : "(no " + n + " on " + form + ")");
        }
        return out;
    }
    Strings facsimileHeader() {
        return values("facsimile", {"lblCertNum", "lblEdition", "lblFreq", "lblPrintingCentre", "lblAuditPeriod",
                                    "pubName", "lblCirculationSel", "isnewspaaper"});
    }
    Strings yellowHeader() {
        return values("frmYellow", {"lblCertNum", "txtForCertNum", "txtEdition", "lblEdition", "lblPrintingCentre",
                                    "lblFreq", "lblCirculationSel", "lblAuditPeriod", "lblPublicationName",
                                    "lblLanguage", "txtPathToIE", "lblSubFrequency"});
    }
    Strings page1Header() {
        Strings out = values("FRMNP1", {"lblCertNum", "lblEdition", "lblPrintingCentre", "lblFreq", "lblAuditPeriod",
                                        "txt_address", "txtAddress1", "dispfreq", "lblLanguage", "lbl_pub_form",
                                        "lbl_printedat", "lblCirculationSel"});
        const ui::Form* page1 = app.loadedForm("FRMNP1");
        out.push_back(page1 ? page1->control<ui::Label>("lblPublicationName", 6).caption() : "(FRMNP1 not loaded)");
        return out;
    }
    bool shown(const std::string& form) {
        ui::Form* f = app.loadedForm(form);
        return f && f->visible();
    }
    // A member of the test's own, with one edition printed at `centres`.
    void addMember(const std::string& certNo, const std::string& newspaper, const std::string& magazine,
                   const std::vector<std::string>& centres) {
        inst.appendLines(inst.input("validmem.txt"),
                         {certNo + ",Test Daily,1 Road_ Town,Test Press_ Town,Daily,2001,Daily,English," + magazine +
                          "," + newspaper});
        inst.appendLines(inst.input("certedt.txt"), {certNo + ",Hub,Some State,Some District,nzone"});
        Strings rows;
        for (const auto& c : centres) rows.push_back(certNo + "," + c + ",Hub");
        if (!rows.empty()) inst.appendLines(inst.input("printedat.txt"), rows);
        inst.appendLines(inst.input("passwords.txt"),
                         {certNo + "#15/01/2027#" + platform::makePasswordVerifier("Pw@" + certNo)});
    }
};

}  // namespace shelltest
