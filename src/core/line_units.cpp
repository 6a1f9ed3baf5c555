#include "core/line_units.h"

#include <algorithm>

#include "core/characters.h"

namespace core {

bool isFigure(std::string_view piece) {
    size_t digits = 0, letters = 0;
    for (size_t i = 0; i < piece.size(); i += charAt(piece, i)) {
        if (isDigit(piece[i])) ++digits;
        else if (letterAt(piece, i)) ++letters;
    }
    return digits > 0 && letters <= digits;
}

std::string withoutSoftHyphens(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0;;) {
        const size_t next = text.find(SoftHyphen, at);
        out.append(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return out;
        at = next + SoftHyphen.size();
    }
}

size_t currencyPrefixAt(std::string_view text, size_t at) {
    for (const std::string_view p : {"rs.", "re.", "inr.", "rs", "re", "inr"})
        if (at + p.size() < text.size() && equalsNoCase(text.substr(at, p.size()), p) && isDigit(text[at + p.size()]))
            return p.size();
    return 0;
}

bool groupsDigits(std::string_view text, size_t at) {
    size_t before = 0, after = 0;
    while (before < at && isDigit(text[at - before - 1])) ++before;
    while (at + 1 + after < text.size() && isDigit(text[at + 1 + after])) ++after;
    if (before > 3 || after < 2 || after > 3) return false;
    const size_t first = at - before, end = at + 1 + after;
    // Digits after a time's colon, a date's slash or a decimal point are no
    // number's first group ("10:30,100", "7/26,100", "0.5,100"); after a mark
    // that follows a label they are ("Copies:1,25,000", "Qty/1,00,000").
    if (first > 1 && (text[first - 1] == '/' || text[first - 1] == ':' || text[first - 1] == '.') &&
        isDigit(text[first - 2]))
        return false;
    return after == 3 || (end + 1 < text.size() && text[end] == ',' && isDigit(text[end + 1]));
}

bool decimalCommaAt(std::string_view text, size_t at) {
    if (at + 1 >= text.size() || text[at] != ',' || !isDigit(text[at + 1])) return false;
    size_t k = at, groups = 0;
    for (;;) {
        size_t digits = 0;
        while (k > 0 && isDigit(text[k - 1])) {
            --k;
            ++digits;
        }
        if (digits == 3 && k > 1 && text[k - 1] == '.' && isDigit(text[k - 2])) {
            --k;
            ++groups;
            continue;
        }
        return groups > 0 && digits >= 1 && digits <= 3 && !(k > 1 && text[k - 1] == '.' && isDigit(text[k - 2]));
    }
}

bool slashJoinsNumbers(std::string_view text, size_t at) {
    if (at == 0 || at + 1 >= text.size() || text[at] != '/' || !isDigit(text[at - 1]) || !isDigit(text[at + 1]))
        return false;
    // The numbers joined by slashes around it, and the marks inside them.
    auto inRun = [&](size_t i) {
        if (isDigit(text[i])) return true;
        if (i == 0 || i + 1 == text.size() || !isDigit(text[i - 1]) || !isDigit(text[i + 1])) return false;
        return text[i] == '/' || text[i] == '.' || text[i] == ':';
    };
    size_t first = at, last = at + 1;
    while (first > 0 && inRun(first - 1)) --first;
    while (last < text.size() && inRun(last)) ++last;
    std::vector<size_t> digits(1, 0);  // the digits of each number
    for (size_t i = first; i < last; ++i) {
        if (text[i] == '/') digits.push_back(0);
        else if (isDigit(text[i])) ++digits.back();
        else return true;  // decimals or a time: no date
    }
    const size_t a = digits[0], b = digits[1];
    if (digits.size() == 2) return !((a <= 2 && (b <= 2 || b == 4)) || (a == 4 && b <= 2));
    // Three numbers: a date, or a year, a month and a serial ("2026/07/0012").
    return !(digits.size() == 3 && ((a <= 2 && b <= 2) || (a == 4 && b <= 2 && digits[2] <= 4)));
}

namespace {

bool softHyphenAt(std::string_view text, size_t at) { return text.substr(at, SoftHyphen.size()) == SoftHyphen; }

// The break rules over a text as shown (without soft hyphens): the offsets
// after which a line may end inside a word.
class Breaks {
public:
    explicit Breaks(std::string_view text) : text_(text) {}

    std::vector<size_t> inWords() {
        for (size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] != ',' || i == 0 || i + 1 == text_.size()) continue;
            if (isDigit(text_[i - 1]) && isDigit(text_[i + 1])
                    ? !groupsDigits(text_, i) && !decimalCommaAt(text_, i)
                    : amountEndsAt(i) && amountStartsAt(i + 1))
                commas_.push_back(i);
        }
        std::vector<size_t> out;
        for (size_t c : commas_) out.push_back(c + 1);
        for (size_t start = 0; start < text_.size();) {
            if (isBlank(text_[start])) {
                ++start;
                continue;
            }
            size_t end = start;
            while (end < text_.size() && !isBlank(text_[end])) ++end;
            afterDashes(start, end, out);
            start = end;
        }
        return out;
    }

private:
    std::string_view text_;
    std::vector<size_t> commas_;  // the commas that are joints

    static bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    // Whether an amount or a rate ends just before `at`: a digit, the "/-" or
    // unit after a number ("1,00,000/-", "500/=", "1,000/month"), or the "%"
    // after one ("12.5%").
    bool amountEndsAt(size_t at) const {
        if (isDigit(text_[at - 1])) return true;
        if (text_[at - 1] == '%') return at >= 2 && isDigit(text_[at - 2]);
        size_t k = at;
        if (text_[k - 1] == '-' || text_[k - 1] == '=') --k;
        else
            while (k > 0 && asciiLetter(text_[k - 1])) --k;
        return k < at && k >= 2 && text_[k - 1] == '/' && isDigit(text_[k - 2]);
    }
    // Whether an amount starts at `at`: a digit, or a currency prefix before one.
    bool amountStartsAt(size_t at) const { return isDigit(text_[at]) || currencyPrefixAt(text_, at) > 0; }
    bool jointComma(size_t at) const { return std::find(commas_.begin(), commas_.end(), at) != commas_.end(); }

    static bool figureMark(char c) { return c == '.' || c == ',' || c == '/' || c == ':'; }

    // Whether the figure that ends before `at` (going back) or starts at `at`
    // (going on), up to a joint, a dash or anything but digits and marks, is
    // one end of a range: a date ("01/07/2026", "07/2026"), a time ("10:30")
    // or an amount with a mark ("10.00", "50,000", "1,00,000.00"; its commas
    // are grouping ones, the run stops at a joint). A plain run of digits is
    // a year's end or part of a telephone number ("2026-27", "020-25531234"),
    // and "2553/020" no figure of a range ("020-2553/020-2554").
    bool endOfRange(size_t at, bool back) const {
        size_t first = at, last = at;
        auto figureChar = [&](size_t i) { return (isDigit(text_[i]) || figureMark(text_[i])) && !jointComma(i); };
        if (back) {
            while (first > 0 && figureChar(first - 1)) --first;
        } else {
            while (last < text_.size() && figureChar(last)) ++last;
        }
        std::string_view run = text_.substr(first, last - first);
        const size_t d0 = run.find_first_of("0123456789"), d1 = run.find_last_of("0123456789");
        if (d0 == std::string_view::npos) return false;
        run = run.substr(d0, d1 + 1 - d0);
        std::vector<size_t> groups(1, 0);  // the digits between the marks
        std::string marks;
        for (char c : run) {
            if (isDigit(c)) {
                ++groups.back();
            } else {
                marks += c;
                groups.push_back(0);
            }
        }
        if (marks.empty() || std::find(groups.begin(), groups.end(), 0) != groups.end()) return false;
        if (marks == "//" || marks == "..")
            return groups[0] <= 4 && groups[1] <= 2 && groups[2] <= 4;  // a date
        if (marks == "/") return groups[0] <= 2 && (groups[1] == 2 || groups[1] == 4);  // a month
        if (marks.find_first_not_of(':') == std::string::npos)
            return groups[0] <= 2 && std::all_of(groups.begin() + 1, groups.end(), [](size_t g) { return g == 2; });
        // An amount: grouping commas, then a decimal point.
        const size_t point = marks.find('.');
        return marks.find_first_not_of(',') == point && (point == std::string::npos || point + 1 == marks.size());
    }

    // The breaks after the dashes of the word from `start` to `end`.
    void afterDashes(size_t start, size_t end, std::vector<size_t>& out) const {
        const bool letters = hasLetter(text_.substr(start, end - start));
        bool ink = false;  // more than dashes so far
        for (size_t i = start; i < end;) {
            const size_t dash = dashAt(text_, i);
            if (dash == 0) {
                ink = true;
                ++i;
                continue;
            }
            const size_t after = i + dash;
            // A mark typed after the dash stays with it.
            if (ink && after < end && (isDigit(text_[after]) || letterAt(text_, after))) {
                const bool digits = isDigit(text_[i - 1]) && isDigit(text_[after]);
                if (digits ? endOfRange(i, true) && endOfRange(after, false) : letters) out.push_back(after);
            }
            i = after;
        }
    }
};

// The mark of a joint typed with blanks before it ("31/12/2026 , 01/01/2027",
// "Rs.50,000 - 1,00,000"), a comma or a dash alone, or a comma before the
// next figure, goes with the figure before it, so that no line starts with it;
// so does a rate's "%" typed after a blank ("12.5 %," / "15 %"), with the
// marks typed after it.
void keepJointMarksWithTheirFigures(std::vector<LineUnit>& units) {
    for (size_t k = 1; k < units.size(); ++k) {
        LineUnit& u = units[k];
        LineUnit& figure = units[k - 1];
        if (u.blanks.empty() || !figure.figure || u.ink.empty()) continue;
        const size_t dash = dashAt(u.ink, 0);
        // A rate's "%" typed after a blank, with the marks after it ("12.5 %,").
        const bool rate = u.ink[0] == '%' && u.ink.find_first_not_of("%,;.)") == std::string::npos;
        const size_t mark = rate ? u.ink.size() : u.ink[0] == ',' ? 1 : dash == u.ink.size() ? dash : 0;
        if (mark == 0) continue;
        figure.ink += u.blanks + u.ink.substr(0, mark);
        u.blanks.clear();
        u.ink.erase(0, mark);
        if (u.ink.empty()) {
            figure.hyphen = u.hyphen;
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(k--));
        } else {
            u.figure = isFigure(u.ink);
        }
    }
}

}  // namespace

std::vector<LineUnit> lineUnits(std::string_view typed) {
    // The text as shown, and where a soft hyphen stood between two letters.
    std::string text;
    text.reserve(typed.size());
    std::vector<size_t> soft;
    for (size_t i = 0; i < typed.size();) {
        if (!softHyphenAt(typed, i)) {
            text += typed[i++];
            continue;
        }
        size_t next = i;
        while (softHyphenAt(typed, next)) next += SoftHyphen.size();
        size_t last = text.size();
        while (last > 0 && (static_cast<unsigned char>(text[last - 1]) & 0xC0) == 0x80) --last;
        if (last > 0 && letterAt(text, last - 1) && letterAt(typed, next)) soft.push_back(text.size());
        i = next;
    }
    std::vector<size_t> breaks = Breaks(text).inWords();
    breaks.insert(breaks.end(), soft.begin(), soft.end());
    std::sort(breaks.begin(), breaks.end());
    std::vector<LineUnit> out;
    auto unit = [&](size_t from, size_t to) {
        const std::string_view piece = std::string_view(text).substr(from, to - from);
        size_t ink = 0;
        while (ink < piece.size() && isBlank(piece[ink])) ++ink;
        LineUnit u{std::string(piece.substr(0, ink)), std::string(piece.substr(ink)), false, false};
        u.figure = isFigure(u.ink);
        u.hyphen = std::binary_search(soft.begin(), soft.end(), to);
        out.push_back(std::move(u));
    };
    size_t start = 0, b = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        while (b < breaks.size() && breaks[b] < i) ++b;
        if ((isBlank(text[i]) && !isBlank(text[i - 1])) || (b < breaks.size() && breaks[b] == i)) {
            unit(start, i);
            start = i;
        }
    }
    if (!text.empty()) unit(start, text.size());
    keepJointMarksWithTheirFigures(out);
    return out;
}

std::string joined(const std::vector<LineUnit>& units) {
    std::string out;
    for (const LineUnit& u : units) out += u.blanks + u.ink;
    return out;
}

bool onlyFigures(const std::vector<LineUnit>& units) {
    bool figure = false;
    for (const LineUnit& u : units) {
        if (!u.figure && hasLetter(u.ink)) return false;
        figure = figure || u.figure;
    }
    return figure;
}

}  // namespace core
