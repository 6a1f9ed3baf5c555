#include "core/cut_word.h"

#include <algorithm>
#include <tuple>

#include "core/characters.h"
#include "core/line_units.h"

namespace core {

namespace {

// Where a word wider than its line may be cut (see cutWord): each place with
// the rank of the cut there, lower the better a reader finds it.
class WordCuts {
public:
    static constexpr int Opening = 1, Prefix = 2, Unit = 3, Mark = 4, Edge = 5, Grouping = 8, Anywhere = 9;

    explicit WordCuts(std::string_view ink)
        : ink_(ink), rank_(ink.size() + 1, 0), suffix_(ink.size() + 1, false), starts_(ink.size() + 1, false),
          nextAmount_(ink.size() + 2, ink.size() + 1) {
        for (size_t k = 0; k < ink.size(); k += charAt(ink, k)) starts_[k] = true;
        starts_[ink.size()] = true;
        std::vector<bool> inAmount(ink.size() + 1, false);  // a place strictly inside an amount
        std::vector<bool> whole(ink.size() + 1, false);     // a place never cut between characters
        for (size_t s = 0; s < ink.size();) {
            if (!isDigit(ink[s]) || (s > 0 && isDigit(ink[s - 1]))) {
                ++s;
                continue;
            }
            const size_t from = s;
            size_t e = from;
            bool grouped = false;
            std::vector<size_t> commas;
            if (const size_t comma = decimalCommaAfter(from); comma != std::string_view::npos) {
                // A figure with full stops between its groups and a decimal
                // comma ("1.000,00"): grouped, its decimals its own.
                grouped = true;
                for (e = comma + 1; e < ink.size() && isDigit(ink[e]);) ++e;
            } else {
                // The number: digits in grouping commas.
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
            }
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
            // A rate ("17.5%") is no amount: it stands whole, its decimals with it.
            if (end < ink.size() && ink[end] == '%') {
                for (size_t k = from + 1; k <= end; ++k) inAmount[k] = whole[k] = true;
                s = end + 1;
                continue;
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
            // Its currency prefix, never cut between its characters.
            size_t prefix = std::string_view::npos;
            for (const std::string_view p : {"rs.", "re.", "inr.", "rs", "re", "inr"}) {
                if (from < p.size() || !equalsNoCase(ink.substr(from - p.size(), p.size()), p)) continue;
                const size_t at = from - p.size();
                if (at > 0 && letterAt(ink, at - 1)) continue;
                prefix = at;
                for (size_t k = at + 1; k < from; ++k) whole[k] = true;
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
            // A figure's edge: between its digits and the letters before or after it.
            if (!inAmount[k] && !whole[k] && figureEdgeAt(k)) mark(k, Edge);
            if (opensAt(k) && !opensAt(k - charBefore(k))) mark(k, Opening);
            if (!closingMark(ink[k]) && !whole[k] && !opensAt(k - charBefore(k))) mark(k, Anywhere);
        }
        for (size_t k = ink.size(); k-- > 0;) nextAmount_[k] = std::min(nextAmount_[k], nextAmount_[k + 1]);
        markFigures();
        field_.assign(ink.size() + 1, 0);
        for (size_t k = 1; k <= ink.size(); ++k) field_[k] = k < ink.size() && fieldMarkEndsAt(k) ? k : field_[k - 1];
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
    // Whether a cut before `at` cuts a figure between its digits (see markFigures).
    bool cutsAFigure(size_t at) const { return figure_[at]; }
    // Whether a line that starts at `from` and ends before `at` holds the
    // head of a field cut there after what stands before the field: a field
    // that is cut starts a line of its own (see fieldMarkEndsAt).
    bool cutsAFieldItDoesNotStart(size_t from, size_t at) const {
        return at < ink_.size() && field_[at] > from && field_[at] < at;
    }
    // Whether a line may end just before `at`: never with a mark that goes
    // with what follows it.
    bool mayEndBefore(size_t at) const { return at == 0 || at >= ink_.size() || !opensAt(at - charBefore(at)); }

private:
    std::string_view ink_;
    std::vector<int> rank_;
    std::vector<bool> suffix_;
    std::vector<bool> starts_;
    std::vector<size_t> nextAmount_;  // where the first amount at or after each place starts
    std::vector<bool> figure_;        // a place inside a figure, between its digits
    std::vector<size_t> field_;       // where the field that holds each place starts

    // The places inside a figure: a run of digits with the marks that stand
    // between two of its digits (".", ",", ":", "/": "1.250,75", "12.5",
    // "1,00,000", "01/07/2026", "10:30"), and before a rate's "%". A reader
    // takes a line that ends inside one for the whole figure ("1.250,7" /
    // "5/year", "17." / "5%"). An amount's decimals are no such place: a line
    // may start with them ("Rs.12,34,567" / ".00"); nor is a slash that
    // joins the numbers of a list, a line may end with it ("25531234/" /
    // "25531235").
    void markFigures() {
        figure_.assign(ink_.size() + 1, false);
        auto figureMark = [&](size_t k) {
            return std::string_view(".,:/").find(ink_[k]) != std::string_view::npos && k + 1 < ink_.size() &&
                   isDigit(ink_[k + 1]);
        };
        for (size_t s = 0; s < ink_.size();) {
            if (!isDigit(ink_[s])) {
                ++s;
                continue;
            }
            size_t e = s + 1;
            while (e < ink_.size() && (isDigit(ink_[e]) || figureMark(e))) ++e;
            if (e < ink_.size() && ink_[e] == '%') ++e;
            for (size_t k = s + 1; k < e; ++k)
                figure_[k] = (rank_[k] != Unit || isDigit(ink_[k])) && !slashJoinsNumbers(ink_, k - 1);
            s = e;
        }
    }

    void mark(size_t at, int rank) {
        if (at == 0 || at >= ink_.size() || !starts_[at]) return;
        if (rank_[at] == 0 || rank < rank_[at]) rank_[at] = rank;
    }
    // Whether a digit meets a letter at `at` ("EUR" / "1.250,75", "1.250,75"
    // / "EUR", "24" / "months").
    bool figureEdgeAt(size_t at) const {
        const size_t before = at - charBefore(at);
        return (isDigit(ink_[at]) && letterAt(ink_, before)) || (letterAt(ink_, at) && isDigit(ink_[before]));
    }
    static bool closingMark(char c) {
        return c == ',' || c == '.' || c == ';' || c == ':' || c == ')' || c == '!' || c == '?';
    }
    // The length of the character that ends just before `at` (a place where
    // a character starts).
    size_t charBefore(size_t at) const {
        size_t k = at;
        while (k > 0 && !starts_[--k]) {
        }
        return at - k;
    }
    // Whether a mark that parts a word, one a line may end with, ends just
    // before `at`: a dash, a slash, a backslash or a bar, a full stop, a
    // comma, a colon, a semicolon, "!" or "?", the marks that join the parts
    // of an address or a query ("@", "=", "&", "+", "_", "~", "%"), or a
    // closing bracket. A line breaks after the mark, never before it: the
    // mark ends its line, as a hyphen does ("rao@" / "example.co.in",
    // "plan=" / "annual&" / "x=1").
    bool markEndsAt(size_t at) const {
        const char c = ink_[at - 1];
        if (std::string_view("-/\\|.,:;!?@=&+_~%)]}").find(c) != std::string_view::npos) return true;
        return at >= 3 && dashAt(ink_, at - 3) == 3;
    }
    // Whether a mark that parts the fields of a code ends just before `at`: a
    // colon, a semicolon or a comma before a letter or a digit, not between
    // two digits (a time's colon, a figure's comma): "GST:" / "29ABCDE1234F1Z5",
    // "Ref:" / "NP/2026/07/0012", "SBIN0001234," / "A/c:". A field runs from
    // such a mark to the next; a "/", a "." or a "-" joins the parts of one.
    bool fieldMarkEndsAt(size_t at) const {
        const char c = ink_[at - 1];
        if (at < 2 || (c != ':' && c != ';' && c != ',')) return false;
        if (!isDigit(ink_[at]) && !letterAt(ink_, at)) return false;
        return !(isDigit(ink_[at - 2]) && isDigit(ink_[at]));
    }
    // Whether a mark that goes with what follows it starts at `at`: an opening
    // bracket, "#", "$" or an opening quote (a straight quote before a letter
    // or a digit, a curly opening quote) before a letter or a digit, after
    // any further such marks ("(#", "(\""). A line may break before it, never
    // after it: "Students" / "(Rs.99/month)", "Weekly" / "(Sunday".
    bool opensAt(size_t at) const {
        size_t k = at;
        while (k < ink_.size()) {
            const size_t n = openingAt(k);
            if (n == 0) break;
            k += n;
        }
        return k > at && k < ink_.size() && (isDigit(ink_[k]) || letterAt(ink_, k));
    }
    size_t openingAt(size_t at) const {
        if (std::string_view("([{#$\"").find(ink_[at]) != std::string_view::npos) return 1;
        const std::string_view three = ink_.substr(at, 3);
        return three == "\xE2\x80\x9C" || three == "\xE2\x80\x98" ? 3 : 0;
    }
    // Where the decimal comma of a figure typed with full stops between its
    // groups that starts at `from` stands ("1.000,00"); npos where it has none.
    size_t decimalCommaAfter(size_t from) const {
        size_t k = from;
        while (k < ink_.size() && (isDigit(ink_[k]) || (ink_[k] == '.' && k + 1 < ink_.size() && isDigit(ink_[k + 1]))))
            ++k;
        return k < ink_.size() && ink_[k] == ',' && decimalCommaAt(ink_, k) ? k : std::string_view::npos;
    }
};

}  // namespace

std::vector<std::string> cutWord(std::string_view ink, double room, WidthOf width, const void* measure,
                                 size_t* figureCuts) {
    if (figureCuts) *figureCuts = 0;
    const size_t n = ink.size();
    if (n == 0 || width(ink, measure) <= room) return {std::string(ink)};
    const WordCuts cuts(ink);
    const bool inked = hasLetterOrDigit(ink);
    // The cost of the lines from a place to the end: cuts inside a figure,
    // of them those between its characters rather than after a mark, lines
    // of marks alone, cuts between characters (where a letter meets a digit
    // too), cuts after grouping commas, lines that hold the head of a field
    // cut after what stands before it, lines, the ranks of the cuts.
    struct Cost {
        size_t figure = 0, inFigure = 0, alone = 0, anywhere = 0, grouping = 0, fieldHeads = 0, lines = 0, ranks = 0;
        auto key() const { return std::tuple(figure, inFigure, alone, anywhere, grouping, fieldHeads, lines, ranks); }
    };
    constexpr size_t None = std::string_view::npos;
    std::vector<Cost> best(n + 1);
    std::vector<size_t> next(n + 1, None);
    // Strict: only where a reader cuts (see WordCuts). Where that gives no
    // lines that fit, anywhere but after a mark that goes with what follows
    // it, a line of marks alone the last resort; where even that fails, anywhere.
    enum class Mode { Strict, Relaxed, Anything };
    auto solve = [&](Mode mode) {
        const bool strict = mode == Mode::Strict;
        auto rank = [&](size_t at) {
            if (strict || cuts.rank(at) != 0) return cuts.rank(at);
            return mode == Mode::Anything || cuts.mayEndBefore(at) ? WordCuts::Anywhere : 0;
        };
        std::fill(next.begin(), next.end(), None);
        for (size_t i = n; i-- > 0;) {
            if (!cuts.startsACharacter(i) || (i > 0 && rank(i) == 0)) continue;
            bool first = true;
            for (size_t j = i + charAt(ink, i); j <= n; j += j < n ? charAt(ink, j) : 1) {
                if (j < n && rank(j) == 0) continue;
                const std::string_view piece = ink.substr(i, j - i);
                const bool fits = width(piece, measure) <= room;
                if (!fits && !(first && mode == Mode::Anything)) break;
                first = false;
                if (j < n && next[j] == None) continue;
                const bool alone = inked && !hasLetterOrDigit(piece) && !cuts.startsASuffix(i);
                if (strict && alone) continue;
                // An amount's "/-" or unit never starts a line with the next amount.
                if (strict && cuts.startsASuffix(i) && cuts.amountStartsInside(i, j)) continue;
                Cost c = j < n ? best[j] : Cost{};
                ++c.lines;
                c.alone += alone;
                if (j < n) {
                    const int r = rank(j);
                    c.figure += cuts.cutsAFigure(j);
                    c.inFigure += cuts.cutsAFigure(j) && r == WordCuts::Anywhere;
                    c.anywhere += r == WordCuts::Anywhere || r == WordCuts::Edge;
                    c.grouping += r == WordCuts::Grouping;
                    c.fieldHeads += cuts.cutsAFieldItDoesNotStart(i, j);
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
    if (!solve(Mode::Strict) && !solve(Mode::Relaxed)) solve(Mode::Anything);
    if (figureCuts) *figureCuts = best[0].figure;
    std::vector<std::string> out;
    for (size_t i = 0; i < n; i = next[i]) out.emplace_back(ink.substr(i, next[i] - i));
    return out;
}

}  // namespace core
