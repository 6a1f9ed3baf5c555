// The record for the organisation of the newspaper certificate: the frame head,
// the hidden fields of every page in their fixed order, and the closing. Every
// field value, each list cell on its own, goes through the record-field
// encoder (HTML-escaped, "|" and "%" as character references), so the "|" that
// joins list cells is the only one in a field.
#include "forms/newspaper/np_record.h"

#include <array>

#include "core/lookup.h"
#include "core/text.h"
#include "forms/common/documents.h"
#include "forms/common/handover.h"
#include "forms/common/held_return.h"
#include "forms/common/order_handover.h"
#include "forms/newspaper/FRMNP1.h"
#include "ui/application.h"

namespace forms::nprecord {

namespace {

// "<input type=hidden name=NAME value="VALUE">", the name bare or quoted; the
// value as it is given, already encoded.
std::string encodedField(const std::string& name, const std::string& value, bool quotedName = false) {
    // The value is placed between the quotes unchanged, so a caller that passes raw text could
    // break the attribute. Use field for plain text and keep this for values already encoded, such
    // as the result of rowList.
    const std::string n = quotedName ? "\"" + name + "\"" : name;
    return "<input type=hidden name=" + n + " value=\"" + value + "\">";
}
std::string field(const std::string& name, const std::string& value, bool quotedName = false) {
    // Encodes exactly once. A joined list must not come through here, because its separating "|"
    // would be turned into character references along with the rest.
    return encodedField(name, common::recordField(value), quotedName);
}
// Keeps a name present in the record where the return has no figure for it, so that the set of
// fields stays the same for both halves of the year.
std::string zeroField(const std::string& name) { return "<input type=hidden name=" + name + " value=0>"; }

ui::Form& loaded(ui::Application& app, const char* name) {
    ui::Form* f = app.formByName(name);
    // A page that cannot be found stops the record with an exception; leaving its fields out would
    // break the fixed order unnoticed.
    if (!f) throw std::logic_error(std::string("no form ") + name);
    return *f;
}

std::string summaryRow(const char* heading, const std::string& value, bool bold, const char* end) {
    // These rows are meant to be seen in the browser, so the value is only HTML-escaped and not
    // put through the record encoder. The last argument is appended after the row: a gap row
    // between entries, or the table end after the last.
    return std::string("<tr><td align=right bgcolor=#f2f2f2><font face=verdana size=2><b>") + heading +
           "</b></td><td><font face=verdana size=2>" + (bold ? "<b> " : " ") + common::html(value) +
           (bold ? "</B></font></td></tr>" : "</font></td></tr>") + end;
}

}  // namespace

std::string splDayCode(const std::string& circulation) {
    static const std::array<std::pair<const char*, const char*>, 9> codes = {{{"Average", "AVG"},
                                                                             {"Weekday", "W"},
                                                                             {"Sunday", "7"},
                                                                             {"Monday", "1"},
                                                                             {"Tuesday", "2"},
                                                                             {"Wednesday", "3"},
                                                                             {"Thursday", "4"},
                                                                             {"Friday", "5"},
                                                                             {"Saturday", "6"}}};
    // Compares the whole name without regard to case: "sunday" gives "7", while "Sun" matches
    // nothing. The first match wins, and no name occurs twice.
    for (const auto& [name, code] : codes)
        if (core::equalsNoCase(circulation, name)) return code;
    // An empty result means no known circulation name; page1Fields then leaves the splday field
    // out.
    return {};
}

std::string rowList(const ui::ListView& list) {
    std::string out;
    // Cell 0 is not part of the record, so the cells run from 1 to the column count less one. A
    // list with one column or none yields no cells.
    const int cells = static_cast<int>(list.columns().size()) - 1;
    for (int i = 0; i < list.count(); ++i)
        for (int k = 1; k <= cells; ++k) out += common::recordField(list.subItem(i, k)) + "|";
    return out;
}

std::string head(const FRMNP1& one, const std::string& addressee) {
    // The addressee is inserted as it is given, without escaping, so the caller has to supply text
    // fit for HTML. The summary table opened here is closed by the last summaryRow below.
    const std::string kOpening =
        "<!--------------------------- VELMORA -------------------------"
        "------------------------- AREA BREAKDOWN STATEMENT -------------------------"
        "--!>"
        "<HTML><Title>Velmora</Title>"
        "<Body><DIV align=Center><table cellpadding=1 cellspacing=1 border=0><tr><td colspan=2><font face=verdana "
        "size=2><b>Note : Please send this file to the " +
        addressee +
        "</b></font></td></tr><tr><td><br></td></tr><tr><td "
        "colspan=2 align=center><font face=verdana size=1><b>INCOMING CERTIFICATE SUMMARY<br>FOR "
        "VELMORA<br><br></td></tr>";
    const char* gap = "<tr><td height=3></td></tr>";
    // The table end passed with the last row comes before the form is opened, so the hidden fields
    // that follow stand outside the visible table. The page fields and then tail have to be
    // appended after this.
    return kOpening + summaryRow("Certificate Number ", one.lblCertNum.caption(), true, gap) +
           summaryRow("Name of the publication ", one.lblPublicationName6.caption(), false, gap) +
           summaryRow("Edition ", one.lbl_pub_form.caption(), false, gap) +
           summaryRow("Printing Centre ", one.lblPrintingCentre.caption(), false, "</table>") + "<FORM>";
}

std::string page1Fields(ui::Application& app, const FRMNP1& one, const std::string& volume) {
    std::string r = field("certno", one.lblCertNum.caption()) + field("edition", one.lbl_pub_form.caption()) +
                    field("vol", volume) + field("printedat", one.lblPrintingCentre.caption());
    // The code comes from the fixed table in splDayCode, so it is written without encoding. With
    // an unknown circulation the whole field is missing, not empty.
    const std::string code = splDayCode(one.lblCirculationSel.caption());
    if (!code.empty()) r += "<input type=hidden name=splday value=\"" + code + "\">";
    // The order of these fields is part of the record. The pressname field is written without a
    // value attribute, and the auditor is given by code.
    r += field("frequency", one.lblFreq.caption()) + field("rnino", one.txt_RNI.text()) +
         field("proname", one.txt_address.text()) + field("est", one.txt_established.text()) +
         field("sinprice", one.txt_single_copy.text()) + field("comprice", one.txt_combo_copy.text()) +
         "<input type=hidden name=pressname>" +
         field("auditor", one.auditorCode());

    // The six month boxes hold January to June or July to December.
    const std::string period =
        core::requiredFieldOfRow(app, app.inputFolder() + "volume.txt", "description", core::LastRow);
    // Only the first three letters of the last period's description are compared. A text starting
    // with "Jan" in either case means January to June; anything else, an empty text included, is
    // treated as July to December.
    const bool firstHalf = core::equalsNoCase(std::string_view(period).substr(0, 3), "Jan");
    static const char* const months[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                           "jul", "aug", "sep", "oct", "nov", "dec"};
    // Two rounds write 24 month fields: the plain names from txt7, then the names ending in "1"
    // from txt8. The test on the first character of the suffix picks the boxes.
    for (const char* suffix : {"", "1"}) {
        const auto& boxes = *suffix ? one.txt8 : one.txt7;
        for (int m = 0; m < 12; ++m) {
            const std::string name = std::string(months[m]) + suffix;
            // Six of the twelve months hold figures and the others are written as zero. The
            // remainder by 6 maps a month to its box: July, index 6, reads box 0 and December,
            // index 11, reads box 5, just as January and June do in the first half.
            const bool filled = firstHalf ? m < 6 : m >= 6;
            r += filled ? field(name, boxes[m % 6]->text()) : zeroField(name);
        }
    }
    // The half-year total goes into tot2 for January to June and into tot3 otherwise, and the
    // other of the two is set to zero. The filled one is written first, so their order in the
    // record changes with the period.
    const std::string total = field(firstHalf ? "tot2" : "tot3", one.lbl_8_total.caption());
    r += total + zeroField(firstHalf ? "tot3" : "tot2");
    return r + field("tot4", one.lbl_total.caption());
}

std::string laterPageFields(ui::Application& app) {
    // One record field: its name, the page it comes from and the control on that page. Controls
    // are looked up by these texts at run time, so renaming one on a page is not caught by the
    // compiler.
    struct Source {
        const char* name;
        const char* form;
        const char* control;
    };
    // In the order of the record; a list view gives its rows.
    static const Source fields[] = {
        {"nonsubsingledso10a", "FRMNP2", "listview1"},
        {"nonsubsnrr1", "FRMNP2", "txt_101_single"},
        {"nonsubsnrr2", "FRMNP2", "txt_102_single"},
        {"nonsubsnrr3", "FRMNP2", "txt_103_single"},
        {"nonsubsnrr4", "FRMNP2", "txt_104_single"},
        {"nonsubcombodso10b", "FRMNP2", "ListView2"},
        {"nonsubcnrr1", "FRMNP2", "txt_101_combo"},
        {"nonsubcnrr2", "FRMNP2", "txt_102_combo"},
        {"nonsubcnrr3", "FRMNP2", "txt_103_combo"},
        {"nonsubcnrr4", "FRMNP2", "txt_104_combo"},
        {"dirsubsingle", "FRMNP3", "txt_single1"},
        {"singlesubdso10c", "FRMNP3", "listview1"},
        {"dirsubjoint", "FRMNP3", "txt_joint1"},
        {"jointsubdso10c", "FRMNP3", "ListView2"},
        {"dirsubinst", "FRMNP3", "txt_avg1"},
        {"instsubdso10c", "FRMNP3", "ListView3"},
        {"subcatgen", "FRMNP3", "txt_general"},
        {"subcatsch", "FRMNP3", "txt_school"},
        {"subcatinst", "FRMNP3", "txt_insti"},
        {"subcatoth", "FRMNP3", "txt_others"},
        {"singlesubschemedso", "FRMNP4", "listview1"},
        {"jointsubschemedso", "FRMNP4", "ListView2"},
        {"instsubschemedso", "FRMNP4", "ListView3"},
        {"instairline", "FRMNP5", "txt_airlines"},
        {"instbodycorp", "FRMNP5", "txt_body_corp"},
        {"instedu", "FRMNP5", "txt_edu_insti"},
        {"insthot", "FRMNP5", "txt_hotels"},
        {"instlib", "FRMNP5", "txt_libraries"},
        {"instmisc", "FRMNP5", "txtMisc"},
        {"instothcaption1", "FRMNP5", "txt_misc1"},
        {"instothval1", "FRMNP5", "txt_others1"},
        {"instothcaption2", "FRMNP5", "txt_misc2"},
        {"instothval2", "FRMNP5", "txt_others2"},
        {"instothcaption3", "FRMNP5", "txt_misc3"},
        {"instothval3", "FRMNP5", "txt_others3"},
        {"ISTotal", "FRMNP5", "txt_others4"},
        {"wasterateval", "FRMNP5", "wasterateTxt"},
        {"calongwithdso", "FRMNP6", "listview1"},
        {"pricewbrkupdso", "FRMNP6", "ListView2"},
        {"txt12nonsubnil", "FRMNP6", "txt_12_a"},
        {"txt12nonsub50", "FRMNP6", "txt_12_b"},
        {"txt12subnil", "FRMNP6", "txt_12_d1"},
        {"txt12sub50", "FRMNP6", "txt_12_d2"},
        {"txt12sub90", "FRMNP6", "txt_12_d3"},
        {"nonqualsnrr1", "FRMNP7", "txt_single1"},
        {"nonqualsnrr2", "FRMNP7", "txt_single2"},
        {"nonqualsnrr3", "FRMNP7", "txt_single3"},
        {"nonqualcnrr1", "FRMNP7", "txt_combo1"},
        {"nonqualcnrr2", "FRMNP7", "txt_combo2"},
        {"nonqualcnrr3", "FRMNP7", "txt_combo3"},
        {"nonqualsinglesale", "FRMNP7", "txt_single_sale"},
        {"nonqualcombosale", "FRMNP7", "txt_combo_sale"},
        {"nonqualsinglesub", "FRMNP7", "txt_single_sub"},
        {"nonqualjointsub", "FRMNP7", "txt_joint_sub"},
        {"nonqualinstsub", "FRMNP7", "txt_insti_sub"},
        {"nonqualinstsale", "FRMNP7", "txt_insti_sale"},
        {"freecop", "FRMNP7", "txt_free_comp"},
        {"screen71dso", "FRMNP71", "listview1"},
    };
    std::string r;
    // The type of the control decides the encoding: a list view is joined by rowList, whose cells
    // are already encoded, while other controls give their text to field to be encoded there.
    // Names are quoted here, unlike on page 1.
    for (const Source& s : fields) {
        const ui::Control& c = loaded(app, s.form).control<ui::Control>(s.control);
        const auto* list = dynamic_cast<const ui::ListView*>(&c);
        r += list ? encodedField(s.name, rowList(*list), true) : field(s.name, ui::captionOf(c), true);
    }
    return r;
}

std::string tail() { return "</FORM>\r\n"; }

bool handOverAndShowFacsimile(ui::Application& app, const FRMNP1& one, const std::string* pathToIE) {
    // The name is copied before the handover and serves several targets: the header entry
    // lblPubName, the handover call and the two fields of the auditor form.
    const std::string publication = one.lblPublicationName6.caption();
    common::ReturnHeader header = common::ReturnHeader::of(one);
    // Two headers are kept apart: the handed one gains the browser path, when there is one, and
    // the publication name, while the plain one is passed on separately as the header of the
    // return itself.
    common::ReturnHeader handed = header;
    if (pathToIE) handed = handed.with("txtPathToIE", *pathToIE);
    handed = handed.with("lblPubName", publication);
    // Either form may be missing from this program yet. The order form goes
    // with them: whatever road was opened since, it shows this return's order.
    const auto road = common::handOverWithOrder(
        app, {{app.formByName("frmauditorNP"), handed}, {app.formByName("frmDistributionCenter"), handed}}, header,
        publication, true);
    // Leaving here keeps the windows as they are: nothing below has been filled, shown or hidden,
    // and the caller learns from false that the step was not completed.
    if (!road) return false;  // a form kept another return's work, which could not be saved: shown
    // The first entry is taken as the auditor form because frmauditorNP heads the list passed
    // above. Changing the order there would send the publisher's name to the other form; a null
    // entry is skipped.
    if (ui::Form* auditor = road->road.front()) {
        common::handOver(*auditor, "txtPublisher", publication);
        common::handOver(*auditor, "confpublname", publication);
    }
    // The order form is shown before the two receiving forms are hidden. Each of the three may be
    // absent and is then passed over, and the function still returns true.
    if (road->order) road->order->show();
    for (const char* name : {"frmDistributionCenter", "frmauditorNP"})
        if (ui::Form* f = app.loadedForm(name)) f->hide();
    return true;
}

}  // namespace forms::nprecord
