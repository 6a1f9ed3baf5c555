// The Yellow launcher, opened from the main menu through the certificate
// dialog: printing centres, circulations, the two roads and their headers.
#include <gtest/gtest.h>

#include "launcher_fixture.h"

namespace {

using namespace shelltest;

TEST_F(Launcher, OnePrintingCentreIsOneButtonToChooseBeforeSubmit) {
    auto& l = open("1001", "GreenAcre@JD26");
    EXPECT_TRUE(l.visible());
    EXPECT_EQ(app.activeForm(), &l);
    EXPECT_EQ(l.backColor(), ui::colors::LightYellow);
    EXPECT_EQ(l.windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(values("frmForYellow", {"lblCertNum", "lblEdition", "lblSelFreq", "lblCirculation"}),
              (Strings{"1001", "Pune", "Monthly", "Average"}));
    EXPECT_EQ(centres(l), Strings{"Pune"});
    EXPECT_EQ(l.buttonCount(), 1);
    EXPECT_FALSE(l.dayWise());
    EXPECT_TRUE(l.control<ui::Label>("Label10").visible());
    EXPECT_TRUE(l.control<ui::Label>("lblCirculation").visible());
    EXPECT_FALSE(l.control<ui::ComboBox>("cmbFor").visible());
    EXPECT_EQ(centre(l, 0).left(), 6 * kPt);
    EXPECT_EQ(centre(l, 0).top(), 72 * kPt);
    EXPECT_EQ(centre(l, 0).width(), 198.75 * kPt);
    EXPECT_EQ(centre(l, 0).height(), 12.75 * kPt);
    EXPECT_EQ(centre(l, 0).backColor(), ui::colors::LightYellow);
    // Submit and Exit 50 pt below the button.
    EXPECT_EQ(l.control<ui::CommandButton>("cmdSubmit").top(), (72 + 12.75 + 50) * kPt);
    EXPECT_EQ(l.control<ui::CommandButton>("cmdSubmit").left(), 42 * kPt);
    EXPECT_EQ(l.control<ui::CommandButton>("cmdExit").top(), (72 + 12.75 + 50) * kPt);
    EXPECT_EQ(l.control<ui::CommandButton>("cmdExit").left(), 108 * kPt);

    inst.dialogs.expect("Please select Printing Center or Combined Form", "prjVLM", ui::Icon::None);
    submit(l);
    EXPECT_TRUE(l.visible());
    EXPECT_FALSE(app.loadedForm("frmYellow"));

    // The periodical road: the headers of the periodical's form and of the facsimile form.
    choose(l, "Pune");
    submit(l);
    EXPECT_EQ(yellowHeader(), (Strings{"1001", "1001", "Pune", "Pune", "Pune", "Monthly", "Average", kPeriod,
                                       "Green Acre Monthly", "English", inst.browser(), ""}));
    EXPECT_TRUE(ui::testing::loaded(app, "frmYellow").control<ui::Label>("lblCertNum").visible());
    EXPECT_EQ(facsimileHeader(),
              (Strings{"1001", "Pune", "Monthly", "Pune", kPeriod, "Green Acre Monthly", "Average", "0"}));
    // The facsimile form restored its saved order under the header just written, and was hidden.
    auto& fax = dynamic_cast<FacsimileStandIn&>(ui::testing::loaded(app, "facsimile"));
    EXPECT_EQ(fax.loads, Strings{"1001|" + kPeriod + "|Pune|Pune|Monthly|Average|"});
    EXPECT_FALSE(fax.visible());
    EXPECT_TRUE(shown("frmYellow"));
    EXPECT_EQ(app.activeForm(), app.loadedForm("frmYellow"));
    // Not a certificate with a circulation list: the launcher stays loaded, hidden.
    ASSERT_TRUE(app.isLoaded<frmForYellow>());
    EXPECT_FALSE(l.visible());
    EXPECT_FALSE(app.loadedForm("FRMNP1"));
}

TEST_F(Launcher, TwoPrintingCentresAddTheCombinedFormWhichBecomesTheCentre) {
    auto& l = open("1003", "Meridian@JD26", "Lucknow");
    EXPECT_EQ(centres(l), (Strings{"Lucknow", "Kanpur", "Combined Form for Printing Centers"}));
    EXPECT_EQ(l.buttonCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(centre(l, i).left(), 6 * kPt) << i;
        EXPECT_EQ(centre(l, i).top(), (72 + i * 17.75) * kPt) << i;
        EXPECT_EQ(centre(l, i).backColor(), ui::colors::LightYellow) << i;
    }
    EXPECT_EQ(l.control<ui::CommandButton>("cmdSubmit").top(), (72 + 2 * 17.75 + 12.75 + 50) * kPt);

    // A newspaper: page 1 of the newspaper certificate takes the header.
    choose(l, "Combined Form for Printing Centers");
    submit(l);
    EXPECT_EQ(l.printingCentre(), "Combined Form for Printing Centers");
    EXPECT_EQ(page1Header(),
              (Strings{"1003", "Lucknow", "Combined Form for Printing Centers", "Daily", kPeriod,
                       "Meridian Newsprint and Publishing Ltd., Lucknow", "Meridian House, 4 Ashok Marg, Lucknow - 226001",
                       "Daily (Morning)", "Hindi", "Lucknow", "", "Average", "Morning Meridian"}));
    auto& page1 = ui::testing::loaded(app, "FRMNP1");
    EXPECT_TRUE(page1.control<ui::CommandButton>("pb_next").visible());
    EXPECT_FALSE(page1.control<ui::CommandButton>("wdaySubmit").visible());
    EXPECT_EQ(values("FRMNP71", {"lblPathToIE"}), Strings{inst.browser()});
    EXPECT_EQ(facsimileHeader(), (Strings{"1003", "Lucknow", "Daily", "Combined Form for Printing Centers", kPeriod,
                                          "Morning Meridian", "Average", "1"}));
    EXPECT_TRUE(dynamic_cast<FacsimileStandIn&>(ui::testing::loaded(app, "facsimile")).loads.empty());
    // Page 1 restores the certificate (and through it the order form) once, at the hand-over.
    EXPECT_EQ(dynamic_cast<Page1StandIn&>(page1).restores, 1);
    EXPECT_TRUE(page1.visible());
    EXPECT_EQ(app.activeForm(), &page1);
    // The newspaper road always keeps the launcher, hidden.
    ASSERT_TRUE(app.isLoaded<frmForYellow>());
    EXPECT_FALSE(l.visible());
    // The periodical's form takes nothing from a newspaper, not even the magazine mark.
    EXPECT_FALSE(app.loadedForm("frmYellow"));
}

TEST_F(Launcher, FromTheSixteenthCentreTheButtonsFormASecondColumn) {
    Strings many;
    for (int i = 1; i <= 17; ++i) many.push_back("Centre " + std::to_string(i));
    addMember("T17", "", "", many);
    auto& l = open("T17", "Pw@T17");
    EXPECT_EQ(l.buttonCount(), 18);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(centre(l, i).left(), 6 * kPt) << i;
        EXPECT_EQ(centre(l, i).top(), (72 + i * 17.75) * kPt) << i;
    }
    EXPECT_EQ(centre(l, 15).caption(), "Centre 16");
    EXPECT_EQ(centre(l, 15).left(), 277.5 * kPt);
    EXPECT_EQ(centre(l, 15).top(), 60.75 * kPt);
    EXPECT_EQ(centre(l, 16).left(), 277.5 * kPt);
    EXPECT_EQ(centre(l, 16).top(), (60.75 + 17.75) * kPt);
    // The combined form below the lowest button of the first column, then Submit and Exit.
    const double lowest = 72 + 14 * 17.75 + 12.75;
    EXPECT_EQ(centre(l, 17).caption(), "Combined Form for Printing Centers");
    EXPECT_EQ(centre(l, 17).left(), 6 * kPt);
    EXPECT_EQ(centre(l, 17).top(), (lowest + 5) * kPt);
    EXPECT_EQ(l.control<ui::CommandButton>("cmdSubmit").top(), (lowest + 5 + 12.75 + 50) * kPt);

    choose(l, "Centre 17");
    submit(l);
    EXPECT_EQ(values("frmYellow", {"lblPrintingCentre"}), Strings{"Centre 17"});
}

// The edition and its printing centres shipped with blanks at their ends and
// in other letter cases: the launcher offers the edition's centres as a reader
// reads them, and the return is handed over under those names.
TEST_F(Launcher, TheCentresOfAnEditionAreMatchedAndNamedAsAReaderReadsThem) {
    addMember("T2", "", "", {});
    inst.appendLines(inst.input("certedt.txt"), {"T2, Port ,Some State,Some District,nzone"});
    inst.appendLines(inst.input("printedat.txt"), {"T2, Dock  ,PORT ", "T2,Quay, port", "T2,Elsewhere,Hub"});
    auto& l = open("T2", "Pw@T2", "Port");
    EXPECT_EQ(values("frmForYellow", {"lblEdition"}), Strings{"Port"});
    EXPECT_EQ(centres(l), (Strings{"Dock", "Quay", "Combined Form for Printing Centers"}));
    choose(l, "Dock");
    submit(l);
    EXPECT_EQ(l.printingCentre(), "Dock");
    EXPECT_EQ(values("frmYellow", {"txtEdition", "lblPrintingCentre"}), (Strings{"Port", "Dock"}));
    EXPECT_EQ(facsimileHeader()[1], "Port");
    EXPECT_EQ(facsimileHeader()[3], "Dock");
}

TEST_F(Launcher, TheCombinedEditionHasNoCentresAndTheDashAsItsCentre) {
    auto& l = open("1004", "Lantern@JD26", "Combined Form for Editions");
    EXPECT_EQ(values("frmForYellow", {"lblEdition"}), Strings{"Combined Form for Editions"});
    EXPECT_TRUE(centres(l).empty());
    EXPECT_EQ(l.buttonCount(), 0);
    EXPECT_FALSE(l.control<ui::Label>("Label10").visible());
    EXPECT_EQ(l.control<ui::CommandButton>("cmdSubmit").top(), 222 * kPt);
    EXPECT_EQ(l.control<ui::CommandButton>("cmdExit").top(), 222 * kPt);

    submit(l);
    EXPECT_EQ(l.printingCentre(), "-");
    EXPECT_EQ(values("frmYellow", {"lblEdition", "lblPrintingCentre", "lblFreq"}),
              (Strings{"Combined Form for Editions", "-", "Weekly"}));
    EXPECT_EQ(facsimileHeader(), (Strings{"1004", "Combined Form for Editions", "Weekly", "-", kPeriod,
                                          "Village Lantern Weekly", "Average", "0"}));
}

TEST_F(Launcher, AListedCertificateChoosesItsCirculationAfterBothChecks) {
    auto& l = open("1005", "Daybreak@JD26", "Kolkata");
    auto& cmbFor = l.control<ui::ComboBox>("cmbFor");
    auto items = [&] {
        Strings out;
        for (int i = 0; i < cmbFor.listCount(); ++i) out.push_back(cmbFor.list(i));
        return out;
    };
    EXPECT_TRUE(l.dayWise());
    EXPECT_TRUE(cmbFor.visible());
    EXPECT_FALSE(l.control<ui::Label>("lblCirculation").visible());
    // Activation put the prompt and three circulations in; the list, first to
    // take the focus, was entered at once, which fills it again the same way.
    const Strings entered{"Select a Circulation", "Average", "Weekday", "Sunday"};
    EXPECT_TRUE(cmbFor.hasFocus());
    EXPECT_EQ(items(), entered);
    EXPECT_EQ(cmbFor.text(), "Select a Circulation");
    ui::testing::focus(l.control<ui::CommandButton>("cmdExit"));
    ui::testing::focus(cmbFor);
    EXPECT_EQ(items(), entered);
    EXPECT_EQ(cmbFor.listIndex(), 0);

    inst.dialogs.expect("Please select Printing Center or Combined Form", "prjVLM", ui::Icon::None);
    inst.dialogs.expect("Please select Circulation", "prjVLM", ui::Icon::None);
    submit(l);
    EXPECT_TRUE(l.visible());
    EXPECT_FALSE(app.loadedForm("FRMNP1"));

    ui::testing::choose(cmbFor, "Sunday");
    EXPECT_EQ(items(), entered);
    ui::testing::leave(cmbFor);
    EXPECT_EQ(values("frmForYellow", {"lblCirculation"}), Strings{"Sunday"});
    ui::testing::choose(cmbFor, "Weekday");
    choose(l, "Kalyani");
    submit(l);
    EXPECT_EQ(values("FRMNP1", {"lblPrintingCentre", "lblCirculationSel"}), (Strings{"Kalyani", "Weekday"}));
    auto& page1 = ui::testing::loaded(app, "FRMNP1");
    EXPECT_FALSE(page1.control<ui::CommandButton>("pb_next").visible());
    EXPECT_TRUE(page1.control<ui::CommandButton>("wdaySubmit").visible());
    // The facsimile form is always the average's.
    EXPECT_EQ(values("facsimile", {"lblCirculationSel", "isnewspaaper"}), (Strings{"Average", "1"}));
    EXPECT_TRUE(app.isLoaded<frmForYellow>());
}

TEST_F(Launcher, TheNewspaperMarkIsReadAsAReaderReadsIt) {
    const struct {
        std::string certNo, mark;
        bool newspaper;
    } cases[] = {{"N1", "NP  ", true}, {"N2", "np", true},  {"N3", " NP", true},
                 {"N4", "", false},    {"N5", "NP\t", true}, {"N6", "NPX", false}};
    for (const auto& c : cases) addMember(c.certNo, c.mark, "", {"Hub"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.certNo + " \"" + c.mark + "\"");
        auto& l = open(c.certNo, "Pw@" + c.certNo);
        choose(l, "Hub");
        submit(l);
        EXPECT_EQ(shown("FRMNP1"), c.newspaper);
        EXPECT_EQ(shown("frmYellow"), !c.newspaper);
        EXPECT_EQ(values("facsimile", {"isnewspaaper"}), Strings{c.newspaper ? "1" : "0"});
        // Whichever was shown, the next return starts afresh.
        if (auto* f = app.loadedForm("FRMNP1")) f->hide();
        if (auto* f = app.loadedForm("frmYellow")) f->hide();
    }
}

TEST_F(Launcher, ASecondReturnInOneRunOffersItsOwnChoicesOnceAndOnlyAPeriodicalSetsTheMagazineMark) {
    // A magazine first.
    auto& l = open("1002", "Kaleido@JD26");
    choose(l, "Chennai");
    submit(l);
    EXPECT_EQ(values("frmYellow", {"lblSubFrequency"}), Strings{"MAZ"});

    // A newspaper with two centres: the same launcher, its own buttons.
    auto& again = open("1003", "Meridian@JD26", "Lucknow");
    EXPECT_EQ(&again, &l);
    EXPECT_EQ(centres(l), (Strings{"Lucknow", "Kanpur", "Combined Form for Printing Centers"}));
    choose(l, "Kanpur");
    submit(l);
    EXPECT_EQ(values("frmYellow", {"lblCertNum", "lblSubFrequency"}), (Strings{"1002", "MAZ"}));

    // A periodical of one centre after it: one button, no leftovers, and page 1 leaves the screen.
    open("1001", "GreenAcre@JD26");
    EXPECT_EQ(centres(l), Strings{"Pune"});
    EXPECT_EQ(l.array<ui::OptionButton>("opt1").size(), 1u);
    EXPECT_FALSE(centre(l, 0).value());
    choose(l, "Pune");
    submit(l);
    EXPECT_TRUE(app.loadedForm("FRMNP1"));
    EXPECT_FALSE(shown("FRMNP1"));
    EXPECT_TRUE(shown("frmYellow"));
    EXPECT_EQ(values("frmYellow", {"lblCertNum", "lblSubFrequency"}), (Strings{"1001", ""}));
}

TEST_F(Launcher, OnlyAPeriodicalWithAChosenCirculationUnloadsTheLauncher) {
    writeBytes(inst.program + "/Certificates.txt", "1005,1006\r\n");
    auto& l = open("1006", "Rates@JD26");
    ui::testing::choose(l.control<ui::ComboBox>("cmbFor"), "Sunday");
    choose(l, "Ahmedabad");
    submit(l);
    EXPECT_FALSE(app.loadedForm("frmForYellow"));
    EXPECT_TRUE(shown("frmYellow"));
    EXPECT_EQ(values("frmYellow", {"lblCirculationSel"}), Strings{"Average"});

    // A newspaper with a chosen circulation keeps it.
    auto& np = open("1005", "Daybreak@JD26", "Siliguri");
    ui::testing::choose(np.control<ui::ComboBox>("cmbFor"), "Sunday");
    choose(np, "Siliguri");
    submit(np);
    EXPECT_TRUE(app.loadedForm("frmForYellow"));
    EXPECT_FALSE(np.visible());
}

TEST_F(Launcher, ExitAsksFirst) {
    auto& l = open("1001", "GreenAcre@JD26");
    inst.dialogs.expect("Do you really want to exit?", "Confirm Exit", ui::Icon::None, ui::Answer::No);
    click(l.control<ui::CommandButton>("cmdExit"));
    EXPECT_TRUE(l.visible());
    inst.dialogs.expect("Do you really want to exit?", "Confirm Exit", ui::Icon::None, ui::Answer::Yes);
    click(l.control<ui::CommandButton>("cmdExit"));
    EXPECT_FALSE(app.loadedForm("frmForYellow"));
    EXPECT_FALSE(app.loadedForm("frmYellow"));
}

TEST_F(Launcher, AMasterFileThatCannotBeReadLeavesTheLauncherAsItWas) {
    auto& l = open("1004", "Lantern@JD26", "Indore");
    choose(l, "Indore");
    std::filesystem::remove(inst.input("printedat.txt"));
    // Another window in front, then the launcher again: its choices stay.
    app.formByName("facsimile")->show();
    inst.dialogs.expect();
    ui::testing::activate(l);
    EXPECT_EQ(inst.dialogs.last().title, "Error");
    EXPECT_EQ(inst.dialogs.last().icon, ui::Icon::Critical);
    EXPECT_EQ(inst.dialogs.last().text.rfind("Error: ", 0), 0u);
    EXPECT_NE(inst.dialogs.last().text.find(inst.input("printedat.txt")), std::string::npos);
    EXPECT_EQ(centres(l), Strings{"Indore"});
    EXPECT_TRUE(centre(l, 0).value());

    // Submit with an unreadable member list: its box, and nothing handed over.
    std::filesystem::remove(inst.input("validmem.txt"));
    inst.dialogs.expect();
    submit(l);
    EXPECT_NE(inst.dialogs.last().text.find(inst.input("validmem.txt")), std::string::npos);
    EXPECT_TRUE(l.visible());
    EXPECT_FALSE(app.loadedForm("frmYellow"));
    EXPECT_EQ(values("facsimile", {"lblCertNum"}), Strings{""});
}

// A list of printing centres that gives one edition more centres than the
// launcher's array of buttons holds is damaged: its box, and no button made.
TEST_F(Launcher, MoreCentresThanTheButtonArrayHoldsAreRefusedWithTheListsBox) {
    std::string lines = readBytes(inst.input("printedat.txt"));
    for (int i = 0; i < 32'768; ++i) lines += "1001,Centre " + std::to_string(i) + ",Pune\r\n";
    writeBytes(inst.input("printedat.txt"), lines);
    inst.dialogs.expect("Error: Subscript out of range " + inst.input("printedat.txt"), "Error", ui::Icon::Critical);
    auto& l = open("1001", "GreenAcre@JD26");
    EXPECT_FALSE(inst.dialogs.pending());
    EXPECT_EQ(centres(l), Strings{});
    EXPECT_EQ(l.buttonCount(), 0);
}

// A period list that holds its header alone gives no current period: the
// lookup's box once, and nothing is handed over under an empty period.
TEST_F(Launcher, APeriodListWithoutADataRowHandsNothingOver) {
    auto& l = open("1001", "GreenAcre@JD26");
    choose(l, "Pune");
    writeBytes(inst.input("volume.txt"), "volume,description,pwdate\r\n");
    inst.dialogs.expect("Error: Subscript out of range " + inst.input("volume.txt"), "Error", ui::Icon::Critical);
    submit(l);
    EXPECT_FALSE(inst.dialogs.pending());
    EXPECT_TRUE(l.visible());
    EXPECT_FALSE(app.loadedForm("frmYellow"));
    EXPECT_FALSE(app.loadedForm("facsimile"));
}

}  // namespace
