// The certificate dialog: certificate number, password and edition, and the
// hand-over to the White Form or the Yellow launcher.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/frmAcceptVals.h"
#include "platform/codepage.h"
#include "shell_test_util.h"
#include "support/shipped_variants.h"
#include "ui/input.h"

namespace {

using namespace shelltest;
using shell::frmAcceptVals;
using ui::testing::click;
using ui::testing::type;

// Scale between the figures written in the layout test and the units that left(), top() and
// height() return: a height of 12.75 becomes 255.
constexpr double kPt = 20;

// Drives the dialog as a user would, by typing and clicking, and reads the result from the form
// that takes over. The usual path is open, enterCertificate, enterPassword, and for several
// editions a click on an option followed by submit. A successful hand-over unloads the dialog, so
// tests then ask the application whether it is still loaded instead of using the old reference.
class CertificateDialog : public ::testing::Test {
protected:
    // Must stay declared before app: members are initialised in declaration order, and app is
    // bound to a member of inst.
    Installation inst;
    ui::Application& app = inst.app;

    // Runs before the test body, so the forms named by the hand-over can be found.
    // CertificateDialogAlone at the end does without this fixture to show what happens when they
    // cannot.
    CertificateDialog() { registerStandIns(app); }

    // The name of the form to call goes into txtFormToCall before show(), because activation reads
    // it to pick the background colour. The same name later decides between the white forms and
    // the Yellow launcher.
    frmAcceptVals& open(const std::string& target) {
        auto& dlg = app.form<frmAcceptVals>();
        dlg.setBackColor(target == "frmYellow" ? ui::colors::LightYellow : ui::colors::White);
        dlg.control<ui::TextBox>("txtFormToCall").setText(target);
        dlg.show();
        return dlg;
    }
    // One button serves every stage, and state() tells what a click means: 0 checks the number, 1
    // checks the password, 4 takes the chosen edition.
    static void submit(frmAcceptVals& dlg) { click(dlg.control<ui::CommandButton>("cmdSubmit")); }
    // Expects a dialog in state 0. On success it leaves it in state 1, with the password box shown
    // and focused; on refusal the state stays 0.
    static void enterCertificate(frmAcceptVals& dlg, const std::string& certNo) {
        type(dlg.control<ui::TextBox>("txtCertNum"), certNo);
        submit(dlg);
    }
    // Expects state 1. Depending on the number of editions, the same click may also hand over and
    // unload the dialog. Boxes that the click will raise have to be announced with expect()
    // beforehand.
    static void enterPassword(frmAcceptVals& dlg, const std::string& password) {
        type(dlg.control<ui::TextBox>("txtPwd"), password);
        submit(dlg);
    }
    // Opens the dialog and passes certificate number and password.
    frmAcceptVals& unlock(const std::string& target, const std::string& certNo, const std::string& password) {
        auto& dlg = open(target);
        enterCertificate(dlg, certNo);
        enterPassword(dlg, password);
        // With a single edition the last submit has already unloaded the dialog, so the tests that
        // call unlock ignore this reference and look at the receiving form.
        return dlg;
    }
    // Options are counted from 0 in the order shown. The combined form, where offered, takes the
    // index after the last edition: 4 for a certificate with four editions.
    static ui::OptionButton& option(frmAcceptVals& dlg, int i) { return dlg.control<ui::OptionButton>("opt", i); }
    // Lists visible buttons alone, because element 0 of the array exists, hidden, before any
    // edition is read. An empty result therefore means that no choice is offered.
    static std::vector<std::string> optionCaptions(frmAcceptVals& dlg) {
        std::vector<std::string> out;
        for (auto* o : dlg.array<ui::OptionButton>("opt"))
            if (o->visible()) out.push_back(o->caption());
        return out;
    }

    // The values a form received: the caption or text of each named control.
    std::vector<std::string> handedTo(const std::string& form, const std::vector<std::string>& names) {
        ui::Form* f = app.loadedForm(form);
        // A form that is absent or hidden yields one explanatory entry, so the comparison in the
        // test fails with a readable message and the null pointer is not followed.
        if (!f || !f->visible()) return {"(" + form + " not shown)"};
        std::vector<std::string> out;
        // The result of find() is dereferenced directly, so each name passed in must be a control
        // of that form.
        for (const auto& n : names) out.push_back(ui::captionOf(*f->find(n)));
        return out;
    }
    // The order is certificate number, row of the edition in certedt.txt, town and browser path.
    // The row counts data rows from 1 and leaves out the header, so Pune, the first row, arrives
    // as "1".
    std::vector<std::string> whiteHandOver(const std::string& form) {
        return handedTo(form, {"lblCertNum", "txtArrNum", "lblTownName", "txtPathToIE"});
    }
};

// Follows the whole path once, checking at each stage which boxes are visible, enabled and
// focused. With one edition there is nothing to choose, so state 4 is never waited in and the
// password click itself opens the next form.
TEST_F(CertificateDialog, OneEditionOpensTheAverageFormInTheClickThatAcceptsThePassword) {
    auto& dlg = open("frmavg");
    EXPECT_EQ(dlg.caption(), "Enter Certificate Number");
    EXPECT_EQ(dlg.browserPath(), inst.browser());
    auto& txtCertNum = dlg.control<ui::TextBox>("txtCertNum");
    auto& txtPwd = dlg.control<ui::TextBox>("txtPwd");
    EXPECT_TRUE(txtCertNum.hasFocus());
    // Until a number is accepted the password box is both hidden and disabled, so it can neither
    // be seen nor reached.
    EXPECT_FALSE(txtPwd.visible());
    EXPECT_FALSE(txtPwd.enabled());

    // Enter presses Submit.
    type(txtCertNum, "1001");
    ui::testing::key(txtCertNum, ui::keys::Return);
    EXPECT_EQ(dlg.state(), 1);
    EXPECT_EQ(dlg.caption(), "Enter Password");
    EXPECT_FALSE(txtCertNum.visible());
    EXPECT_TRUE(dlg.control<ui::Label>("lblCertNum").visible());
    // The label takes the place of the number box, so the accepted number stays readable but can
    // no longer be edited.
    EXPECT_EQ(dlg.control<ui::Label>("lblCertNum").caption(), "1001");
    EXPECT_TRUE(txtPwd.visible());
    EXPECT_TRUE(txtPwd.enabled());
    EXPECT_TRUE(txtPwd.hasFocus());
    EXPECT_EQ(txtPwd.passwordChar(), 'x');

    enterPassword(dlg, "GreenAcre@JD26");
    EXPECT_FALSE(app.isLoaded<frmAcceptVals>());
    EXPECT_EQ(whiteHandOver("frmavg"), (std::vector<std::string>{"1001", "1", "Pune", inst.browser()}));
    EXPECT_EQ(app.activeForm(), app.loadedForm("frmavg"));
    // The installed Certificates.txt does not list 1001. If it did, the same steps would open
    // frmMultiple instead, as the tests of that file show.
    EXPECT_FALSE(app.loadedForm("frmMultiple"));
}

// An edition list that gives one certificate more editions than the dialog's
// array of buttons holds is damaged: its box, and the dialog stays at the password.
TEST_F(CertificateDialog, MoreEditionsThanTheButtonArrayHoldsAreRefusedWithTheListsBox) {
    std::string lines = readBytes(inst.input("certedt.txt"));
    // Together with the Pune row already there this gives 1001 32,769 editions, which would need
    // indices 0 to 32,768. That is one more than a signed 16-bit index can reach; the added rows
    // alone would still fit.
    for (int i = 0; i < 32'768; ++i) lines += "1001,Town " + std::to_string(i) + ",Maharashtra,Pune,wzone\r\n";
    writeBytes(inst.input("certedt.txt"), lines);
    auto& dlg = open("frmavg");
    enterCertificate(dlg, "1001");
    // Announced before the password is submitted, because the box comes up during that click.
    inst.dialogs.expect("Error: Subscript out of range " + inst.input("certedt.txt"), "Error", ui::Icon::Critical);
    enterPassword(dlg, "GreenAcre@JD26");
    EXPECT_FALSE(inst.dialogs.pending());
    EXPECT_EQ(dlg.state(), 1);
    EXPECT_EQ(dlg.caption(), "Enter Password");
    // A failure while building the choices must leave none of them on screen, since the dialog is
    // still asking for the password.
    EXPECT_EQ(optionCaptions(dlg), std::vector<std::string>{});
    EXPECT_FALSE(app.loadedForm("frmavg"));
}

TEST_F(CertificateDialog, CertificateNumberIsCheckedAgainstTheMemberList) {
    struct Case {
        std::string typed, text, title, left;
    };
    // A blank inside the number and a trailing letter both count as wrong: neither is stripped,
    // and "1001x" does not pass on its first four characters. Empty input has a box of its own.
    const std::vector<Case> cases{
        {"", "Please enter the Certificate Number", "Certificate Number", ""},
        {"9999", "Please Enter correct Certificate number", "Wrong Certificate number", ""},
        {"10 01", "Please Enter correct Certificate number", "Wrong Certificate number", ""},
        {"1001x", "Please Enter correct Certificate number", "Wrong Certificate number", ""},
    };
    auto& dlg = open("frmavg");
    for (const auto& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        inst.dialogs.expect(c.text, c.title, ui::Icon::Critical);
        enterCertificate(dlg, c.typed);
        EXPECT_EQ(dlg.state(), 0);
        // The refused text is cleared, so the next attempt starts from an empty box.
        EXPECT_EQ(dlg.control<ui::TextBox>("txtCertNum").text(), c.left);
        EXPECT_TRUE(dlg.control<ui::TextBox>("txtCertNum").hasFocus());
    }
    // A number is read as a reader reads it: blanks at its ends and leading
    // zeros say nothing; the member list's spelling is used from then on.
    for (const char* typed : {" 1001", "1001 ", "01001"}) {
        SCOPED_TRACE(typed);
        auto& again = open("frmavg");
        enterCertificate(again, typed);
        EXPECT_EQ(again.state(), 1);
        EXPECT_EQ(again.control<ui::Label>("lblCertNum").caption(), "1001");
        // Unloading returns the dialog to its start. Without it the next round would meet a dialog
        // already waiting for a password.
        again.unload();
    }
}

// A password is right only for the certificate entered and the period in force. Refusals do not
// add up to a lock-out: after an empty box and three wrong passwords, the right one still opens.
TEST_F(CertificateDialog, PasswordBelongsToTheCertificateAndTheCurrentPeriod) {
    auto& dlg = open("frmavg");
    enterCertificate(dlg, "1001");
    auto& txtPwd = dlg.control<ui::TextBox>("txtPwd");

    inst.dialogs.expect("Please enter the Password", "Password", ui::Icon::Critical);
    // The box is still empty here, and that gets a different message from a wrong password.
    submit(dlg);
    // Wrong in letter case, of the previous period, of another certificate: each refused, any number of times.
    for (const std::string wrong : {"greenacre@jd26", "GreenAcre@JJ26", "Lantern@JD26"}) {
        SCOPED_TRACE(wrong);
        inst.dialogs.expect("Please enter the correct password", "Password", ui::Icon::Critical);
        enterPassword(dlg, wrong);
        EXPECT_EQ(dlg.state(), 1);
        EXPECT_EQ(txtPwd.text(), "");
        EXPECT_TRUE(txtPwd.hasFocus());
    }
    enterPassword(dlg, "GreenAcre@JD26");
    EXPECT_FALSE(app.isLoaded<frmAcceptVals>());
}

// A character the files cannot hold is refused in the password box too, but
// the box says only that a character cannot be used: it neither shows nor
// names what was typed, typed or pasted.
TEST_F(CertificateDialog, ARefusedCharacterOfThePasswordIsNeitherShownNorNamed) {
    auto& dlg = open("frmavg");
    enterCertificate(dlg, "1001");
    auto& txtPwd = dlg.control<ui::TextBox>("txtPwd");
    // The neutral wording is expected of a box that masks its text, so the test first makes sure
    // that this one does.
    ASSERT_NE(txtPwd.passwordChar(), 0);
    // The full text is compared, so a message that added the character or its code would already
    // fail here. The loop further down checks the same over all boxes shown.
    const auto refusal = [&] {
        inst.dialogs.expect("This character cannot be used in a password.", "Character Not Allowed",
                            ui::Icon::Exclamation);
    };
    refusal();
    // The rupee sign has no place in code page 1252. It alone is dropped, and the characters typed
    // after it still arrive.
    type(txtPwd, "GreenAcre\u20B9@JD26");
    EXPECT_EQ(txtPwd.text(), "GreenAcre@JD26");
    refusal();
    // An edit that replaces the whole text is refused as a whole. The box keeps "GreenAcre@JD26";
    // had just the offending letter been dropped, it would read "Greencre@JD26".
    app.dispatch([&] { ui::user::edited(txtPwd, "Green\u0905cre@JD26"); });
    EXPECT_EQ(txtPwd.text(), "GreenAcre@JD26");
    for (const auto& box : inst.dialogs.boxes()) {
        EXPECT_EQ(box.text.find("U+"), std::string::npos) << box.text;
        EXPECT_EQ(box.text.find("\u20B9"), std::string::npos) << box.text;
        EXPECT_EQ(box.text.find("\u0905"), std::string::npos) << box.text;
    }
    submit(dlg);
    EXPECT_FALSE(app.isLoaded<frmAcceptVals>()) << "the password typed around the refusal is right";
}

TEST_F(CertificateDialog, ACertificateWithoutAPasswordRowNeverOpens) {
    // The certificate gets a member row and an edition row but no line in passwords.txt. The
    // number is therefore accepted and the attempt fails at the password, with the same box as a
    // wrong one.
    Installation::appendLines(inst.input("validmem.txt"), {"2001,No Password Weekly,x,x,Weekly,2001,Weekly,English,,"});
    Installation::appendLines(inst.input("certedt.txt"), {"2001,Agra,Uttar Pradesh,Agra,nzone"});
    auto& dlg = open("frmavg");
    enterCertificate(dlg, "2001");
    inst.dialogs.expect("Please enter the correct password", "Password", ui::Icon::Critical);
    enterPassword(dlg, "anything");
    EXPECT_EQ(dlg.state(), 1);
}

// A password replaced as the sample notes show (a line made by the password
// tool added to passwords.txt): the line added last for the certificate and
// date stands, so the new password opens and the old one is refused; the
// certificate's other period and other certificates are not touched.
TEST_F(CertificateDialog, ThePasswordLineAddedLastForACertificateAndDateStands) {
    // The added line repeats the certificate and date of an existing one, so two verifiers compete
    // for the same key and the later must win.
    Installation::appendLines(inst.input("passwords.txt"),
                              {"1001#15/01/2027#" + platform::makePasswordVerifier("Replaced@JD26")});
    auto& dlg = open("frmavg");
    enterCertificate(dlg, "1001");
    inst.dialogs.expect("Please enter the correct password", "Password", ui::Icon::Critical);
    enterPassword(dlg, "GreenAcre@JD26");
    // Must stop the test on failure: had the old password been accepted, the dialog would be
    // unloaded and dlg could not be used below.
    ASSERT_TRUE(app.isLoaded<frmAcceptVals>()) << "the old password refused";
    EXPECT_EQ(dlg.state(), 1);
    EXPECT_FALSE(inst.dialogs.pending());
    enterPassword(dlg, "Replaced@JD26");
    EXPECT_FALSE(app.isLoaded<frmAcceptVals>()) << "the new password opens";
    EXPECT_EQ(whiteHandOver("frmavg")[0], "1001");

    // Another certificate keeps its own password.
    auto& again = open("frmYellow");
    enterCertificate(again, "1004");
    // 1004 has two editions, so its accepted password shows as this box and state 4 rather than as
    // an opened form.
    inst.dialogs.expect("Please select Edition or Combined Form", "prjVLM", ui::Icon::None);
    enterPassword(again, "Lantern@JD26");
    EXPECT_EQ(again.state(), 4) << "1004's password opens it";
}

// passwords.txt as an editor leaves it: an empty line at its end (the new
// line added after it), empty lines between, a byte-order mark before the
// header. None of them names a certificate, so none stops the file being read:
// the line added last still replaces the old password, and every other
// certificate keeps its own.
// A line added for a certificate and date replaces its password however an
// editor wrote the file or the line: the new password opens, the old is refused.
TEST_F(CertificateDialog, TheLineAddedLastOpensHoweverAnEditorWroteTheFileOrTheLine) {
    const std::string file = inst.input("passwords.txt");
    const std::string good = readBytes(file);
    // The variants below append their line straight to these bytes. Without a final line end the
    // new line would run into the last row and test something else.
    ASSERT_EQ(good.substr(good.size() - 2), "\r\n");
    const std::string added = "1001#15/01/2027#" + platform::makePasswordVerifier("Replaced@JD26") + "\r\n";
    // Offset of the first row after the header, used to insert lines between the two.
    const size_t second = good.find("\r\n") + 2;
    // Each variant is built afresh from the good bytes and adds one verifier line for 1001. Where
    // the date is rewritten, the verifier is cut out of the added line: a verifier begins with
    // "$", so the position after the separator in "#$" is its start, and a new certificate and
    // date are put before it.
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"an empty line at the end, the new line after it", good + "\r\n" + added},
        {"empty lines at the end after the new line", good + added + "\r\n\r\n"},
        {"empty and blank lines between", good.substr(0, second) + "\r\n  \r\n" + good.substr(second) + "\r\n" + added},
        {"a byte-order mark before the header", "\xEF\xBB\xBF" + good + added},
        {"an empty line before the header and lines ended by LF alone",
         "\n" + good.substr(0, second - 2) + "\n" + good.substr(second) + added},
        {"the new line from a snippet saved with a byte-order mark", good + "\xEF\xBB\xBF" + added},
        {"the certificate written 01001", good + "0" + added},
        {"the date written 15/1/2027", good + "1001#15/1/2027#" + added.substr(added.find("#$") + 1)},
        {"a no-break space before the new line", good + "\xA0" + added},
        {"a tab after the date", good + "1001#15/01/2027\t#" + added.substr(added.find("#$") + 1)},
        {"lines ended by CR alone", [&] {
             std::string bytes = good + added;
             // Removes the LF of each pair and keeps the CR, so "a\r\nb" becomes "a\rb". The
             // search resumes one position on, behind the CR just handled.
             for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 1))
                 bytes.erase(at + 1, 1);
             return bytes;
         }()},
        {"saved as UTF-16", [&] {
             // The file's bytes are code page 1252 and must become text before they can be encoded
             // another way.
             std::string text = platform::fromCp1252(good + added);
             std::erase(text, '\r');
             // The variant is picked by its position in the shared list. If that list is
             // reordered, this index has to follow, or the case no longer tests what its label
             // says.
             return vlmtest::shippedVariants().at(5).bytes(text);
         }()},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        writeBytes(file, f.bytes);
        auto& dlg = open("frmavg");
        enterCertificate(dlg, "1001");
        inst.dialogs.expect("Please enter the correct password", "Password", ui::Icon::Critical);
        enterPassword(dlg, "GreenAcre@JD26");
        EXPECT_FALSE(inst.dialogs.pending()) << "no other box";
        ASSERT_TRUE(app.isLoaded<frmAcceptVals>()) << "the replaced password refused";
        enterPassword(dlg, "Replaced@JD26");
        ASSERT_FALSE(app.isLoaded<frmAcceptVals>()) << "the new password opens";
        EXPECT_EQ(whiteHandOver("frmavg")[0], "1001");
        // A form left open from this round would satisfy the next round's hand-over check even if
        // nothing had been handed over.
        ASSERT_TRUE(app.unload(ui::testing::loaded(app, "frmavg")));

        auto& other = open("frmYellow");
        enterCertificate(other, "1004");
        inst.dialogs.expect("Please select Edition or Combined Form", "prjVLM", ui::Icon::None);
        enterPassword(other, "Lantern@JD26");
        EXPECT_EQ(other.state(), 4) << "1004's password opens it";
        // This dialog stops in state 4 and would otherwise still be loaded when the next round
        // opens one for 1001.
        ASSERT_TRUE(app.unload(other));
    }
}

// passwords.txt damaged by a hand edit cannot be read as a file of verifiers:
// its box names the file (and the line that is not a verifier line), nobody
// is let in, and the dialog stays at the password, its box emptied. Mended,
// the same password opens.
TEST_F(CertificateDialog, APasswordFileThatCannotBeReadAsOneIsNamedAndLetsNobodyIn) {
    // One unreadable line makes the whole file unusable, even when 1001's own line is intact, as
    // with the fourth field added for 1002. Reading on past the damage would let people in from a
    // file whose contents are in doubt.
    const std::string file = inst.input("passwords.txt");
    const std::string good = readBytes(file);
    const std::string line1001 = "1001#15/01/2027#";
    const size_t at = good.find(line1001);
    ASSERT_NE(at, std::string::npos);
    // End of 1001's line for this date, without its line end. Together with its start this lets a
    // case cut the verifier out or insert text right after the line.
    const size_t end = good.find("\r\n", at);
    const std::string prefix = "The password file " + file + " cannot be read: ";
    const std::string suffix = ". No password can be checked until the file is put right.";
    const std::string notALine =
        " is not a certificate number, a password date and a verifier separated by \"#\"";
    const struct {
        const char* what;
        std::string bytes;
        std::string why;
    } damages[] = {
        {"the header misspelt", "CertNo#pwdate#Verifer" + good.substr(good.find("\r\n")),
         "its first line is not \"CertNo#pwdate#Verifier\""},
        {"1001's line without its verifier", good.substr(0, at) + line1001 + good.substr(end), "line 3" + notALine},
        {"a fourth field after another certificate's verifier",
         good + "1002#15/01/2027#" + platform::makePasswordVerifier("Kaleido@JD26") + "#x\r\n",
         "line " + std::to_string(std::count(good.begin(), good.end(), '\n') + 1) + notALine},
        {"a line added after a last line without its line end",
         good.substr(0, good.size() - 2) + "1001#15/01/2027#" + platform::makePasswordVerifier("GreenAcre@JD26") +
             "\r\n",
         "line " + std::to_string(std::count(good.begin(), good.end(), '\n')) + notALine},
        {"a damaged line after an empty one, counted as an editor counts",
         good.substr(0, end + 2) + "\r\n1001#" + good.substr(at + line1001.size()), "line 5" + notALine},
        {"the header misspelt after a byte-order mark",
         "\xEF\xBB\xBF" "CertNo#pwdate#Verifer" + good.substr(good.find("\r\n")),
         "its first line is not \"CertNo#pwdate#Verifier\""},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        writeBytes(file, d.bytes);
        auto& dlg = open("frmavg");
        enterCertificate(dlg, "1001");
        // The box is built from the same three parts for each case, so the file name and the
        // reason are both compared in full.
        inst.dialogs.expect(prefix + d.why + suffix, "Password File", ui::Icon::Critical);
        enterPassword(dlg, "GreenAcre@JD26");
        EXPECT_FALSE(inst.dialogs.pending());
        ASSERT_TRUE(app.isLoaded<frmAcceptVals>()) << "nobody let in";
        EXPECT_EQ(dlg.state(), 1);
        EXPECT_EQ(dlg.control<ui::TextBox>("txtPwd").text(), "");
        EXPECT_TRUE(dlg.control<ui::TextBox>("txtPwd").hasFocus());
        EXPECT_FALSE(app.loadedForm("frmavg"));

        // The file is put right while the dialog stays open. That the next attempt succeeds shows
        // that passwords.txt is read again at each submit and not kept from the failed one.
        writeBytes(file, good);
        enterPassword(dlg, "GreenAcre@JD26");
        EXPECT_FALSE(app.isLoaded<frmAcceptVals>()) << "mended, the password opens";
        ASSERT_TRUE(app.unload(ui::testing::loaded(app, "frmavg")));
    }
}

TEST_F(CertificateDialog, MemberListSpellingIsShownHandedOnAndComparedWithCertificatesTxt) {
    // The new member's only edition becomes data row 13 of certedt.txt, which is the "13" handed
    // on below.
    inst.addMember("VLM7", "Seven@7", {"Agra"});
    // Certificates.txt holds the number in another case: listed all the same.
    writeBytes(inst.program + "/Certificates.txt", "vlm7\r\n");
    auto& dlg = open("frmavg");
    // The number is matched without regard to letter case, but from here on the dialog shows and
    // passes on "VLM7", the spelling of the member list.
    enterCertificate(dlg, "vlm7");
    EXPECT_EQ(dlg.control<ui::Label>("lblCertNum").caption(), "VLM7");
    enterPassword(dlg, "Seven@7");
    // The dialog was opened for frmavg, yet frmMultiple receives the values, because
    // Certificates.txt lists the number.
    EXPECT_EQ(whiteHandOver("frmMultiple"), (std::vector<std::string>{"VLM7", "13", "Agra", inst.browser()}));
    app.unload(ui::testing::loaded(app, "frmMultiple"));

    // The same certificate, no longer listed, now goes to frmavg. This shows that the file decides
    // and not the certificate.
    writeBytes(inst.program + "/Certificates.txt", "1005\r\n");
    unlock("frmavg", "vlm7", "Seven@7");
    EXPECT_EQ(whiteHandOver("frmavg"), (std::vector<std::string>{"VLM7", "13", "Agra", inst.browser()}));
    EXPECT_FALSE(app.loadedForm("frmMultiple"));
}

TEST_F(CertificateDialog, CertificatesTxtListsNumbersSeparatedByCommasAndLines) {
    // Numbers are compared whole, after blanks around them are removed: 10010 and 11001 both
    // contain 1001 and still do not list it. An empty file lists nobody and is no error.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1004,1001\r\n1005\r\n", "frmMultiple"}, {"1004\r\n1001", "frmMultiple"}, {"1004, 1001\r\n", "frmMultiple"},
        {"1001 ,1004", "frmMultiple"},            {"", "frmavg"},                   {"\r\n\r\n", "frmavg"},
        {"1004, 10010\r\n", "frmavg"},          {"11001", "frmavg"},
        // A byte-order mark an editor put before the first number, and empty lines.
        {"\xEF\xBB\xBF" "1001\r\n", "frmMultiple"}, {"\xEF\xBB\xBF\r\n1001\r\n\r\n", "frmMultiple"},
    };
    for (const auto& [content, form] : cases) {
        SCOPED_TRACE("Certificates.txt: \"" + content + "\"");
        writeBytes(inst.program + "/Certificates.txt", content);
        // frmMultiple is asked for in every case, including those that must end at frmavg, so the
        // requested white form does not influence the outcome.
        unlock("frmMultiple", "1001", "GreenAcre@JD26");
        EXPECT_EQ(whiteHandOver(form), (std::vector<std::string>{"1001", "1", "Pune", inst.browser()}));
        // Either form may have opened, so both are closed. One left over could pass for the result
        // of the next case.
        for (const char* f : {"frmavg", "frmMultiple"})
            if (ui::Form* shown = app.loadedForm(f)) app.unload(*shown);
    }
}

// The master files as an editor leaves them: a byte-order mark before the
// header, empty lines between and after the rows. The dialog reads them as
// without: the member, the period, the editions and their rows.
TEST_F(CertificateDialog, MasterFilesWithAByteOrderMarkAndEmptyLinesOpenTheReturn) {
    for (const char* name : {"validmem.txt", "volume.txt", "certedt.txt"}) {
        const std::string path = inst.input(name);
        std::string bytes = readBytes(path);
        const size_t second = bytes.find("\r\n") + 2;
        // The order is byte-order mark, header, an empty line, the rows, then an empty line and
        // one holding a single blank. Editions are handed on by row number, so these lines must
        // not be counted.
        bytes = "\xEF\xBB\xBF" + bytes.substr(0, second) + "\r\n" + bytes.substr(second) + "\r\n \r\n";
        writeBytes(path, bytes);
    }
    unlock("frmavg", "1001", "GreenAcre@JD26");
    // Pune is still row 1 although an empty line now stands between it and the header.
    EXPECT_EQ(whiteHandOver("frmavg"), (std::vector<std::string>{"1001", "1", "Pune", inst.browser()}));
    app.unload(ui::testing::loaded(app, "frmavg"));
    auto& dlg = open("frmavg");
    enterCertificate(dlg, "1004");
    inst.dialogs.expect("Please select Edition", "prjVLM", ui::Icon::None);
    enterPassword(dlg, "Lantern@JD26");
    EXPECT_EQ(optionCaptions(dlg), (std::vector<std::string>{"Bhopal", "Indore"}));
}

// With several editions the password click ends in state 4 instead of a hand-over. The dialog then
// waits until an option is chosen and submitted.
TEST_F(CertificateDialog, SeveralEditionsForTheWhiteFormWaitForAChoice) {
    auto& dlg = open("frmavg");
    enterCertificate(dlg, "1004");
    inst.dialogs.expect("Please select Edition", "prjVLM", ui::Icon::None);
    enterPassword(dlg, "Lantern@JD26");
    EXPECT_EQ(dlg.state(), 4);
    EXPECT_EQ(dlg.caption(), "Select Edition or Combined Form");
    // The password has been accepted, so it must not be changed while an edition is being chosen.
    EXPECT_TRUE(dlg.control<ui::TextBox>("txtPwd").locked());
    EXPECT_EQ(optionCaptions(dlg), (std::vector<std::string>{"Bhopal", "Indore"}));
    // Nothing is preselected. Submitting straight away repeats the box and keeps the state, so no
    // edition is taken by default.
    EXPECT_FALSE(option(dlg, 0).value());
    EXPECT_FALSE(option(dlg, 1).value());

    inst.dialogs.expect("Please select Edition", "prjVLM", ui::Icon::None);
    submit(dlg);
    EXPECT_EQ(dlg.state(), 4);

    click(option(dlg, 1));
    submit(dlg);
    EXPECT_FALSE(app.isLoaded<frmAcceptVals>());
    // The row number belongs to the file and not to the option: Indore is option 1 here but data
    // row 8 of certedt.txt.
    EXPECT_EQ(whiteHandOver("frmavg"), (std::vector<std::string>{"1004", "8", "Indore", inst.browser()}));
}

TEST_F(CertificateDialog, TheYellowFormOffersTheCombinedFormBelowTheEditions) {
    auto& dlg = open("frmYellow");
    enterCertificate(dlg, "1003");
    inst.dialogs.expect("Please select Edition or Combined Form", "prjVLM", ui::Icon::None);
    enterPassword(dlg, "Meridian@JD26");
    // The combined form is added after the sorted editions and not sorted among them; by its first
    // letter it would come before Dehradun.
    EXPECT_EQ(optionCaptions(dlg), (std::vector<std::string>{"Dehradun", "Jaipur", "Kanpur", "Lucknow",
                                                              "Combined Form for Editions"}));
    EXPECT_EQ(option(dlg, 4).left(), option(dlg, 3).left());
    EXPECT_EQ(option(dlg, 4).top(), option(dlg, 3).top() + option(dlg, 3).height());
    for (auto* o : dlg.array<ui::OptionButton>("opt")) EXPECT_EQ(o->backColor(), ui::colors::LightYellow);

    click(option(dlg, 4));
    submit(dlg);
    EXPECT_FALSE(app.isLoaded<frmAcceptVals>());
    // The launcher receives the caption of the chosen option and no row number, so the combined
    // form arrives under its own wording.
    EXPECT_EQ(handedTo("frmForYellow", {"lblCertNum", "lblEdition", "txtPathToIE"}),
              (std::vector<std::string>{"1003", "Combined Form for Editions", inst.browser()}));
}

// With a single edition there is nothing to combine, so neither the combined form nor a choice is
// offered.
TEST_F(CertificateDialog, TheYellowFormWithOneEditionGoesStraightToTheLauncher) {
    unlock("frmYellow", "1001", "GreenAcre@JD26");
    EXPECT_EQ(handedTo("frmForYellow", {"lblCertNum", "lblEdition", "txtPathToIE"}),
              (std::vector<std::string>{"1001", "Pune", inst.browser()}));
}

TEST_F(CertificateDialog, EditionsSortByCharacterCodeAndRepeatsStay) {
    // The rows become 13 to 16 in this order. By character code "A" (65) comes before "a" (97) and
    // "b" (98), and the repeated "b" keeps a button of its own.
    inst.addMember("S1", "Sort@1", {"b", "A", "a", "b"});
    auto& dlg = open("frmavg");
    enterCertificate(dlg, "S1");
    inst.dialogs.expect("Please select Edition", "prjVLM", ui::Icon::None);
    enterPassword(dlg, "Sort@1");
    EXPECT_EQ(optionCaptions(dlg), (std::vector<std::string>{"A", "a", "b", "b"}));
    // Either "b" gives the first line of that edition (the member's rows start at line 13).
    click(option(dlg, 3));
    submit(dlg);
    // The second "b" stands in row 16, but the row is looked up by edition name and the first
    // match, 13, is handed on.
    EXPECT_EQ(whiteHandOver("frmavg"), (std::vector<std::string>{"S1", "13", "b", inst.browser()}));
}

TEST_F(CertificateDialog, FromTheSixteenthEditionTheOptionsFormASecondColumn) {
    std::vector<std::string> editions;
    // The leading zero keeps the order by character code equal to the numeric order; without it
    // "E10" would sort before "E2" and the indices below would name other editions.
    for (int i = 1; i <= 17; ++i) editions.push_back((i < 10 ? "E0" : "E") + std::to_string(i));
    inst.addMember("M17", "Many@17", editions);
    auto& dlg = open("frmYellow");
    enterCertificate(dlg, "M17");
    inst.dialogs.expect("Please select Edition or Combined Form", "prjVLM", ui::Icon::None);
    enterPassword(dlg, "Many@17");

    struct Place {
        int index;
        double left, top;
    };
    const double height = 12.75 * kPt;
    // Indices 0 to 14 fill the first column, the last at 960 + 14 * 255 = 4530. Index 15 starts
    // the second column at 1215, level with index 1 and not with index 0. The combined form at
    // index 17 follows two heights lower, at 1725.
    const std::vector<Place> places{
        {0, 6 * kPt, 48 * kPt},
        {1, 6 * kPt, 48 * kPt + height},
        {14, 6 * kPt, 48 * kPt + 14 * height},
        {15, 256.875 * kPt, 60.75 * kPt},
        {16, 256.875 * kPt, 60.75 * kPt + height},
        {17, 256.875 * kPt, 60.75 * kPt + 2 * height},  // the combined form, below the last edition
    };
    for (const auto& p : places) {
        SCOPED_TRACE("opt(" + std::to_string(p.index) + ")");
        auto& o = option(dlg, p.index);
        EXPECT_TRUE(o.visible());
        // Positions need not be whole numbers: the second column starts at 256.875 * 20 = 5137.5.
        EXPECT_DOUBLE_EQ(o.left(), p.left);
        EXPECT_DOUBLE_EQ(o.top(), p.top);
        EXPECT_DOUBLE_EQ(o.width(), 205.5 * kPt);
        EXPECT_DOUBLE_EQ(o.height(), height);
    }
    EXPECT_EQ(option(dlg, 15).caption(), "E16");
    EXPECT_EQ(option(dlg, 17).caption(), "Combined Form for Editions");

    // Exit removes what was built; the next opening starts afresh.
    inst.dialogs.expect("Do you really want to exit", "Exit", ui::Icon::None, ui::Answer::OK);
    click(dlg.control<ui::CommandButton>("cmdExit"));
    EXPECT_FALSE(app.isLoaded<frmAcceptVals>());
    auto& again = open("frmYellow");
    EXPECT_EQ(again.state(), 0);
    // Of the eighteen buttons just shown, element 0 alone is there again, and hidden. Buttons
    // surviving the unload would appear in the next user's choice.
    EXPECT_EQ(again.elements("opt").size(), 1u);
    EXPECT_FALSE(option(again, 0).visible());
}

TEST_F(CertificateDialog, ExitAsksAndCancelKeepsTheDialog) {
    auto& dlg = open("frmavg");
    enterCertificate(dlg, "1001");
    inst.dialogs.expect("Do you really want to exit", "Exit", ui::Icon::None, ui::Answer::Cancel);
    click(dlg.control<ui::CommandButton>("cmdExit"));
    // The answer is supplied by the test, so the buttons offered are checked separately.
    EXPECT_EQ(inst.dialogs.last().buttons, ui::Buttons::OKCancel);
    ASSERT_TRUE(app.isLoaded<frmAcceptVals>());
    // Cancelling leaves the dialog at the stage it had reached; the accepted number does not have
    // to be entered again.
    EXPECT_EQ(dlg.state(), 1);
}

TEST_F(CertificateDialog, ACertificateWithoutEditionGoesBackToTheNumber) {
    // The empty list leaves the member without a row in certedt.txt, while its number and password
    // are valid. The failure therefore shows up after the password is accepted.
    inst.addMember("NE1", "None@1", {});
    auto& dlg = open("frmavg");
    enterCertificate(dlg, "NE1");
    // The member list holds the certificate; the box names the file that lacks its editions.
    inst.dialogs.expect("No edition found for this certificate\r\n" + inst.input("certedt.txt") +
                            " lists no edition of certificate NE1.",
                        "Edition", ui::Icon::Critical);
    enterPassword(dlg, "None@1");
    EXPECT_EQ(dlg.state(), 0);
    EXPECT_EQ(dlg.caption(), "Enter Certificate Number");
    auto& txtPwd = dlg.control<ui::TextBox>("txtPwd");
    EXPECT_FALSE(txtPwd.visible());
    EXPECT_FALSE(txtPwd.enabled());
    // The password box must be unlocked as well as emptied and hidden, or the next certificate's
    // password could not be typed.
    EXPECT_FALSE(txtPwd.locked());
    EXPECT_EQ(txtPwd.text(), "");
    EXPECT_TRUE(dlg.control<ui::TextBox>("txtCertNum").hasFocus());
    EXPECT_FALSE(dlg.control<ui::Label>("lblCertNum").visible());

    // From there another certificate opens as usual.
    enterCertificate(dlg, "1001");
    enterPassword(dlg, "GreenAcre@JD26");
    EXPECT_EQ(whiteHandOver("frmavg"), (std::vector<std::string>{"1001", "1", "Pune", inst.browser()}));
}

// Takes away one file before each of two steps. The member list is needed for the number,
// Certificates.txt not before the hand-over, so the two failures leave the dialog in different
// states.
TEST_F(CertificateDialog, AMissingFileShowsItsBoxAndTheDialogStaysWhereItWas) {
    fs::rename(inst.input("validmem.txt"), inst.input("validmem.bak"));
    auto& dlg = open("frmavg");
    inst.dialogs.expect("Error: File not found " + inst.input("validmem.txt"), "Error", ui::Icon::Critical);
    enterCertificate(dlg, "1001");
    EXPECT_EQ(dlg.state(), 0);
    // Unlike a wrong number, a number that could not be checked stays in the box. Once the file is
    // back, submit alone is enough.
    EXPECT_EQ(dlg.control<ui::TextBox>("txtCertNum").text(), "1001");

    fs::rename(inst.input("validmem.bak"), inst.input("validmem.txt"));
    fs::remove(inst.program + "/Certificates.txt");
    submit(dlg);
    inst.dialogs.expect("Error: File not found " + inst.program + "/Certificates.txt", "Error", ui::Icon::Critical);
    enterPassword(dlg, "GreenAcre@JD26");
    ASSERT_TRUE(app.isLoaded<frmAcceptVals>());
    // The password and the edition were already accepted when Certificates.txt was found missing,
    // so the dialog stands at the choice and not at the password.
    EXPECT_EQ(dlg.state(), 4);
    EXPECT_FALSE(app.loadedForm("frmavg"));
}

TEST_F(CertificateDialog, WithoutABrowserTheDialogSaysSoAndHandsOnAnEmptyPath) {
    inst.removeBrowser();
    // Announced before unlock, which opens the dialog and runs straight through to the hand-over.
    inst.dialogs.expect("Application could not find Internet Explorer. So you won't be able to view the reports. "
                        "You can take the report files from the output directory specified by you and view it some "
                        "where else",
                        "Internet Explorer", ui::Icon::Information);
    unlock("frmavg", "1001", "GreenAcre@JD26");
    // A missing browser does not block the work: the other three values are unchanged, and the
    // receiving form gets an empty path.
    EXPECT_EQ(whiteHandOver("frmavg"), (std::vector<std::string>{"1001", "1", "Pune", ""}));
}

TEST_F(CertificateDialog, ActivationSetsTheColourOfTheTarget) {
    // The last target is neither of the white forms nor the yellow one and keeps the blue set
    // beforehand, so activation leaves the colour alone for names it does not handle.
    const std::vector<std::pair<std::string, ui::Color>> cases{{"frmavg", ui::colors::White},
                                                               {"frmMultiple", ui::colors::White},
                                                               {"frmYellow", ui::colors::LightYellow},
                                                               {"frmrptavg", ui::colors::Blue}};
    for (const auto& [target, colour] : cases) {
        SCOPED_TRACE(target);
        auto& dlg = app.form<frmAcceptVals>();
        // Starts from a colour that activation would not set, so a change is visible. The open()
        // helper is not used because it sets the expected colour itself.
        dlg.setBackColor(ui::colors::Blue);
        dlg.control<ui::TextBox>("txtFormToCall").setText(target);
        dlg.show();
        EXPECT_EQ(dlg.backColor(), colour);
        app.unload(dlg);
    }
}

// Uses plain TEST because the fixture's constructor would register the very forms that have to be
// absent here.
TEST(CertificateDialogAlone, WithoutTheNextFormTheHandOverEndsQuietly) {
    Installation inst;  // no form registered under "frmavg"
    auto& dlg = inst.app.form<frmAcceptVals>();
    dlg.control<ui::TextBox>("txtFormToCall").setText("frmavg");
    dlg.show();
    type(dlg.control<ui::TextBox>("txtCertNum"), "1001");
    click(dlg.control<ui::CommandButton>("cmdSubmit"));
    type(dlg.control<ui::TextBox>("txtPwd"), "GreenAcre@JD26");
    click(dlg.control<ui::CommandButton>("cmdSubmit"));
    EXPECT_FALSE(inst.app.isLoaded<frmAcceptVals>());
    // The dialog closes although its target cannot be found, and no form is left loaded.
    EXPECT_EQ(inst.app.forms().size(), 0u);
}

}  // namespace
