#include "core/text.h"

#include <algorithm>
#include <tuple>

#include "platform/codepage.h"

namespace core {

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    if (delimiter.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(delimiter, from);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(from));
            return parts;
        }
        parts.emplace_back(text.substr(from, at - from));
        from = at + delimiter.size();
    }
}

namespace {

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t upperOf(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
        case 0xFF: return 0x178;
        case 0x153: return 0x152;
        case 0x161: return 0x160;
        case 0x17E: return 0x17D;
        default: return c;
    }
}

}  // namespace

std::string upperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            out += static_cast<char>(b0 >= 'a' && b0 <= 'z' ? b0 - 32 : b0);
            ++i;
            continue;
        }
        // Two-byte sequences hold every letter that changes; others are copied.
        if ((b0 & 0xE0) == 0xC0 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            const char32_t cp = ((b0 & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            appendUtf8(out, upperOf(cp));
            i += 2;
            continue;
        }
        out += static_cast<char>(b0);
        ++i;
    }
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() == b.size()) {
        bool ascii = true;
        for (size_t i = 0; i < a.size(); ++i) {
            auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if (x >= 0x80 || y >= 0x80) {
                ascii = false;
                break;
            }
            if (x >= 'a' && x <= 'z') x -= 32;
            if (y >= 'a' && y <= 'z') y -= 32;
            if (x != y) return false;
        }
        if (ascii) return true;
    }
    return upperCase(a) == upperCase(b);
}

bool containsNoCase(std::string_view text, std::string_view part) {
    return upperCase(text).find(upperCase(part)) != std::string::npos;
}

std::string_view trimRightSpaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return trimRightSpaces(text);
}

size_t charCount(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

size_t charOffset(std::string_view text, size_t n) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen == n) return i;
        ++seen;
    }
    return text.size();
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool hasLetter(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
        if (i + 1 == text.size()) break;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        // U+00C0 to U+00FF but the multiplication and division signs; the
        // letters of the code page from Latin Extended: Œ œ Š š Ÿ Ž ž ƒ.
        if (c == 0xC3 && next >= 0x80 && next <= 0xBF && next != 0x97 && next != 0xB7) return true;
        if (c == 0xC5 && (next == 0x92 || next == 0x93 || next == 0xA0 || next == 0xA1 || next == 0xB8 ||
                          next == 0xBD || next == 0xBE))
            return true;
        if (c == 0xC6 && next == 0x92) return true;
    }
    return false;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length in bytes of the character that starts at `at`.
size_t charAt(std::string_view text, size_t at) { return charOffset(text.substr(at), 1); }

bool letterAt(std::string_view text, size_t at) { return at < text.size() && hasLetter(text.substr(at, charAt(text, at))); }

// The length of the dash that starts at `at`: a hyphen-minus, an en dash or an
// em dash, the dashes of the code page; 0 for none.
size_t dashAt(std::string_view text, size_t at) {
    if (text[at] == '-') return 1;
    const std::string_view three = text.substr(at, 3);
    return three == "\xE2\x80\x93" || three == "\xE2\x80\x94" ? 3 : 0;
}

bool softHyphenAt(std::string_view text, size_t at) { return text.substr(at, SoftHyphen.size()) == SoftHyphen; }

}  // namespace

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

namespace {

// The length of the currency prefix ("Rs.", "Re.", "INR", with or without the
// full stop, in any case) that starts at `at` before a digit; 0 for none.
size_t currencyPrefixAt(std::string_view text, size_t at) {
    for (const std::string_view p : {"rs.", "re.", "inr.", "rs", "re", "inr"})
        if (at + p.size() < text.size() && equalsNoCase(text.substr(at, p.size()), p) && isDigit(text[at + p.size()]))
            return p.size();
    return 0;
}

// Whether the comma at `at`, between two digits, groups the digits of a
// number: one to three digits before it that follow no date or time mark and
// no decimal point, and three digits after it, or two before a comma that goes
// on grouping ("1,00,000"). What follows the number does not count
// ("1,00,000/-", "50,000.00", "1,000/month", "(1,000)").
bool groupsDigits(std::string_view text, size_t at) {
    size_t before = 0, after = 0;
    while (before < at && isDigit(text[at - before - 1])) ++before;
    while (at + 1 + after < text.size() && isDigit(text[at + 1 + after])) ++after;
    if (before > 3 || after < 2 || after > 3) return false;
    const size_t first = at - before, end = at + 1 + after;
    if (first > 0 && (text[first - 1] == '/' || text[first - 1] == ':' ||
                      (text[first - 1] == '.' && first > 1 && isDigit(text[first - 2]))))
        return false;
    return after == 3 || (end + 1 < text.size() && text[end] == ',' && isDigit(text[end + 1]));
}

// The break rules over a text as shown (without soft hyphens): the offsets
// after which a line may end inside a word.
class Breaks {
public:
    explicit Breaks(std::string_view text) : text_(text) {}

    std::vector<size_t> inWords() {
        for (size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] != ',' || i == 0 || i + 1 == text_.size()) continue;
            if (isDigit(text_[i - 1]) && isDigit(text_[i + 1]) ? !groupingComma(i)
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


    // Whether an amount ends just before `at`: a digit, or the "/-" or unit
    // after a number ("1,00,000/-", "500/=", "1,000/month").
    bool amountEndsAt(size_t at) const {
        if (isDigit(text_[at - 1])) return true;
        size_t k = at;
        if (text_[k - 1] == '-' || text_[k - 1] == '=') --k;
        else
            while (k > 0 && ((text_[k - 1] >= 'a' && text_[k - 1] <= 'z') || (text_[k - 1] >= 'A' && text_[k - 1] <= 'Z'))) --k;
        return k < at && k >= 2 && text_[k - 1] == '/' && isDigit(text_[k - 2]);
    }
    // Whether an amount starts at `at`: a digit, or a currency prefix before one.
    bool amountStartsAt(size_t at) const { return isDigit(text_[at]) || currencyPrefixAt(text_, at) > 0; }

    bool groupingComma(size_t at) const { return groupsDigits(text_, at); }

private:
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
// next figure, goes with the figure before it, so that no line starts with it.
void keepJointMarksWithTheirFigures(std::vector<LineUnit>& units) {
    for (size_t k = 1; k < units.size(); ++k) {
        LineUnit& u = units[k];
        LineUnit& figure = units[k - 1];
        if (u.blanks.empty() || !figure.figure || u.ink.empty()) continue;
        const size_t dash = dashAt(u.ink, 0);
        const size_t mark = u.ink[0] == ',' ? 1 : dash == u.ink.size() ? dash : 0;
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

namespace {

// Where a word wider than its line may be cut (see cutWord): each place with
// the rank of the cut there, lower the better a reader finds it.
class WordCuts {
public:
    static constexpr int Prefix = 1, Unit = 2, Mark = 3, Grouping = 8, Anywhere = 9;

    explicit WordCuts(std::string_view ink)
        : ink_(ink), rank_(ink.size() + 1, 0), suffix_(ink.size() + 1, false), starts_(ink.size() + 1, false),
          nextAmount_(ink.size() + 2, ink.size() + 1) {
        for (size_t k = 0; k < ink.size(); k += charAt(ink, k)) starts_[k] = true;
        starts_[ink.size()] = true;
        std::vector<bool> inAmount(ink.size() + 1, false);  // a place strictly inside an amount
        for (size_t s = 0; s < ink.size();) {
            if (!isDigit(ink[s]) || (s > 0 && isDigit(ink[s - 1]))) {
                ++s;
                continue;
            }
            // The number: digits in grouping commas.
            size_t e = s;
            bool grouped = false;
            std::vector<size_t> commas;
            for (;;) {
                while (e < ink.size() && isDigit(ink[e])) ++e;
                if (e + 1 < ink.size() && ink[e] == ',' && isDigit(ink[e + 1]) && groupsDigits(ink, e)) {
                    grouped = true;
                    commas.push_back(e);
                    ++e;
                    continue;
                }
                break;
            }
            const size_t from = s;
            s = e;
            // A piece of a date or a time is no amount.
            auto dateMark = [&](size_t at) {
                return at < ink.size() && (ink[at] == '/' || ink[at] == ':' || ink[at] == '.');
            };
            if (from > 1 && dateMark(from - 1) && isDigit(ink[from - 2])) continue;
            if (e + 1 < ink.size() && (ink[e] == '/' || ink[e] == ':') && isDigit(ink[e + 1])) continue;
            // Its decimals, unless they are a date's ("01.07.2026").
            size_t end = e;
            bool decimals = false;
            if (e + 1 < ink.size() && ink[e] == '.' && isDigit(ink[e + 1])) {
                size_t d = e + 1;
                while (d < ink.size() && isDigit(ink[d])) ++d;
                if (d + 1 < ink.size() && dateMark(d) && isDigit(ink[d + 1])) continue;
                decimals = true;
                end = d;
            }
            // Its "/-" or unit.
            size_t suffix = std::string_view::npos;
            if (end + 1 < ink.size() && ink[end] == '/' &&
                (ink[end + 1] == '-' || ink[end + 1] == '=' || letterAt(ink, end + 1))) {
                suffix = end;
                end += 2;
                if (letterAt(ink, suffix + 1))
                    while (end < ink.size() && letterAt(ink, end)) end += charAt(ink, end);
            }
            // Its currency prefix.
            size_t prefix = std::string_view::npos;
            for (const std::string_view p : {"rs.", "re.", "inr.", "rs", "re", "inr"}) {
                if (from < p.size() || !equalsNoCase(ink.substr(from - p.size(), p.size()), p)) continue;
                const size_t at = from - p.size();
                if (at > 0 && letterAt(ink, at - 1)) continue;
                prefix = at;
                break;
            }
            if (prefix == std::string_view::npos && !grouped && !decimals && suffix == std::string_view::npos) continue;
            const size_t first = prefix == std::string_view::npos ? from : prefix;
            nextAmount_[first] = first;
            for (size_t k = first + 1; k < end; ++k) inAmount[k] = true;
            if (prefix != std::string_view::npos) mark(from, Prefix);
            if (decimals) mark(e, Unit);
            if (suffix != std::string_view::npos) {
                mark(suffix, Unit);
                suffix_[suffix] = true;
            }
            for (const size_t c : commas) mark(c + 1, Grouping);
            s = end;
        }
        for (size_t k = ink.empty() ? 0 : charAt(ink, 0); k < ink.size(); k += charAt(ink, k)) {
            if (!inAmount[k] && (isDigit(ink[k]) || letterAt(ink, k)) && markEndsAt(k)) mark(k, Mark);
            if (!closingMark(ink[k])) mark(k, Anywhere);
        }
        for (size_t k = ink.size(); k-- > 0;) nextAmount_[k] = std::min(nextAmount_[k], nextAmount_[k + 1]);
    }

    // The rank of a cut before the character at `at`: 0 where there is none.
    int rank(size_t at) const { return rank_[at]; }
    // Whether a character starts at `at` (as charAt steps through the word,
    // a byte of a broken sequence included), or `at` is the word's end.
    bool startsACharacter(size_t at) const { return starts_[at]; }
    // Whether the line that starts at `at` may hold marks alone: an amount's "/-".
    bool startsASuffix(size_t at) const { return suffix_[at]; }
    // Whether an amount (its currency prefix, or its number) starts after
    // `from` and before `to`.
    bool amountStartsInside(size_t from, size_t to) const { return nextAmount_[from + 1] < to; }

private:
    std::string_view ink_;
    std::vector<int> rank_;
    std::vector<bool> suffix_;
    std::vector<bool> starts_;
    std::vector<size_t> nextAmount_;  // where the first amount at or after each place starts

    void mark(size_t at, int rank) {
        if (at == 0 || at >= ink_.size() || !starts_[at]) return;
        if (rank_[at] == 0 || rank < rank_[at]) rank_[at] = rank;
    }
    static bool closingMark(char c) {
        return c == ',' || c == '.' || c == ';' || c == ':' || c == ')' || c == '!' || c == '?';
    }
    // Whether a mark that parts a word, one a line may end with, ends just
    // before `at`: a dash, a slash, a backslash or a bar, a full stop, a
    // comma, a colon, a semicolon, "!" or "?", the marks that join the parts
    // of an address or a query ("@", "=", "&", "+", "_", "~", "%"), or a
    // closing bracket. A line breaks after the mark, never before it: the
    // mark ends its line, as a hyphen does ("rao@" / "example.co.in",
    // "plan=" / "annual&" / "x=1"). An opening bracket, a quote, "#" and "$"
    // go with what follows them and part nothing.
    bool markEndsAt(size_t at) const {
        const char c = ink_[at - 1];
        if (std::string_view("-/\\|.,:;!?@=&+_~%)]}").find(c) != std::string_view::npos) return true;
        return at >= 3 && dashAt(ink_, at - 3) == 3;
    }
};

bool hasLetterOrDigit(std::string_view piece) {
    for (size_t i = 0; i < piece.size(); i += charAt(piece, i))
        if (isDigit(piece[i]) || letterAt(piece, i)) return true;
    return false;
}

}  // namespace

std::vector<std::string> cutWord(std::string_view ink, double room, WidthOf width, const void* measure) {
    const size_t n = ink.size();
    if (n == 0 || width(ink, measure) <= room) return {std::string(ink)};
    const WordCuts cuts(ink);
    const bool inked = hasLetterOrDigit(ink);
    // The cost of the lines from a place to the end: cuts between characters,
    // cuts after grouping commas, lines, the ranks of the cuts.
    struct Cost {
        size_t anywhere = 0, grouping = 0, lines = 0, ranks = 0;
        auto key() const { return std::tuple(anywhere, grouping, lines, ranks); }
    };
    constexpr size_t None = std::string_view::npos;
    std::vector<Cost> best(n + 1);
    std::vector<size_t> next(n + 1, None);
    auto solve = [&](bool strict) {
        // Where none of the cuts gives lines that fit, a line may end anywhere.
        auto rank = [&](size_t at) { return strict || cuts.rank(at) != 0 ? cuts.rank(at) : WordCuts::Anywhere; };
        std::fill(next.begin(), next.end(), None);
        for (size_t i = n; i-- > 0;) {
            if (!cuts.startsACharacter(i) || (i > 0 && rank(i) == 0)) continue;
            bool first = true;
            for (size_t j = i + charAt(ink, i); j <= n; j += j < n ? charAt(ink, j) : 1) {
                if (j < n && rank(j) == 0) continue;
                const std::string_view piece = ink.substr(i, j - i);
                const bool fits = width(piece, measure) <= room;
                if (!fits && !(first && !strict)) break;
                first = false;
                if (j < n && next[j] == None) continue;
                if (strict && inked && !hasLetterOrDigit(piece) && !cuts.startsASuffix(i)) continue;
                // An amount's "/-" or unit never starts a line with the next amount.
                if (strict && cuts.startsASuffix(i) && cuts.amountStartsInside(i, j)) continue;
                Cost c = j < n ? best[j] : Cost{};
                ++c.lines;
                if (j < n) {
                    const int r = rank(j);
                    c.anywhere += r == WordCuts::Anywhere;
                    c.grouping += r == WordCuts::Grouping;
                    c.ranks += static_cast<size_t>(r);
                }
                if (next[i] == None || !(best[i].key() < c.key())) {
                    best[i] = c;
                    next[i] = j;
                }
            }
        }
        return next[0] != None;
    };
    if (!solve(true)) solve(false);
    std::vector<std::string> out;
    for (size_t i = 0; i < n; i = next[i]) out.emplace_back(ink.substr(i, next[i] - i));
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

bool parseWhole(std::string_view text, int& out) {
    text = trimSpaces(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 10) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (negative) v = -v;
    if (v < -2147483648LL || v > 2147483647LL) return false;
    out = static_cast<int>(v);
    return true;
}

namespace {

void appendEscaped(std::string& out, char c) {
    static const char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
    out += hex[static_cast<unsigned char>(c) & 0xF];
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The byte of "%" and two hex digits at text[i], or -1 when there is none.
int escapedByte(std::string_view text, size_t i) {
    if (text[i] != '%' || i + 2 >= text.size()) return -1;
    const int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// The text with each "%" and two hex digits of a byte that `decodes` takes
// replaced by that byte.
template <class Decodes>
std::string decoded(std::string_view text, Decodes decodes) {
    if (text.find('%') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const int b = escapedByte(text, i);
        if (b >= 0 && decodes(b)) {
            out += static_cast<char>(b);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string encodeField(std::string_view value, char delimiter) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '%' || c == delimiter || c == '"' || c == '\r' || c == '\n') appendEscaped(out, c);
        else out += c;
    }
    return out;
}

std::string encodeFolderName(std::string_view folder) {
    std::string out;
    out.reserve(folder.size());
    for (size_t pos = 0; pos < folder.size();) {
        size_t len;
        platform::decodeUtf8(folder, pos, len);
        const std::string_view ch = folder.substr(pos, len);
        const auto first = static_cast<unsigned char>(ch[0]);
        if (first == '%' || first < 0x20 || first == 0x7F || !platform::firstUnencodable(ch).empty())
            for (char c : ch) appendEscaped(out, c);
        else
            out += ch;
        pos += len;
    }
    return out;
}

std::string decodeFolderName(std::string_view line) {
    return decoded(line, [](int b) { return b == '%' || (b > 0 && b < 0x20) || b >= 0x7F; });
}

std::string decodeField(std::string_view field) {
    return decoded(field, [](int b) { return b < 0x80; });
}

}  // namespace core
