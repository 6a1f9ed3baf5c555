// Submit on page 7-1: the three answers to the question, the record for the
// organisation with its fields in order (escaped, half-year, circulation code,
// lists with their cells encoded), the page's rows saved, the hand-over, and a failing write reported.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>
#include <regex>

#include "forms/common/documents.h"
#include "forms/newspaper/np_record.h"
#include "pdf/qelPDF_faults.h"
#include "platform/files_faults.h"
#include "support/pdftools.h"
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

// The certificate of 1003 ready to submit: page 1 filled in, rows in the
// lists of pages 2 and 7-1, page 7-1 shown.
FRMNP1& readyToSubmit(Program& p) {
    FRMNP1& one = p.openThroughLauncher();
    t::choose(one.cmbPrinterName, "Kapoor Iyer and Co - Pune");
    t::type(one.txt_single_copy, "Rs. 5 \"net\" <b>");
    for (int r = 0; r < 6; ++r) {
        t::type(*one.txt7[r], std::to_string(1000 * (r + 1)));
        t::type(*one.txt8[r], "30");
    }
    t::click(one.pb_calculate);
    p.page2().listview1.addItem("1", {"950", "12.5"});
    p.page2().listview1.addItem("2", {"10|0", ""});
    p.page71().listview1.addItem("1", {"5.00", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                        "13", "14", "15", "16"});
    run(p, [&] { p.page71().show(); });
    return one;
}

class Submit : public ::testing::Test {
protected:
    Program p;
    FRMNP1* one = nullptr;

    void SetUp() override { one = &readyToSubmit(p); }
    std::string key() const { return one->FileKey(); }
    std::string record() const { return p.out + "/" + key() + "NPyellow.htm"; }
    std::string pdf() const { return p.out + "/" + key() + "NPYellow.pdf"; }
    void ask(ui::Answer answer) { p.dialogs.expect("Do you want to SAVE", "prjVLM", Icon::None, answer); }
    void submit() { run(p, [&] { t::click(p.page71().pb_submit); }); }
};

TEST_F(Submit, YesWritesTheRecordSavesTheRowsWritesThePdfAndHandsOver) {
    p.page6().listview1.addItem("1", {"Weekly|Sunday", "10%", "3"});
    ask(ui::Answer::Yes);
    p.dialogs.expect("Print file saved as " + pdf(), "prjVLM", Icon::None);
    p.dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
    submit();

    const std::string text = readBytes(record());
    EXPECT_EQ(text.rfind("<!--------------------------- VELMORA ----", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 9), "</FORM>\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    const std::regex input("<input ");
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), input), std::sregex_iterator()), 98);
    for (const std::string piece : {
             "<FORM><input type=hidden name=certno value=\"1003\">",
             "<input type=hidden name=vol value=\"2026-2\"><input type=hidden name=printedat value=\"Lucknow\">"
             "<input type=hidden name=splday value=\"AVG\">",
             "name=sinprice value=\"Rs. 5 &quot;net&quot; &lt;b&gt;\">",
             "<input type=hidden name=pressname><input type=hidden name=auditor value=\"",
             // The second half-year: January to June as zero fields, July on from the boxes, tot3 first.
             "<input type=hidden name=jun value=0><input type=hidden name=jul value=\"1000\">",
             "<input type=hidden name=dec1 value=\"30\"><input type=hidden name=tot3 value=\"180\">"
             "<input type=hidden name=tot2 value=0><input type=hidden name=tot4 value=",
             // A "|" or "%" in a cell is a character reference: each cell ends at its own bar.
             "<input type=hidden name=\"nonsubsingledso10a\" value=\"950|12.5|10&#124;0||\">",
             "<input type=hidden name=\"calongwithdso\" value=\"Weekly&#124;Sunday|10&#37;|3|\">",
             "name=\"screen71dso\" value=\"5.00|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|\"></FORM>",
         })
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    EXPECT_EQ(text.find("#RecType"), std::string::npos);

    EXPECT_TRUE(fs::exists(p.input(key() + "NPtemp71.txt")));
    EXPECT_NE(readBytes(p.input(key() + "NP71_flex1.txt")).find("5.00"), std::string::npos);
    EXPECT_TRUE(fs::exists(pdf()));
    EXPECT_TRUE(p.shown("facsimile"));
    EXPECT_EQ(p.app().loadedForm("FRMNP71"), nullptr);
}

// The auditor chosen on page 1 is dropped from apraudit.txt while the member
// is on the later pages: Submit on 7-1 asks nothing and writes nothing, brings
// page 1 up with the list's prompt and asks for an approved auditor there; no
// record names an empty auditor. One chosen then goes into the record.
TEST_F(Submit, AnAuditorNoLongerApprovedIsAskedForOnPage1AndNothingIsWritten) {
    const std::string file = p.input("apraudit.txt");
    const std::string listed = readBytes(file);
    const size_t from = listed.find("Kapoor Iyer and Co#Pune");
    ASSERT_NE(from, std::string::npos);
    writeBytes(file, listed.substr(0, from) + listed.substr(listed.find("\r\n", from) + 2));
    p.dialogs.expect("Please select Auditor", "Select Auditor", Icon::Information);
    submit();
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_TRUE(p.shown("FRMNP1"));
    EXPECT_FALSE(p.shown("FRMNP71"));
    EXPECT_EQ(one->cmbPrinterName.text(), "Select an Auditor");
    EXPECT_EQ(one->txtPrinterAdd.caption(), "");
    EXPECT_EQ(p.app().focused(), &one->cmbPrinterName);
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_FALSE(fs::exists(pdf()));

    t::choose(one->cmbPrinterName, "Desai Menon and Co - Chennai");
    run(p, [&] {
        one->hide();
        p.page71().show();
    });
    ask(ui::Answer::Yes);
    p.dialogs.expect("Print file saved as " + pdf(), "prjVLM", Icon::None);
    p.dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
    submit();
    EXPECT_NE(readBytes(record()).find("<input type=hidden name=auditor value=\"AU1004#F\">"), std::string::npos);
}

// apraudit.txt gives the firm page 1 names a new address, and a new code,
// while the member is on the later pages: the record, the printable copy and
// the PDF carry the address and the code the file gives at the Submit, both
// of one row, and page 1 shows that address.
TEST_F(Submit, TheAuditorsAddressAndCodeAreTheFilesAtTheSubmit) {
    ASSERT_EQ(one->txtPrinterAdd.caption(), "12 Prabhat Road Lane 4 Erandwane Pune - 411004") << "as at page 1";
    const std::string file = p.input("apraudit.txt");
    const std::string listed = readBytes(file);
    const std::string was = "Kapoor Iyer and Co#Pune#12 Prabhat Road#Lane 4#Erandwane#411004#AU1002#F";
    const size_t at = listed.find(was);
    ASSERT_NE(at, std::string::npos);
    const std::string now = "Kapoor Iyer and Co#Pune#7 Law College Road#Deccan#Erandwane#411005#AU1012#F";
    writeBytes(file, listed.substr(0, at) + now + listed.substr(at + was.size()));
    ask(ui::Answer::Yes);
    p.dialogs.expect("Print file saved as " + pdf(), "prjVLM", Icon::None);
    p.dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
    submit();

    const std::string address = "7 Law College Road Deccan Erandwane Pune - 411005";
    EXPECT_EQ(one->txtPrinterAdd.caption(), address);
    const std::string printable = readBytes(p.out + "/" + key() + "NPtoPrintyellow.htm");
    EXPECT_NE(printable.find("<td colspan=5>" + address + "</td></tr>"), std::string::npos);
    EXPECT_EQ(printable.find("Prabhat"), std::string::npos);
    EXPECT_NE(readBytes(record()).find("<input type=hidden name=auditor value=\"AU1012#F\">"), std::string::npos);
    std::string text = vlmtest::pdfText(pdf());
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(text.find(address), std::string::npos) << text;
    EXPECT_EQ(text.find("Prabhat"), std::string::npos);
}

// A row typed above a list of any page and not added is in no document:
// Submit shows its page in place of page 7-1, tells the member so, puts them
// in the row's box and asks nothing, writes nothing (no record, no rows, no
// printable copy, no PDF). A row Add would refuse without a word (no cover
// price, no copies) is told what it lacks, the box named as the page shows
// it, and the member is put in that box. Added (or its boxes emptied), the
// next Submit goes through, the row in the record.
TEST(SubmitWithARowWaiting, ARowTypedAboveAListOfAnyPageAndNotAddedStopsSubmitUntilAddedOrEmptied) {
    const std::string notAdded = "The row typed above the list has not been added yet. Add it, or empty its boxes.";
    const auto needs = [](const std::string& lack) {
        return "The row typed above the list has not been added yet, and Add needs " + lack +
               ". Fill it in and add the row, or empty its boxes.";
    };
    const auto lacking = [&needs](const std::string& box) { return needs("a figure other than 0 in " + box); };
    const struct Case {
        const char* page;
        std::vector<std::pair<const char*, const char*>> typed;  // box, text, in order
        std::string told;
        const char* in;                                   // the box the member is put in
        std::pair<const char*, const char*> filled;       // typed there before Add; none: no Add
        const char* add;     // the list's Add; none: the boxes emptied
        const char* record;  // what the record then holds of the row
    } cases[] = {
        {"FRMNP71", {{"txt_coverprice", "6.50"}, {"txt_trade", "2.25"}}, notAdded, "txt_coverprice", {},
         "pb_add1", "|16|6.50|2.25|"},
        // The cover price typed and deleted: the page shows its "0".
        {"FRMNP71", {{"txt_coverprice", "5"}, {"txt_coverprice", ""}, {"txt_trade", "2"}},
         lacking("\"Cover price of the publication\""), "txt_coverprice", {"txt_coverprice", "7"}, "pb_add1",
         "|16|7|2|"},
        {"FRMNP2", {{"txt_10_single1", "9"}}, notAdded, "txt_10_single1", {}, nullptr, nullptr},
        {"FRMNP2", {{"txt_10_single2", "5"}},
         lacking("the copies box under \"i) Single Copy Sales (other than institutional sales)\""), "txt_10_single1",
         {}, nullptr, nullptr},
        {"FRMNP3", {{"txt_single2", "4"}}, notAdded, "txt_single2", {}, nullptr, nullptr},
        {"FRMNP3", {{"txt_joint_trade", "8"}},
         lacking("\"Subscription copies distributed through agents @\" under \"[II] Joint subscription offer(s)\""),
         "txt_joint2", {"txt_joint2", "4"}, "pb_add2", "name=\"jointsubdso10c\" value=\"4|8|\""},
        // Add tells these itself, but the member is sent to the box it needs all the same.
        {"FRMNP4", {{"txt_no_copies1", "7"}},
         needs("\"Scheme(s)\" under \"[I] Single copy subscription offer(s)\" filled in"), "txt_scheme1", {},
         nullptr, nullptr},
        {"FRMNP4", {{"txt_scheme2", "Gift"}, {"txt_cover_price2", "5"}, {"txt_sub_rate2", "4"}},
         lacking("\"No. of copies\" under \"[II] Joint Subscription offer(s)\""), "txt_no_copies2", {}, nullptr,
         nullptr},
        {"FRMNP6", {{"txt_12_combo_copy", "3"}},
         lacking("\"Copies\" under \"C Combo copy sales ( Non subscription)\""), "txt_12_combo_copies", {},
         nullptr, nullptr},
        {"FRMNP6", {{"txt_13_coverprice", "4"}, {"txtCPPubdays", "NIL"}},
         lacking("\"No. Of Publishing days (relevent to cover price)\" under "
                 "\"13. BREAK UP OF TOTAL QUALIFYING SALES BY COVERPRICE\""),
         "txtCPPubdays", {}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.typed.back().first);
        Program p;
        const std::string key = readyToSubmit(p).FileKey();
        ui::Form& page = *p.app().formByName(c.page);
        FRMNP71& last = p.page71();
        const auto onto = [&p](ui::Form& from, ui::Form& to) {
            run(p, [&] {
                to.show();
                if (&from != &to) from.hide();
            });
        };
        onto(last, page);
        for (const auto& [box, text] : c.typed) t::type(page.control<ui::TextBox>(box), text);
        onto(page, last);
        const auto before = vlmtest::fileTree(p.folder.path());
        p.dialogs.clear();
        p.dialogs.expect(c.told, "prjVLM", Icon::Exclamation);
        run(p, [&] { t::click(last.pb_submit); });
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_EQ(p.dialogs.boxes().size(), 1u) << "nothing asked before or after";
        EXPECT_EQ(vlmtest::fileTree(p.folder.path()), before) << "nothing written";
        // A submission that went on has unloaded the pages: nothing more is read of them.
        ASSERT_NE(p.app().loadedForm("FRMNP71"), nullptr) << "the submission stopped";
        ASSERT_NE(p.app().loadedForm(c.page), nullptr);
        EXPECT_TRUE(p.shown(c.page));
        EXPECT_EQ(p.shown("FRMNP71"), &page == &last);
        EXPECT_EQ(p.app().focused(), &page.control<ui::TextBox>(c.in)) << "in the row's box";

        if (c.add) {
            if (c.filled.first) t::type(page.control<ui::TextBox>(c.filled.first), c.filled.second);
            t::click(page.control<ui::CommandButton>(c.add));
        } else {
            for (const auto& typed : c.typed) t::type(page.control<ui::TextBox>(typed.first), "");
        }
        onto(page, last);
        const std::string pdf = p.out + "/" + key + "NPYellow.pdf";
        p.dialogs.expect("Do you want to SAVE", "prjVLM", Icon::None, ui::Answer::Yes);
        p.dialogs.expect("Print file saved as " + pdf, "prjVLM", Icon::None);
        p.dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
        run(p, [&] { t::click(last.pb_submit); });
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_TRUE(fs::exists(pdf));
        const std::string record = readBytes(p.out + "/" + key + "NPyellow.htm");
        if (c.record) {
            EXPECT_NE(record.find(c.record), std::string::npos) << c.record;
        }
    }
}

TEST_F(Submit, NoWritesOnlyThePdfAndCancelLeavesThePageAsItIs) {
    ask(ui::Answer::Cancel);
    submit();
    EXPECT_TRUE(p.shown("FRMNP71"));
    EXPECT_EQ(p.page71().listview1.count(), 1);
    EXPECT_FALSE(fs::exists(pdf()));

    ask(ui::Answer::No);
    p.dialogs.expect("Print file saved as " + pdf(), "prjVLM", Icon::None);
    p.dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
    submit();
    EXPECT_TRUE(fs::exists(pdf()));
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_FALSE(fs::exists(p.input(key() + "NPtemp71.txt")));
    EXPECT_TRUE(p.shown("facsimile"));
}

// A write that fails is reported and the page stays, its progress ended where
// the work stopped: the bar shows 100 % only once everything is written.
TEST_F(Submit, AFailingWriteIsReportedAndThePageStaysWithItsProgressEnded) {
    for (const bool pdfFails : {false, true}) {
        SCOPED_TRACE(pdfFails ? "the PDF copy on a full disk" : "the record's place taken by a folder");
        std::optional<qelpdf::ScopedFileFault> full;
        if (pdfFails)
            full.emplace([](qelpdf::FileStep step, long long) { return step == qelpdf::FileStep::Write ? ENOSPC : 0; });
        else
            fs::create_directories(record());
        p.dialogs.clear();
        ask(ui::Answer::Yes);
        p.dialogs.expect(ui::Answer::OK);  // the "Error" box
        submit();
        ASSERT_EQ(p.dialogs.boxes().size(), 2u);
        EXPECT_EQ(p.dialogs.boxes()[1].title, "Error");
        FRMNP71& page = p.page71();
        EXPECT_TRUE(p.shown("FRMNP71"));
        EXPECT_FALSE(page.lblMesg.visible());
        EXPECT_FALSE(page.Timer1.enabled());
        EXPECT_LT(page.ProgressBar1.value(), page.ProgressBar1.max());
        EXPECT_NE(page.lblPercent.caption(), "100%");
        EXPECT_FALSE(fs::exists(pdf()));
        fs::remove_all(record());
    }
}

// The printable certificate, the record and the PDF copy are one unit: when
// one of them cannot be written, each stays as it was (or absent), nothing
// else stands in the output folder, and no success message follows.
TEST_F(Submit, ADocumentThatCannotBeWrittenLeavesEveryDocumentAsItWas) {
    const std::string printable = p.out + "/" + key() + "NPtoPrintyellow.htm";
    const struct Case {
        const char* what;
        bool earlierCopies;
        bool pdfFails;
    } cases[] = {
        {"the record's place taken by a folder, no documents yet", false, false},
        {"the record's place taken by a folder, earlier documents", true, false},
        {"the PDF copy on a full disk, earlier documents", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(p.out);
        fs::create_directories(p.out);
        if (c.earlierCopies) {
            writeBytes(printable, "<html>the certificate printed before</html>\r\n");
            writeBytes(pdf(), "%PDF-1.3 the copy made before");
        }
        if (c.pdfFails)
            writeBytes(record(), "<html>the record sent before</html>\r\n");
        else
            fs::create_directories(record());
        const auto before = vlmtest::fileTree(p.out);
        std::map<std::string, std::string> bytes;
        for (const std::string& name : vlmtest::namesIn(p.out))
            if (fs::is_regular_file(p.out + "/" + name)) bytes[name] = readBytes(p.out + "/" + name);

        qelpdf::ScopedFileFault full([&](qelpdf::FileStep step, long long) {
            return c.pdfFails && step == qelpdf::FileStep::Write ? ENOSPC : 0;
        });
        p.dialogs.clear();
        ask(ui::Answer::Yes);
        p.dialogs.expect(ui::Answer::OK);  // the "Error" box
        submit();
        ASSERT_EQ(p.dialogs.boxes().size(), 2u);
        EXPECT_EQ(p.dialogs.boxes()[1].title, "Error");
        EXPECT_TRUE(p.shown("FRMNP71"));
        EXPECT_EQ(vlmtest::fileTree(p.out), before);
        for (const auto& [name, content] : bytes) EXPECT_EQ(readBytes(p.out + "/" + name), content) << name;
    }
    // The fault cleared, the same Submit writes all three.
    fs::remove_all(record());
    ask(ui::Answer::Yes);
    p.dialogs.expect("Print file saved as " + pdf(), "prjVLM", Icon::None);
    p.dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
    submit();
    EXPECT_EQ(vlmtest::namesIn(p.out), (Strings{key() + "NPYellow.pdf", key() + "NPtoPrintyellow.htm", key() + "NPyellow.htm"}));
}

// No box is read with the output folder held: the PDF writer's failure comes
// once the documents are as they were, and "Print file saved as" once all three
// are in place; another copy of the program saves there meanwhile.
TEST_F(Submit, AnotherCopySavesInTheOutputFolderWhileABoxIsShown) {
    writeBytes(pdf(), "%PDF-1.3 the copy made before");
    {
        const qelpdf::ScopedFileFault full(
            [](qelpdf::FileStep step, long long) { return step == qelpdf::FileStep::Write ? ENOSPC : 0; });
        ask(ui::Answer::Yes);
        p.dialogs.expect("Error: Disk full " + pdf(), "Error", Icon::Critical);
        p.dialogs.atBox("Error: Disk full", [&] {
            EXPECT_EQ(vlmtest::namesIn(p.out), Strings{key() + "NPYellow.pdf"});
            EXPECT_EQ(readBytes(pdf()), "%PDF-1.3 the copy made before");
            EXPECT_TRUE(vlmtest::anotherCopySaves(p.out));
        });
        submit();
        EXPECT_TRUE(p.dialogs.probed());
        EXPECT_TRUE(p.shown("FRMNP71"));
    }
    ask(ui::Answer::Yes);
    p.dialogs.expect("Print file saved as " + pdf(), "prjVLM", Icon::None);
    p.dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
    p.dialogs.atBox("Print file saved as", [&] {
        EXPECT_EQ(vlmtest::namesIn(p.out),
                  (Strings{key() + "NPYellow.pdf", key() + "NPtoPrintyellow.htm", key() + "NPyellow.htm"}));
        EXPECT_TRUE(vlmtest::anotherCopySaves(p.out));
    });
    submit();
    EXPECT_TRUE(p.dialogs.probed());
}

// What a Submit cut short left in the output folder (hidden files of the
// program's own naming, from a process that has ended) goes with the next
// Submit, also with one that writes the PDF copy alone.
TEST_F(Submit, TheNextSubmitRemovesWhatOneCutShortLeftBehind) {
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    using platform::faults::Hidden;
    writeBytes(p.out + "/" + platform::faults::hiddenName(key() + "NPYellow.pdf", Hidden::SetAside, ended, 0),
               "%PDF-1.3 set aside");
    writeBytes(p.out + "/" + platform::faults::hiddenName(key() + "NPyellow.htm", Hidden::Temporary, ended, 3),
               "<html>half a record");
    ask(ui::Answer::No);
    p.dialogs.expect("Print file saved as " + pdf(), "prjVLM", Icon::None);
    p.dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
    submit();
    EXPECT_EQ(vlmtest::namesIn(p.out), Strings{key() + "NPYellow.pdf"});
}

TEST(NewspaperRecord, CirculationCodesAndTheNameOfNoCirculation) {
    const std::pair<const char*, const char*> cases[] = {
        {"average", "AVG"}, {"Weekday", "W"}, {"SUNDAY", "7"}, {"Monday", "1"},   {"Tuesday", "2"},
        {"Wednesday", "3"}, {"Thursday", "4"}, {"Friday", "5"}, {"Saturday", "6"}, {"N.A.", ""},
    };
    for (const auto& [circulation, code] : cases) EXPECT_EQ(forms::nprecord::splDayCode(circulation), code);
}

}  // namespace
}  // namespace newspapertest
