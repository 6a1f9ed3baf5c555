// The PDF copy of the periodical's certificate, items 13 to 18: the
// institutional sales, the summary of average net paid sales, the copies
// outside them, the responsibility statement, and the certificate with the
// signatures, which moves whole.
#include <string>
#include <vector>

#include "core/mod_proc.h"
#include "core/text.h"
#include "forms/yellow/frmYellow.h"
#include "forms/yellow/frmYellow_pdf_flow.h"
#include "ui/control.h"

namespace forms {

using namespace yellow;

void frmYellow::PdfItems13to18(PdfFlow& f) {
    auto box = [this](const char* name) -> const std::string& { return control<ui::TextBox>(name).text(); };

    // Item 13.
    const std::string p = isMagazine() ? "25" : "10";
    // The two lines of the heading go with the first row: their checks never part them.
    f.keepWithNext(20, 700);
    f.font(Arial, 10, Regular);
    f.cell(15, "13. INSTITUTIONAL SALES : Copies (Upto " + p +
                   "% of Net Paid Sales) distributed to organisations not connected with");
    f.above(10, 700);
    f.font(Arial, 10, Regular);
    f.cell(15, "     newspaper distributionn trade, at Trade Terms not exceeding the maximum rate prescribed for "
               "distributing trade.");
    // On every page its lines run onto, the item goes on under its name marked as continued.
    f.beginList({.caption = "13. INSTITUTIONAL SALES", .font = {Arial, 10, Regular}});
    f.above(10, 700);
    const struct {
        const char* caption;
        const ui::TextBox& box;
    } institutions[] = {{" a. Airlines", txtAirlines},
                        {" b. Body Corporates", txtBodyCorporates},
                        {" c. Educational Institutions", txtEducationalInstitutions},
                        {" d. Hotels", txtHotels},
                        {" e. Libraries", txtLibraries}};
    for (const auto& i : institutions) {
        f.figureLine(Regular, 15, i.caption, f.num(i.box.text()));
        f.above(10, 700);
    }
    f.keepWithNext(10, 700);
    f.font(Courier, 10, Regular);
    f.cell(15, " f. Others (to specify)");
    f.above(10, 700);
    bool first = true;
    for (int i = 1; i <= 3; ++i) {
        const std::string k = std::to_string(i);
        const std::string& spec = box(("txtISOthersSp" + k).c_str());
        if (spec.empty()) continue;
        f.font(Courier, 10, Regular);
        if (!first) f.roomFor(25, spec, OthersEnd);
        first = false;
        f.cell(25, spec, OthersEnd);
        f.cell(415, f.num(box(("txtISOthersVal" + k).c_str())));
        f.above(10, 700);
    }
    f.figureLine(Regular, 15, " Miscellaneous", f.num(txtISMisc.text()));
    f.above(10, 700);
    // The total's sentence, three lines, stays whole: its checks never part it.
    f.keepWithNext(20, 690);
    // The sentence goes on to name the magazines' limit: this line names the others'.
    f.figureLine(Bold, 15, " Total Institutional Sales (Upto 10% of Net Paid Sales", f.num(txtISTotal.caption()));
    f.above(10, 700);
    f.font(Courier, 10, Bold);
    f.cell(15, " for non Magazines and upto 25% of Net Paid Sales for");
    f.above(10, 690);
    f.font(Courier, 10, Bold);
    f.cell(15, " Magazines) (13a+13b+13c..+13f)");
    f.endList();
    f.above(20, 690);

    // Item 14, a block of eight lines kept whole, and the heading of the copies
    // outside the net paid sales, kept with the line after it.
    f.keepWithNext(SummaryDepth, common::PdfFootLimit);
    f.font(Arial, 10, Bold);
    f.cell(15, "14. SUMMARY OF AVERAGE NET PAID SALES");
    f.cell(415, "Average copies");
    f.step(10);
    const struct {
        const char* caption;
        const ui::TextBox& box;
    } summary[] = {{"  i) Single copy subscription", txtSingleCopySub},  {" ii) Joint subscription copies", txtJointSubCopy},
                   {"iii) Institutional Subscription", txtInsSub},       {" iv) Single Copy Sales", txtSingleCopySales},
                   {"  v) Combo sale copies", txtComboSaleCopies},       {" vi) Institutional Sale copies", txtInsSaleCopies}};
    for (const auto& s : summary) {
        f.figureLine(Regular, 28, s.caption, f.num(s.box.text()));
        f.above(10, 700);
    }
    f.figureLine(Bold, 28, "     Total", f.num(txtISNetTotal.caption()));
    f.above(20, 700);
    // It goes with item 15, whose two lines stand together.
    f.keepWithNext(common::PdfLineStep, 695);
    f.font(Arial, 10, Bold);
    f.cell(15, "Copies not included in Net Paid Sales.");
    f.cell(415, "Average copies");
    f.above(10, 695);

    // Items 15 to 17.
    auto outside = [&](double x, const std::string& caption, const std::string& value) {
        f.font(Arial, 10, Regular);
        f.cell(x, caption);
        f.font(Courier, 10, Regular);
        f.cell(415, f.num(value));
        f.above(20, 700);
    };
    f.font(Arial, 10, Regular);
    f.cell(15, "15. Free copies. (Copies distributed free of cost to members of staff, advertisers");
    f.step(10);
    outside(28, " and other space-buyers, for which adequate records are maintained.)", txtFreeCopiesAvgNo.text());
    outside(15, "16. Institutional Sales (above " + p + "% of Net Paid Sales)", txtISAvgNo.text());
    f.room(10);
    f.font(Arial, 10, Regular);
    f.cell(15, "17. Details of copies sold at trade terms above 65%");
    f.step(10);
    outside(28, " (40% in case of Dailies & 65% in case of others)", txtTradeTermsAvgNo.text());

    // Item 18 keeps the first line of its answer and goes on line by line from
    // where it stands, the statement over the pages where it must; the
    // registration line with the certificate and the signatures is a block
    // that moves whole; each signature's rule keeps its caption.
    const bool yes = chkResponsibilityStatement.value() == 1;
    struct Closing {
        int size, style;
        double x;
        std::string text;
        double step;
        double height = 40;
        int alignment = Left;
    };
    std::vector<Closing> closing = {
        {10, Regular, 15,
         "18. Responsibility Statement : Whether the Net Sale Price for each issue at the maximum trade term "
         "offered",
         10},
        {10, Regular, 28, "  to the distribution trade was higher than its realisable value in waste", 10},
    };
    if (yes) {
        closing.push_back({10, Regular, 28, "  YES", 30});
    } else {
        closing.push_back({10, Regular, 28, "  NO", 10});
        closing.push_back({10, Regular, 35, txtAreaResponsibilityStatement.text(), 30});
    }
    // From "Certificate" to the end the cells are one line of 10 high.
    const std::vector<Closing> certificate = {
        {10, Bold, 15, "RNI Registration No : ", 30},
        {10, Bold, 15, "Certificate", 30, 10, Centre},
        {8, Regular, 15,
         "The above qualifying and non-qualifying sales shown in the audited Incoming Certificate have been compiled "
         "taking into account all VLM audit guidelines",
         10, 10},
        {8, Regular, 15, "and notifications issued by the Velmora from time to time.", 20, 10},
        {8, Regular, 15,
         "We also confirm that all readers and trade schemes in operation during the audit period for which copies "
         "have been included for certification have been",
         10, 10},
        {8, Regular, 15, "fully disclosed to the auditors and copies of which are attached to the Incoming Certificate.",
         20, 10},
        {8, Regular, 15, "There were no other reader and trade schemes in operation during the audit period.", 50, 10},
        {10, Bold, 15, std::string(58, '_'), 10, 10},
        {10, Bold, 15, "Signature and stamp of the Publisher/ Authorised Signatory", 30, 10},
        {8, Regular, 15,
         "We have checked and audited the circulation figures as above as per the prescribed audit guidelines "
         "contained in the guide to VLM audit & notifications",
         10, 10},
        {8, Regular, 15, "issued from time to time.", 50, 10},
        {10, Bold, 15, std::string(33, '_'), 10, 10},
        {10, Bold, 15, "Stamp & Signature of the Auditor", 20, 10},
    };
    closing.insert(closing.end(), certificate.begin(), certificate.end());
    // How far below the first of `lines` their last line stands, texts cut into lines included.
    auto extent = [&f](const Closing* first, const Closing* last) {
        double e = 0;
        for (const Closing* c = first; c <= last; ++c) {
            f.font(Arial, c->size, c->style);
            e += (c->alignment == Left ? f.depth(c->x, c->text) : 0) + (c == last ? 0 : c->step);
        }
        return e;
    };
    const Closing* const registration = &closing.back() - (certificate.size() - 1);
    // Item 18 keeps the first line of its answer (the statement's, or "YES"):
    // the lines before it and their steps.
    const Closing* const answer = registration - 1;
    f.room(extent(&closing.front(), answer - 1) + (answer - 1)->step, answer->height);
    // The statement's lines that go on on a new page stand under item 18's
    // caption, marked as continued.
    const Closing* const statement = yes ? nullptr : answer;
    for (size_t i = 0; i < closing.size(); ++i) {
        const Closing& c = closing[i];
        if (&c == registration) f.room(extent(registration, &closing.back()), closing.back().height);
        // A rule of underscores goes with the caption under it.
        if (c.text.find_first_not_of('_') == std::string::npos && i + 1 < closing.size())
            f.room(extent(&c, &closing[i + 1]), closing[i + 1].height);
        f.font(Arial, c.size, c.style);
        f.height = c.height;
        if (c.alignment != f.alignment) f.align(c.alignment);
        if (&c == statement) {
            f.beginList({.caption = "18. Responsibility Statement", .font = {Arial, 10, Regular}});
        }
        f.cell(c.x, c.text);
        f.step(c.step);
        f.endList();
    }
}

}  // namespace forms
