// The final submission of the average White Form: the PDF copy first, the
// checks of Section II, the printable copy, a last partial save, the record for
// the organisation, and the offer to open the printable copy in the browser.
#include <algorithm>

#include "core/clsFileTransaction.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/common/row_waiting.h"
#include "forms/white/frmavg.h"
#include "forms/white/white_documents.h"
#include "forms/white/white_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

namespace {

using common::hiddenField;
using common::html;
using common::recordField;
using common::Reported;

// A figure as a number: its leading value, in its shortest decimal form.
std::string num(const std::string& text) { return core::Decimal::of(text).plain(); }

// One record of a record set: the fields joined by "|", then "%#%". A field
// taken from the form comes through recordField, so it holds neither.
std::string record(std::initializer_list<std::string> fields) {
    std::string out;
    bool first = true;
    for (const std::string& f : fields) {
        if (!first) out += "|";
        out += f;
        first = false;
    }
    return out + "%#%";
}

}  // namespace

std::string frmavg::outputFolder() {
    // Read anew at each use: line 0 of filepath.txt. A file that cannot be read
    // has shown its box.
    return common::outputFolder(app());
}

std::string frmavg::printableCopy() const {
    const std::string crlf = "\r\n";
    std::string s;
    s += "<HTML>" + common::charsetDeclaration() + "<TITLE>Velmora</TITLE><BODY>" + crlf;
    s += "<div align=center bgcolor=blue><TABLE><TR><TD><font size=2 face=verdana><u><b>Velmora</b></u></font></TD>"
         "</TR><TR><TD><B>Details as submitted to the Velmora</B></TD></TR></TABLE></div>" +
         crlf;
    s += "<div align=Center><table>" + crlf;
    s += "<tr><td>Certificate Number:</td><td>" + html(lblCertNum.caption()) +
         "</td></tr><TR><TD>Name of the publication:</TD><TD>" + html(lblPubName.caption()) +
         "</TD></TR><tr><td>Edition:</TD><TD>" + html(lblTownName.caption()) +
         "</td></tr><tr><td>Audit Period:</TD><TD>" + html(lblauditperiod.caption()) + "</td></tr></table></div>" +
         crlf;
    s += "<div align=center><b>Statewise Distribution in India and outside</b></div>" + crlf;
    s += "<div align=center><table WIDTH=500 BORDER=1><tr BORDER=1><td COLSPAN=3></td><td ALIGN=CENTER>Average</td>"
         "</tr>" +
         crlf;
    s += "<tr BORDER=1><td COLSPAN=3>In the Town of Publication:<br><b>" + html(lblTownName.caption()) +
         "</b></td><td VALIGN=TOP ALIGN=RIGHT><b>" + html(txtAvgCircForPubTown.text()) + "</b></td></tr>" + crlf;
    s += "<tr BORDER=1><td COLSPAN=3>In the state of publication<BR><b>" + html(lblStateName.caption()) +
         "</b></td><td VALIGN=TOP ALIGN=RIGHT><b>" + html(txtAvgCircForState.text()) + "</b></td></tr>" + crlf;
    s += "<tr><td COLSPAN=4><b>In other States</b></td></tr>" + crlf;
    for (int r = 1; r < MSFlexGrid1.rows(); ++r) {
        const std::string& state = MSFlexGrid1.textMatrix(r, 0);
        if (state.empty()) continue;
        s += "<tr><td COLSPAN=3>" + html(state) + "</td><td valign=top align=right>" +
             num(MSFlexGrid1.textMatrix(r, 1)) + "</td></tr>" + crlf;
    }
    s += "<tr><td COLSPAN=3>Average Net Paid Circulation</td><td ALIGN=RIGHT><B>" + html(lblavgpdcir.caption()) +
         "</B></td></tr>" + crlf;
    s += "<tr><td COLSPAN=4><B><FONT face=arial  size=2 color= #0000a5>Townwise distribution (Section B)</FONT></B>"
         "</td></tr>" +
         crlf;
    for (int r = 1; r <= MSFlexGrid2.rows() - 2; ++r) {
        const std::string& state = MSFlexGrid2.textMatrix(r, 0);
        if (state.empty()) continue;
        s += "<tr><td nowrap>" + html(state) + "</TD><td nowrap>" + html(MSFlexGrid2.textMatrix(r, 1)) +
             "</TD><td nowrap>" + html(MSFlexGrid2.textMatrix(r, 2)) + "</td><td VALIGN=TOP align=right>" +
             num(MSFlexGrid2.textMatrix(r, 3)) + "</td></tr>" + crlf;
    }
    s += "</table></div></BODY></HTML>" + crlf;
    return s;
}

std::string frmavg::recordForOrganisation(const std::string& currentVolume) const {
    const std::string cert = html(lblCertNum.caption()), edition = html(lblTownName.caption());
    std::string s = white::recordOpening(lblCertNum.caption(), lblPubName.caption(), lblTownName.caption());
    s += hiddenField("certno", cert);
    s += hiddenField("edition", edition);
    s += hiddenField("period", html(currentVolume));
    s += hiddenField("pubtown", edition);
    s += "<INPUT name=pubtst type=hidden Value =\"" + html(lblStateName.caption()) + "\"> ";
    s += hiddenField("pubtdst", html(lblDistrictName.caption()));
    s += hiddenField("publday", num(txtpubdays.text()));
    s += hiddenField("nettot1", html(lblavgpdcir.caption()));
    s += hiddenField("status", "AVG");
    s += hiddenField("townpubrecordset", record({num(txtAvgCircForPubTown.text()), "0", "0", "", "0", "0", "0", "0"}));
    s += hiddenField("stpubrecordset", record({num(txtAvgCircForState.text()), "0", "0", "", "0"}));
    std::string first;
    for (int r = 1; r < MSFlexGrid1.rows(); ++r) {
        const std::string& state = MSFlexGrid1.textMatrix(r, 0);
        if (!state.empty()) first += record({recordField(state), "", "", num(MSFlexGrid1.textMatrix(r, 1)), "", ""});
    }
    s += hiddenField("firstrecordset", first);
    std::string second;
    for (int r = 1; r <= MSFlexGrid2.rows() - 2; ++r)
        second += record({recordField(MSFlexGrid2.textMatrix(r, 0)), recordField(MSFlexGrid2.textMatrix(r, 1)),
                          recordField(MSFlexGrid2.textMatrix(r, 2)), num(MSFlexGrid2.textMatrix(r, 3)), "", "", "",
                          ""});
    s += hiddenField("secondrecordset", second);
    s += " </FORM></body></html>";
    return s + "\r\n";
}

void frmavg::cmdFinalSubmit_Click() {
    // A row typed above a list and not added is in no document: nothing is
    // asked or written, the PDF copy included, until it is added or its boxes
    // emptied.
    if (common::stopsForRowNotAdded(rows_.waitingRow())) return;
    // 0. A figure typed into an open edit is part of what is submitted: its
    //    own Update stores it first, or refuses it and nothing is written.
    if (!completeEdits({&txtForEdit, &txtAvgCircForPubTown, &txtAvgCircForState, &txtEditSec2})) return;
    // 1. The PDF copy, before any check. A copy that cannot be written has
    //    shown the writer's box, and the submission ends with the form open.
    try {
        createPDF();
    } catch (const Reported&) {
        // No output folder to write into, or a copy that could not be written:
        // the box has been shown, no earlier copy has been touched, and the
        // form stays open as it is.
        return;
    } catch (const platform::FileError& e) {
        // The font errors the writer does not announce itself.
        app().msgBox(e.message(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    } catch (const std::exception& e) {
        app().msgBox(e.what(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    }

    try {
        ui::Grid& towns = MSFlexGrid2;
        // 2. Section II must hold a town.
        if (towns.rows() < 3) {
            app().msgBox("You cannot submit the form without inserting values for Section II", ui::Buttons::OK,
                         ui::Icon::Critical, std::string("Insert Values for Section II"));
            if (cmbSec2State.effectivelyEnabled()) cmbSec2State.setFocus();
            return;
        }
        // A row listed under a state the organisation has since renamed is
        // named, with the way out, before anything is looked for in Section II.
        if (white::refusesRowsNoLongerListed(app(), towns, MSFlexGrid3, cmbSec2State, lblStateName.caption())) return;
        // 3. The town of publication with its Section I figure (compared as numbers).
        const std::string& edition = lblTownName.caption();
        int pubRow = 0;
        for (int r = 1; r < towns.rows() && pubRow == 0; ++r)
            if (isPubTown(towns.textMatrix(r, 0), towns.textMatrix(r, 2))) pubRow = r;
        if (pubRow == 0) {
            app().msgBox("You will have to enter value for Town of Publication " + edition, ui::Buttons::OK,
                         ui::Icon::Exclamation, std::string("Town Name"));
            if (cmbSec2Town.effectivelyEnabled()) cmbSec2Town.setFocus();
            return;
        }
        const core::Decimal sectionI = core::Decimal::of(txtAvgCircForPubTown.text());
        const core::Decimal entered = core::Decimal::of(towns.textMatrix(pubRow, 3));
        if (sectionI != entered) {
            app().msgBox("Value entered for Town of Publication " + edition + " does not match. The difference is " +
                             (sectionI - entered).plain(),
                         ui::Buttons::OK, ui::Icon::Exclamation, std::string("Town Name"));
            return;
        }
        // 4. The state list of Section II.
        if (cmbSec2State.listCount() == 0) {
            app().msgBox("Please click Section II if you were in Section II last time you saved the form.",
                         ui::Buttons::OK, ui::Icon::Information, std::string("Section II"));
            return;
        }
        // 5. The state of publication, broken down in full.
        const std::string& pubState = lblStateName.caption();
        if (!core::equalsNoCase(MSFlexGrid3.textMatrix(1, 0), pubState)) {
            app().msgBox("You will have to enter value for State of Publication " + pubState, ui::Buttons::OK,
                         ui::Icon::Exclamation, std::string("Value not Entered"));
            if (cmbSec2State.effectivelyEnabled()) cmbSec2State.setFocus();
            return;
        }
        if (MSFlexGrid3.textMatrix(1, 3) != "0") {
            app().msgBox("Value entered for the State of Publication " + pubState +
                             " does not match. The difference is " + MSFlexGrid3.textMatrix(1, 3),
                         ui::Buttons::OK, ui::Icon::Exclamation, std::string("Town Name"));
            if (cmdEditSec2.effectivelyEnabled()) cmdEditSec2.setFocus();
            return;
        }
        // 6. The other states' differences are only shown.
        std::string differences;
        const int lastState = std::min(cmbSec2State.listCount() - 1, MSFlexGrid3.rows() - 1);
        for (int r = 1; r <= lastState; ++r) {
            const std::string& state = MSFlexGrid3.textMatrix(r, 0);
            const core::Decimal difference = core::Decimal::of(MSFlexGrid3.textMatrix(r, 3));
            if (!core::equalsNoCase(state, pubState) && !difference.isZero())
                differences += "Value entered for the State " + state + " does not match. The difference is " +
                               difference.plain() + "\r\n";
        }
        if (!differences.empty())
            app().msgBox(differences, ui::Buttons::OK, ui::Icon::Information, std::string("Difference"));
        // 7. The member confirms.
        if (app().msgBox("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form.",
                         ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Submit")) != ui::Answer::Yes)
            return;
        // 8. The current volume, the output folder, the figures as numbers.
        const std::string volume = common::currentVolume(app());
        const std::string folder = outputFolder();
        for (const ui::TextBox* box : {&txtpubdays, &txtAvgCircForPubTown, &txtAvgCircForState})
            if (!core::isNumeric(box->text())) return;
        const std::string key = FileKey();
        const std::string printable = platform::join(folder, key + "AvgToPrint.htm");
        // 9. The printable copy. 10. The partial save. 11. The record. The two
        //    documents are one unit, put in place once the work is saved.
        common::DocumentUnit unit(app());
        // The output folder and the input folder (the set), taken in the one order.
        unit.hold({printable, PartialSaveBase()});
        unit.stage(printable, printableCopy());
        unit.stage(platform::join(folder, key + "Avg.htm"), recordForOrganisation(volume));
        writePartialSet();
        unsaved_.forget();
        unit.commit();
        // 13. The printable copy in the browser, if the member wants it.
        if (!common::offerToView(app(), txtPathToIE.text(), printable)) return;
        // 14. The form closes; nothing is left unsaved.
        unload();
    } catch (const Reported&) {
    } catch (const core::SaveFailed&) {
        // The partial save has shown its box; the record is not written.
    } catch (const platform::FileError&) {
        // A master file or filepath.txt that could not be read has shown its box.
    } catch (const std::exception&) {
        // Anything else ends the submission where it stands, as a whole.
    }
}

}  // namespace forms
