// Forms: control order, control arrays, lookups, screen plans.
#include <gtest/gtest.h>

#include "test_forms.h"
#include "ui/error.h"
#include "ui/testing/testing.h"

using namespace ui;
namespace t = ui::testing;
using uitest::EntryForm;

namespace {

// Array elements come out with their index, as in "opt(0)", so comparing this list checks
// membership and order together.
std::vector<std::string> names(const Form& f) {
    std::vector<std::string> out;
    for (Control* c : f.controls()) out.push_back(c->fullName());
    return out;
}

TEST(FormControls, ControlOrderIsDeclarationOrderAndRunTimeElementsFollowIt) {
    t::ScriptedDialogs dialogs;
    Application app("/tmp/prog", dialogs);
    auto& f = app.form<EntryForm>();
    std::vector<std::string> declared = {"lblA",   "txtA",      "txtB", "cmdOK",     "chkA",  "Frame1(0)", "opt(0)",
                                         "opt(1)", "Frame1(1)", "optR", "grd",       "cmbZone", "Timer1"};
    EXPECT_EQ(names(f), declared);

    // Index 5 is loaded before index 2 on purpose: creation order and index order then differ, and
    // the checks below can tell which one each call follows.
    auto& added = f.loadElement("opt", 5);
    EXPECT_EQ(added.container(), f.find("Frame1", 0)) << "a new element sits where element 0 sits";
    EXPECT_FALSE(added.visible()) << "a new element starts hidden";
    EXPECT_EQ(static_cast<OptionButton&>(added).caption(), "One");
    f.loadElement("opt", 2);
    declared.push_back("opt(5)");
    declared.push_back("opt(2)");
    EXPECT_EQ(names(f), declared);

    auto arr = f.array<OptionButton>("opt");
    // The plan gives opt 0 and 1, and loading adds 5 and 2. Sorted by index that is 0, 1, 2, 5, so
    // arr[2] is element 2; in creation order it would be element 5.
    ASSERT_EQ(arr.size(), 4u);
    EXPECT_EQ(*arr[2]->index(), 2) << "array elements come in index order";
    // Counting goes by kind, not by array name: four opt elements plus optR make five.
    EXPECT_EQ(f.count(Kind::OptionButton), 5);
    EXPECT_EQ(f.count(Kind::Frame), 2);

    EXPECT_THROW(f.loadElement("opt", 2), ControlError);
    f.unloadElement("opt", 5);
    // The list ends in "opt(5)", "opt(2)", so end() - 2 is the unloaded element. The rejected
    // second load of index 2 must have added nothing, or this comparison fails.
    declared.erase(declared.end() - 2);
    EXPECT_EQ(names(f), declared);
    EXPECT_EQ(f.find("opt", 5), nullptr);
}

TEST(FormControls, LookupByNameIndexAndKind) {
    t::ScriptedDialogs dialogs;
    Application app("/tmp/prog", dialogs);
    auto& f = app.form<EntryForm>();
    EXPECT_EQ(f.control<OptionButton>("opt", 1).caption(), "Two");
    EXPECT_TRUE(f.isArray("Frame1"));
    EXPECT_FALSE(f.isArray("txtA"));
    EXPECT_EQ(f.find("opt"), nullptr) << "an array element needs its index";
    EXPECT_EQ(f.find("TXTA"), nullptr) << "names are exact";
    // A miss in find() is a null pointer, while control<T>() throws, both for a wrong kind and for
    // an unknown name.
    EXPECT_THROW(f.control<Label>("txtA"), std::logic_error);
    EXPECT_THROW(f.control<TextBox>("txtZ"), std::logic_error);
}

TEST(FormControls, ScreenPlanSetsContainersAndStyles) {
    t::ScriptedDialogs dialogs;
    Application app("/tmp/prog", dialogs);
    Form f(app, "frmPlan");
    static const ControlSpec plan[] = {
        {Kind::Frame, "Frame1", 3, "", 0, 2640, 9000, 2025, "In the Town of Publication"},
        {Kind::Label, "lblStateName", -1, "Frame1(3)", 120, 480, 1800, 255, "", "underline=1;fore=#0000FF;visible=0"},
        {Kind::TextBox, "txtAverage", 0, "Frame1(3)", 120, 900, 1000, 285, "", "maxLength=3;enabled=0"},
        {Kind::Menu, "mnuForms", -1, "", 0, 0, 0, 0, "&Forms"},
        {Kind::Menu, "mnuwhitefrm", -1, "mnuForms", 0, 0, 0, 0, "&White Form"},
    };
    f.build(plan);
    auto& lbl = f.control<Label>("lblStateName");
    EXPECT_EQ(lbl.container()->fullName(), "Frame1(3)");
    EXPECT_TRUE(lbl.font().underline);
    EXPECT_EQ(lbl.foreColor(), colors::Blue);
    EXPECT_FALSE(lbl.effectivelyVisible());
    auto& box = f.control<TextBox>("txtAverage", 0);
    EXPECT_EQ(box.maxLength(), 3);
    EXPECT_FALSE(box.enabled());
    EXPECT_EQ(f.control<Menu>("mnuwhitefrm").container()->name(), "mnuForms");

    // The label's own style never disables it, so the result below can only come from its
    // container.
    f.find("Frame1", 3)->setEnabled(false);
    EXPECT_FALSE(lbl.effectivelyEnabled()) << "a disabled frame disables what it holds";

    static const ControlSpec bad[] = {{Kind::Label, "lblX", -1, "Frame9", 0, 0, 0, 0, ""}};
    EXPECT_THROW(f.build(bad), std::logic_error);
    // The name clashes with a label built by the first plan, not with another row here, so build()
    // has to check against controls already on the form.
    static const ControlSpec twice[] = {{Kind::Label, "lblStateName", -1, "", 0, 0, 0, 0, ""}};
    EXPECT_THROW(f.build(twice), std::logic_error);
}

}  // namespace
