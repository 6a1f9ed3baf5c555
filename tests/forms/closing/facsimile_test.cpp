// The facsimile copies order form: the launcher's preparation and restore,
// Save with its checks, its page record and its PDF, and the next form.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <set>

#include "closing_test_util.h"
#include "forms/closing/facsimile.h"
#include "pdf/qelPDF_faults.h"
#include "support/pdfamounts.h"
#include "support/pdflayout.h"
#include "support/pdftools.h"
#include "support/busyfolder.h"
#include "support/readonly.h"
#include "ui/input.h"

namespace closingtest {
namespace {

using forms::facsimile;

const std::string kRecord = "1001" + kPeriod + "PunePuneMonthlyAverageNPtempfacsimile.txt";
const std::string kPdf = "1001" + kPeriod + "PunePunefacsimileorderYellow.pdf";

class Facsimile : public ::testing::Test {
protected:
    Program p;

    // The launcher prepares the form; the certificate's submission shows it.
    facsimile& reached() {
        p.openThroughLauncher();
        auto& f = p.form<facsimile>("facsimile");
        EXPECT_FALSE(f.visible());
        p.show(f);
        return f;
    }
    static void fill(facsimile& f) {
        t::type(f.txtDate, "12/01/2027");
        t::type(f.yCop, "2");
        t::type(f.wCop, "1");
        t::type(f.repName, "A. Rao");
        t::type(f.repDesig, "Circulation Manager");
        t::type(f.repAddr1, "7 Model Colony");
        t::type(f.repAddr2, "Pune 411016");
        t::type(f.telno, "020-2553");
        t::type(f.faxno, "020-2554");
        t::type(f.email, "rao@example.org");
    }
    void expectSaved() { p.dialogs.expect("Print file saved as " + p.output(kPdf), "prjVLM", Icon::None); }
    Strings boxes(facsimile& f) {
        Strings out;
        for (ui::TextBox* b : {&f.txtDate, &f.pubName, &f.yCop, &f.wCop, &f.repName, &f.repDesig, &f.repAddr1,
                               &f.repAddr2, &f.telno, &f.faxno, &f.email})
            out.push_back(b->text());
        return out;
    }
};

TEST_F(Facsimile, SaveWritesTheRecordAndThePdfAnnouncedOnceItExistsThenShowsTheAnnexure) {
    auto& f = reached();
    EXPECT_EQ(f.pubName.text(), "Green Acre Monthly");
    EXPECT_EQ(f.isnewspaaper.caption(), "0");
    fill(f);
    bool pdfThereAtMessage = false;
    p.dialogs.onBox = [&](const std::string& text) {
        if (text.rfind("Print file saved as ", 0) == 0) pdfThereAtMessage = fs::exists(p.output(kPdf));
    };
    expectSaved();
    t::click(f.cmdSave);

    EXPECT_TRUE(pdfThereAtMessage);
    EXPECT_EQ(readBytes(p.input(kRecord)),
              "\"2026-2$1001$Pune$Pune$12/01/2027$Green Acre Monthly$2$1$A. Rao$Circulation Manager$"
              "7 Model Colony$Pune 411016$020-2553$020-2554$rao@example.org\"\r\n");
    EXPECT_EQ(vlmtest::qpdfCheck(p.output(kPdf)), "");
    const std::string text = vlmtest::pdfText(p.output(kPdf));
    for (const char* piece : {"Facsimile Copies Order Form", "For period", "July-December 2026", "Certificate Number",
                              "1001", "Velmora House, 4th Floor", "Mumbai 400 013",
                              "Kindly supply us facsimile copies in respect of Green Acre Monthly as under:",
                              "No. of Copies", "VLM Certificate (Yellow)", "Circulation Manager", "Pune 411016",
                              "Phone Number", "Fax Number", "rao@example.org",
                              "Signed __________________________(Publisher / Authorised Signatory)",
                              "On Behalf of________________________"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    EXPECT_TRUE(p.shown("frmYellow5"));
    EXPECT_FALSE(p.loaded("facsimile"));
}

// The order as typed, and with every box at its longest: the colons of each
// column at one x, the values after them at one x, and nothing over anything.
TEST_F(Facsimile, TheColonsAndValuesOfEachColumnStandAtOneX) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "every box at its longest" : "as typed");
        vlmtest::PdfLayout layout;
        auto& f = reached();
        fill(f);
        if (full) {
            for (ui::TextBox* b :
                 {&f.pubName, &f.repName, &f.repDesig, &f.repAddr1, &f.repAddr2, &f.telno, &f.faxno, &f.email})
                b->setText(vlmtest::longestTyped(b->maxLength()));
            f.yCop.setText("12345678901234567890");
            f.wCop.setText("12345678901234567890");
        }
        expectSaved();
        t::click(f.cmdSave);
        const auto lines = layout.linesOf(kPdf);
        EXPECT_EQ(layout.faults(kPdf), "");
        // The x of the colon and of the value on the line of each caption.
        auto column = [&](std::initializer_list<const char*> captions) {
            std::set<double> colons, values;
            for (const char* caption : captions) {
                const auto at = std::find_if(lines.begin(), lines.end(),
                                             [&](const auto& l) { return l.text == caption; });
                ASSERT_NE(at, lines.end()) << caption;
                double colon = 0, value = 1e9;
                for (const auto& l : lines) {
                    if (std::abs(l.baseline - at->baseline) > 0.5 || l.page != at->page) continue;
                    if (l.text == ":") colon = l.x;
                }
                for (const auto& l : lines)
                    if (std::abs(l.baseline - at->baseline) <= 0.5 && l.x > colon && colon > 0) value = std::min(value, l.x);
                EXPECT_GT(colon, 0) << caption;
                colons.insert(colon);
                values.insert(value);
            }
            EXPECT_EQ(colons.size(), 1U) << "colons at " << ::testing::PrintToString(colons);
            EXPECT_EQ(values.size(), 1U) << "values at " << ::testing::PrintToString(values);
        };
        column({"VLM Certificate (Yellow)", "VLM Certificate (White)"});
        column({"Name", "Designation", "Address", "Phone Number", "Fax Number", "Email"});
        p.dialogs.clear();
    }
}

// Every box typed at length, far past what a page holds: the order goes on
// over the pages with every word of every box, nothing below the foot, nothing
// over anything.
TEST_F(Facsimile, BoxesTypedAtAnyLengthGoOnOverThePages) {
    const std::string words = "Circulation office, second floor, Model Colony road near the district library";
    for (const size_t length : {3000, 10000}) {
        SCOPED_TRACE(length);
        vlmtest::PdfLayout layout;
        auto& f = reached();
        fill(f);
        Strings typed;
        for (ui::TextBox* b : {&f.pubName, &f.repName, &f.repDesig, &f.repAddr1, &f.repAddr2, &f.email}) {
            typed.push_back(vlmtest::typedAtLength(length, b->name() + " " + words));
            b->setText(typed.back());
        }
        expectSaved();
        t::click(f.cmdSave);
        EXPECT_EQ(layout.faults(kPdf), "");
        const auto lines = layout.linesOf(kPdf);
        // The publication's name is set within its sentence.
        typed.front() = "Kindly supply us facsimile copies in respect of " + typed.front() + " as under:";
        for (const std::string& text : typed) EXPECT_EQ(vlmtest::lostWords(lines, text), "") << text.substr(0, 60);
        p.dialogs.clear();
    }
}

// Boxes full of what members paste from a word processor (curly quotes,
// dashes, accented letters), at lengths of one line to many: as a reader's
// program measures the copy, every word stands inside the right margin, and
// every character of each box is there.
TEST_F(Facsimile, PastedQuotesDashesAndAccentsStandInsideTheMarginAndWhole) {
    for (const size_t length : {60, 130, 400, 1500}) {
        SCOPED_TRACE(length);
        auto& f = reached();
        fill(f);
        const std::string text = vlmtest::pastedAtLength(length);
        // Each box's text told apart by the word it starts with.
        const std::pair<ui::TextBox*, std::string> boxes[] = {{&f.pubName, "Name " + text},
                                                              {&f.repName, "Representative " + text},
                                                              {&f.repDesig, "Designation " + text},
                                                              {&f.repAddr1, "Address " + text},
                                                              {&f.repAddr2, "Town " + text}};
        for (const auto& [box, typed] : boxes) box->setText(typed);
        expectSaved();
        t::click(f.cmdSave);
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(p.output(kPdf));
        EXPECT_EQ(vlmtest::wordsPast(words, vlmtest::PdfLayout::kRight), "");
        // The form is gone once saved: each text is told by its first word.
        for (const auto& box : boxes) EXPECT_EQ(vlmtest::lostFromWords(words, box.second), "");
        p.dialogs.clear();
    }
}

// The publication's name typed ever longer, a line at a time, so that the
// heading over the copies and the signature each meet the foot of a page: each
// stands on the page of the line that goes with it, and at some length opens
// the next page with it.
TEST_F(Facsimile, AHeadingOrASignatureIsNeverPartedFromItsNextLine) {
    const struct {
        const char* first;
        const char* next;  // the line that goes with it
    } cases[] = {
        {"No. of Copies", "VLM Certificate (Yellow)"},
        {"Signed ___", "On Behalf of"},
    };
    std::map<std::string, bool> opened;
    auto& f = reached();
    fill(f);
    const std::string words = "Green Acre Monthly, the magazine of the Model Colony residents and their district";
    for (size_t length = 4200; length <= 7400; length += 100) {
        SCOPED_TRACE(std::to_string(length) + " characters of name");
        f.pubName.setText(vlmtest::typedAtLength(length, words));
        vlmtest::PdfLayout layout;
        f.createPDF(p.output(kPdf));
        const auto lines = layout.linesOf(kPdf);
        EXPECT_EQ(layout.faults(kPdf, {"No. of Copies", "Signed ___"}), "");
        for (const auto& c : cases) {
            bool opens = false;
            EXPECT_EQ(vlmtest::keptWithNext(lines, c.first, c.next, opens), "");
            if (opens) opened[c.first] = true;
        }
    }
    for (const auto& c : cases) EXPECT_TRUE(opened[c.first]) << c.first << " never opened a page";
}

// The publication named at every length from 40 to 80 characters, so that
// the order's sentence ends at every place near the right margin and wraps:
// as a reader's program boxes the words, none is printed over another.
TEST_F(Facsimile, TheOrdersSentenceWrapsClearOfTheLinesUnderItAtEveryNameLength) {
    auto& f = reached();
    fill(f);
    for (const char* words : {"Green Acre Monthly, the magazine of the Model Colony residents",
                              "Sahyadri Shikshan Prasarak Mandal Vidyarthi Vikas Masik Patrika"}) {
        for (size_t length = 40; length <= 80; ++length) {
            const std::string name = vlmtest::typedAtLength(length, words);
            SCOPED_TRACE(name);
            f.pubName.setText(name);
            vlmtest::PdfLayout layout;
            f.createPDF(p.output(kPdf));
            EXPECT_EQ(vlmtest::wordsPrintedOverOthers(p.output(kPdf)), "");
            EXPECT_EQ(layout.faults(kPdf), "");
        }
    }
}

// A publication named by amounts in rupees and words with marks inside them
// after words of every length from none to 70 characters, so that each meets
// the end of the order's line at every place: as a reader's program reads the
// copy, no amount is cut inside its grouping, its decimals or its "/-", an
// amount's "/-" never starts a line with the next amount, no mark stands
// alone, and a word stands whole on its line.
TEST_F(Facsimile, AnAmountAtTheEndOfALineBreaksWhereAReaderWould) {
    auto& f = reached();
    fill(f);
    std::string amounts;
    for (const std::string& a : vlmtest::kAmountsTyped) amounts += " " + a;
    for (const std::string& a : vlmtest::kMarkedWordsTyped) amounts += " " + a;
    for (size_t length = 0; length <= 70; ++length) {
        const std::string name = vlmtest::typedAtLength(length, "Green Acre Monthly") + amounts;
        SCOPED_TRACE(name);
        f.pubName.setText(name);
        vlmtest::PdfLayout layout;
        f.createPDF(p.output(kPdf));
        EXPECT_EQ(layout.faults(kPdf), "");
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(p.output(kPdf));
        EXPECT_EQ(vlmtest::amountsCut(words, vlmtest::kAmountsTyped, 1), "");
        EXPECT_EQ(vlmtest::suffixesWithTheNextAmount(words), "");
        EXPECT_EQ(vlmtest::marksAlone(words), "");
        EXPECT_EQ(vlmtest::partsCut(words, vlmtest::kMarkedWordsTyped, 1), "");
        EXPECT_EQ(vlmtest::lostFromWords(words, name), "");
    }
}

TEST_F(Facsimile, TheReturnOpenedAgainRestoresEveryBoxButThePublicationAndSavesTheSameRecord) {
    auto& f = reached();
    fill(f);
    t::type(f.pubName, "Changed Name");
    t::type(f.repAddr2, "Flat 3$4 \"East\" wing");  // the record's own separator and quote
    expectSaved();
    t::click(f.cmdSave);
    const std::string first = readBytes(p.input(kRecord));
    EXPECT_NE(first.find("Flat 3%244 %22East%22 wing"), std::string::npos) << first;

    auto& again = reached();
    EXPECT_EQ(boxes(again), (Strings{"12/01/2027", "Green Acre Monthly", "2", "1", "A. Rao", "Circulation Manager",
                                     "7 Model Colony", "Flat 3$4 \"East\" wing", "020-2553", "020-2554",
                                     "rao@example.org"}));
    t::type(again.pubName, "Changed Name");
    expectSaved();
    t::click(again.cmdSave);
    EXPECT_EQ(readBytes(p.input(kRecord)), first);
}

// A name in a script the files cannot hold is refused as it is typed or
// pasted, each character named; what is saved is what the box shows, no "?".
TEST_F(Facsimile, CharactersTheFilesCannotHoldAreRefusedAsTheyAreTypedNeverSavedAsQuestionMarks) {
    auto& f = reached();
    fill(f);
    const auto refusal = [&](const std::string& ch, const std::string& code) {
        p.dialogs.expect("The character " + code + " cannot be saved: " + ch + "\r\nPlease type it another way.",
                         "Character Not Allowed", Icon::Exclamation);
    };
    refusal("\u0930", "U+0930");
    refusal("\u093E", "U+093E");
    refusal("\u092E", "U+092E");
    refusal("\u20B9", "U+20B9");
    t::type(f.repName, "");
    t::type(f.repName, "\u0930\u093E\u092E \u20B9 5");
    EXPECT_EQ(f.repName.text(), "  5");
    refusal("\u0926", "U+0926");
    p.app.dispatch([&] { ui::user::edited(f.repName, "\u0926\u0948\u0928\u093F\u0915 A. Rao"); });
    t::type(f.repName, "A. Rao \u00C9ditions");  // what the code page holds goes in
    expectSaved();
    t::click(f.cmdSave);
    const std::string record = readBytes(p.input(kRecord));
    EXPECT_NE(record.find("$A. Rao \xC9" "ditions$"), std::string::npos) << record;
    EXPECT_EQ(record.find('?'), std::string::npos) << record;
}

TEST_F(Facsimile, EveryMissingEntryIsNamedAndNothingIsWritten) {
    auto& f = reached();
    for (const char* m : {"Please enter Date.", "Please enter the Name of the official.",
                          "Please enter address of the official.", "Please enter the email address of the official."})
        p.dialogs.expect(m, "prjVLM", Icon::None);
    t::click(f.cmdSave);
    EXPECT_EQ(p.app.focused(), &f.email);
    EXPECT_FALSE(fs::exists(p.input(kRecord)));
    EXPECT_FALSE(fs::exists(p.output(kPdf)));
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(p.loaded("frmYellow5"));

    // Only the date missing: one box, and the focus stays where it was.
    fill(f);
    t::type(f.txtDate, "");
    t::focus(f.telno);
    p.dialogs.expect("Please enter Date.", "prjVLM", Icon::None);
    t::click(f.cmdSave);
    EXPECT_EQ(p.app.focused(), &f.cmdSave);
    EXPECT_FALSE(fs::exists(p.input(kRecord)));

    // A single blank passes and is written as it stands.
    t::type(f.txtDate, " ");
    expectSaved();
    t::click(f.cmdSave);
    EXPECT_NE(readBytes(p.input(kRecord)).find("$Pune$ $Green"), std::string::npos);
}

TEST_F(Facsimile, RestoreWithoutARecordOrFromADamagedLineKeepsWhatItHas) {
    auto& f = p.form<facsimile>("facsimile");
    p.writeHeader(f);
    f.repName.setText("kept");
    f.facsimile_partial_load();  // no record: nothing changes, nothing is said
    EXPECT_EQ(f.repName.text(), "kept");

    writeBytes(p.input(kRecord), "\"2026-2$1001$Pune$Pune$01/01/2027$X$5$6$New Name\"\r\n");
    f.facsimile_partial_load();
    EXPECT_EQ(f.txtDate.text(), "01/01/2027");
    EXPECT_EQ(f.yCop.text(), "5");
    EXPECT_EQ(f.repName.text(), "New Name");
    EXPECT_EQ(f.pubName.text(), "");
    EXPECT_EQ(f.repDesig.text(), "");
}

// The order is read before any form of the road opens: while another copy
// keeps the input folder busy the launcher says which folder is busy and what
// to do, the order form closes and nothing opens (no emptied order stands
// open to be saved over the record). The next opening restores the order.
TEST_F(Facsimile, OpenedWhileAnotherCopySavesNothingOpensAndTheSavedOrderIsKept) {
    auto& f = reached();
    fill(f);
    expectSaved();
    t::click(f.cmdSave);
    const std::string saved = readBytes(p.input(kRecord));
    ASSERT_NE(saved.find("$020-2553$"), std::string::npos) << saved;
    t::loaded(p.app, "frmYellow").hide();

    {
        const vlmtest::FoldersKeptBusy busy;
        p.dialogs.expect(vlmtest::busyBox("Not read", p.app.inputFolder()), "Error", Icon::Critical);
        p.openThroughLauncher();
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_FALSE(p.loaded("facsimile")) << "closed, without asking";
        EXPECT_FALSE(p.shown("frmYellow")) << "the road stops before any form opens";
        EXPECT_TRUE(p.shown("frmForYellow")) << "the launcher stays";
    }
    EXPECT_EQ(readBytes(p.input(kRecord)), saved);

    auto& again = reached();
    EXPECT_EQ(again.telno.text(), "020-2553");
    t::type(again.faxno, "020-2555");
    expectSaved();
    t::click(again.cmdSave);
    EXPECT_NE(readBytes(p.input(kRecord)).find("$020-2553$020-2555$"), std::string::npos);
}

// The same with the certificate an earlier opening of the return left on the
// screen: it leaves the screen too, so that no Submit can reach an order that
// was not read; the next opening shows both again.
TEST_F(Facsimile, AnOrderNotReadLeavesNoFormOfTheReturnOnTheScreen) {
    p.openThroughLauncher();
    ASSERT_TRUE(p.shown("frmYellow"));
    {
        const vlmtest::FoldersKeptBusy busy;
        p.dialogs.expect(vlmtest::busyBox("Not read", p.app.inputFolder()), "Error", Icon::Critical);
        p.openThroughLauncher();
        EXPECT_FALSE(p.dialogs.pending());
    }
    EXPECT_FALSE(p.loaded("facsimile"));
    EXPECT_FALSE(p.shown("frmYellow"));
    EXPECT_TRUE(p.shown("frmForYellow"));

    p.openThroughLauncher();
    EXPECT_TRUE(p.shown("frmYellow"));
    EXPECT_EQ(p.form<facsimile>("facsimile").lblCertNum.caption(), "1001");
}

TEST_F(Facsimile, TheRoadFlagChoosesTheNextForm) {
    struct Case {
        std::string flag, next;
    } cases[] = {{"1", "frmDistributionCenter"}, {"0", "frmYellow5"}, {"", "frmYellow5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        Program q;
        auto& f = q.form<facsimile>("facsimile");
        if (!c.flag.empty()) q.writeHeader(f);  // without the launcher the header stays empty
        f.isnewspaaper.setCaption(c.flag);
        q.show(f);
        fill(f);
        const std::string pdf =
            c.flag.empty() ? q.output("facsimileorderYellow.pdf") : q.output(kPdf);
        q.dialogs.expect("Print file saved as " + pdf, "prjVLM", Icon::None);
        t::click(f.cmdSave);
        EXPECT_TRUE(q.shown(c.next));
        EXPECT_FALSE(q.loaded(c.next == "frmYellow5" ? "frmDistributionCenter" : "frmYellow5"));
    }
}

// A PDF copy that fails while it is written: the writer's box alone, the
// earlier copy and the earlier record byte for byte (record and copy are one
// unit), no "saved" message, and the form stays.
TEST_F(Facsimile, APdfCopyThatFailsLeavesTheEarlierCopyAndRecordAndTheFormStays) {
    auto& f = reached();
    fill(f);
    const std::string earlier = "%PDF-1.3 the order saved before";
    writeBytes(p.output(kPdf), earlier);
    const std::string earlierRecord = "\"2026-2$1001$Pune$Pune$1/1/2027$$1$1$B. Rao$$$$$$\"\r\n";
    writeBytes(p.input(kRecord), earlierRecord);
    qelpdf::ScopedFileFault full(
        [](qelpdf::FileStep step, long long) { return step == qelpdf::FileStep::Write ? ENOSPC : 0; });
    p.dialogs.expect("Error: Disk full " + p.output(kPdf), "Error", Icon::Critical);
    t::click(f.cmdSave);
    EXPECT_EQ(readBytes(p.output(kPdf)), earlier);
    EXPECT_EQ(readBytes(p.input(kRecord)), earlierRecord);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(p.loaded("frmYellow5"));
}

// The copy cannot be written, for a full disk, because the earlier copy is
// read-only, or because the output folder takes no new name: the box names
// the copy (never a hidden file of the save's), the record and the copy stay
// as they were, and nothing but the documents is in the output folder (no
// earlier copy set aside under another name), before and after a retry that
// succeeds.
TEST_F(Facsimile, AFailedCopyLeavesNothingButTheDocumentsInTheOutputFolder) {
    auto& f = reached();
    fill(f);
    const std::string earlier = "%PDF-1.3 the order saved before";
    const std::string earlierRecord = "\"2026-2$1001$Pune$Pune$1/1/2027$$1$1$B. Rao$$$$$$\"\r\n";
    for (const char* fault : {"a full disk", "a read-only copy", "a read-only folder"}) {
        SCOPED_TRACE(fault);
        const bool fullDisk = fault == std::string("a full disk");
        writeBytes(p.output(kPdf), earlier);
        writeBytes(p.input(kRecord), earlierRecord);
        {
            vlmtest::ScopedReadOnlyFile readOnly(fault == std::string("a read-only folder") ? p.out : p.output(kPdf));
            if (!fullDisk && !readOnly.applied()) GTEST_SKIP() << "the file system has no read-only flag for root";
            if (fullDisk) readOnly.release();
            qelpdf::ScopedFileFault full([&](qelpdf::FileStep step, long long) {
                return fullDisk && step == qelpdf::FileStep::Write ? ENOSPC : 0;
            });
            p.dialogs.expect((fullDisk ? "Error: Disk full " : "Error: Permission denied ") + p.output(kPdf), "Error",
                             Icon::Critical);
            t::click(f.cmdSave);
            EXPECT_EQ(readBytes(p.output(kPdf)), earlier);
            EXPECT_EQ(readBytes(p.input(kRecord)), earlierRecord);
            EXPECT_EQ(vlmtest::namesIn(p.out), Strings{kPdf});
            EXPECT_TRUE(f.visible());
        }
        p.dialogs.clear();
    }
    // The fault cleared, the same Save goes through.
    expectSaved();
    t::click(f.cmdSave);
    EXPECT_NE(readBytes(p.output(kPdf)), earlier);
    EXPECT_NE(readBytes(p.input(kRecord)), earlierRecord);
    EXPECT_EQ(vlmtest::namesIn(p.out), Strings{kPdf});
}

// The program ends in the middle of a Save, after the earlier copy was set
// aside and before the new one took its place: the next Save leaves nothing
// but the documents, in the output folder and beside the record.
TEST_F(Facsimile, TheSaveAfterOneCutShortLeavesNothingBehind) {
    auto& f = reached();
    fill(f);
    const std::string earlier = "%PDF-1.3 the order saved before";
    writeBytes(p.output(kPdf), earlier);
    const Strings inputBefore = vlmtest::namesIn(p.app.inputFolder());

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        qelpdf::ScopedFileFault crash([](qelpdf::FileStep step, long long) {
            if (step == qelpdf::FileStep::Finish) ::_exit(0);
            return 0;
        });
        t::click(f.cmdSave);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readBytes(p.output(kPdf)), earlier);
    EXPECT_GT(vlmtest::namesIn(p.out).size(), 1u) << "the copy set aside and the one half written";

    expectSaved();
    t::click(f.cmdSave);
    EXPECT_NE(readBytes(p.output(kPdf)), earlier);
    EXPECT_EQ(vlmtest::namesIn(p.out), Strings{kPdf});
    Strings inputAfter = inputBefore;
    inputAfter.push_back(kRecord);
    std::sort(inputAfter.begin(), inputAfter.end());
    EXPECT_EQ(vlmtest::namesIn(p.app.inputFolder()), inputAfter);
}

TEST_F(Facsimile, AnOrderThatCannotBeWrittenIsReportedAndTheFormStays) {
    {
        auto& f = reached();
        fill(f);
        fs::create_directories(p.input(kRecord));  // the record's place is taken by a folder
        p.dialogs.expect();
        t::click(f.cmdSave);
        EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
        EXPECT_FALSE(fs::exists(p.output(kPdf)));
        EXPECT_TRUE(f.visible());
        EXPECT_FALSE(p.loaded("frmYellow5"));
        fs::remove(p.input(kRecord));
    }
    {
        auto& f = p.form<facsimile>("facsimile");
        writeBytes(p.input("filepath.txt"), p.out + "/missing\r\n");
        p.dialogs.clear();
        p.dialogs.expect();
        t::click(f.cmdSave);
        for (const auto& text : p.dialogs.texts()) EXPECT_EQ(text.find("Print file saved as"), std::string::npos);
        EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
        EXPECT_TRUE(f.visible());
        EXPECT_FALSE(p.loaded("frmYellow5"));
    }
}

}  // namespace
}  // namespace closingtest
