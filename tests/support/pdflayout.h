#pragma once
// The layout of the PDF copies as a reader meets it: every text line the
// writers draw is recorded while a PdfLayout lives, and checked with the
// installed font metrics. A fault is a text printed over another, a text that
// runs out of the box it was given (or that the writer had to cut into lines)
// or past the page margins, a text below the foot of the page (where only the
// page number stands) or above its top, a text crossed by a ruled line, a
// ruled line past the margins or below the foot, a text that goes on on
// the line under it so that a figure is cut between its digits (an amount in
// rupees among them: "EUR1.250,7" / "5/year", "1,00," / "000", "17." / "5%";
// a break at a joint is none: "Rs.5," / "Rs.6", "1,000/month," /
// "2,000/month", "01.07.2026-" / "31.12.2026"), a rate cut before its "%",
// an amount cut inside its decimals or its unit, a currency prefix cut, a
// rate cut before its decimals, a figure cut at its decimal comma, a line
// that ends with an opening bracket, a mark
// alone on a line, a page that carries
// nothing but its page number, or a heading (a line all in bold, or a text the
// caller names as standing with the line after it) left as the last line of a
// page that has a page after it, or a total (in figures) as the first line of
// a page after the first.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pdf/qelPDF_record.h"
#include "pdf/winansi.h"

namespace vlmtest {

// What a member may type into a box of the copies at its longest: words up to
// the box's limit, or 200 characters where it has none.
inline std::string longestTyped(int maxLength) {
    std::string out;
    while (out.size() < 200)
        out += "Copies supplied to hospitals, clinics, nursing homes and old age homes of the district, monthly; ";
    return out.substr(0, maxLength > 0 ? static_cast<size_t>(maxLength) : 200);
}

// The rows of the area master files (state, district, town) that hold the
// longest state (a country among them), the longest district and the longest
// town a member can pick.
inline std::vector<std::vector<std::string>> longestAreaRows() {
    std::vector<std::vector<std::string>> longest(3);
    for (const char* zone : {"East", "North", "Other", "South", "West"}) {
        std::ifstream in(std::string(VLM_SOURCE_DIR) + "/data/inputfiles/AreaDistMst" + zone + ".txt");
        std::string line;
        std::getline(in, line);  // the header
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::vector<std::string> row;
            std::istringstream fields(line);
            for (std::string f; std::getline(fields, f, ',');) row.push_back(f);
            if (row.size() != 3) continue;
            for (size_t c = 0; c < 3; ++c)
                if (longest[c].empty() || row[c].size() > longest[c][c].size()) longest[c] = row;
        }
    }
    return longest;
}

// A free text of `length` characters made of `seed`'s words, repeated: what a
// member types at length into a box without a limit.
inline std::string typedAtLength(size_t length, const std::string& seed) {
    std::string out;
    while (out.size() < length) out += (out.empty() ? "" : " ") + seed;
    out.resize(length);
    while (!out.empty() && out.back() == ' ') out.back() = '.';
    return out;
}

// What of `text` the copy lost: "" when every word of it stands there in
// order, on some page. The text is read from the lines drawn at the left edge
// of the line that begins it, in the order drawn, blanks left aside and the
// texts of `skip` (a table's column headings, drawn again over the lines on a
// new page) left out.
inline std::string lostWords(const std::vector<qelpdf::DrawnText>& lines, const std::string& text,
                             const std::vector<std::string>& skip = {}) {
    auto bare = [](const std::string& s) {
        std::string out;
        for (const char c : s)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
        return out;
    };
    const std::string want = bare(text);
    size_t most = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string first = bare(lines[i].text);
        if (first.empty() || want.compare(0, first.size(), first) != 0) continue;
        std::string got;
        for (size_t j = i; j < lines.size() && got.size() < want.size(); ++j) {
            const qelpdf::DrawnText& l = lines[j];
            if (l.left != lines[i].left || std::find(skip.begin(), skip.end(), l.text) != skip.end()) continue;
            got += bare(l.text);
        }
        size_t same = 0;
        while (same < got.size() && same < want.size() && got[same] == want[same]) ++same;
        if (same == want.size()) return "";
        most = std::max(most, same);
    }
    return "the copy holds the first " + std::to_string(most) + " of its " + std::to_string(want.size()) +
           " characters; it loses \"" + want.substr(most, 40) + "\"";
}

// The drawn lines that hold `text`, in order: the first line that begins it
// and the lines after it at its left edge, up to its end; none when the copy
// does not hold it whole. Blanks are left aside in the comparison.
inline std::vector<qelpdf::DrawnText> linesHolding(const std::vector<qelpdf::DrawnText>& lines,
                                                   const std::string& text) {
    auto bare = [](const std::string& s) {
        std::string out;
        for (const char c : s)
            if (c != ' ' && c != '\t') out += c;
        return out;
    };
    const std::string want = bare(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string first = bare(lines[i].text);
        if (first.empty() || want.compare(0, first.size(), first) != 0) continue;
        std::vector<qelpdf::DrawnText> out;
        std::string got;
        for (size_t j = i; j < lines.size() && got.size() < want.size(); ++j) {
            if (lines[j].left != lines[i].left) continue;
            out.push_back(lines[j]);
            got += bare(lines[j].text);
        }
        if (got == want) return out;
    }
    return {};
}

// Where a text that begins with `first` stands against its caption: "" when
// it starts on page 1 level with the caption that begins `caption`, and, when
// `goesOn`, goes on at the top of page 2 at its own left edge; else what is wrong.
inline std::string startsBesideItsCaption(const std::vector<qelpdf::DrawnText>& lines, const std::string& caption,
                                          const std::string& first, bool goesOn) {
    auto at = [&](const std::string& start) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const qelpdf::DrawnText& l) { return l.text.rfind(start, 0) == 0; });
    };
    const auto c = at(caption), f = at(first);
    if (c == lines.end() || f == lines.end()) return "the caption or the text is not on the copy";
    if (c->page != 1 || f->page != 1)
        return "the caption stands on page " + std::to_string(c->page) + ", the text on page " +
               std::to_string(f->page);
    if (f->baseline != c->baseline) return "the text does not start level with its caption";
    if (goesOn && std::none_of(lines.begin(), lines.end(), [&](const qelpdf::DrawnText& l) {
            return l.page == 2 && l.left == f->left && l.baseline < 40;
        }))
        return "the text does not go on at the top of page 2";
    return "";
}

// A line that goes with the line after it (a caption, a heading, a
// signature): the first line that begins with `first` and the first after it
// that begins with `next`. "" when they stand on one page, else what is
// wrong; `opensPage` tells whether `first` stands at the top of a page after
// the first.
inline std::string keptWithNext(const std::vector<qelpdf::DrawnText>& lines, const std::string& first,
                                const std::string& next, bool& opensPage) {
    auto starting = [](const std::string& text) {
        return [&text](const qelpdf::DrawnText& l) { return l.text.rfind(text, 0) == 0; };
    };
    opensPage = false;
    const auto f = std::find_if(lines.begin(), lines.end(), starting(first));
    if (f == lines.end()) return "\"" + first + "\" is not on the copy";
    const auto n = std::find_if(f, lines.end(), starting(next));
    if (n == lines.end()) return "\"" + next + "\" does not follow \"" + first + "\"";
    opensPage = f->page > 1 && std::none_of(lines.begin(), lines.end(), [&](const qelpdf::DrawnText& l) {
                    return l.page == f->page && l.baseline < f->baseline - 1;
                });
    if (f->page != n->page)
        return "\"" + first + "\" stands on page " + std::to_string(f->page) + ", \"" + next + "\" on page " +
               std::to_string(n->page);
    return "";
}

// A list that runs over pages: its caption (the first line that begins with
// `caption`, blanks at either end left aside), its lines up to the first that begins
// with `next` (the next list's caption; to the end of the copy when empty),
// and among them those that `ofList` tells are its rows or its total. "" when
// every page after its first that holds one of them opens with the caption
// marked as continued, above them; else what is wrong. `pages` is how many
// pages hold them.
inline std::string continuedOnEachPage(const std::vector<qelpdf::DrawnText>& lines, const std::string& caption,
                                       const std::string& next,
                                       const std::function<bool(const qelpdf::DrawnText&)>& ofList, int& pages) {
    auto bare = [](const std::string& s) {
        const size_t first = s.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') + 1 - first);
    };
    pages = 0;
    const auto from = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
        return bare(l.text).rfind(bare(caption), 0) == 0;
    });
    if (from == lines.end()) return "\"" + caption + "\" is not on the copy";
    const auto to = next.empty() ? lines.end() : std::find_if(from, lines.end(), [&](const auto& l) {
        return bare(l.text).rfind(bare(next), 0) == 0;
    });
    const std::string marked = " (continued)";
    auto continued = [&](const std::string& text) {
        const std::string t = bare(text);
        return t.rfind(bare(caption), 0) == 0 && t.size() >= marked.size() &&
               t.compare(t.size() - marked.size(), marked.size(), marked) == 0;
    };
    std::map<int, const qelpdf::DrawnText*> first;  // the first of its lines on each page
    for (auto l = from + 1; l != to; ++l)
        if (!continued(l->text) && ofList(*l) && !first.count(l->page)) first[l->page] = &*l;
    pages = static_cast<int>(first.size());
    std::ostringstream out;
    for (const auto& [page, line] : first) {
        if (page == from->page) continue;
        const qelpdf::DrawnText* top = nullptr;
        for (const auto& l : lines)
            if (l.page == page && !bare(l.text).empty() && (!top || l.baseline < top->baseline)) top = &l;
        if (!top || !continued(top->text) || top->baseline >= line->baseline)
            out << "page " << page << " opens with \"" << (top ? top->text : "") << "\", not \"" << bare(caption)
                << "..." << marked << "\"; ";
    }
    return out.str();
}

// A list of a copy by its caption and the caption of what follows it.
struct ListOfCopy {
    const char* caption;
    const char* next;
};

// Every list of `lists` on the copy of `lines` goes on under its caption
// marked as continued (its rows and total set in figures, a Courier font);
// `broken` counts, by caption, the copies on which a list ran onto a new page.
inline void expectContinuedOnEachPage(const std::vector<qelpdf::DrawnText>& lines,
                                      const std::vector<ListOfCopy>& lists, std::map<std::string, int>& broken) {
    const auto figures = [](const qelpdf::DrawnText& l) { return l.font.rfind("Courier", 0) == 0; };
    for (const auto& l : lists) {
        int pages = 0;
        EXPECT_EQ(continuedOnEachPage(lines, l.caption, l.next, figures, pages), "") << l.caption;
        if (pages > 1) ++broken[l.caption];
    }
}

// Each list of `lists` ran onto a new page on some copy.
inline void expectEachBroken(const std::vector<ListOfCopy>& lists, std::map<std::string, int>& broken) {
    for (const auto& l : lists) EXPECT_GT(broken[l.caption], 0) << l.caption << " never runs onto a new page";
}

class PdfLayout {
public:
    // The margins of the copies on A4, in points.
    static constexpr double kLeft = 15, kRight = 580;
    // The foot of the page: the line at which the page number's cell begins.
    static constexpr double kFoot = 792;

    PdfLayout()
        : recorder_([this](const qelpdf::DrawnText& t) { lines_.push_back(t); },
                    [this](const qelpdf::DrawnLine& l) { rules_.push_back(l); }) {}

    // The lines of the last writing of the file whose name ends with `file`.
    std::vector<qelpdf::DrawnText> linesOf(const std::string& file) const {
        auto named = [&](const qelpdf::DrawnText& l) {
            return l.file.size() >= file.size() && l.file.compare(l.file.size() - file.size(), file.size(), file) == 0;
        };
        int last = 0;
        for (const auto& l : lines_)
            if (named(l)) last = std::max(last, l.document);
        std::vector<qelpdf::DrawnText> out;
        for (const auto& l : lines_)
            if (named(l) && l.document == last) out.push_back(l);
        return out;
    }

    // What is wrong with the file's layout, one fault a line; "" when nothing is.
    // A line whose text begins with one of `keptWithNext` (a heading in a
    // regular font, a signature's rule) stands on the page of the line after it.
    std::string faults(const std::string& file, const std::vector<std::string>& keptWithNext = {}) const {
        const std::vector<qelpdf::DrawnText> lines = linesOf(file);
        if (const char* keep = std::getenv("VLM_KEEP_PDFS"); keep && !lines.empty()) {
            std::error_code ec;
            std::filesystem::copy_file(lines.front().file, std::string(keep) + "/" + file,
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        std::ostringstream out;
        if (lines.empty()) return "no text recorded for " + file + "\n";
        std::vector<Ink> inks;
        int lastPage = 0;
        for (const auto& l : lines) {
            lastPage = std::max(lastPage, l.page);
            if (const auto ink = inkOf(l)) inks.push_back(*ink);
        }
        for (const Ink& a : inks) {
            const auto& t = *a.line;
            if (a.left < t.left - kSlack || a.right > t.right + kSlack)
                out << where(a) << " runs out of its box " << t.left << " to " << t.right << "\n";
            if (a.left < kLeft - kSlack || a.right > kRight + kSlack) out << where(a) << " runs past the margins\n";
            if (a.bottom > kFoot + kSlack && !isPageNumber(t)) out << where(a) << " runs below the foot of the page\n";
            if (a.top < -kSlack) out << where(a) << " runs above the top of the page\n";
            if (t.line > 1) out << where(a) << " is line " << t.line << " of a cell too narrow for its text\n";
        }
        // A ruled line crosses no text and stays within the margins, above the foot.
        const int document = lines.front().document;
        for (const auto& r : rules_) {
            if (r.file != lines.front().file || r.document != document) continue;
            if (std::min(r.x1, r.x2) < kLeft - kSlack || std::max(r.x1, r.x2) > kRight + kSlack)
                out << ruleAt(r) << " runs past the margins\n";
            if (std::max(r.y1, r.y2) > kFoot + kSlack) out << ruleAt(r) << " runs below the foot of the page\n";
            for (const Ink& a : inks) {
                if (a.line->page != r.page) continue;
                const bool across = std::min(r.x1, r.x2) < a.right - kSlack && std::max(r.x1, r.x2) > a.left + kSlack &&
                                    std::min(r.y1, r.y2) < a.bottom - kSlack && std::max(r.y1, r.y2) > a.top + kSlack;
                if (across) out << where(a) << " is crossed by a line\n";
            }
        }
        // Where a text goes on on the line under it, a reader reads the end of
        // the one and the start of the other as one.
        for (size_t i = 0; i + 1 < inks.size(); ++i) {
            const std::string text = trimmed(inks[i].line->text);
            const auto &t = *inks[i].line, &n = *inks[i + 1].line;
            if (!goesOnBelow(t, n)) continue;
            const std::string next = trimmed(n.text);
            const std::string last = lastWord(text), first = firstWord(next);
            const std::string cut = amountCutBetween(last, first);
            if (!cut.empty()) out << where(inks[i]) << " is an amount cut " << cut << "\n";
            // Two figures one under the other that each stand whole, the upper
            // short of its box, are a column of figures, not one cut.
            const bool filled = inks[i].right + t.size > t.right;
            const bool column = !filled && standsWhole(text) && standsWhole(next);
            if (cut.empty() && !column && figureCutBetween(last, first))
                out << where(inks[i]) << " is a figure cut between its digits\n";
            if (markAlone(text, next))
                out << where(inks[i + 1]) << " is a mark alone on the line under \"" << text << "\"\n";
            // A word alone on its line goes on with the line under it ("s." / "99").
            std::string onward = first;
            if (first == next && i + 2 < inks.size() && goesOnBelow(n, *inks[i + 2].line))
                onward += firstWord(trimmed(inks[i + 2].line->text));
            if (currencyCutBetween(last, onward))
                out << where(inks[i]) << " is a currency prefix cut on to the next line\n";
            if (endsWithAnOpening(text))
                out << where(inks[i]) << " ends with an opening bracket, quote, \"#\" or \"$\"\n";
            if (rateCutBetween(last, first)) out << where(inks[i]) << " is a rate cut before its decimals\n";
            if (digitAt(last, last.size() - 1) && first[0] == '%')
                out << where(inks[i]) << " is a rate cut before its \"%\"\n";
            if (decimalCommaCutBetween(last, first))
                out << where(inks[i]) << " is a figure with a decimal comma cut at its comma\n";
        }
        for (size_t i = 0; i < inks.size(); ++i)
            for (size_t j = i + 1; j < inks.size(); ++j) {
                const Ink &a = inks[i], &b = inks[j];
                if (a.line->page != b.line->page) continue;
                if (a.left < b.right - kSlack && b.left < a.right - kSlack && a.top < b.bottom - kSlack &&
                    b.top < a.bottom - kSlack)
                    out << where(a) << " overlaps " << where(b) << "\n";
            }
        // The lowest line of each page but the last, the page number below it left aside.
        std::map<int, double> lowest;
        for (const Ink& a : inks)
            if (!isPageNumber(*a.line)) lowest[a.line->page] = std::max(lowest[a.line->page], a.line->baseline);
        for (int page = 1; page <= lastPage; ++page)
            if (!lowest.count(page)) out << "page " << page << " carries nothing but its page number\n";
        // The top line of each page after the first: a total stands under the
        // rows it adds, or under their caption marked as continued, never alone.
        std::map<int, double> highest;
        for (const Ink& a : inks)
            if (!isPageNumber(*a.line) && (!highest.count(a.line->page) || a.line->baseline < highest[a.line->page]))
                highest[a.line->page] = a.line->baseline;
        for (const auto& [page, baseline] : highest) {
            if (page == 1) continue;
            for (const Ink& a : inks)
                if (a.line->page == page && a.line->baseline < baseline + 2 && namesATotal(*a.line))
                    out << where(a) << " opens its page alone\n";
        }
        for (const auto& [page, baseline] : lowest) {
            if (page == lastPage) continue;
            bool allBold = true, kept = false;
            std::string texts;
            for (const Ink& a : inks)
                if (a.line->page == page && !isPageNumber(*a.line) && a.line->baseline > baseline - 2) {
                    // Figures (in Courier) make a row of a table or a total, not a heading.
                    allBold = allBold && a.line->font.rfind("Helvetica-Bold", 0) == 0;
                    for (const std::string& k : keptWithNext) kept = kept || a.line->text.rfind(k, 0) == 0;
                    texts += " \"" + a.line->text + "\"";
                }
            if (allBold || kept) out << "page " << page << " ends with a heading:" << texts << "\n";
        }
        return out.str();
    }

private:
    static constexpr double kSlack = 0.5;

    struct Ink {
        const qelpdf::DrawnText* line;
        double left, right, top, bottom;
    };
    struct Metrics {
        std::vector<int> widths = std::vector<int>(256, 0);
        double ascender = 0.718, descender = 0.207;
    };

    static std::string trimmed(const std::string& s) {
        const size_t first = s.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') + 1 - first);
    }
    // Digits with the marks a figure holds, and a digit among them.
    static bool figureShaped(const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789,.()-") == std::string::npos &&
               s.find_first_of("0123456789") != std::string::npos && s.find('-', 1) == std::string::npos;
    }
    // A figure as the writer groups it, or as a member types one in lakhs: a
    // sign or parentheses around digits in threes after the first group (or in
    // twos, then a last three: "12,34,567"), a decimal part after them.
    static bool wellGrouped(const std::string& s) {
        std::string body = s;
        if (body.front() == '(' || body.back() == ')') {
            if (body.size() < 3 || body.front() != '(' || body.back() != ')') return false;
            body = body.substr(1, body.size() - 2);
        } else if (body.front() == '-') {
            body = body.substr(1);
        }
        const size_t point = body.find('.');
        const std::string whole = body.substr(0, point);
        if (point != std::string::npos && body.find_first_not_of("0123456789", point + 1) != std::string::npos)
            return false;
        if (whole.empty() || whole.find_first_not_of("0123456789,") != std::string::npos) return false;
        if (whole.find(',') == std::string::npos) return true;
        std::vector<size_t> groups;
        for (size_t start = 0, comma; start <= whole.size(); start = comma + 1) {
            comma = whole.find(',', start);
            if (comma == std::string::npos) comma = whole.size();
            groups.push_back(comma - start);
        }
        if (groups.front() < 1 || groups.front() > 3 || groups.back() != 3) return false;
        const size_t middle = groups.size() > 2 ? groups[1] : 3;
        if (middle == 2 && groups.front() > 2) return false;
        for (size_t g = 1; g + 1 < groups.size(); ++g)
            if (groups[g] != middle || (middle != 2 && middle != 3)) return false;
        return true;
    }
    // The figure a text reads as: an amount without its currency prefix ("Rs.")
    // and its "/-" or unit with what follows them ("Rs.1,00,000/-," reads
    // 1,00,000; "(Rs.50,000/-)" reads (50,000)).
    static std::string figureOf(const std::string& s) {
        auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
        if (s.find_first_of(" \t") != std::string::npos) return s;  // words: no figure
        std::string body = s;
        const size_t open = !body.empty() && body.front() == '(' ? 1 : 0;
        for (const std::string prefix : {"Rs.", "Re.", "Rs", "Re"})
            if (body.compare(open, prefix.size(), prefix) == 0 && open + prefix.size() < body.size() &&
                digit(body[open + prefix.size()])) {
                body.erase(open, prefix.size());
                break;
            }
        const size_t slash = body.find('/');
        if (slash != std::string::npos && slash > 0 && digit(body[slash - 1]) && slash + 1 < body.size() &&
            (body[slash + 1] == '-' || body[slash + 1] == '=' ||
             std::isalpha(static_cast<unsigned char>(body[slash + 1]))))
            body = body.substr(0, slash) + (open && body.back() == ')' ? ")" : "");
        return body;
    }
    // A figure well grouped, or a list of them joined by commas that group
    // nothing ("1,2,3", "1,000,2,000"): a comma groups when three digits
    // follow it, or two and another comma.
    static bool wellGroupedOrList(const std::string& s) {
        // Decimals on a line of their own, where their figure broke before them.
        if (s.size() > 1 && s[0] == '.' && s.find_first_not_of("0123456789", 1) == std::string::npos) return true;
        if (wellGrouped(s)) return true;
        // A figure typed with full stops between its groups and a decimal
        // comma ("1.000,00", "12.345.678,50") is whole too.
        std::string continental = s;
        for (char& c : continental) c = c == '.' ? ',' : c == ',' ? '.' : c;
        if (continental.find(',') != std::string::npos && wellGrouped(continental)) return true;
        auto digit = [&](size_t i) { return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); };
        std::vector<std::string> parts(1);
        for (size_t i = 0; i < s.size(); ++i) {
            const bool groups = s[i] == ',' && digit(i + 1) && digit(i + 2) &&
                                ((digit(i + 3) && !digit(i + 4)) || (i + 3 < s.size() && s[i + 3] == ','));
            if (s[i] == ',' && !groups) parts.emplace_back();
            else parts.back() += s[i];
        }
        if (parts.size() == 1) return false;
        for (size_t k = 0; k < parts.size(); ++k)
            if (parts[k].empty() ||
                (k > 0 && parts[k].size() > 1 && parts[k][0] == '0' &&
                 std::isdigit(static_cast<unsigned char>(parts[k][1]))) ||
                !wellGrouped(parts[k]))
                return false;
        return true;
    }
    // Whether the break between the last word of a line and the first of the
    // line under it cuts a figure between its digits, as a reader sees it:
    // between two digits ("EUR1.250,7" / "5/year", "12.5%,15%,1" / "7.5%",
    // "2,699/-(2" / "4months)"), after a comma that groups the digits of the
    // two read as one ("1,00," / "000"), or after a decimal point before the
    // rest of a rate or a figure ("17." / "5%", "1." / "250,75"). A break
    // after a joint ("Rs.5," / "Rs.6", "01.07.2026-" / "31.12.2026"), after a
    // dash, before an amount's decimals ("Rs.12,34,567" / ".00") or after a
    // sentence's full stop ("in 2026." / "12 copies") cuts none; a decimal
    // comma cut and a rate cut before its decimals are told by their own checks.
    static bool figureCutBetween(const std::string& last, const std::string& first) {
        if (last.empty() || !digitAt(first, 0)) return false;
        const char a = last.back();
        if (digitAt(last, last.size() - 1)) return true;
        if (!digitAt(last, last.size() - 2)) return false;
        if (a == ',') return groupsOnTo(last, first);
        if (a != '.') return false;
        size_t k = 0;
        while (digitAt(first, k)) ++k;
        return k < first.size() && (first[k] == '%' || ((first[k] == '.' || first[k] == ',') && digitAt(first, k + 1)));
    }
    // Whether the comma that ends `first` groups digits with the line under
    // it: one to three digits before it (no decimals, no date, no time: no
    // ".", "/" or ":" after a digit before them, whatever label stands before
    // them: "Copies:1," / "25,000" is one figure cut) and three after it, or
    // two before another comma.
    static bool groupsOnTo(const std::string& first, const std::string& second) {
        size_t before = 0;
        const size_t comma = first.size() - 1;
        while (before < comma && digitAt(first, comma - before - 1)) ++before;
        if (before == 0 || before > 3) return false;
        const size_t start = comma - before;
        if (start > 1 && (first[start - 1] == '/' || first[start - 1] == ':' || first[start - 1] == '.') &&
            digitAt(first, start - 2))
            return false;
        size_t after = 0;
        while (digitAt(second, after)) ++after;
        return after == 3 || (after == 2 && after < second.size() && second[after] == ',');
    }
    // Whether a line is a figure that stands whole on its own: an amount, a
    // figure well grouped, or a list of them.
    static bool standsWhole(const std::string& line) {
        const std::string figure = figureOf(line);
        return figureShaped(figure) && wellGroupedOrList(figure);
    }
    // Whether `n` is the line under `t` of one cut text: at its x, in its
    // type, one line step below it on its page.
    static bool goesOnBelow(const qelpdf::DrawnText& t, const qelpdf::DrawnText& n) {
        return n.page == t.page && n.x == t.x && n.font == t.font && n.size == t.size && n.baseline > t.baseline &&
               n.baseline <= t.baseline + std::max(12.0, 1.5 * t.size);
    }
    static std::string lastWord(const std::string& line) {
        const size_t blank = line.find_last_of(" \t");
        return blank == std::string::npos ? line : line.substr(blank + 1);
    }
    static std::string firstWord(const std::string& line) { return line.substr(0, line.find_first_of(" \t")); }
    static bool digitAt(const std::string& s, size_t i) {
        return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) != 0;
    }
    static bool letterAt(const std::string& s, size_t i) {
        return i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])) != 0;
    }
    // The units a member types after an amount ("1,000/month", "Rs.50/copy").
    static bool knownUnit(const std::string& letters) {
        static const char* const units[] = {"month", "months", "mth", "year", "years", "yr", "annum", "day",
                                            "days", "week", "weeks", "copy", "copies", "issue", "issues",
                                            "quarter", "kg", "unit", "head", "page", "col", "sqcm"};
        std::string lower = letters;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return std::find(std::begin(units), std::end(units), lower) != std::end(units);
    }
    // Where an amount is cut between the last word of a line and the first of
    // the line under it, as a reader sees it: inside its decimals ("Rs.12,34,567."
    // / "00"), between its number and the rest of its "/-" or unit ("1,000/"
    // / "month", "Rs.500/" / "-"), inside its unit ("1,000/mont" / "h"), or
    // with its "/-" starting a line that holds the next amount ("Rs.1,00,000"
    // / "/-,Rs." / "2,00,000/-"). "" when it is not. A figure cut inside its
    // grouping is found by the checks of figures above.
    static std::string amountCutBetween(const std::string& last, const std::string& first) {
        if (last.empty() || first.empty()) return "";
        // A number, a full stop and at most one of its two decimals, the rest after it.
        const size_t point = last.rfind('.');
        if (point != std::string::npos && point > 0 && digitAt(last, point - 1) && digitAt(first, 0)) {
            size_t after = point + 1;
            while (digitAt(last, after)) ++after;
            size_t more = 0;
            while (digitAt(first, more)) ++more;
            // A sentence that ends with a number ("in 2026." / "12 copies") is
            // no amount: one has a currency prefix or grouping commas, or
            // decimals on both lines.
            const bool amount = after > point + 1 || last.find(',') < point || last.find("Rs") < point ||
                                last.find("Re") < point || last.find("INR") < point;
            if (amount && after == last.size() && (after - point - 1) + more <= 2) return "inside its decimals";
        }
        // A "/" after a number ends the line, its "-" or its unit on the next.
        // A line that starts with the "/" goes on from the number above it.
        const size_t slash = last.rfind('/');
        if (slash != std::string::npos && (slash == 0 || digitAt(last, slash - 1) || last[slash - 1] == '.')) {
            std::string letters = last.substr(slash + 1);
            const bool allLetters = std::all_of(letters.begin(), letters.end(), [](char c) {
                return std::isalpha(static_cast<unsigned char>(c)) != 0;
            });
            if (slash > 0 && allLetters && letters.empty() &&
                (first[0] == '-' || first[0] == '=' || letterAt(first, 0)))
                return "before its \"/-\" or unit is whole";
            if (allLetters && !letters.empty() && letterAt(first, 0) && !knownUnit(letters)) {
                size_t more = 0;
                while (letterAt(first, more)) ++more;
                if (knownUnit(letters + first.substr(0, more))) return "inside its unit";
            }
        }
        // An amount's "/-" that starts a line with the next amount.
        if (digitAt(last, last.size() - 1) && (first.rfind("/-", 0) == 0 || first.rfind("/=", 0) == 0)) {
            const std::string rest = first.substr(2);
            const size_t ink = rest.find_first_not_of(",;.");
            if (ink != std::string::npos && ink > 0 &&
                (digitAt(rest, ink) || rest.compare(ink, 2, "Rs") == 0 || rest.compare(ink, 2, "Re") == 0 ||
                 rest.compare(ink, 3, "INR") == 0))
                return "so that its \"/-\" starts a line with the next amount";
        }
        return "";
    }
    // Whether a currency prefix ("Rs.", "Re.", "INR", with or without its full
    // stop) before an amount is cut between the last word of a line and the
    // first of the line under it: between its letters ("Students(R" / "s.99",
    // "(I" / "NR5,000") or before its full stop ("Rs" / ".99"). A line that
    // ends after its full stop ("Rs." / "99") is where a reader breaks one.
    static bool currencyCutBetween(const std::string& last, const std::string& first) {
        const std::string both = last + first;
        for (size_t at = last.size() > 3 ? last.size() - 3 : 0; at < last.size(); ++at) {
            if (at > 0 && letterAt(both, at - 1)) continue;
            for (const std::string prefix : {"Rs.", "Re.", "INR.", "Rs", "Re", "INR"}) {
                const size_t end = at + prefix.size();
                if (end > last.size() && both.compare(at, prefix.size(), prefix) == 0 && digitAt(both, end) &&
                    (prefix.back() == '.' || both[end - 1] != '.'))
                    return true;
            }
        }
        return false;
    }
    // Whether a line ends with what goes with the text after it: an opening
    // bracket, "#", "$" or an opening quote (a straight quote that opens, the
    // code page's curly opening quotes).
    static bool endsWithAnOpening(const std::string& line) {
        const char c = line.back();
        if (c == '(' || c == '[' || c == '{' || c == '#' || c == '$' || c == '\x91' || c == '\x93') return true;
        return c == '"' && std::count(line.begin(), line.end(), '"') % 2 == 1;
    }
    // Whether a rate is cut before its decimals: a line ends with a number and
    // the line under it starts with its decimals and "%" ("17" / ".5%"): a
    // reader takes the number for the rate.
    static bool rateCutBetween(const std::string& last, const std::string& first) {
        if (!digitAt(last, last.size() - 1) || first.size() < 3 || first[0] != '.') return false;
        size_t k = 1;
        while (digitAt(first, k)) ++k;
        return k > 1 && k < first.size() && first[k] == '%';
    }
    // Whether a figure typed with full stops between its groups is cut at its
    // decimal comma ("1.000," / "00", "Rs.12.345.678," / "50").
    static bool decimalCommaCutBetween(const std::string& last, const std::string& first) {
        if (last.size() < 6 || last.back() != ',' || !digitAt(first, 0)) return false;
        size_t k = last.size() - 1, groups = 0;
        for (;;) {
            size_t digits = 0;
            while (k > 0 && digitAt(last, k - 1)) --k, ++digits;
            if (k > 0 && last[k - 1] == '.' && digits == 3) {
                --k;
                ++groups;
                continue;
            }
            return groups > 0 && digits >= 1 && digits <= 3 && !(k > 0 && digitAt(last, k - 1));
        }
    }
    // Whether a line that goes on from the one above is a mark alone: marks
    // without a letter or a digit ("," ")." "-"), but an amount's "/-" (with
    // the marks typed after it) under its number, and a rule or a leader (a
    // run of four or more of one character: "____", "....").
    static bool markAlone(const std::string& above, const std::string& line) {
        // Every character of the code page from 0x80 is a letter but the
        // ellipsis, the quotes and the dashes.
        auto mark = [](char ch) {
            const auto c = static_cast<unsigned char>(ch);
            return c < 0x80 ? std::isalnum(c) == 0 : c == 0x85 || (c >= 0x91 && c <= 0x97);
        };
        if (line.empty() || !std::all_of(line.begin(), line.end(), mark)) return false;
        if (line.size() >= 4 && line.find_first_not_of(line[0]) == std::string::npos) return false;
        const bool suffix = (line.rfind("/-", 0) == 0 || line.rfind("/=", 0) == 0) &&
                            line.find_first_not_of(",.;:)", 2) == std::string::npos;
        return !(suffix && !above.empty() && digitAt(above, above.size() - 1));
    }

    // A total's line: the word "Total" in the figures' type (Courier), not a heading's.
    static bool namesATotal(const qelpdf::DrawnText& t) {
        if (t.font.rfind("Courier", 0) != 0) return false;
        const std::string& text = t.text;
        for (size_t at = text.find("Total"); at != std::string::npos; at = text.find("Total", at + 1)) {
            const bool starts = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
            const bool ends = at + 5 == text.size() || !std::isalnum(static_cast<unsigned char>(text[at + 5]));
            if (starts && ends) return true;
        }
        return false;
    }

    static std::string ruleAt(const qelpdf::DrawnLine& r) {
        std::ostringstream s;
        s << "page " << r.page << " line (" << r.x1 << ", " << r.y1 << ") to (" << r.x2 << ", " << r.y2 << ")";
        return s.str();
    }

    static bool isPageNumber(const qelpdf::DrawnText& t) { return t.text.rfind("Page ", 0) == 0 && t.baseline > 780; }

    static std::string where(const Ink& a) {
        std::ostringstream s;
        s << "page " << a.line->page << " \"" << a.line->text << "\" (x " << a.left << " to " << a.right
          << ", baseline " << a.line->baseline << ")";
        return s.str();
    }

    // The text's inked extent: its spaces at either end left out.
    std::optional<Ink> inkOf(const qelpdf::DrawnText& t) const {
        const size_t first = t.text.find_first_not_of(' ');
        if (first == std::string::npos) return std::nullopt;
        const size_t last = t.text.find_last_not_of(' ');
        const Metrics& m = metrics(t.font);
        auto width = [&](size_t from, size_t to) {
            long sum = 0;
            for (size_t i = from; i < to; ++i) sum += m.widths[static_cast<unsigned char>(t.text[i])];
            return sum * t.size / 1000.0;
        };
        const double left = t.x + width(0, first);
        return Ink{&t, left, left + width(first, last + 1), t.baseline - m.ascender * t.size,
                   t.baseline + m.descender * t.size};
    }

    const Metrics& metrics(const std::string& font) const {
        auto it = metrics_.find(font);
        if (it != metrics_.end()) return it->second;
        // Each code measures the glyph a reader draws for it under
        // /WinAnsiEncoding, found by its name.
        Metrics m;
        std::map<std::string, int, std::less<>> byName;
        std::ifstream in(std::string(VLM_SOURCE_DIR) + "/data/Fonts/" + font + ".afm");
        std::string line;
        while (std::getline(in, line)) {
            int code = 0, wx = 0;
            char name[64] = "";
            if (std::sscanf(line.c_str(), "C %d ; WX %d ; N %63s", &code, &wx, name) == 3)
                byName.emplace(name, wx);
            else if (line.rfind("Ascender ", 0) == 0)
                m.ascender = std::stod(line.substr(9)) / 1000;
            else if (line.rfind("Descender ", 0) == 0)
                m.descender = -std::stod(line.substr(10)) / 1000;
        }
        for (int code = 1; code < 256; ++code)
            if (const auto it = byName.find(qelpdf::winAnsiGlyph(static_cast<unsigned char>(code))); it != byName.end())
                m.widths[code] = it->second;
        return metrics_.emplace(font, m).first->second;
    }

    std::vector<qelpdf::DrawnText> lines_;
    std::vector<qelpdf::DrawnLine> rules_;
    qelpdf::ScopedTextRecorder recorder_;
    mutable std::map<std::string, Metrics> metrics_;
};

}  // namespace vlmtest
