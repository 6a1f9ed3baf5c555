// Submit of the periodical's certificate, started from the whole return of the
// fixture entry_set_*: the final checks and their refusals, the confirmation,
// the record for the organisation, the printable certificate and the PDF copy,
// the partial save, the hand-over to the annexures and the facsimile form.
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "core/text.h"
#include "forms/common/logo.h"
#include "forms/yellow/yellow_pdf_pen.h"
#include "pdf/qelPDF.h"
#include "pdf/qelPDF_faults.h"
#include "frmYellow_submit_util.h"
#include "support/othercopy.h"
#include "support/pdfamounts.h"
#include "support/pdflayout.h"
#include "support/pdftools.h"

namespace {

using namespace yellowtest;
namespace fs = std::filesystem;

class Submission : public ::testing::Test, public Submitting {};

// ---- the whole return ----------------------------------------------------------

TEST_F(Submission, TheWholeReturnIsWrittenSavedAndHandedOnToTheAnnexures) {
    auto& f = ready();
    EXPECT_EQ(f.lblPublicationName.caption(), "Green Acre Monthly");
    f.txtPathToIE.setText("/usr/bin/xdg-open");  // the same browser path on every machine
    expectConfirm(Answer::Yes);
    p.dialogs.expect("Processing Complete!", "prjVLM", Icon::None);
    t::click(f.cmdSubmit);
    EXPECT_FALSE(p.dialogs.pending());

    // The record and the printable certificate as the fixtures have them (the
    // logo's address, which names the program folder, as "LOGO").
    const std::string written = std::string(VLM_TEST_OUTPUT_DIR) + "/submitted_";
    fs::create_directories(VLM_TEST_OUTPUT_DIR);
    for (const char* name : {"yellow.htm", "YellowToPrint.htm"}) {
        SCOPED_TRACE(name);
        std::string bytes = readBytes(output(name));
        const std::string logo = "\"" + forms::common::logoAddress(p.app) + "\"";
        if (const size_t at = bytes.find(logo); at != std::string::npos) bytes.replace(at, logo.size(), "\"LOGO\"");
        writeBytes(written + name, bytes);
        EXPECT_EQ(bytes, readBytes(fixturePath(std::string("submitted_") + name)));
    }
    EXPECT_EQ(outputs(), (Strings{kBase + "YellowToPrint.htm", kBase + "YellowToPrint.pdf", kBase + "yellow.htm"}));

    // The PDF copy: a sound file with the certificate's text in reading order.
    const vlmtest::ScopedEnv tools{"PATH", "/usr/bin:/bin"};
    const std::string pdf = output("YellowToPrint.pdf");
    fs::copy_file(pdf, written + "YellowToPrint.pdf", fs::copy_options::overwrite_existing);
    EXPECT_EQ(vlmtest::qpdfCheck(pdf), "");
    const std::string text = vlmtest::pdfText(pdf);
    size_t at = 0;
    for (const char* piece : {"INCOMING CERTIFICATE", "1. Publication : GREEN ACRE MONTHLY", "6. TOTAL MONTHLY NET PAID",
                              "31,000", "9. Subscription Copies", "Total Institutional Copies",
                              "10. Detailed break up", "Alumni", "11. Sales through Agents", "12. Combo copy sales",
                              "13. INSTITUTIONAL SALES", "Clubs", "Page 2", "14. SUMMARY OF AVERAGE NET PAID SALES",
                              "18. Responsibility Statement", "NO", "Estimated = March",
                              "Stamp & Signature of the Auditor", "Page 3"}) {
        const size_t found = text.find(piece, at);
        EXPECT_NE(found, std::string::npos) << piece << " after offset " << at;
        if (found != std::string::npos) at = found;
    }

    // The set as submitted, the annexures' header, the facsimile form, the form gone.
    EXPECT_TRUE(fs::exists(p.base() + "Labels.txt"));
    EXPECT_EQ(readBytes(p.base() + "TextBoxes.txt"), readBytes(fixturePath("entry_set_TextBoxes.txt")));
    auto* annexure = p.app.loadedForm("frmYellow5");
    ASSERT_NE(annexure, nullptr);
    EXPECT_FALSE(annexure->visible());
    EXPECT_EQ(annexure->control<ui::Label>("lblPubName").caption(), "Green Acre Monthly");
    EXPECT_EQ(annexure->control<ui::Label>("lblCertNum").caption(), "1001");
    EXPECT_EQ(annexure->control<ui::Label>("lblAuditPeriod").caption(), kPeriod);
    EXPECT_EQ(annexure->control<ui::Label>("lblCirculationSel").caption(), "Average");
    EXPECT_EQ(annexure->control<ui::TextBox>("txtPathToIE").text(), "/usr/bin/xdg-open");
    ui::Form* fax = p.app.loadedForm("facsimile");
    ASSERT_NE(fax, nullptr);
    EXPECT_TRUE(fax->visible());
    EXPECT_EQ(p.yellow(), nullptr);
}

// A line typed in the boxes above a grid and not added is in no document: Submit
// tells the member so, puts them in the first box holding it and writes
// nothing, asks nothing. Added (or its boxes emptied), the next Submit goes
// through, the line in the printable certificate and the PDF copy.
TEST(SubmissionOfALine, ALineTypedAboveAGridAndNotAddedStopsSubmitUntilAddedOrEmptied) {
    const char* const kNotAdded = "The row typed above the list has not been added yet. Add it, or empty its boxes.";
    const struct Case {
        const char* item;
        std::vector<std::pair<const char*, const char*>> typed;  // box, text, in tab order
        const char* add;       // the grid's Add, pressed with the copies put to 0; none: the boxes emptied
        const char* printed;   // what the documents then hold of the line
    } cases[] = {
        {"9A", {{"txtSubThruAgents", "150"}, {"txtCommision", "10"}}, nullptr, nullptr},
        {"9B", {{"txtJointSubThruAgents", "40"}}, nullptr, nullptr},
        {"9C, the percentage alone", {{"txtInstCommission", "12"}}, nullptr, nullptr},
        {"10A", {{"txt10A1", "Evening Post"}, {"txtJointSubAvgCopies", "25"}}, "Command8", "Evening Post"},
        {"11A", {{"txtNumOfAgCopies", "300"}, {"txtSalesPerc", "20"}}, nullptr, nullptr},
        {"11B", {{"txtComboCopies", "60"}, {"txtComboSalesPerc", "15"}}, nullptr, nullptr},
        {"12", {{"txt12Combo1", "Daily Star"}, {"txt12Combo2", "77"}, {"txt12Combo3", "12"}}, "Command12",
         "Daily Star"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Submitting s;
        auto& f = s.ready();
        for (const auto& [box, text] : c.typed) t::type(f.control<ui::TextBox>(box), text);
        ui::TextBox& first = f.control<ui::TextBox>(c.typed.front().first);
        const auto before = vlmtest::fileTree(s.p.root.path());
        s.p.dialogs.expect(kNotAdded, "prjVLM", Icon::Exclamation);
        t::click(f.cmdSubmit);
        EXPECT_FALSE(s.p.dialogs.pending());
        EXPECT_EQ(s.p.dialogs.boxes().size(), 1u) << "nothing asked before or after";
        EXPECT_EQ(vlmtest::fileTree(s.p.root.path()), before) << "nothing written";
        ASSERT_EQ(s.p.yellow(), &f);
        EXPECT_EQ(s.p.app.focused(), &first) << "the member in the line's box";
        for (const auto& [box, text] : c.typed) EXPECT_EQ(f.control<ui::TextBox>(box).text(), text);

        if (c.add) {
            // No copies, so that the totals still agree.
            t::type(f.control<ui::TextBox>(c.typed[1].first), "0");
            t::click(f.control<ui::CommandButton>(c.add));
        } else {
            for (const auto& typed : c.typed) t::type(f.control<ui::TextBox>(typed.first), "");
        }
        s.p.dialogs.clear();
        s.expectConfirm(Answer::Yes);
        s.p.dialogs.expect("Processing Complete!", "prjVLM", Icon::None);
        t::click(f.cmdSubmit);
        EXPECT_FALSE(s.p.dialogs.pending());
        EXPECT_EQ(s.p.yellow(), nullptr) << "submitted";
        ASSERT_TRUE(fs::exists(s.output("yellow.htm")));
        if (!c.printed) continue;
        EXPECT_NE(readBytes(s.output("YellowToPrint.htm")).find(c.printed), std::string::npos);
        const vlmtest::ScopedEnv tools{"PATH", "/usr/bin:/bin"};
        EXPECT_NE(vlmtest::pdfText(s.output("YellowToPrint.pdf")).find(c.printed), std::string::npos);
    }
}

// A line the set kept in its boxes (a closing saves them as they stand) is the
// member's typing when the return is opened again: Submit stops for it too.
TEST(SubmissionOfALine, ALineTheSetKeptInItsBoxesStopsSubmitWhenReopened) {
    Submitting s;
    auto& f = s.ready([&s] {
        std::string set = readBytes(s.p.base() + "TextBoxes.txt");
        const std::string empty = "txt12Combo1==True=";
        set.replace(set.find(empty), empty.size(), "txt12Combo1=Daily Star=True=");
        writeBytes(s.p.base() + "TextBoxes.txt", set);
    });
    ASSERT_EQ(f.txt12Combo1.text(), "Daily Star");
    const auto before = vlmtest::fileTree(s.p.root.path());
    s.p.dialogs.expect("The row typed above the list has not been added yet. Add it, or empty its boxes.", "prjVLM",
                       Icon::Exclamation);
    t::click(f.cmdSubmit);
    EXPECT_FALSE(s.p.dialogs.pending());
    EXPECT_EQ(vlmtest::fileTree(s.p.root.path()), before) << "nothing written";
    EXPECT_EQ(s.p.app.focused(), &f.txt12Combo1);
}

// The copies of the sample periodicals as a reader meets them: 1001 as filled
// in, with a statement of three lines and a line of its own under item 18, and
// 1002 as it opens.
TEST_F(Submission, TheCopiesOfTheSamplePeriodicalsLeaveNoTextOverText) {
    vlmtest::PdfLayout layout;
    auto& f = ready();
    f.txtAreaResponsibilityStatement.setText(
        "Figures of March estimated from the returns of the agents in the three districts, as the printing press was "
        "closed for repairs during the second half of the month and the copies of those days were printed elsewhere "
        "under the supervision of the publisher and counted by the distribution staff of the other press\r\n"
        "A line of its own.");
    f.createPDF(p.out);
    EXPECT_EQ(layout.faults(kBase + "YellowToPrint.pdf"), "");
    const auto lines = layout.linesOf(kBase + "YellowToPrint.pdf");
    const auto statement = std::count_if(lines.begin(), lines.end(), [](const qelpdf::DrawnText& l) {
        return l.x > 35 && l.x < 40 && l.text.find("Figures of March") == std::string::npos && l.size == 10 &&
               (l.text.find("press") != std::string::npos || l.text.find("closed") != std::string::npos);
    });
    EXPECT_GE(statement, 1) << "the statement is cut into lines";
    const auto own = std::find_if(lines.begin(), lines.end(),
                                  [](const qelpdf::DrawnText& l) { return l.text == "A line of its own."; });
    ASSERT_NE(own, lines.end());
    const auto rni = std::find_if(lines.begin(), lines.end(),
                                  [](const qelpdf::DrawnText& l) { return l.text == "RNI Registration No : "; });
    ASSERT_NE(rni, lines.end());
    EXPECT_GT(rni->baseline, own->baseline + 10) << "the lines after the statement move down";

    Submitting magazine;
    auto& g = magazine.p.open("1002", "Kaleido@JD26");
    g.createPDF(magazine.p.out);
    const std::string name = "1002" + kPeriod + "ChennaiChennaiFortnightlyAveragefrmYellowYellowToPrint.pdf";
    EXPECT_EQ(layout.faults(name), "");
}

TEST_F(Submission, NoAtTheConfirmationWritesNothingAndKeepsTheRecomputedBoxes) {
    auto& f = ready();
    const std::string labels = readBytes(p.base() + "Labels.txt");
    f.txtSingleCopySub.setText("7");
    expectConfirm(Answer::No);
    t::click(f.cmdSubmit);
    EXPECT_EQ(outputs(), Strings{});
    EXPECT_EQ(f.txtSingleCopySub.text(), "400");
    EXPECT_EQ(readBytes(p.base() + "Labels.txt"), labels);
    EXPECT_FALSE(f.lblMesg.visible());
    EXPECT_EQ(p.yellow(), &f);
}

// ---- the refusals -------------------------------------------------------------

struct Refusal {
    const char* name;
    std::function<void(forms::frmYellow&)> change;
    std::string text, title;
    Icon icon;
    const char* focus;  // nullptr: the focus stays on Submit
};

const std::string kNotMatching =
    "The total of summary of average net paid sales under item no 14. does not match average circulation for "
    "period shown under item no.8";

void label(forms::frmYellow& f, const char* name, const std::string& caption) {
    f.control<ui::Label>(name).setCaption(caption);
}
void box(forms::frmYellow& f, const char* name, const std::string& text) {
    f.control<ui::TextBox>(name).setText(text);
}
// Every month of the second half at `perDay` copies a publishing day.
void daily(forms::frmYellow& f, int perDay) {
    for (size_t i = 0; i < 6; ++i)
        f.txtCycle2[i]->setText(std::to_string(perDay * std::stoi(f.txtNumPubDays2[i]->text())));
}

TEST_F(Submission, EachCheckRefusesWithItsBoxAndFocusInItsOrder) {
    const Refusal cases[] = {
        {"no sales, and 10B wrong too",
         [](auto& f) {
             for (size_t i = 0; i < 6; ++i) f.txtCycle2[i]->setText("0");
             label(f, "txtSSTotal", "1");
         },
         "Pls. enter the value for atleast 1 Month for Net Paid Sales!", "prjVLM", Icon::None, nullptr},
        {"10B before 10C",
         [](auto& f) {
             label(f, "txtSSTotal", "601");
             label(f, "txtSSTotal2", "601");
         },
         "Total of 10 B must match with Total of 9 A + 9 B + 9 C", "prjVLM", Icon::Information, "txtGenSubsc"},
        {"10C", [](auto& f) { label(f, "txtSSTotal2", "599"); },
         "Total of 10 C must match with Total of 9 A + 9 B + 9 C", "prjVLM", Icon::Information, "txtSSNil"},
        {"S of 601.5 rounds to 602", [](auto& f) { label(f, "txtTotSubCopy", "401.5"); },
         "Total of 10 B must match with Total of 9 A + 9 B + 9 C", "prjVLM", Icon::Information, "txtGenSubsc"},
        {"S of 600.5 rounds to 600 and passes", [](auto& f) { label(f, "txtTotSubCopy", "400.5"); }, kNotMatching,
         "Not Matching", Icon::Information, nullptr},
        {"9B against 10A", [](auto& f) { label(f, "txtTotJointSub1", "149"); },
         "Total of 9(B) (150) must match with Total of 10(A) (149)", "prjVLM", Icon::Information,
         "txtJointSubAvgCopies"},
        {"12 against 11B", [](auto& f) { label(f, "txtTotal12", "60"); },
         "Total of 12 (60) must match with Total of 11(B) (65)", "prjVLM", Icon::Information, "txt12Combo2"},
        {"13 above 10 % of 1235",
         [](auto& f) {
             daily(f, 1235);
             label(f, "txtISTotal", "124");
         },
         "Total Institutional Sales (13a+13b+...13f) can not exceed 10 % (124) of average net paid sales", "prjVLM",
         Icon::None, "txtAirlines"},
        {"13 above 25 % of 1235 for a magazine",
         [](auto& f) {
             daily(f, 1235);
             label(f, "lblSubFrequency", "MAZ  ");
             label(f, "txtISTotal", "309");
         },
         "Total Institutional Sales (13a+13b+...13f) can not exceed 25 % (309) of average net paid sales", "prjVLM",
         Icon::None, "txtAirlines"},
        {"13 at exactly 10 % passes", [](auto& f) { label(f, "txtISTotal", "100"); }, kNotMatching, "Not Matching",
         Icon::Information, nullptr},
        {"10B others: a value without its specification", [](auto& f) { box(f, "txtSSOthersSp1", ""); },
         "Enter Specification for respective Values Item no. 10B Others", "prjVLM", Icon::Information,
         "txtSSOthersSp1"},
        {"10B others: a specification with 0",
         [](auto& f) {
             box(f, "txtSSOthersSp3", "Staff");
             box(f, "txtSSOthersVal3", "0");
         },
         "Enter Values for respective Specification Item no. 10B Others", "prjVLM", Icon::Information,
         "txtSSOthersVal3"},
        {"13 others, row 1", [](auto& f) { box(f, "txtISOthersSp1", ""); },
         "Enter Specification for respective Values under Item no. 13 Others", "prjVLM", Icon::Information,
         "txtISOthersSp1"},
        {"13 others, row 2: a value without its specification",
         [](auto& f) { box(f, "txtISOthersVal2", "120"); },
         "Enter Specification for respective Values Item no. 13 Others", "prjVLM", Icon::Information,
         "txtISOthersSp2"},
        {"13 others, row 2: a specification with nothing", [](auto& f) { box(f, "txtISOthersSp2", "Gyms"); },
         "Enter Values for respective Specification Item no. 13 Others", "prjVLM", Icon::Information,
         "txtISOthersVal2"},
        {"0 without a specification passes, the proprietor does not",
         [](auto& f) {
             box(f, "txtSSOthersVal2", "0");
             f.txtProprietorName.setText("");
         },
         "Please enter Proprioter's name", "Empty Value", Icon::Information, "txtProprietorName"},
        {"no year", [](auto& f) { f.txtEstablished.setText(""); }, "Please enter Year of Establishment",
         "Empty Value", Icon::Information, "txtEstablished"},
        {"a blank price counts, the placeholder auditor does not",
         [](auto& f) {
             f.txtPrice.setText(" ");
             f.cmbPrinterName.setListIndex(0);
         },
         "Please select proper printer's name", "Printer's Name", Icon::Information, "cmbPrinterName"},
        {"no price", [](auto& f) { f.txtPrice.setText(""); }, "Please enter the price", "Empty Value",
         Icon::Information, "txtPrice"},
        {"9C above 5 % of the item-6 totals",
         [](auto& f) {
             label(f, "txtTotInstSubCopy", "9201");
             label(f, "txtSSTotal", "9751");
             label(f, "txtSSTotal2", "9751");
         },
         "Institutional Sales must be upto 5% of Total Net Paid Sales", "prjVLM", Icon::None,
         "txtInstSubThruAgents"},
        {"9C at exactly 5 % passes",
         [](auto& f) {
             label(f, "txtTotInstSubCopy", "9200");
             label(f, "txtSSTotal", "9750");
             label(f, "txtSSTotal2", "9750");
         },
         kNotMatching, "Not Matching", Icon::Information, nullptr},
        {"item 14 against item 8", [](auto& f) { label(f, "txtTotSalesThruAgents", "301"); }, kNotMatching,
         "Not Matching", Icon::Information, nullptr},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        Submitting s;
        auto& f = s.ready();
        c.change(f);
        s.p.dialogs.expect(c.text, c.title, c.icon);
        t::click(f.cmdSubmit);
        EXPECT_FALSE(s.p.dialogs.pending());
        ui::Control* focus = s.p.app.focused();
        EXPECT_EQ(focus ? focus->name() : "", c.focus ? c.focus : "cmdSubmit");
        EXPECT_EQ(s.outputs(), Strings{});
        EXPECT_EQ(s.p.yellow(), &f);
    }
}

// ---- the record for the organisation ------------------------------------------

TEST_F(Submission, TheRecordCarriesItsFieldsInTheirShapes) {
    auto& f = ready();
    auto record = [&] { return f.recordForOrganisation("2026-2", "AU1002#F"); };
    auto fields = [](const std::string& r) {
        size_t n = 0;
        for (size_t at = r.find("<input"); at != std::string::npos; at = r.find("<input", at + 1)) ++n;
        return n;
    };
    auto has = [](const std::string& r, const std::string& piece) { return r.find(piece) != std::string::npos; };

    std::string r = record();
    EXPECT_EQ(fields(r), 88u) << "item 18 answered No";
    EXPECT_TRUE(has(r, "value =\"No\"><input type=hidden name=AreaResponsibilityStatement value =\"Estimated = "
                       "March\r\nfigures\"><input type=hidden name=FreeCopiesAvgNo value =\"12\">"));
    f.chkResponsibilityStatement.setValue(1);
    r = record();
    EXPECT_EQ(fields(r), 87u) << "item 18 ticked";
    EXPECT_TRUE(has(r, "<input type=hidden name=respstatementApplicable  value =\"Yes\"><input type=hidden "
                       "name=FreeCopiesAvgNo value =\"12\">"));
    EXPECT_TRUE(has(r, "<input type=hidden name=NewsStandAvgNo value =0><input type=hidden name=GenSubsc value "
                       "=\"450\">"));
    EXPECT_EQ(r.substr(r.size() - 2), "\r\n");

    const struct {
        std::string freq, expected;
    } frequencies[] = {{"daily", "Dailies"}, {"WEEKLY", "Weeklies"}, {"Fortnightly", "Fortnightly"}};
    for (const auto& c : frequencies) {
        f.lblFreq.setCaption(c.freq);
        EXPECT_TRUE(has(record(), "name=frequency value=\"" + c.expected + "\">")) << c.freq;
    }
    const struct {
        std::string circulation, field;
    } circulations[] = {{"Average", "<input type=hidden name=splday value=\"AVG\">"},
                        {"weekday", "<input type=hidden name=splday value=\"W\">"},
                        {"Sunday", "<input type=hidden name=splday value=\"7\">"},
                        {"SATURDAY", "<input type=hidden name=splday value=\"6\">"},
                        {"N.A.", ""},
                        {"Fortnight", ""}};
    for (const auto& c : circulations) {
        f.lblCirculationSel.setCaption(c.circulation);
        r = record();
        EXPECT_TRUE(has(r, "name=com12dso value=\"Family Weekly|65|25|\">" + c.field + "</form></body></html>"))
            << c.circulation;
    }

    // Grid rows, every cell followed by "|"; a typed quote or "<" is escaped and adds no field.
    f.lblCirculationSel.setCaption("Average");
    f.MSFlexGrid1.setRows(4);
    f.MSFlexGrid1.setTextMatrix(1, 0, "100");
    f.MSFlexGrid1.setTextMatrix(1, 1, "30");
    f.MSFlexGrid1.setTextMatrix(2, 0, "50");
    f.MSFlexGrid1.setTextMatrix(2, 1, "Nil");
    f.txtProprietorName.setText("Rao \"and\" <Sons>");
    f.control<ui::TextBox>("txtSSOthersVal1").setText("nil");
    r = record();
    EXPECT_TRUE(has(r, "name=subcopydso value=\"100|30|50|Nil|\">"));
    EXPECT_TRUE(has(r, "name=proname value=\"Rao &quot;and&quot; &lt;Sons&gt;\">"));
    EXPECT_TRUE(has(r, "name=SSOthersVal1 value =\"0\">"));
    EXPECT_TRUE(has(r, "name=auditor value=\"AU1002#F\">"));
    EXPECT_EQ(fields(r), 87u);
}

TEST_F(Submission, TheAuditorIsTheLaterOfTwoEqualRowsAndOneNoLongerApprovedIsRefused) {
    shelltest::Installation::appendLines(p.input("apraudit.txt"),
                                       {"KAPOOR IYER AND CO#pune#1 Other Road###411001#AU2002#B"});
    auto& f = ready();
    expectConfirm(Answer::Yes);
    p.dialogs.expect("Processing Complete!", "prjVLM", Icon::None);
    t::click(f.cmdSubmit);
    const std::string record = readBytes(output("yellow.htm"));
    EXPECT_NE(record.find("name=auditor value=\"AU2002#B\">"), std::string::npos);

    // The list changed since the form was opened: no row holds the auditor
    // chosen, so the list shows its prompt, Submit refuses it and nothing is
    // written, never a record without the auditor's codes.
    auto& again = ready();
    writeBytes(p.input("apraudit.txt"), "Company#City#Ad1#Ad2#Ad3#pin#AuditCode#RecType\r\n");
    p.dialogs.expect("Please select proper printer's name", "Printer's Name", Icon::Information);
    t::click(again.cmdSubmit);
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_EQ(again.cmbPrinterName.text(), "Select an Auditor");
    EXPECT_EQ(again.cmbPrinterName.listCount(), 1);
    EXPECT_EQ(again.txtPrinterAdd.caption(), "");
    EXPECT_EQ(readBytes(output("yellow.htm")), record);
}

// apraudit.txt gives the firm a new address and code while the member reads
// the question before the documents: the code the record sends and the
// address the copies print are of one row, as the file stood when Submit
// read it for its checks.
TEST_F(Submission, TheAuditorsCodeAndAddressAreOfOneReadOfTheFile) {
    auto& f = ready();
    vlmtest::ProbedDialogs boxes;
    p.app.setDialogs(boxes);
    boxes.atBox("Do you want to submit the form?", [&] {
        const std::string file = p.input("apraudit.txt");
        const std::string listed = readBytes(file);
        const std::string was = "Kapoor Iyer and Co#Pune#12 Prabhat Road#Lane 4#Erandwane#411004#AU1002#F";
        const size_t at = listed.find(was);
        ASSERT_NE(at, std::string::npos);
        const std::string now = "Kapoor Iyer and Co#Pune#7 Law College Road#Deccan#Erandwane#411005#AU2002#B";
        writeBytes(file, listed.substr(0, at) + now + listed.substr(at + was.size()));
    });
    boxes.expect(Answer::Yes);
    boxes.expect("Processing Complete!", "prjVLM", Icon::None);
    t::click(f.cmdSubmit);
    p.app.setDialogs(p.dialogs);
    ASSERT_TRUE(boxes.probed());
    EXPECT_NE(readBytes(output("yellow.htm")).find("name=auditor value=\"AU1002#F\">"), std::string::npos);
    EXPECT_NE(readBytes(output("YellowToPrint.htm")).find("12 Prabhat Road Lane 4 Erandwane Pune - 411004"),
              std::string::npos);
}

// ---- failures -------------------------------------------------------------------

TEST_F(Submission, AnOutputFolderThatCannotBeWrittenIsReportedAndTheFormStays) {
    auto& f = ready();
    fs::create_directory(output("YellowToPrint.htm"));  // a folder where the certificate goes
    expectConfirm(Answer::Yes);
    p.dialogs.expect(Answer::OK);
    t::click(f.cmdSubmit);
    EXPECT_EQ(p.dialogs.last().title, "Error");
    EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
    EXPECT_EQ(p.dialogs.texts().size(), 2u) << "no Processing Complete!";
    EXPECT_FALSE(fs::exists(output("yellow.htm")));
    EXPECT_EQ(p.yellow(), &f);
    EXPECT_EQ(p.app.loadedForm("frmYellow5"), nullptr);
}

// A period list that holds its header alone gives no current volume: the
// lookup's box once, nothing written or saved, no completion, the form stays.
TEST_F(Submission, APeriodListWithoutADataRowStopsBeforeAnyWrite) {
    auto& f = ready();
    writeBytes(output("yellow.htm"), "the record of an earlier submission");
    writeBytes(p.input("volume.txt"), "volume,description,pwdate\r\n");
    const auto input = vlmtest::fileTree(p.program), out = vlmtest::fileTree(p.out);
    expectConfirm(Answer::Yes);
    p.dialogs.expect("Error: Subscript out of range " + p.input("volume.txt"), "Error", Icon::Critical);
    t::click(f.cmdSubmit);
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_EQ(p.dialogs.texts().size(), 2u) << "no Processing Complete!";
    EXPECT_EQ(vlmtest::fileTree(p.program), input);
    EXPECT_EQ(vlmtest::fileTree(p.out), out);
    EXPECT_EQ(readBytes(output("yellow.htm")), "the record of an earlier submission");
    EXPECT_EQ(p.yellow(), &f);
    EXPECT_FALSE(f.lblMesg.visible());
    EXPECT_EQ(p.app.loadedForm("frmYellow5"), nullptr);
}

// The two documents and the PDF copy are one unit: a copy that cannot be
// written leaves the documents as they were (here: absent).
TEST_F(Submission, APdfCopyThatCannotBeWrittenStopsBeforeTheCompletionAndTheHandOver) {
    auto& f = ready();
    const std::string pdf = output("YellowToPrint.pdf");
    writeBytes(pdf, "%PDF-1.3 the copy of an earlier submission");
    qelpdf::ScopedFileFault full(
        [](qelpdf::FileStep step, long long) { return step == qelpdf::FileStep::Write ? ENOSPC : 0; });
    expectConfirm(Answer::Yes);
    p.dialogs.expect("Error: Disk full " + pdf, "Error", Icon::Critical);
    t::click(f.cmdSubmit);
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_EQ(readBytes(pdf), "%PDF-1.3 the copy of an earlier submission");
    EXPECT_EQ(vlmtest::namesIn(p.out), Strings{kBase + "YellowToPrint.pdf"});
    EXPECT_FALSE(f.unsavedWork()) << "saved before the copy";
    EXPECT_FALSE(f.lblMesg.visible());
    EXPECT_EQ(p.yellow(), &f);
    EXPECT_EQ(p.app.loadedForm("frmYellow5"), nullptr);
}

TEST_F(Submission, AFolderThatIsGoneIsNamedBeforeAnythingIsWritten) {
    auto& f = ready();
    fs::remove_all(p.out);
    expectConfirm(Answer::Yes);
    p.dialogs.expect(Answer::OK);
    t::click(f.cmdSubmit);
    EXPECT_NE(p.dialogs.last().text.find("is not found"), std::string::npos);
    EXPECT_EQ(p.yellow(), &f);
}

// ---- the PDF copy ------------------------------------------------------------------

// Records the writer's calls: every cell with its page and the font in force.
struct Cell {
    std::string text;
    double x, y, w, h;
    int page, family, size, style;
};
class RecordingPen : public forms::yellow::PdfPen {
public:
    explicit RecordingPen(ui::Application& app) : writer_(app) {
        writer_.PDFLoadAfm(std::string(VLM_SOURCE_DIR) + "/data/Fonts");
    }
    void setFont(int family, int size, int style) override {
        family_ = family, size_ = size, style_ = style;
        writer_.PDFSetFont(family, static_cast<std::int16_t>(size), style);
    }
    void setAlignment(int) override {}
    void setBlackText() override {}
    void noFill() override {}
    void cell(const std::string& text, double x, double y, double w, double h) override {
        cells.push_back({text, x, y, w, h, page, family_, size_, style_});
    }
    void image(const std::string& file, double x, double y, double w, double h) override {
        images.push_back(file + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
                         std::to_string(h));
    }
    void nextPage() override { ++page; }
    double pageWidth() const override { return 595; }
    double pageHeight() const override { return 842; }
    double textWidth(const std::string& text, int size) const override {
        return writer_.PDFGetStringWidth(text, "", static_cast<std::int16_t>(size));
    }
    std::string dispNumVal(const std::string& text) const override { return writer_.dispNumVal(text); }

    const Cell& first(const std::string& text) const {
        for (const Cell& c : cells)
            if (c.text == text) return c;
        throw std::logic_error("no cell " + text);
    }
    bool isFooter(const Cell& c) const { return c.text.rfind("Page ", 0) == 0 && c.x == 40; }

    std::vector<Cell> cells;
    std::vector<std::string> images;
    int page = 1;

private:
    mutable qelPDF writer_;
    int family_ = 0, size_ = 10, style_ = 0;
};

// Grids with `n` rows each, and the empty row that follows them.
void fillGrids(forms::frmYellow& f, int n) {
    for (ui::Grid* g : {&f.MSFlexGrid1, &f.MSFlexGrid3, &f.MSFlexGrid6, &f.MSFlexGrid4, &f.MSFlexGrid2, &f.MSFlexGrid5,
                        &f.MSFlexGrid12}) {
        g->setRows(n + 2);
        for (int r = 1; r <= n; ++r)
            for (int c = 0; c < g->cols(); ++c) g->setTextMatrix(r, c, c == 0 && g->cols() == 3 ? "Paper " + std::to_string(r) : std::to_string(r));
        for (int c = 0; c < g->cols(); ++c) g->setTextMatrix(n + 1, c, "");
    }
}

TEST_F(Submission, ThePdfLinesStandWhereTheCopyPutsThem) {
    auto& f = ready();
    RecordingPen pen(p.app);
    f.drawPdf(pen);
    EXPECT_EQ(pen.images, Strings{p.input("vlmlogopdf.jpg") + " 282.500000 15.000000 30.000000 30.000000"});
    const struct {
        std::string text;
        double x, y;
        int page, family, style;
    } lines[] = {
        {"INCOMING CERTIFICATE", 15, 10, 1, 0, 2},
        {"Certificate Number", 205, 125, 1, 0, 0},
        {"1. Publication : ", 15, 145, 1, 0, 2},
        {"GREEN ACRE MONTHLY", 115, 145, 1, 0, 2},
        {"January", 28, 345, 1, 1, 0},
        {"November ", 255, 385, 1, 1, 0},
        {"November", 255, 495, 1, 1, 0},
        {"9. Subscription Copies", 15, 635, 1, 0, 2},
        {"A. Single copy subscription", 15, 645, 1, 0, 2},
        {"       400", 30, 675, 1, 1, 2},
        {"B. Joint Subscription Offer(s)", 15, 10, 2, 0, 2},
        {"Page 1", 40, 792, 1, 0, 0},
        {"Page 2", 40, 792, 2, 0, 0},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.text);
        const Cell& c = pen.first(l.text);
        EXPECT_EQ(c.x, l.x);
        EXPECT_EQ(c.y, l.y);
        EXPECT_EQ(c.page, l.page);
        EXPECT_EQ(c.family, l.family);
        EXPECT_EQ(c.style, l.style);
        EXPECT_EQ(c.h, c.text.rfind("Page ", 0) == 0 ? 10 : 40);
    }
    EXPECT_EQ(pen.first("Page 1").w, 515);
    EXPECT_EQ(pen.cells.back().text, "Page " + std::to_string(pen.page)) << "the last page's footer, once";
}

TEST_F(Submission, EveryLineOfItem13KeepsItsFontWhenItOpensAPage) {
    auto& f = ready();
    f.control<ui::TextBox>("txtISOthersSp1").setText("Clubs");
    // Each line by its caption cell (the prefix of its text, at its x): family and style.
    // A line that stands with the one before it (the heading's second line and
    // its first row, the row after "f. Others", the total's sentence) never
    // opens a page; each of the others does at some length, under the item's
    // name marked as continued.
    const struct {
        std::string prefix;
        double x;
        int family, style;
        bool opens;
    } lines[] = {
        {"13. INSTITUTIONAL SALES : Copies (Upto ", 15, 0, 0, true},
        {"     newspaper distributionn trade,", 15, 0, 0, false},
        {" a. Airlines", 15, 1, 0, false},
        {" b. Body Corporates", 15, 1, 0, true},
        {" c. Educational Institutions", 15, 1, 0, true},
        {" d. Hotels", 15, 1, 0, true},
        {" e. Libraries", 15, 1, 0, true},
        {" f. Others (to specify)", 15, 1, 0, true},
        {"Clubs", 25, 1, 0, false},
        {" Miscellaneous", 15, 1, 0, true},
        {" Total Institutional Sales (Upto ", 15, 1, 2, true},
        {" for non Magazines and upto 25% of Net Paid Sales for", 15, 1, 2, false},
        {" Magazines) (13a+13b+13c..+13f)", 15, 1, 2, false},
    };
    std::vector<bool> opened(std::size(lines), false);
    // Ever more combo rows move item 13 down, so that each of its lines in turn may open a page.
    for (int rows = 0; rows <= 70; ++rows) {
        f.MSFlexGrid12.setRows(rows + 2);
        for (int r = 1; r <= rows + 1; ++r)
            for (int c = 0; c < 3; ++c) f.MSFlexGrid12.setTextMatrix(r, c, r > rows ? "" : std::to_string(r));
        RecordingPen pen(p.app);
        f.drawPdf(pen);
        for (size_t i = 0; i < std::size(lines); ++i) {
            SCOPED_TRACE(std::to_string(rows) + " rows: " + lines[i].prefix);
            const auto at = std::find_if(pen.cells.begin(), pen.cells.end(), [&](const Cell& c) {
                return c.x == lines[i].x && c.text.rfind(lines[i].prefix, 0) == 0;
            });
            ASSERT_NE(at, pen.cells.end());
            EXPECT_EQ(at->family, lines[i].family);
            EXPECT_EQ(at->style, lines[i].style);
            EXPECT_EQ(at->size, 10);
            // A line opens its page at its top, or under item 13's name marked as continued there.
            const bool underName = at->y == 20 && std::any_of(pen.cells.begin(), pen.cells.end(), [&](const Cell& c) {
                return c.page == at->page && c.y == 10 && c.text == "13. INSTITUTIONAL SALES (continued)";
            });
            if ((at->y == 10 || underName) && at->page > 1) opened[i] = true;
        }
    }
    for (size_t i = 0; i < std::size(lines); ++i)
        EXPECT_EQ(opened[i], lines[i].opens) << lines[i].prefix << (lines[i].opens ? " never opened" : " opened")
                                             << " a page";
}

TEST_F(Submission, NoPdfLineRunsBelowTheFooterLineWithEmptyOrLongGrids) {
    for (int rows : {0, 4, 40}) {
        SCOPED_TRACE(rows);
        auto& f = ready();
        fillGrids(f, rows);
        RecordingPen pen(p.app);
        f.drawPdf(pen);
        for (const Cell& c : pen.cells) {
            if (pen.isFooter(c)) continue;
            // A cell of 40 stands its line 20 down, a cell of 10 stands it 10 down.
            EXPECT_LE(c.y + c.h / 2 + 10, 792) << c.text << " on page " << c.page;
        }
        // Item 18 and the signatures share a page.
        EXPECT_EQ(pen.first("  NO").page, pen.first("Stamp & Signature of the Auditor").page);
        if (rows == 0) {
            EXPECT_EQ(pen.first("Total joint subscription copies").y, 715);
            EXPECT_EQ(pen.first("C.Institutional Sales").page, 2);
            EXPECT_EQ(pen.first("C.Institutional Sales").y, 10);
        }
        if (rows == 4) {
            // 9 A's total opens page 2, under 9 A's heading drawn again there, marked continued.
            EXPECT_EQ(pen.first("Total subscription copies").page, 2);
            EXPECT_EQ(pen.first("Total subscription copies").y, 20);
            EXPECT_TRUE(std::any_of(pen.cells.begin(), pen.cells.end(), [](const Cell& c) {
                return c.text == "A. Single copy subscription (continued)" && c.page == 2 && c.y == 10;
            }));
        }

        // The file itself: only the footers below the line.
        f.createPDF(p.out);
        const std::string pdf = output("YellowToPrint.pdf");
        const vlmtest::ScopedEnv tools{"PATH", "/usr/bin:/bin"};
        EXPECT_EQ(vlmtest::qpdfCheck(pdf), "");
        size_t below = 0;
        for (double bottom : vlmtest::wordBottoms(pdf)) below += bottom > 792 ? 1 : 0;
        EXPECT_EQ(below, 2u * static_cast<size_t>(pen.page)) << "\"Page\" and its number on each page";
        t::close(f);
        p.dialogs.clear();
    }
}

TEST_F(Submission, ATableThatAPageBreaksRepeatsItsColumnHeadings) {
    auto starts = [](const char* prefix) {
        return [prefix](const Cell& c) { return c.text.rfind(prefix, 0) == 0; };
    };
    const struct {
        const char* table;
        std::function<bool(const Cell&)> row;
        const char* heading;
    } tables[] = {
        {"10 A", starts("Subscription offer along with"), " A. Joint Subscription offer"},
        {"10 C", [](const Cell& c) { return c.text.find("of the cover price") != std::string::npos ||
                                            c.text.find("10C(a+b+c)") != std::string::npos; },
         " C. Details of inducements / delivery charges offered on subscription copies"},
        {"12", starts("Combo along with"), "12. Combo copy sales"},
        // 9 A's rows (its direct line first) stand at x 30, 9 B's and 9 C's at 28.
        {"9 A", [](const Cell& c) { return c.x == 30 && c.family == 1 && c.style == 0; },
         "A. Single copy subscription"},
    };
    // The lists at lengths that break each of the tables somewhere. The page a
    // table starts on shows its heading as it stands; every further page,
    // its caption marked as continued.
    std::map<std::string, int> broken;
    for (int rows = 20; rows <= 44; ++rows) {
        SCOPED_TRACE(rows);
        auto& f = ready();
        fillGrids(f, rows);
        RecordingPen pen(p.app);
        f.drawPdf(pen);
        for (const auto& table : tables) {
            SCOPED_TRACE(table.table);
            std::map<int, double> firstRow, heading;
            for (const Cell& c : pen.cells) {
                if (table.row(c) && !firstRow.count(c.page)) firstRow[c.page] = c.y;
                const bool continued = !firstRow.empty() && c.page != firstRow.begin()->first;
                if (c.text == table.heading + std::string(continued ? " (continued)" : "") && !heading.count(c.page))
                    heading[c.page] = c.y;
            }
            if (firstRow.size() > 1) ++broken[table.table];
            for (const auto& [page, y] : firstRow) {
                if (!heading.count(page)) ADD_FAILURE() << table.table << ": no heading on page " << page;
                else EXPECT_LT(heading[page], y) << "page " << page;
            }
        }
        t::close(f);
        p.dialogs.clear();
    }
    for (const char* table : {"10 A", "10 C", "12", "9 A"}) EXPECT_GT(broken[table], 0) << table << " is never broken";
}

// Combos named at length: each row's pieces and its figures on one page, the
// figures on the line of the last piece, whichever row a page break meets.
TEST_F(Submission, AComboRowKeepsItsPiecesAndFiguresTogetherOnOnePage) {
    const std::string name = vlmtest::longestTyped(0) + " " + vlmtest::longestTyped(0);
    // The other lists' lengths move item 12 down the page a line at a time.
    for (int before = 0; before < 12; ++before) {
        SCOPED_TRACE(before);
        auto& f = ready();
        fillGrids(f, before);
        ui::Grid& combos = f.MSFlexGrid12;
        combos.setRows(12);
        for (int r = 1; r <= 10; ++r) {
            combos.setTextMatrix(r, 0, name);
            combos.setTextMatrix(r, 1, std::to_string(r));
            combos.setTextMatrix(r, 2, std::to_string(r));
        }
        for (int c = 0; c < 3; ++c) combos.setTextMatrix(11, c, "");
        RecordingPen pen(p.app);
        f.drawPdf(pen);
        const auto heading = std::find_if(pen.cells.begin(), pen.cells.end(),
                                          [](const Cell& c) { return c.text == "12. Combo copy sales"; });
        ASSERT_NE(heading, pen.cells.end());
        const Cell* lastPiece = nullptr;
        int rows = 0;
        for (auto c = heading; c != pen.cells.end() && !(c->text == "Total" && c->x == 28); ++c) {
            if (c->family != 1) continue;
            if (c->x == 15) lastPiece = &*c;
            // The copies: at 255, or after a piece that reaches past it.
            if (c->x < 255 || c->x >= 415) continue;
            ++rows;
            ASSERT_NE(lastPiece, nullptr);
            EXPECT_EQ(c->page, lastPiece->page) << "row " << rows;
            EXPECT_EQ(c->y, lastPiece->y) << "row " << rows;
            EXPECT_LE(lastPiece->y, 750) << "row " << rows;
        }
        EXPECT_EQ(rows, 10);
        t::close(f);
        p.dialogs.clear();
    }
}

// The lines of the copy that introduce what follows them: item headings (some
// in a regular font), the continuations of two-line headings, the column
// headings of lists, and the signatures' rules, which stand with their captions.
// The words a long statement of item 18 is typed of.
const std::string kStatementWords =
    "Figures of March estimated from the returns of the agents in the three districts, as the printing press was "
    "closed for repairs";

const std::vector<std::string> kKeptWithNext = {
    "6. TOTAL MONTHLY", "(being Item V of", "(Please give figures", "7. NUMBER OF", "(A publishing day",
    "Special issues will", "8. AVERAGE NET", "being Item VII", "9. Subscription Copies", "A. Single copy",
    "B. Joint Subscription", "C.Institutional Sales", "Average Copies", "10. Detailed break up",
    " A. Joint Subscription offer", " B. Subscription Categories", " C. Details of inducements",
    " d. Others (to Specify)", "11. Sales through Agents", " A. Single Copy Sales", " B. Combo Sales",
    "C. Average Trade Terms", "(Direct subscription Copies", "12. Combo copy sales", "(Combo Price)",
    "13. INSTITUTIONAL SALES", "     newspaper distributionn", " f. Others (to specify)", "14. SUMMARY",
    "Copies not included", "15. Free copies.", "17. Details of copies", "18. Responsibility Statement",
    "  to the distribution trade", "Certificate", "_____"};

// The copy at every length of its lists, from none to seventy rows in each:
// no page carries only its number, nothing stands level with it or below, a
// heading keeps at least its first row and a signature's rule its caption.
TEST_F(Submission, TheCopyEndsCleanlyAtEveryListLength) {
    auto& f = ready();
    // The return as filled in (other categories named, "NO" with a statement of
    // two lines), then as a new member leaves it: none named and "YES".
    for (const bool asFilled : {true, false}) {
        if (!asFilled) {
            for (const char* kind : {"SS", "IS"})
                for (int i = 1; i <= 3; ++i)
                    f.control<ui::TextBox>("txt" + std::string(kind) + "OthersSp" + std::to_string(i)).setText("");
            f.chkResponsibilityStatement.setValue(1);
        }
        for (int rows = 0; rows <= 70; ++rows) {
            SCOPED_TRACE(std::to_string(rows) + " rows in each list" + (asFilled ? "" : ", nothing named, YES"));
            vlmtest::PdfLayout layout;
            fillGrids(f, rows);
            f.createPDF(p.out);
            EXPECT_EQ(layout.faults(kBase + "YellowToPrint.pdf", kKeptWithNext), "");
        }
    }
}

// Every list at lengths that break items 11 A, 11 B and 13 somewhere: on every
// page a list goes on to, its total among its lines, it goes on under its
// caption marked as continued.
TEST_F(Submission, EveryListThatRunsOntoANewPageGoesOnUnderItsCaptionMarkedContinued) {
    const std::vector<vlmtest::ListOfCopy> lists = {
        {" A. Single Copy Sales", " B. Combo Sales"},
        {" B. Combo Sales (other than institutional sales)", "C. Average Trade Terms"},
        {"13. INSTITUTIONAL SALES", "14. SUMMARY"},
    };
    std::map<std::string, int> broken;
    auto& f = ready();
    for (int rows = 20; rows <= 44; ++rows) {
        SCOPED_TRACE(std::to_string(rows) + " rows in each list");
        vlmtest::PdfLayout layout;
        fillGrids(f, rows);
        f.createPDF(p.out);
        const std::string file = kBase + "YellowToPrint.pdf";
        EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
        vlmtest::expectContinuedOnEachPage(layout.linesOf(file), lists, broken);
    }
    vlmtest::expectEachBroken(lists, broken);
}

// Every figure at the boxes' fifteen digits, in lists long enough to cross pages.
TEST_F(Submission, FiguresAtTheBoxesLimitsInListsThatCrossPagesLeaveTheCopyLaidOut) {
    const std::string limit = "999999999999999";
    for (int rows : {25, 40}) {
        SCOPED_TRACE(rows);
        vlmtest::PdfLayout layout;
        auto& f = ready();
        fillGrids(f, rows);
        for (ui::Grid* g : {&f.MSFlexGrid1, &f.MSFlexGrid3, &f.MSFlexGrid6, &f.MSFlexGrid4, &f.MSFlexGrid2,
                            &f.MSFlexGrid5, &f.MSFlexGrid12})
            for (int r = 1; r <= rows; ++r)
                for (int c = g == &f.MSFlexGrid4 || g == &f.MSFlexGrid12 ? 1 : 0; c < g->cols(); ++c)
                    g->setTextMatrix(r, c, limit);
        // The figures' boxes and totals; the free texts keep what the return holds.
        const std::set<std::string> texts = {"txtProprietorName", "txtAddress", "txtEstablished", "txtPrice",
                                             "txtAreaPrintedAt1", "txtPublRemark", "txtAreaResponsibilityStatement"};
        for (ui::Control* c : f.controls()) {
            const std::string& name = c->name();
            if (texts.count(name) || name.find("OthersSp") != std::string::npos) continue;
            if (auto* box = dynamic_cast<ui::TextBox*>(c)) box->setText(limit);
            else if (auto* label = dynamic_cast<ui::Label*>(c); label && name.rfind("txt", 0) == 0)
                label->setCaption(limit);
        }
        for (const char* kind : {"SS", "IS"})
            for (int i = 1; i <= 3; ++i)
                f.control<ui::TextBox>("txt" + std::string(kind) + "OthersSp" + std::to_string(i))
                    .setText("Copies to the district's reading rooms " + std::to_string(i));
        f.createPDF(p.out);
        EXPECT_EQ(layout.faults(kBase + "YellowToPrint.pdf"), "");
        t::close(f);
        p.dialogs.clear();
    }
}

TEST_F(Submission, EveryFreeTextAtItsLongestLeavesTheCopyLaidOut) {
    vlmtest::PdfLayout layout;
    auto& f = ready();
    fillGrids(f, 1);
    const std::string longest = vlmtest::longestTyped(0);
    for (ui::TextBox* b : {&f.txtProprietorName, &f.txtAddress, &f.txtEstablished, &f.txtPrice, &f.txtAreaPrintedAt1,
                           &f.txtPublRemark, &f.txtAreaResponsibilityStatement})
        b->setText(vlmtest::longestTyped(b->maxLength()));
    f.chkResponsibilityStatement.setValue(0);
    for (const char* kind : {"SS", "IS"})
        for (int i = 1; i <= 3; ++i) {
            auto& description = f.control<ui::TextBox>("txt" + std::string(kind) + "OthersSp" + std::to_string(i));
            description.setText(vlmtest::longestTyped(description.maxLength()));
            f.control<ui::TextBox>("txt" + std::string(kind) + "OthersVal" + std::to_string(i)).setText("1234567890");
        }
    f.MSFlexGrid4.setTextMatrix(1, 0, longest);
    f.MSFlexGrid12.setTextMatrix(1, 0, longest);
    f.createPDF(p.out);
    EXPECT_EQ(layout.faults(kBase + "YellowToPrint.pdf"), "");
}

// The descriptions of other sales and issues holding a currency after an
// opening bracket, rates joined by commas, a figure with a decimal comma and
// words joined by opening brackets, after words of every length up to a
// line's: as a reader reads the copy, no currency is cut between its letters,
// no line ends with an opening bracket, and no rate or figure is cut inside.
TEST_F(Submission, RatesAndCurrenciesStandWholeInTheOthersDescriptions) {
    auto& f = ready();
    fillGrids(f, 1);
    const std::vector<std::string> descriptions =
        vlmtest::afterWordsOfEveryLength(vlmtest::kRatesAndBracketsTyped, 57);
    std::vector<ui::TextBox*> boxes;
    for (const char* kind : {"SS", "IS"})
        for (int i = 1; i <= 3; ++i) {
            boxes.push_back(&f.control<ui::TextBox>("txt" + std::string(kind) + "OthersSp" + std::to_string(i)));
            f.control<ui::TextBox>("txt" + std::string(kind) + "OthersVal" + std::to_string(i)).setText("37");
        }
    for (size_t from = 0; from < descriptions.size(); from += boxes.size()) {
        std::vector<std::string> typed;
        for (size_t k = 0; k < boxes.size(); ++k) {
            std::string d = descriptions[(from + k) % descriptions.size()];
            d.resize(std::min(d.size(), static_cast<size_t>(boxes[k]->maxLength() > 0 ? boxes[k]->maxLength() : 200)));
            boxes[k]->setText(d);
            typed.push_back(d);
        }
        SCOPED_TRACE(::testing::PrintToString(typed));
        vlmtest::PdfLayout layout;
        f.createPDF(p.out);
        EXPECT_EQ(layout.faults(kBase + "YellowToPrint.pdf"), "");
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(p.out + "/" + kBase + "YellowToPrint.pdf");
        EXPECT_EQ(vlmtest::ratesAndBracketsCut(words, typed), "");
        // Each description read through, the copies printed beside its first
        // line left aside (a figure none of the descriptions holds).
        for (const std::string& d : typed) EXPECT_EQ(vlmtest::lostFromWords(words, d, {"37"}), "");
    }
}

// A figure in lakhs typed after a label and its colon ("Total:1,25,000copies")
// in the descriptions of other sales, after words of every length up to a
// line's, so that it meets a line's end at every place: as a reader's program
// reads the copy, the figure stands whole on one line with its label. Times
// typed after a label the same way still break at their commas, each whole.
TEST_F(Submission, AFigureAfterALabelStandsWholeAtEveryLineEndOfTheOthersDescriptions) {
    const std::string labelled = "Total:1,25,000copies", times = "Shows:10:30,11:45,13:00,15:30";
    auto& f = ready();
    fillGrids(f, 1);
    const std::vector<std::string> descriptions =
        vlmtest::afterWordsOfEveryLength({labelled + " across all editions.", times}, 60);
    std::vector<ui::TextBox*> boxes;
    for (const char* kind : {"SS", "IS"})
        for (int i = 1; i <= 3; ++i) {
            boxes.push_back(&f.control<ui::TextBox>("txt" + std::string(kind) + "OthersSp" + std::to_string(i)));
            f.control<ui::TextBox>("txt" + std::string(kind) + "OthersVal" + std::to_string(i)).setText("37");
        }
    const std::string file = kBase + "YellowToPrint.pdf";
    auto endsWith = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    // The figure opened a line, a line ended with it, a line ended after a time's comma.
    bool started = false, ended = false, timesBroke = false;
    for (size_t from = 0; from < descriptions.size(); from += boxes.size()) {
        std::vector<std::string> typed, figures;
        for (size_t k = 0; k < boxes.size(); ++k) {
            const std::string& d = descriptions[(from + k) % descriptions.size()];
            boxes[k]->setText(d);
            typed.push_back(d);
            if (d.find(labelled) != std::string::npos) figures.push_back(d);
        }
        SCOPED_TRACE(::testing::PrintToString(typed));
        vlmtest::PdfLayout layout;
        f.createPDF(p.out);
        EXPECT_EQ(layout.faults(file), "");
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(p.out + "/" + file);
        EXPECT_EQ(vlmtest::ratesAndBracketsCut(words, figures), "");
        for (const std::string& d : typed) EXPECT_EQ(vlmtest::lostFromWords(words, d, {"37"}), "");
        for (const auto& l : layout.linesOf(file)) {
            const std::string text = l.text.substr(0, l.text.find_last_not_of(' ') + 1);
            started = started || text.rfind(labelled, 0) == 0;
            ended = ended || endsWith(text, " " + labelled);
            timesBroke = timesBroke || endsWith(text, "10:30,") || endsWith(text, "11:45,") || endsWith(text, "13:00,");
        }
    }
    EXPECT_TRUE(started) << "the figure never opened a line";
    EXPECT_TRUE(ended) << "the figure never ended a line";
    EXPECT_TRUE(timesBroke) << "the times never broke at a comma";
}

// Combos priced in rupees, and named by words with marks inside them, after
// words of every length from none to 40 characters, so that each meets the
// end of a line of the combo list at every place: as a reader's program reads
// the copy, no amount is cut inside its grouping, its decimals or its "/-",
// an amount's "/-" never starts a line with the next amount, no mark stands
// alone, and a word breaks after a mark before it breaks between letters.
TEST_F(Submission, AnAmountInTheComboListBreaksWhereAReaderWould) {
    auto& f = ready();
    fillGrids(f, 1);
    std::vector<std::string> amounts = vlmtest::kAmountsTyped;
    amounts.insert(amounts.end(), vlmtest::kMarkedWordsTyped.begin(), vlmtest::kMarkedWordsTyped.end());
    ui::Grid& combos = f.MSFlexGrid12;
    combos.setRows(static_cast<int>(amounts.size()) + 2);
    for (int c = 0; c < 3; ++c) combos.setTextMatrix(combos.rows() - 1, c, "");
    for (size_t length = 0; length <= 40; ++length) {
        SCOPED_TRACE(std::to_string(length) + " characters before each amount");
        std::vector<std::string> names;
        for (size_t r = 0; r < amounts.size(); ++r) {
            names.push_back(vlmtest::typedAtLength(length, "Weekly Sunday") + (length > 0 ? " " : "") + amounts[r]);
            combos.setTextMatrix(static_cast<int>(r) + 1, 0, names.back());
            combos.setTextMatrix(static_cast<int>(r) + 1, 1, "5");
            combos.setTextMatrix(static_cast<int>(r) + 1, 2, "7");
        }
        vlmtest::PdfLayout layout;
        f.createPDF(p.out);
        EXPECT_EQ(layout.faults(kBase + "YellowToPrint.pdf"), "");
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(p.out + "/" + kBase + "YellowToPrint.pdf");
        EXPECT_EQ(vlmtest::amountsCut(words, amounts, 1), "");
        EXPECT_EQ(vlmtest::suffixesWithTheNextAmount(words), "");
        EXPECT_EQ(vlmtest::marksAlone(words), "");
        EXPECT_EQ(vlmtest::partsCut(words, vlmtest::kMarkedWordsTyped, 1), "");
        for (const std::string& name : names) EXPECT_EQ(vlmtest::lostFromWords(words, "Combo along with " + name), "");
    }
}

// Free texts full of what members paste from a word processor (curly quotes,
// dashes, accented letters), at lengths of one line to many: as a reader's
// program measures the copy, every word stands inside the right margin, and
// every character of each text is there.
TEST_F(Submission, PastedQuotesDashesAndAccentsStandInsideTheMarginAndWhole) {
    auto& f = ready();
    fillGrids(f, 1);
    f.chkResponsibilityStatement.setValue(0);
    for (const size_t length : {60, 130, 400, 1500}) {
        SCOPED_TRACE(length);
        const std::string text = vlmtest::pastedAtLength(length);
        f.lblPublicationName.setCaption("Name " + text);
        // Each box's text told apart by the word it starts with.
        const std::pair<ui::TextBox*, std::string> boxes[] = {
            {&f.txtProprietorName, "Proprietor " + text},
            {&f.txtPrice, "Price " + text},
            {&f.txtPublRemark, "Remark " + text},
            {&f.txtAreaResponsibilityStatement, "Statement " + text}};
        for (const auto& [box, typed] : boxes) box->setText(typed);
        f.MSFlexGrid12.setTextMatrix(1, 0, text);
        f.createPDF(p.out);
        const vlmtest::ScopedEnv tools{"PATH", "/usr/bin:/bin"};
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(output("YellowToPrint.pdf"));
        EXPECT_EQ(vlmtest::wordsPast(words, vlmtest::PdfLayout::kRight), "");
        // The publication's name is printed in capitals.
        EXPECT_EQ(vlmtest::lostFromWords(words, core::upperCase("Name " + text)), "");
        // A text that runs onto a new page goes on under its caption marked as continued.
        const std::vector<std::string> continued = {"18. Responsibility Statement (continued)",
                                                    "12. Combo copy sales (continued) Average copies At Rs. (Combo Price)"};
        for (const auto& [box, typed] : boxes)
            EXPECT_EQ(vlmtest::lostFromWords(words, typed, continued), "") << box->name();
        EXPECT_EQ(vlmtest::lostFromWords(words, "Combo along with " + text, continued), "");
    }
}

// A 10 A offer named by telephone numbers strung together, wider than its
// column before the copies at 415, and a combination pasted with soft
// hyphens: as a reader's program reads the copy, the figure stands whole, set
// smaller to fit its column; a soft hyphen is invisible in mid-line and shown
// as a hyphen where the line breaks at it; nothing is printed over another.
TEST_F(Submission, AFigureWiderThanItsColumnStandsWholeAndASoftHyphenShowsOnlyAtABreak) {
    vlmtest::PdfLayout layout;
    auto& f = ready();
    fillGrids(f, 1);
    const std::string phones = "020-25531234/020-25531235/020-25531236";
    f.MSFlexGrid4.setTextMatrix(1, 0, phones);
    f.MSFlexGrid12.setTextMatrix(1, 0, "Supplementary\xC2\xADreaders\xC2\xADnumbers");
    f.createPDF(p.out);
    EXPECT_EQ(layout.faults(kBase + "YellowToPrint.pdf"), "");
    const vlmtest::ScopedEnv tools{"PATH", "/usr/bin:/bin"};
    const std::string pdf = output("YellowToPrint.pdf");
    EXPECT_EQ(vlmtest::wordsPrintedOverOthers(pdf), "");
    const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
    auto at = [&](const std::string& text) {
        return std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == text; });
    };
    const auto figure = at(phones);
    ASSERT_NE(figure, words.end()) << "the figure whole";
    EXPECT_LE(figure->xMax, 410.5) << "within its column";
    const auto broken = at("Supplementaryreaders-");
    ASSERT_NE(broken, words.end());
    ASSERT_NE(broken + 1, words.end());
    EXPECT_EQ((broken + 1)->text, "numbers");
    for (const auto& w : words) EXPECT_EQ(w.text.find("\xC2\xAD"), std::string::npos) << w.text;
}

// Combo names that item 12 breaks into lines by a count of characters, typed
// with tabs as members paste them: each breaks at its blanks, never inside a
// word that fits a line or a figure, and no line starts with the blanks of a
// tab; every character typed is printed.
TEST_F(Submission, ComboNamesBreakAtBlanksNeverInsideAFigure) {
    auto& f = ready();
    fillGrids(f, 1);
    const std::string cases[] = {
        "Supercalifragilisticexpialidociousness\tschool\tPublications\tof\tthe\tdistrict",
        "Weekly\tsupplement\tand\tmagazine\tat\tRs.\t5.50\tper\tcopy",
        "Supplements\tof\tthe\tfestival\tnumbers\tpages\t1-2\tof\tthe\tsecond\tsection",
        "Annual\tnumbers\tof\tthe\tregional\teditions\tfor\tthe\tyear\t2026-27",
        // A bar is a character like any other; a grouping comma is no joint.
        "Weekly|Sunday\tnumbers\tof\tthe\tgroup\tat\tRs.1,00,000/-\tper\tannum",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        f.MSFlexGrid12.setTextMatrix(1, 0, text);
        vlmtest::PdfLayout layout;
        f.createPDF(p.out);
        const auto held = vlmtest::linesHolding(layout.linesOf(kBase + "YellowToPrint.pdf"), "Combo along with " + text);
        ASSERT_FALSE(held.empty());
        for (const auto& l : held) EXPECT_NE(l.text.front(), ' ') << "a line starts with blanks: " << l.text;
        // Every word and figure stands whole on a line, as a reader reads them.
        const vlmtest::ScopedEnv tools{"PATH", "/usr/bin:/bin"};
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(output("YellowToPrint.pdf"));
        for (const std::string& word : core::split(text, "\t"))
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const vlmtest::PdfWord& w) { return w.text == word; }))
                << word;
    }
}

// A printing press typed as one unbroken run, that fits its line or runs past
// it: the run is cut only where it passes the line, and "(Printing Press)"
// after it breaks only at its space, in the press's column.
TEST_F(Submission, ThePrintingPressCaptionBreaksAtItsSpaceBesideALongUnbrokenPress) {
    const std::string url = "www.shrilakshmiprintingandlithoworksltd.co.in/kolhapur/shivajiudyamnagar";
    const std::string name =
        "SHRILAKSHMIPRINTINGANDLITHOWORKSLIMITEDKOLHAPURSHIVAJIUDYAMNAGARUNITIISHEDIIIPLOTNUMBERTWENTYSEVEN";
    auto& f = ready();
    for (const std::string& press : {url.substr(0, 58), url.substr(0, 63), name.substr(0, 43), name.substr(0, 94)}) {
        SCOPED_TRACE(press);
        f.txtAreaPrintedAt1.setText(press);
        vlmtest::PdfLayout layout;
        f.createPDF(p.out);
        const auto lines = layout.linesOf(kBase + "YellowToPrint.pdf");
        EXPECT_EQ(layout.faults(kBase + "YellowToPrint.pdf", kKeptWithNext), "");
        EXPECT_EQ(vlmtest::lostWords(lines, press + "(Printing Press)"), "");
        // The words of the lines of the press's cell, from its first line to
        // the one that ends it, split at blanks.
        const auto first = std::find_if(lines.begin(), lines.end(), [&](const qelpdf::DrawnText& l) {
            return l.text.rfind(press.substr(0, 10), 0) == 0;
        });
        ASSERT_NE(first, lines.end());
        Strings words;
        for (auto l = first; l != lines.end() && (words.empty() || words.back().back() != ')'); ++l) {
            if (l->x != first->x || l->page != first->page) continue;
            std::string word;
            for (const char c : l->text + ' ') {
                if (c != ' ' && c != '\t') word += c;
                else if (!word.empty()) words.push_back(std::exchange(word, ""));
            }
        }
        ASSERT_GE(words.size(), 2U);
        EXPECT_EQ(Strings(words.end() - 2, words.end()), (Strings{"(Printing", "Press)"}));
    }
}

// Item 18 ticked "NO" with a statement of 5,000 to 9,000 characters: item 18
// keeps the statement's first line, the statement goes on over the pages with
// every word on some page, under item 18's caption marked continued on each
// further page, nothing stands level with the page number or below it, and
// "Certificate" keeps the lines after it.
TEST_F(Submission, ALongStatementGoesOnOverThePagesAndTheCertificateStaysWhole) {
    auto& f = ready();
    f.chkResponsibilityStatement.setValue(0);
    const std::string& words = kStatementWords;
    int ranOn = 0;  // the lengths whose statement goes on onto a new page
    for (const size_t length : {4900, 5600, 6500, 7500, 9000}) {
        SCOPED_TRACE(length);
        const std::string statement = vlmtest::typedAtLength(length, words);
        f.txtAreaResponsibilityStatement.setText(statement);
        vlmtest::PdfLayout layout;
        f.createPDF(p.out);
        EXPECT_EQ(layout.faults(kBase + "YellowToPrint.pdf", kKeptWithNext), "");
        const auto lines = layout.linesOf(kBase + "YellowToPrint.pdf");
        EXPECT_EQ(vlmtest::lostWords(lines, statement), "");
        // The page of the first line that begins with `start` (or reads `start`, when `whole`).
        auto page = [&](const std::string& start, bool whole = false) {
            const auto at = std::find_if(lines.begin(), lines.end(), [&](const qelpdf::DrawnText& l) {
                return whole ? l.text == start : l.text.rfind(start, 0) == 0;
            });
            return at == lines.end() ? 0 : at->page;
        };
        EXPECT_EQ(page("  NO", true), page("Figures of March")) << "item 18 keeps the statement's first line";
        EXPECT_EQ(page("Certificate", true), page("Stamp & Signature of the Auditor", true));
        // Every further page the statement goes on onto opens with item 18's caption, marked continued.
        const auto first = std::find_if(lines.begin(), lines.end(), [](const qelpdf::DrawnText& l) {
            return l.text.rfind("Figures of March", 0) == 0;
        });
        ASSERT_NE(first, lines.end());
        std::map<int, double> statementAt, captionAt;
        for (auto l = first; l != lines.end() && l->text.rfind("RNI Registration No", 0) != 0; ++l) {
            if (l->left == first->left && !statementAt.count(l->page)) statementAt[l->page] = l->baseline;
            if (l->text == "18. Responsibility Statement (continued)") captionAt[l->page] = l->baseline;
        }
        if (statementAt.size() > 1) ++ranOn;
        for (const auto& [onPage, baseline] : statementAt) {
            if (onPage == first->page) {
                EXPECT_FALSE(captionAt.count(onPage));
                continue;
            }
            ASSERT_TRUE(captionAt.count(onPage)) << "no caption marked continued on page " << onPage;
            EXPECT_LT(captionAt[onPage], baseline) << "page " << onPage;
        }
    }
    EXPECT_GT(ranOn, 0) << "the statement never ran onto a new page";
}

// The remark at every length from 100 to 130 characters, so that its last
// word ends at every place near the right margin, and prices given as ranges
// of figures without a blank, one wider than the room beside its caption: as
// a reader's program boxes the words, none is printed over another, and none
// runs past the margin.
TEST_F(Submission, TheRemarkAndThePriceStandClearOfTheLinesAroundThemAtEveryLength) {
    auto& f = ready();
    const vlmtest::ScopedEnv tools{"PATH", "/usr/bin:/bin"};
    const std::string file = kBase + "YellowToPrint.pdf";
    auto clear = [&](const std::string& text) {
        vlmtest::PdfLayout layout;
        f.createPDF(p.out);
        EXPECT_EQ(vlmtest::wordsPrintedOverOthers(output("YellowToPrint.pdf")), "");
        EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
        EXPECT_EQ(vlmtest::lostWords(layout.linesOf(file), text), "");
    };
    for (size_t length = 100; length <= 130; ++length) {
        const std::string remark =
            vlmtest::typedAtLength(length, "Circulation rose after the new district editions and the school scheme");
        SCOPED_TRACE(remark);
        f.txtPublRemark.setText(remark);
        clear(remark);
    }
    for (const std::string price : {"10.00-12.00-15.00-18.00-20.00", "5/7/10/12/15/18/20/25/30/35/40/45/50/55/60/65",
                                    "10.00-12.00-15.00-18.00-20.00-22.00-25.00-30.00-35.00-40.00-45.00-50.00-55.00"
                                    "-60.00-65.00-70.00-75.00-80.00-85.00-90.00-95.00-99.00"}) {
        SCOPED_TRACE(price);
        f.txtPrice.setText(price);
        clear("Price " + price);
    }
}

// How far above the lowest a line of text may stand (at the last line
// position, 750, in a cell 40 high: its baseline at 773) the lowest text of
// `page` stands: the room the page leaves empty at its foot.
double roomLeftAtFoot(const std::vector<qelpdf::DrawnText>& lines, int page) {
    double lowest = 0;
    for (const auto& l : lines)
        if (l.page == page && l.text.rfind("Page ", 0) != 0) lowest = std::max(lowest, l.baseline);
    return 773 - lowest;
}

// The first line that begins with `start` (that reads it, when `whole`).
const qelpdf::DrawnText& lineOf(const std::vector<qelpdf::DrawnText>& lines, const std::string& start,
                                bool whole = false) {
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const qelpdf::DrawnText& l) {
        return whole ? l.text == start : l.text.rfind(start, 0) == 0;
    });
    if (at == lines.end()) throw std::logic_error("no line " + start);
    return *at;
}

// Item 18 answered "NO" with statements of 2,900 to 5,100 characters, that a
// page would hold with the certificate: item 18 goes on from where item 17
// leaves the page, its statement line by line; only the certificate with its
// signatures moves whole. No page from item 17's to the statement's last
// leaves more than three lines empty at its foot.
TEST_F(Submission, AStatementGoesOnFromWhereItem17EndsAndOnlyTheCertificateMovesWhole) {
    auto& f = ready();
    f.chkResponsibilityStatement.setValue(0);
    const std::string& words = kStatementWords;
    const std::string file = kBase + "YellowToPrint.pdf";
    for (size_t length = 2900; length <= 5100; length += 275) {
        SCOPED_TRACE(length);
        const std::string statement = vlmtest::typedAtLength(length, words);
        f.txtAreaResponsibilityStatement.setText(statement);
        vlmtest::PdfLayout layout;
        f.createPDF(p.out);
        EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
        const auto lines = layout.linesOf(file);
        EXPECT_EQ(vlmtest::lostWords(lines, statement), "");
        const int from = lineOf(lines, " (40% in case of Dailies").page;
        const auto rni = std::find_if(lines.begin(), lines.end(), [](const qelpdf::DrawnText& l) {
            return l.text.rfind("RNI Registration No", 0) == 0;
        });
        ASSERT_NE(rni, lines.end());
        const int to = (rni - 1)->page;  // the page of the statement's last line
        for (int page = from; page < to; ++page) EXPECT_LE(roomLeftAtFoot(lines, page), 30) << "page " << page;
        EXPECT_EQ(lineOf(lines, "  NO", true).page, lineOf(lines, "Figures of March").page);
        EXPECT_EQ(rni->page, lineOf(lines, "Stamp & Signature of the Auditor", true).page);
    }
}

// Item 12 with a first combination named in 1,100 to 2,900 characters, at
// three places on the page: the heading keeps the row's first line, and the
// name goes on line by line from where it stands. No page from the one before
// the heading's to the name's last leaves more than eight lines empty at its
// foot (item 11 C starts a new page at line 690).
TEST_F(Submission, ALongCombinationGoesOnFromWhereTheListBeforeItEnds) {
    const std::string file = kBase + "YellowToPrint.pdf";
    for (const int before : {0, 3, 7}) {
        for (const size_t length : {1100, 1700, 2300, 2900}) {
            SCOPED_TRACE(std::to_string(before) + " rows before, " + std::to_string(length) + " characters");
            auto& f = ready();
            fillGrids(f, before);
            ui::Grid& combos = f.MSFlexGrid12;
            combos.setRows(3);
            const std::string name = vlmtest::typedAtLength(length, "Green Acre Monthly with the Sunday Reader");
            combos.setTextMatrix(1, 0, name);
            combos.setTextMatrix(1, 1, "12");
            combos.setTextMatrix(1, 2, "15");
            for (int c = 0; c < 3; ++c) combos.setTextMatrix(2, c, "");
            vlmtest::PdfLayout layout;
            f.createPDF(p.out);
            EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
            const auto lines = layout.linesOf(file);
            const auto& heading = lineOf(lines, "12. Combo copy sales", true);
            const auto first = std::find_if(lines.begin(), lines.end(), [](const qelpdf::DrawnText& l) {
                return l.text.rfind("Combo along with", 0) == 0;
            });
            ASSERT_NE(first, lines.end());
            EXPECT_EQ(first->page, heading.page);
            const auto total = std::find_if(first, lines.end(), [](const qelpdf::DrawnText& l) {
                return l.text == "Total";
            });
            ASSERT_NE(total, lines.end());
            const bool opens = std::none_of(lines.begin(), lines.end(), [&](const qelpdf::DrawnText& l) {
                return l.page == heading.page && l.baseline < heading.baseline - 1;
            });
            for (int page = opens ? heading.page - 1 : heading.page; page < total->page; ++page)
                EXPECT_LE(roomLeftAtFoot(lines, page), 80) << "page " << page;
            t::close(f);
            p.dialogs.clear();
        }
    }
}

// Each free text of the return at lengths up to 10,000 characters, one at a
// time: every word on some page, nothing level with the page number or below
// it, no text over another.
TEST_F(Submission, EveryFreeTextAtAnyLengthGoesOnOverThePages) {
    const std::string words = "Copies supplied to hospitals, clinics, nursing homes and old age homes of the district";
    auto box = [](const char* name) {
        return [name](forms::frmYellow& f, const std::string& text) { f.control<ui::TextBox>(name).setText(text); };
    };
    const struct {
        const char* text;
        std::function<void(forms::frmYellow&, const std::string&)> set;
    } texts[] = {
        {"proprietor", box("txtProprietorName")},
        {"address", box("txtAddress")},
        {"price", box("txtPrice")},
        {"printed at", box("txtAreaPrintedAt1")},
        {"remark", box("txtPublRemark")},
        {"10 B others", box("txtSSOthersSp2")},
        {"13 others", box("txtISOthersSp1")},
        {"10 A offer", [](forms::frmYellow& f, const std::string& text) { f.MSFlexGrid4.setTextMatrix(1, 0, text); }},
        {"12 combo", [](forms::frmYellow& f, const std::string& text) { f.MSFlexGrid12.setTextMatrix(1, 0, text); }},
    };
    for (const auto& c : texts) {
        for (const size_t length : {700, 3000, 10000}) {
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(length));
            auto& f = ready();
            fillGrids(f, 2);
            const std::string text = vlmtest::typedAtLength(length, words);
            c.set(f, text);
            vlmtest::PdfLayout layout;
            f.createPDF(p.out);
            EXPECT_EQ(layout.faults(kBase + "YellowToPrint.pdf", kKeptWithNext), "");
            // A combo is named after "Combo along with", the price after its caption; the
            // combos' heading stands at their left edge.
            const std::string set = std::string(c.text) == "12 combo" ? "Combo along with " + text
                                    : std::string(c.text) == "price" ? "Price \t" + text
                                                                     : text;
            EXPECT_EQ(vlmtest::lostWords(layout.linesOf(kBase + "YellowToPrint.pdf"), set,
                                          {"12. Combo copy sales", "12. Combo copy sales (continued)"}),
                      "");
            t::close(f);
            p.dialogs.clear();
        }
    }
}

// The address typed ever longer, a line at a time, so that each caption of
// two lines or more meets the foot of page 1: it stands on the page of the
// line that goes with it, and at some length opens the next page with it.
TEST_F(Submission, ACaptionIsNeverPartedFromItsFirstLine) {
    const struct {
        const char* caption;
        const char* next;  // the line that goes with it
    } cases[] = {
        {"3. Published from", "    Printed at"},
        {"4. Name & Add. of", "   Approved Auditor(s)"},
        {"5. Publisher's Remark : ", "Figures from the books"},
    };
    std::map<std::string, bool> opened;
    const std::string words = "Plot fourteen, Sector nine, Industrial Estate behind the district court, Civil Lines road";
    auto& f = ready();
    for (size_t length = 4400; length <= 6400; length += 80) {
        SCOPED_TRACE(std::to_string(length) + " characters of address");
        f.txtAddress.setText(vlmtest::typedAtLength(length, words));
        vlmtest::PdfLayout layout;
        f.createPDF(p.out);
        const auto lines = layout.linesOf(kBase + "YellowToPrint.pdf");
        EXPECT_EQ(layout.faults(kBase + "YellowToPrint.pdf", {"3. Published from", "4. Name & Add. of",
                                                             "5. Publisher's Remark", "In case there is",
                                                             "as compared to the circulation", "any,for such"}),
                  "");
        EXPECT_EQ(vlmtest::lostWords(lines, f.txtAddress.text()), "");
        for (const auto& c : cases) {
            bool opens = false;
            EXPECT_EQ(vlmtest::keptWithNext(lines, c.caption, c.next, opens), "");
            if (opens) opened[c.caption] = true;
        }
    }
    for (const auto& c : cases) EXPECT_TRUE(opened[c.caption]) << c.caption << " never opened a page";
}

// A proprietor of 2,399 characters, and one of 6,500 that is taller than the
// room page 1 leaves it (though not than a page): each starts on page 1
// beside its caption, under "1. Publication", and goes on line by line where
// it must, every word there.
TEST_F(Submission, AProprietorTallerThanTheRoomLeftStartsOnPage1AndGoesOn) {
    auto& f = ready();
    const std::string file = kBase + "YellowToPrint.pdf";
    for (const size_t length : {2399, 6500}) {
        SCOPED_TRACE(length);
        const std::string proprietor = vlmtest::typedAtLength(
            length, "Green Acre Publications Private Limited, a company of the Rao family trust");
        f.txtProprietorName.setText(proprietor);
        vlmtest::PdfLayout layout;
        f.createPDF(p.out);
        EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
        const auto lines = layout.linesOf(file);
        EXPECT_EQ(vlmtest::lostWords(lines, proprietor), "");
        EXPECT_EQ(vlmtest::startsBesideItsCaption(lines, "    Proprietor(s)", "Green Acre Publications", length == 6500),
                  "");
    }
}

}  // namespace
