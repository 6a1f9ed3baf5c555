// Final Submit of the multiple-days White Form: the PDF copy first, the checks
// of Section II, then the printable copy "<key>MultiToPrint.htm", a last
// partial save, the record for the organisation "<key>Multi.htm", and the offer
// to open the printable copy in the browser.
#include "core/clsFileTransaction.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/common/row_waiting.h"
#include "forms/white/frmMultiple.h"
#include "forms/white/white_documents.h"
#include "forms/white/white_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

namespace {

void focusIfPossible(ui::Control& c) {
    if (c.effectivelyEnabled() && c.effectivelyVisible()) c.setFocus();
}

// A figure as a number: its value as the number rules give it, in plain form.
std::string number(const std::string& text) { return core::Decimal::numeric(text).plain(); }

// The issue dates' keys in the record, Weekday to Saturday.
const char* const kDateKeys[] = {"weekday", "sunday", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

}  // namespace

void frmMultiple::wireSubmit() { cmdFinalSubmit.Click = [this] { finalSubmit(); }; }

void frmMultiple::finalSubmit() {
    // A row typed above a list and not added is in no document: nothing is
    // asked or written, the PDF copy included, until it is added or its boxes
    // emptied.
    if (common::stopsForRowNotAdded(rows_.waitingRow())) return;
    // A figure typed into an open edit is part of what is submitted: its own
    // Update stores it first, or refuses it and nothing is written.
    if (!completeEdits({&txtEdit, &txtEditSec2})) return;
    // The PDF copy, from the form as the click finds it, whatever follows.
    try {
        createPDF();
    } catch (const common::Reported&) {
        // No output folder to write into, or a copy that could not be written:
        // the box has been shown, no earlier copy has been touched, and the
        // form stays open as it is.
        return;
    } catch (const platform::FileError& e) {
        // A copy that failed for another file (its font metrics) is reported,
        // and the checks go on.
        app().msgBox(e.message(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    }
    try {
        submitChecked();
    } catch (const common::Reported&) {
        // A document that could not be written has been reported.
    } catch (const platform::FileError&) {
        // The partial save, or a master file or filepath.txt that could not be
        // read, has shown its box.
    }
}

void frmMultiple::submitChecked() {
    if (intBreakdownThreshold == 0) {
        app().msgBox("Click Section II if you were in Section II when you last saved the form", ui::Buttons::OK,
                     ui::Icon::Information, std::string("SectionII"));
        return;
    }
    ui::Grid& towns = MSFlexGrid2;
    if (towns.rows() < 3) {
        app().msgBox("You cannot submit the form without inserting values for Section II", ui::Buttons::OK,
                     ui::Icon::Critical, std::string("Insert Values for Section II"));
        focusIfPossible(cmbSec2State);
        return;
    }

    // A row listed under a state the organisation has since renamed is named,
    // with the way out, before anything is looked for in Section II.
    if (white::refusesRowsNoLongerListed(app(), towns, MSFlexGrid3, cmbSec2State, lblStateName.caption())) return;

    // The town of publication holds its Section I figures (Section I rows not
    // yet submitted when its row was added could have changed since).
    for (int r = 1; r <= towns.rows() - 2; ++r) {
        if (!isPubTown(towns.textMatrix(r, 0), towns.textMatrix(r, 2))) continue;
        for (int c = 0; c < kCirculations; ++c) {
            const core::Decimal sectionI = core::Decimal::numeric(box(c, Entry::TownOfPub).text());
            if (sectionI > core::Decimal() && sectionI != core::Decimal::numeric(towns.textMatrix(r, 3 + c))) {
                app().msgBox(std::string("Value for the circulation -> ") + kCirculationNames[c] +
                                 " for Town of Publication -> " + lblTownName.caption() + " does not match",
                             ui::Buttons::OK, ui::Icon::Information, std::string("Difference"));
                return;
            }
        }
    }

    // The differences: the state of publication must be broken down in full;
    // the other states' are shown and the submission goes on.
    const ui::Grid& diffs = MSFlexGrid3;
    std::string lines;
    for (int r = 1; r < diffs.rows(); ++r) {
        const std::string& difference = diffs.textMatrix(r, 3);
        if (core::Decimal::of(difference).isZero()) continue;
        lines += "The value for the state " + diffs.textMatrix(r, 0) + " for circulation -> " +
                 diffs.textMatrix(r, 1) + " does not match." + " The difference is " + difference;
        if (core::equalsNoCase(diffs.textMatrix(r, 0), lblStateName.caption())) {
            app().msgBox(lines, ui::Buttons::OK, ui::Icon::Information, std::string("Difference"));
            focusIfPossible(cmbSec2Town);
            return;
        }
        lines += "\r\n";
    }
    if (!lines.empty()) app().msgBox(lines, ui::Buttons::OK, ui::Icon::Information, std::string("Difference"));

    if (app().msgBox("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form.",
                     ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Submit")) != ui::Answer::Yes)
        return;

    const std::string volume = common::currentVolume(app());
    const std::string folder = common::outputFolder(app());
    const std::string printable = platform::join(folder, fileKey() + "MultiToPrint.htm");
    // The printable copy, the partial save of the submitted state, the record;
    // the two documents are one unit, put in place once the work is saved.
    common::DocumentUnit unit(app());
    // The output folder and the input folder (the set), taken in the one order.
    unit.hold({printable, partialSaveBase()});
    unit.stage(printable, printableCopy());
    unit.stage(platform::join(folder, fileKey() + "Multi.htm"), recordForOrganisation(volume));
    writePartialSet();
    unsaved_.forget();
    unit.commit();

    if (!common::offerToView(app(), txtPathToIE.text(), printable)) return;
    unload();
}

// One line per item; the chosen circulations have a column each.
std::string frmMultiple::printableCopy() const {
    using common::html;
    const std::string crlf = "\r\n";
    std::vector<int> chosen;
    for (int c = 0; c < kCirculations; ++c)
        if (chkdays[c]->value() == 1) chosen.push_back(c);
    const int n = static_cast<int>(chosen.size());
    const std::string edition = html(lblTownName.caption());

    std::string s;
    s += "<HTML>" + common::charsetDeclaration() + "<TITLE>Velmora</TITLE><BODY>" + crlf;
    s += "<div align=Center><u><table><tr><td bgcolor=lightblue font size=2 face=verdana><b>Velmora</b></td></tr>"
         "<TR><TD><B>Details as submitted to the Velmora</B></TD></TR></table></u></div>" +
         crlf;
    s += "<DIV ALIGN=CENTER><table><tr><td>Certificate Number:</TD><TD>" + html(lblCertNum.caption()) +
         "</td></tr><TR><TD>Name of the publication:</TD><TD>" + html(lblPubName.caption()) +
         "</TD></TR><tr><td>Edition:</TD><TD>" + edition + "</td></tr><tr><td>Audit Period:</TD><TD>" +
         html(lblauditperiod.caption()) + "</td></tr></table></DIV>" + crlf;
    s += "<div align=center>" + crlf;
    s += "<font face=times New roman color=blue>Statewise distribution in India and outside India</font>" + crlf;
    s += "<table border=1><tr border=1><td COLSPAN=3></td>" + crlf;
    for (int c : chosen) s += "<TD ALIGN=CENTER>" + html(chkdays[c]->caption()) + "</TD>" + crlf;
    s += "</tr>" + crlf;
    s += "<tr border=1><td COLSPAN=3>In the Town of Publication<BR><B>" + edition + "</B></td>" + crlf;
    for (int c : chosen) s += "<TD VALIGN=BOTTOM ALIGN=RIGHT>" + html(box(c, Entry::TownOfPub).text()) + "</TD>" + crlf;
    s += "</tr>" + crlf;
    s += "<tr border=1><td COLSPAN=3>In the State of Publication<BR><B>" + html(lblStateName.caption()) + "</B></td>" +
         crlf;
    for (int c : chosen)
        s += "<TD VALIGN=BOTTOM ALIGN=RIGHT>" + html(box(c, Entry::StateOfPub).text()) + "</TD>" + crlf;
    s += "</tr>" + crlf;
    s += "<tr border=1><td colspan=" + std::to_string(n + 3) + ">In other States</td></tr>" + crlf;
    const ui::Grid& states = MSFlexGrid1;
    for (int r = 1; r <= states.rows() - 2; ++r) {
        s += "<tr border=1>" + crlf;
        s += "<td COLSPAN=3>" + html(states.textMatrix(r, 0)) + "</td>" + crlf;
        for (int c : chosen) s += "<td align=right>" + number(states.textMatrix(r, 1 + c)) + "</td>" + crlf;
        s += "</tr>" + crlf;
    }
    s += "<tr><td COLSPAN=3>Average Net Paid Circulation</td>" + crlf;
    s += "<td ALIGN=right><B>" + html(lblavgpdcir.caption()) + "</B></td><td COLSPAN=" + std::to_string(n - 1) +
         ">&nbsp;</td></tr>" + crlf;
    s += "<TR><TD COLSPAN=" + std::to_string(n + 3) + "></TD</TR>" + crlf;
    s += "<tr><td COLSPAN=" + std::to_string(n + 3) +
         "><B><FONT face=arial  size=2 color= #0000a5>Townwise distribution (Section B)</FONT></B></td></tr>" + crlf;
    const ui::Grid& towns = MSFlexGrid2;
    for (int r = 1; r <= towns.rows() - 2; ++r) {
        s += "<tr>" + crlf;
        for (int col = 0; col < 3; ++col) s += "<td nowrap>" + html(towns.textMatrix(r, col)) + "</td>" + crlf;
        for (int c : chosen) s += "<td align=right>" + html(towns.textMatrix(r, 3 + c)) + "</td>" + crlf;
        s += "</tr>" + crlf;
    }
    s += "</table></DIV>" + crlf;
    s += "</BODY></HTML>" + crlf;
    return s;
}

// One line: the opening, fourteen hidden fields, the end of the form. Every
// field of a record set's record is followed by "|", the record by "%#%"; a
// field taken from the form comes through recordField, so it holds neither.
std::string frmMultiple::recordForOrganisation(const std::string& volume) const {
    using common::hiddenField;
    using common::html;
    const std::string cert = html(lblCertNum.caption()), edition = html(lblTownName.caption());
    std::string s = white::recordOpening(lblCertNum.caption(), lblPubName.caption(), lblTownName.caption());
    s += hiddenField("certno", cert);
    s += hiddenField("edition", edition);
    s += hiddenField("period", html(volume));
    s += hiddenField("pubtown", edition);
    s += "<INPUT name=pubtst type=hidden Value =\"" + html(lblStateName.caption()) + "\">";
    s += hiddenField("pubtdst", html(lblDistrictName.caption()));

    std::string days;
    for (int c = 0; c < kCirculations; ++c) {
        const std::string& text = box(c, Entry::PubDays).text();
        days += (core::numericValue(text) > 0 ? common::recordField(text) : std::string("-")) + "|";
    }
    s += hiddenField("publday", days + "%#%");
    s += hiddenField("nettot1", html(lblavgpdcir.caption()));
    s += hiddenField("status", "MULTI");

    auto figures = [this](Entry e) {
        std::string record;
        for (int c = 0; c < kCirculations; ++c) record += number(box(c, e).text()) + "|";
        return record + "%#%";
    };
    s += hiddenField("townpubrecordset", figures(Entry::TownOfPub));
    s += hiddenField("stpubrecordset", figures(Entry::StateOfPub));

    auto records = [](const ui::Grid& g, int lastCol) {
        std::string out;
        for (int r = 1; r <= g.rows() - 2; ++r) {
            for (int col = 0; col <= lastCol; ++col) out += common::recordField(g.textMatrix(r, col)) + "|";
            out += "%#%";
        }
        return out;
    };
    s += hiddenField("firstrecordset", records(MSFlexGrid1, 9));
    s += hiddenField("secondrecordset", records(MSFlexGrid2, 11));

    std::string dates;
    for (int c = 1; c < kCirculations; ++c)
        dates += std::string(kDateKeys[c - 1]) + "|" + common::recordField(circ_[c].dateLabel->caption()) + "%#%";
    s += hiddenField("isdaterecordset", dates);
    s += " </FORM></body></html>\r\n";
    return s;
}

}  // namespace forms
