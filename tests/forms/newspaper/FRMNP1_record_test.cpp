// The page-1 record and its restore: a member's walk from the certificate
// dialog to page 2 with the record compared byte for byte, the program started
// again on the same certificate, another certificate in the same run, a save
// that fails, and the restore of records written otherwise.
#include "core/text.h"
#include "platform/files_faults.h"
#include "support/busyfolder.h"
#include "support/setaside.h"
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

const std::string kRecord = kKey + "NPtemp1.txt";

// The entries of page 1 that the record keeps, and the auditor list's text.
Strings entries(const FRMNP1& f) {
    Strings out = {f.txt_RNI.text(),        f.txt_address.text(),    f.txt_established.text(),
                   f.txt_single_copy.text(), f.txt_combo_copy.text(), f.Txt_remark.text()};
    for (const auto* b : f.txt7) out.push_back(b->text());
    for (const auto* b : f.txt8) out.push_back(b->text());
    for (const auto* b : f.txt9) out.push_back(b->text());
    for (const auto* l : f.lbl9) out.push_back(l->caption());
    for (const ui::Label* l : {&f.lbl_7_total, &f.lbl_8_total, &f.lbl_total, &f.lblAddAud, &f.lblCityAud,
                               &f.txtPrinterAdd})
        out.push_back(l->caption());
    out.push_back(f.cmbPrinterName.text());
    return out;
}

// A record line of these fields, as the page writes it.
std::string recordOf(const Strings& fields) {
    std::string line = "\"";
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "$" : "") + fields[i];
    return line + "\"\r\n";
}

// The 35 fields of a record of 1003 Lucknow, Lucknow.
Strings sampleFields() {
    return {"2026-2", "1003", "Lucknow", "Lucknow", "RNI-1", "Meridian Ltd.", "1978", "5", "8", "", "remark",
            "3100", "2790", "3000", "3100", "3000", "3100", "18090", "31", "31", "30", "31", "30", "31", "184", "98",
            "Kapoor Iyer and Co", "Pune", "12 Prabhat Road Lane 4 Erandwane Pune - 411004", "", "", "", "", "", ""};
}

class Record : public ::testing::Test {
protected:
    // A browser on the PATH, so that the certificate dialog finds one.
    vlmtest::TempFolder bin{"newspaper"};
    vlmtest::ScopedEnv path{"PATH", bin.path()};
    bool browserThere = (vlmtest::writeScript(bin / "xdg-open", "exit 0\n"), true);
    Program p;

    // The Yellow Form menu, the certificate dialog and the launcher, as a member goes through them.
    FRMNP1& openAsAMember() {
        auto& main = *p.app().formByName("frmMainmdi");
        p.app().dispatch([&] { main.show(); });
        t::menu(main.control<ui::Menu>("mnuyellowfrm"));
        auto& dlg = *p.app().formByName("frmAcceptVals");
        auto& submit = dlg.control<ui::CommandButton>("cmdSubmit");
        t::type(dlg.control<ui::TextBox>("txtCertNum"), "1003");
        t::click(submit);
        t::type(dlg.control<ui::TextBox>("txtPwd"), "Meridian@JD26");
        p.dialogs.expect("Please select Edition or Combined Form", "prjVLM", Icon::None);
        t::click(submit);
        for (auto* o : dlg.array<ui::OptionButton>("opt"))
            if (o->caption() == "Lucknow") t::click(*o);
        t::click(submit);
        auto& launcher = *p.app().formByName("frmForYellow");
        EXPECT_TRUE(launcher.visible());
        t::click(launcher.control<ui::OptionButton>("opt1", 0));
        t::click(launcher.control<ui::CommandButton>("cmdSubmit"));
        return p.page1();
    }
    static void fill(FRMNP1& f) {
        t::type(f.txt_RNI, "UPHIN/1978/0042");
        t::type(f.txt_established, "1978");
        t::type(f.txt_single_copy, "5.00");
        t::type(f.txt_combo_copy, "8");
        t::choose(f.cmbPrinterName, "Kapoor Iyer and Co - Pune");
        t::type(f.Txt_remark, "Festive issues in October; 5% more copies");
        const char* rows[6][2] = {{"3100", "31"}, {"2790", "31"}, {"3000", "30"},
                                  {"3100", "31"}, {"3000", "30"}, {"3100", "31"}};
        for (int r = 0; r < 6; ++r) {
            t::type(*f.txt7[r], rows[r][0]);
            t::type(*f.txt8[r], rows[r][1]);
        }
    }
    // Page 1 filled and saved, then changed: the record a failing save must keep.
    FRMNP1& savedThenChanged(std::string& saved) {
        auto& f = p.openThroughLauncher();
        fill(f);
        p.dialogs.expect("Data Saved", "prjVLM", Icon::None);
        t::click(f.pb_partial_save);
        saved = readBytes(p.input(kRecord));
        t::type(f.Txt_remark, "not saved");
        return f;
    }
};

TEST_F(Record, AMembersWalkSavedRestoredInTheNextRunAndForgottenByTheNextCertificate) {
    auto& f = openAsAMember();
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.txt_RNI.text(), "");
    fill(f);
    t::click(f.pb_calculate);
    EXPECT_EQ(f.lbl_7_total.caption(), "18090");
    EXPECT_EQ(f.lbl_8_total.caption(), "184");
    EXPECT_EQ(f.lbl9[1]->caption(), "90");
    EXPECT_EQ(f.lbl_total.caption(), "98");
    EXPECT_EQ(f.txtPrinterAdd.caption(), "12 Prabhat Road Lane 4 Erandwane Pune - 411004");

    p.dialogs.expect("Data Saved", "prjVLM", Icon::None);
    t::click(f.pb_partial_save);
    const std::string expected = readBytes(vlmtest::fixturePath("newspaper/NPtemp1.txt"));
    EXPECT_EQ(readBytes(p.input(kRecord)), expected);

    // Next saves again, shows page 2 and hides page 1, which keeps everything.
    t::type(f.Txt_remark, "Festive issues in October; 5% more copies $ \"Diwali\"");
    t::click(f.pb_next);
    EXPECT_TRUE(p.shown("FRMNP2"));
    EXPECT_FALSE(f.visible());
    EXPECT_NE(readBytes(p.input(kRecord)).find("$Festive issues in October; 5%25 more copies %24 %22Diwali%22$3100$"),
              std::string::npos)
        << readBytes(p.input(kRecord));
    const Strings left = entries(f);
    p.app().dispatch([&] { f.show(); });  // page 2's Back
    EXPECT_EQ(entries(f), left);

    // The program again, the same certificate: every entry, the auditor and the averages come back.
    p.start();
    auto& again = p.openThroughLauncher();
    EXPECT_EQ(entries(again), left);
    EXPECT_EQ(again.cmbPrinterName.listIndex(), 2);

    // Another certificate in the same run starts empty but for its own member data.
    auto& other = p.openThroughLauncher("1005", "Kolkata", 0, "Average");
    ASSERT_EQ(&other, &again);
    EXPECT_EQ(other.txt_address.text(), "Daybreak Publications Pvt. Ltd., Kolkata");
    Strings empty = {"", other.txt_address.text(), "", "", "", ""};
    empty.insert(empty.end(), 18, "");
    empty.insert(empty.end(), 9, "0");
    empty.insert(empty.end(), {"", "", "", "Select an Auditor"});
    EXPECT_EQ(entries(other), empty);
}

// The cover prices are one-line boxes: a line break pasted into one is a space
// in the record, and in the boxes as the record is restored.
TEST_F(Record, ALineBreakPastedIntoACoverPriceIsSavedAsASpace) {
    auto& f = p.openThroughLauncher();
    fill(f);
    t::paste(f.txt_single_copy, "\r\n(Sundays Rs. 6)");
    t::paste(f.txt_combo_copy, "\rwith the weekly\n");
    EXPECT_EQ(f.txt_single_copy.text(), "5.00 (Sundays Rs. 6)");
    EXPECT_EQ(f.txt_combo_copy.text(), "8 with the weekly ");
    p.dialogs.expect("Data Saved", "prjVLM", Icon::None);
    t::click(f.pb_partial_save);
    const std::string record = readBytes(p.input(kRecord));
    EXPECT_NE(record.find("$1978$5.00 (Sundays Rs. 6)$8 with the weekly $"), std::string::npos) << record;
    EXPECT_EQ(record.find("%0"), std::string::npos) << record;
    p.openThroughLauncher();
    EXPECT_EQ(p.page1().txt_single_copy.text(), "5.00 (Sundays Rs. 6)");
    EXPECT_EQ(p.page1().txt_combo_copy.text(), "8 with the weekly ");
}

TEST_F(Record, AFailedSaveIsReportedKeepsPage1AndThePreviousRecord) {
    std::string before;
    auto& f = savedThenChanged(before);

    // The write of the new record fails.
    {
        const WritesFail writesFail;
        p.dialogs.expect();
        t::click(f.pb_partial_save);
        p.dialogs.expect();
        t::click(f.pb_next);
    }

    ASSERT_EQ(p.dialogs.boxes().size(), 3u);
    for (int i : {1, 2}) {
        EXPECT_EQ(p.dialogs.boxes()[i].title, "Error");
        EXPECT_EQ(p.dialogs.boxes()[i].icon, Icon::Critical);
        EXPECT_NE(p.dialogs.boxes()[i].text.find(kRecord), std::string::npos) << p.dialogs.boxes()[i].text;
    }
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(p.shown("FRMNP2"));
    EXPECT_EQ(f.Txt_remark.text(), "not saved");
    EXPECT_EQ(readBytes(p.input(kRecord)), before);
    for (const auto& e : fs::directory_iterator(p.program + "/inputfiles"))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A folder that refuses the record (a stick's write protection, a share that
// refuses writes) refuses both saves of page 1 with the system's words for it:
// the box names the record, page 1 stays with what the member typed, nothing
// moves on, and the saved record and the folder are as they were.
TEST_F(Record, ARecordTheFolderRefusesIsReportedAndNothingMovesOn) {
    std::string before;
    auto& f = savedThenChanged(before);
    const auto folder = vlmtest::namesIn(p.program + "/inputfiles");
    const std::string record = p.input(kRecord);
    for (ui::CommandButton* button : {&f.pb_partial_save, &f.pb_next}) {
        SCOPED_TRACE(button->name());
        int refused = 0;
        const platform::faults::ScopedFault readOnly([&](platform::faults::Step step, const std::string& path) {
            if (step != platform::faults::Step::PutInPlace || path != record) return 0;
            ++refused;
            return EACCES;
        });
        p.dialogs.expect("Error: Permission denied " + record, "Error", Icon::Critical);
        t::click(*button);
        EXPECT_EQ(refused, 1);
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(p.app().activeForm(), &f);
        EXPECT_FALSE(p.shown("FRMNP2"));
        EXPECT_EQ(f.Txt_remark.text(), "not saved");
        EXPECT_EQ(readBytes(record), before);
        EXPECT_EQ(vlmtest::namesIn(p.program + "/inputfiles"), folder);
    }
}

// A period list that holds its header alone gives no current volume: the
// lookup's box once, no "Data Saved", and the saved record byte for byte (never
// written again under an empty volume, where it would not be found).
TEST_F(Record, APeriodListWithoutADataRowSavesNothing) {
    std::string before;
    auto& f = savedThenChanged(before);
    writeBytes(p.input("volume.txt"), "volume,description,pwdate\r\n");
    const auto input = vlmtest::fileTree(p.program);
    p.dialogs.expect("Error: Subscript out of range " + p.input("volume.txt"), "Error", Icon::Critical);
    t::click(f.pb_partial_save);
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_EQ(p.dialogs.boxes().size(), 2u);
    EXPECT_EQ(readBytes(p.input(kRecord)), before);
    EXPECT_EQ(vlmtest::fileTree(p.program), input);
    EXPECT_TRUE(f.visible());
}

TEST_F(Record, RecordsWrittenOtherwiseAreRestoredAsTheyStand) {
    auto fields = [](std::initializer_list<std::pair<size_t, std::string>> changes, size_t count = 35) {
        Strings f = sampleFields();
        for (const auto& [i, v] : changes) f[i] = v;
        f.resize(count);
        return f;
    };
    const struct {
        const char* what;
        Strings fields;
        std::vector<std::pair<size_t, std::string>> expected;  // index into entries(), value
    } cases[] = {
        // The totals as numbers; every month's days as the member left them.
        {"numbers as written", fields({{17, "018090"}, {24, "0184"}, {25, "0098"}, {23, ""}, {18, ""}}),
         {{6, "3100"}, {12, ""}, {17, ""}, {30, "18090"}, {31, "184"}, {32, "98"}, {36, "Kapoor Iyer and Co - Pune"}}},
        {"a record of 29 fields", fields({}, 29), {{35, "12 Prabhat Road Lane 4 Erandwane Pune - 411004"}, {18, ""}}},
        // A line break comes back in the remark's lines, and as a space in a one-line box.
        {"encoded values", fields({{10, "5%25 %24%0D%0A%22x%22"}, {4, "A%0D%0AB"}}), {{5, "5% $\r\n\"x\""}, {0, "A B"}}},
        {"an auditor no longer listed", fields({{26, "Gone and Co"}, {27, "Agra"}}),
         {{33, "Gone and Co"}, {34, "Agra"}, {36, "Select an Auditor"}, {6, "3100"}}},
        {"another period", fields({{0, "2026-1"}}), {{0, ""}, {6, ""}, {36, "Select an Auditor"}}},
        {"another edition", fields({{2, "Kanpur"}}), {{0, ""}, {30, "0"}}},
        // The last field keeps the record's closing quote, as only the fields of a whole record lose it.
        {"a short record ends the restore", fields({}, 15), {{0, "RNI-1"}, {9, "3100\""}, {10, ""}, {24, "0"}}},
    };
    for (const auto& c : cases) {
        writeBytes(p.input(kRecord), recordOf(c.fields));
        const Strings got = entries(p.openThroughLauncher());
        for (const auto& [i, v] : c.expected) EXPECT_EQ(got.at(i), v) << c.what << " entry " << i;
    }
}

// The approved auditors of a restored page 1 are apraudit.txt's as the
// organisation ships it at each opening, never the record's nor those the page
// read when it was first loaded: the saved auditor with its address of now, a
// firm approved since offered, a firm no longer approved leaving the prompt
// and no address under it.
TEST_F(Record, ARestoredAuditorIsTheApprovedListsOfNow) {
    writeBytes(p.input(kRecord), recordOf(sampleFields()));
    FRMNP1& f = p.openThroughLauncher();
    EXPECT_EQ(f.cmbPrinterName.text(), "Kapoor Iyer and Co - Pune");
    const std::string shipped = readBytes(p.input("apraudit.txt"));
    const std::string pune = "Kapoor Iyer and Co#Pune#12 Prabhat Road#Lane 4#Erandwane#411004#AU1002#F\r\n";
    ASSERT_NE(shipped.find(pune), std::string::npos);
    auto shippedWith = [&](const std::string& line) {
        std::string text = shipped;
        text.replace(text.find(pune), pune.size(), line);
        return text + "Joshi Patil and Co#Pune#3 FC Road#Shivajinagar#Deccan#411005#AU1010#F\r\n";
    };
    const struct {
        const char* what;
        std::string file;
        const char* chosen;
        const char* address;
    } cases[] = {
        {"moved", shippedWith("Kapoor Iyer and Co#Pune#7 Law College Road#Deccan#Erandwane#411004#AU1002#F\r\n"),
         "Kapoor Iyer and Co - Pune", "7 Law College Road Deccan Erandwane Pune - 411004"},
        {"no longer approved", shippedWith(""), "Select an Auditor", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(p.input("apraudit.txt"), c.file);
        FRMNP1& g = p.openThroughLauncher();
        EXPECT_EQ(g.cmbPrinterName.list(g.cmbPrinterName.listCount() - 1), "Joshi Patil and Co - Pune");
        EXPECT_EQ(g.cmbPrinterName.text(), c.chosen);
        EXPECT_EQ(g.txtPrinterAdd.caption(), c.address);
    }
}

TEST_F(Record, ACombinedFormKeepsItsTypedItem9AndTheOrderFormFollowsThePage) {
    // The combined form's record, with its typed monthly figures.
    const std::string key = "1003" + kPeriod + "LucknowCombined Form for Printing CentersDailyAverage";
    Strings fields = sampleFields();
    fields[3] = "Combined Form for Printing Centers";
    fields[25] = "97";
    for (int r = 0; r < 6; ++r) fields[29 + r] = std::to_string(91 + r);
    writeBytes(p.input(key + "NPtemp1.txt"), recordOf(fields));
    // The order form's own record under the launcher's header for it.
    writeBytes(p.input("1003" + kPeriod + "LucknowCombined Form for Printing CentersDailyAverageNPtempfacsimile.txt"),
               "\"2026-2$1003$Lucknow$Combined Form for Printing Centers$12/01/2027$Morning Meridian$1$1$A. Rao$"
               "Manager$Addr 1$Addr 2$0522$0523$rao@example.org\"\r\n");
    auto& f = p.openThroughLauncher("1003", "Lucknow", 2);
    EXPECT_EQ(f.txt9[5]->text(), "96");
    EXPECT_EQ(f.lbl9[0]->caption(), "91");
    EXPECT_EQ(f.lbl9[5]->caption(), "96");
    EXPECT_EQ(f.lbl_total.caption(), "97");
    auto& fax = t::loaded(p.app(), "facsimile");
    EXPECT_FALSE(fax.visible());
    EXPECT_EQ(fax.control<ui::TextBox>("repName").text(), "A. Rao");

    // Saved again as it stands, the record is the same.
    p.dialogs.expect("Data Saved", "prjVLM", Icon::None);
    t::click(f.pb_partial_save);
    EXPECT_EQ(readBytes(p.input(key + "NPtemp1.txt")), recordOf(fields));

    // Without a page-1 record the order form is not restored either.
    fs::remove(p.input(key + "NPtemp1.txt"));
    fax.control<ui::TextBox>("repName").setText("");
    p.openThroughLauncher("1003", "Lucknow", 2);
    EXPECT_EQ(fax.control<ui::TextBox>("repName").text(), "");
    EXPECT_EQ(f.lbl9[0]->caption(), "0");
}

// The restore reads the records under the input folder's lock, as a save
// does: while another copy keeps the folder busy, the member is told which
// folder is busy, nothing of a record is restored and page 1 is not opened
// (an empty page saved would replace the record); the next opening, once the
// folder is free, restores it.
TEST_F(Record, ARestoreWhileAnotherCopyKeepsTheFolderBusySaysSoAndRestoresNothing) {
    writeBytes(p.input(kRecord), recordOf(sampleFields()));
    {
        const vlmtest::FoldersKeptBusy busy;
        p.dialogs.expect(vlmtest::busyBox("Not read", p.app().inputFolder()), "Error", Icon::Critical);
        auto& f = p.openThroughLauncher();
        EXPECT_EQ(f.txt_RNI.text(), "");
        EXPECT_EQ(f.lbl_7_total.caption(), "0");
        EXPECT_FALSE(f.visible()) << "the emptied page 1 is not opened";
        EXPECT_TRUE(p.app().formByName("frmForYellow")->visible()) << "the launcher stays";
        EXPECT_FALSE(f.unsavedWork()) << "nothing of the emptied page is the member's work";
    }
    EXPECT_EQ(readBytes(p.input(kRecord)), recordOf(sampleFields()));
    EXPECT_FALSE(p.dialogs.pending());
    auto& f = p.openThroughLauncher();
    EXPECT_EQ(f.txt_RNI.text(), "RNI-1");
    EXPECT_EQ(f.lbl_7_total.caption(), "18090");
}

// On a share, another copy saving the same return sets aside for a moment one
// of the files the launcher's restore reads (page 1's record, page 2's record
// or one of its list-row files), before the restore looks for it or as it
// opens it. The member is told the folder is busy ("Not read ... try again"),
// nothing of the return is shown (page 1 not opened, page 2 emptied and
// hidden) and the launcher stays; once the other copy has put the file back,
// the next opening restores the pages.
TEST_F(Record, AFileAnotherCopySetsAsideOnAShareAsTheLauncherRestoresShowsNothingAndTheLauncherStays) {
    const std::string kanpur = "1003" + kPeriod + "LucknowKanpurDailyAverage";
    Strings fields = sampleFields();
    fields[3] = "Kanpur";
    const std::vector<std::string> read = {p.input(kanpur + "NPtemp1.txt"), p.input(kanpur + "NPtemp2.txt"),
                                           p.input(kanpur + "NP2_flex1.txt"), p.input(kanpur + "NP2_flex2.txt")};
    writeBytes(read[0], recordOf(fields));
    for (const char* name : {"NPtemp2.txt", "NP2_flex1.txt", "NP2_flex2.txt"})
        writeBytes(p.input(kanpur + name), readBytes(vlmtest::fixturePath(std::string("newspaper/") + name)));
    ui::Form& launcher = *p.app().formByName("frmForYellow");
    for (size_t taken = 0; taken < read.size(); ++taken)
        for (const vlmtest::Moment moment : {vlmtest::Moment::BeforeItIsLookedFor, vlmtest::Moment::AsItIsOpened}) {
            if (moment == vlmtest::Moment::BeforeItIsLookedFor && taken == 0) continue;
            SCOPED_TRACE(read[taken] + " taken " + vlmtest::nameOf(moment));
            vlmtest::SetAsideByAnotherCopy other;
            {
                const vlmtest::TakenAtMoment share(other, read, taken, moment);
                p.dialogs.expect(vlmtest::otherComputersBox("Not read", p.app().inputFolder(), "another-machine",
                                                            vlmtest::SetAsideByAnotherCopy::journalName()),
                                 "Error", Icon::Critical);
                auto& f = p.openThroughLauncher("1003", "Lucknow", 1);
                EXPECT_TRUE(other.underWay());
                EXPECT_FALSE(p.dialogs.pending());
                EXPECT_FALSE(f.visible()) << "page 1 is not opened";
                EXPECT_EQ(f.txt_RNI.text(), "");
                EXPECT_FALSE(p.shown("FRMNP2"));
                EXPECT_EQ(p.page2().listview1.count(), 0);
                EXPECT_TRUE(launcher.visible()) << "the launcher stays";
                EXPECT_FALSE(f.unsavedWork());
            }
            other.putBack();
            auto& f = p.openThroughLauncher("1003", "Lucknow", 1);
            EXPECT_TRUE(f.visible());
            EXPECT_EQ(f.txt_RNI.text(), "RNI-1");
            EXPECT_EQ(p.page2().listview1.count(), 2);
        }
}

}  // namespace
}  // namespace newspapertest
