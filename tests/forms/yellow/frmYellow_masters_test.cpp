// A periodical's certificate saved part-way, then the organisation ships new
// master files: the approved auditors and the publication's particulars are
// the files' as they stand now, never the saved set's. The saved auditor is
// chosen where the list still offers it (by firm and city), else the list's
// prompt, which Submit refuses; the publication's name is one name on every
// document of the return.
#include <filesystem>
#include <optional>

#include "frmYellow_submit_util.h"
#include "core/text.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "support/pdftools.h"

namespace {

using namespace yellowtest;
namespace fs = std::filesystem;

class Masters : public ::testing::Test, public Submitting {
protected:
    // The master file `name` as the organisation ships it: the line that starts
    // with `line` replaced by `with` (or left out), `added` at its end.
    void ship(const std::string& name, const std::string& line, const std::optional<std::string>& with,
              const Strings& added = {}) {
        Strings lines;
        bool found = false;
        for (const std::string& l : platform::readLines(p.input(name))) {
            if (l.rfind(line, 0) == 0) {
                found = true;
                if (with) lines.push_back(*with);
            } else {
                lines.push_back(l);
            }
        }
        ASSERT_TRUE(found) << line;
        lines.insert(lines.end(), added.begin(), added.end());
        platform::writeLines(p.input(name), lines);
    }
    Strings list(const ui::ComboBox& c) const {
        Strings out;
        for (int i = 0; i < c.listCount(); ++i) out.push_back(c.list(i));
        return out;
    }
    // The approved auditors of apraudit.txt as the list shows them, after its prompt.
    Strings shipped() const {
        Strings out{"Select an Auditor"};
        const auto rows = platform::readLines(p.input("apraudit.txt"));
        for (size_t r = 1; r < rows.size(); ++r) {
            const auto fields = core::split(rows[r], "#");
            out.push_back(fields[0] + " - " + fields[1]);
        }
        return out;
    }
    void submitted() {
        expectConfirm(Answer::Yes);
        p.dialogs.expect("Processing Complete!", "prjVLM", Icon::None);
    }
};

const char* const kPune = "Kapoor Iyer and Co#Pune#";

// The firm saved with the return is gone from the approved list, or renamed:
// the list is the file's, its prompt shown and no address under it; Submit
// refuses it as it refuses the prompt and writes nothing. An auditor the list
// offers then goes through, its code in the record.
TEST_F(Masters, ASavedAuditorNoLongerApprovedLeavesThePromptWhichSubmitRefuses) {
    const struct {
        const char* what;
        std::optional<std::string> line;
        const char* chosen;
        const char* code;
    } cases[] = {
        {"left out", std::nullopt, "Desai Menon and Co - Chennai", "AU1004#F"},
        {"renamed", std::string("Kapoor Iyer & Co#Pune#12 Prabhat Road#Lane 4#Erandwane#411004#AU1002#F"),
         "Kapoor Iyer & Co - Pune", "AU1002#F"},
        {"moved", std::string("Kapoor Iyer and Co#Pimpri#12 Prabhat Road#Lane 4#Erandwane#411004#AU1002#F"),
         "Kapoor Iyer and Co - Pimpri", "AU1002#F"},
    };
    const std::string shippedFirst = readBytes(p.input("apraudit.txt"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(p.input("apraudit.txt"), shippedFirst);
        fs::remove_all(p.out);
        fs::create_directories(p.out);
        auto& f = ready([&] {
            ASSERT_NO_FATAL_FAILURE(ship("apraudit.txt", kPune, c.line));
        });
        EXPECT_EQ(list(f.cmbPrinterName), shipped());
        EXPECT_EQ(f.cmbPrinterName.text(), "Select an Auditor");
        EXPECT_EQ(f.cmbPrinterName.listIndex(), 0);
        EXPECT_EQ(f.txtPrinterAdd.caption(), "");
        EXPECT_FALSE(f.unsavedWork());

        p.dialogs.expect("Please select proper printer's name", "Printer's Name", Icon::Information);
        t::click(f.cmdSubmit);
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_TRUE(f.cmbPrinterName.hasFocus());
        EXPECT_EQ(outputs(), Strings{});

        t::choose(f.cmbPrinterName, c.chosen);
        submitted();
        t::click(f.cmdSubmit);
        EXPECT_FALSE(p.dialogs.pending());
        const std::string record = readBytes(output("yellow.htm"));
        EXPECT_NE(record.find(std::string("name=auditor value=\"") + c.code + "\">"), std::string::npos);
        p.app.unload(t::loaded(p.app, "facsimile"));
    }
}

// A firm approved after the partial save is offered; the saved firm is still
// the one chosen, matched by firm and city whatever their letter case, and its
// address is the file's as it stands now, on the form and in every document.
TEST_F(Masters, AFirmApprovedSinceIsOfferedAndTheSavedOneStaysChosenWithItsAddressOfNow) {
    auto& f = ready([&] {
        ASSERT_NO_FATAL_FAILURE(
            ship("apraudit.txt", kPune, std::string("KAPOOR IYER AND CO#PUNE#7 Law College Road#Deccan#Erandwane#411004#AU1002#F"),
                 {"Joshi Patil and Co#Pune#3 FC Road#Shivajinagar#Deccan#411005#AU1010#F"}));
    });
    EXPECT_EQ(list(f.cmbPrinterName), shipped());
    EXPECT_EQ(f.cmbPrinterName.list(f.cmbPrinterName.listCount() - 1), "Joshi Patil and Co - Pune");
    EXPECT_EQ(f.cmbPrinterName.text(), "KAPOOR IYER AND CO - PUNE");
    const std::string address = "7 Law College Road Deccan Erandwane PUNE - 411004";
    EXPECT_EQ(f.txtPrinterAdd.caption(), address);
    EXPECT_FALSE(f.unsavedWork());

    f.txtPathToIE.setText("/usr/bin/xdg-open");
    submitted();
    t::click(f.cmdSubmit);
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_NE(readBytes(output("yellow.htm")).find("name=auditor value=\"AU1002#F\">"), std::string::npos);
    EXPECT_NE(readBytes(output("YellowToPrint.htm")).find(address), std::string::npos);
    const vlmtest::ScopedEnv tools{"PATH", "/usr/bin:/bin"};
    EXPECT_NE(vlmtest::pdfText(output("YellowToPrint.pdf")).find(address), std::string::npos);
}

// The publication renamed and its language changed in validmem.txt after the
// partial save: the certificate shows the member list's name and language, and
// its record, its printable copy, its PDF and the facsimile copies order's PDF
// all carry that one name, as does the header handed to the annexures.
TEST_F(Masters, APublicationRenamedSinceIsOneNameOnEveryDocumentOfTheReturn) {
    const std::string renamed = "Gr\xc3\xa9" "en Acre Monthly Review";  // "Gréen Acre Monthly Review"
    auto& f = ready([&] {
        ASSERT_NO_FATAL_FAILURE(ship("validmem.txt", "1001,",
                                     "1001," + renamed +
                                         ",7 Model Colony_ Shivajinagar_ Pune - 411016,Green Acre Publications Pvt. "
                                         "Ltd._ Pune,Monthly,1994,Monthly,Marathi,,"));
    });
    EXPECT_EQ(f.lblPublicationName.caption(), renamed);
    EXPECT_EQ(f.lblLanguage.caption(), "Marathi");
    // What the member typed over the member list's particulars comes back as saved.
    EXPECT_EQ(f.txtProprietorName.text(), "Green Acre Publications Pvt. Ltd., Pune");
    EXPECT_EQ(f.txtPrice.text(), "Rs. 40");
    EXPECT_FALSE(f.unsavedWork());

    f.txtPathToIE.setText("/usr/bin/xdg-open");
    submitted();
    t::click(f.cmdSubmit);
    ASSERT_FALSE(p.dialogs.pending());
    for (const char* name : {"yellow.htm", "YellowToPrint.htm"}) {
        SCOPED_TRACE(name);
        const std::string bytes = platform::fromCp1252(readBytes(output(name)));
        EXPECT_NE(bytes.find(renamed), std::string::npos);
        EXPECT_EQ(bytes.find("Green Acre Monthly"), std::string::npos);
    }
    EXPECT_NE(readBytes(output("YellowToPrint.htm")).find("Marathi"), std::string::npos);
    const vlmtest::ScopedEnv tools{"PATH", "/usr/bin:/bin"};
    const std::string certificate = vlmtest::pdfText(output("YellowToPrint.pdf"));
    EXPECT_NE(certificate.find("EN ACRE MONTHLY REVIEW"), std::string::npos);
    EXPECT_EQ(certificate.find("GREEN ACRE"), std::string::npos);

    auto* annexure = p.app.loadedForm("frmYellow5");
    ASSERT_NE(annexure, nullptr);
    EXPECT_EQ(annexure->control<ui::Label>("lblPubName").caption(), renamed);

    // The facsimile copies order of the same return.
    auto& fax = t::loaded(p.app, "facsimile");
    EXPECT_EQ(fax.control<ui::TextBox>("pubName").text(), renamed);
    t::type(fax.control<ui::TextBox>("txtDate"), "10/01/2027");
    t::type(fax.control<ui::TextBox>("repName"), "A. Rao");
    t::type(fax.control<ui::TextBox>("repAddr1"), "1 Road");
    t::type(fax.control<ui::TextBox>("email"), "rao@example.org");
    const std::string order = p.out + "/1001" + kPeriod + "PunePunefacsimileorderYellow.pdf";
    p.dialogs.expect("Print file saved as " + order, "prjVLM", Icon::None);
    t::click(fax.control<ui::CommandButton>("cmdSave"));
    EXPECT_FALSE(p.dialogs.pending());
    const std::string orderText = vlmtest::pdfText(order);
    EXPECT_NE(orderText.find("Acre Monthly Review"), std::string::npos);
    EXPECT_EQ(orderText.find("Green Acre"), std::string::npos);
}


// The magazine mark added to or taken from a periodical in validmem.txt after
// its partial save: the certificate reopens with the member list's mark and
// the institutional sales limits that go with it, never the saved set's.
TEST_F(Masters, AMagazineMarkChangedSinceGivesTheMemberListsLimits) {
    const struct {
        const char *cert, *password, *shipped, *now, *mark, *upTo;
    } cases[] = {
        {"1001", "GreenAcre@JD26", "English,,\r\n1002,", "English,MAZ,\r\n1002,", "MAZ", "25"},
        {"1002", "Kaleido@JD26", "English,MAZ,\r\n1003,", "English,,\r\n1003,", "", "10"},
    };
    const std::string shippedFirst = readBytes(p.input("validmem.txt"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cert);
        writeBytes(p.input("validmem.txt"), shippedFirst);
        {
            auto& f = p.open(c.cert, c.password);
            t::type(f.txtPrice, "Rs. 40");
            p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
            p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
            t::click(f.cmdPartialSave);
            t::close(f);
            ASSERT_FALSE(p.dialogs.pending());
        }
        std::string members = shippedFirst;
        const size_t at = members.find(c.shipped);
        ASSERT_NE(at, std::string::npos);
        members.replace(at, std::string(c.shipped).size(), c.now);
        writeBytes(p.input("validmem.txt"), members);

        auto& f = p.open(c.cert, c.password);
        EXPECT_EQ(f.txtPrice.text(), "Rs. 40") << "the saved set restored";
        EXPECT_EQ(f.lblSubFrequency.caption(), c.mark);
        EXPECT_EQ(f.lblISNetPaid.caption(), std::string("16. Institutional Sales (above ") + c.upTo + "% of Net Paid Sales)");
        EXPECT_NE(f.lblIS.caption().find(std::string("(Upto ") + c.upTo + "% of Net Paid Sales)"), std::string::npos);
        EXPECT_FALSE(f.unsavedWork());
        t::close(f);
    }
}

}  // namespace
