#pragma once
// Amounts as members type them into the narrow columns of the copies, and what
// a reader of a copy must find of each: its grouped number, its decimals and
// its "/-" or unit each whole in one word, and no mark alone on a line.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/pdftools.h"

namespace vlmtest {

// Rupees in Indian and Western groupings, with "/-", a unit, decimals, a mark
// typed after them and blanks before them.
inline const std::vector<std::string> kAmountsTyped = {
    "Rs.10,00,000/-",          "Rs.25,00,000/-",           "Rs.99,99,999/-",
    " Rs.1,50,000/-.",         " Rs.1,00,000/-(one lakh)", "Rs.1,00,000/-, Rs.2,00,000/-",
    "  Rs.1,00,000/-",         " Rs.12,34,567.00",         " Rs.10,00,000/month",
    " Rs.1,000,000.00/-",      "Rs.12,34,567.00",          "1,000/month",
    "Rs.12,345,678.50",        "Rs.1,23,45,678.00/-",      "Rs.5,000/month.",
    "Rs.2,50,000/- per annum", "(Rs.1,00,000/-)",          "Rs.7,50,000/-;",
    "Rs.1,00,000/-,Rs.2,00,000/-",
};

// Words typed with marks inside them and no blank, as members type a list, an
// address or a link: a line breaks after a mark before it breaks between letters.
inline const std::vector<std::string> kMarkedWordsTyped = {"Weekly|Sunday|Magazine", "rao@example.co.in",
                                                          "plan=annual&x=1"};

// A currency after an opening bracket, rates joined by commas, a figure with
// a decimal comma, words joined by opening brackets and figures between
// letters, as members type them into scheme names and descriptions.
inline const std::vector<std::string> kRatesAndBracketsTyped = {
    "Students(Rs.99/month)", "12.5%,15%,17.5%",        "Rs.1.000,00 yearly", "Weekly(Sunday(Magazine",
    "EUR1.250,75/year",      "Price:1.250,75EUR/year", "Price(12.5%)",       "2,699/-(24months)"};
// What a line never parts of them: a currency with the bracket before it, a
// rate with its decimals, a figure with its decimal comma, a word with the
// bracket before it.
inline const std::vector<std::string> kRatesAndBracketsWhole = {
    "Students", "(Rs.", "12.5%", "15%", "17.5%", "1.000,00", "yearly", "Weekly", "(Sunday", "(Magazine"};

// The texts each typed into a box after words of every length from none to
// `longest` characters (of `seed`), so that each meets a line's end at every
// place.
inline std::vector<std::string> afterWordsOfEveryLength(const std::vector<std::string>& typed, size_t longest,
                                                        const std::string& seed = "Copies for rural readers") {
    std::vector<std::string> out;
    for (size_t length = 0; length <= longest; ++length) {
        std::string words;
        while (words.size() < length) words += (words.empty() ? "" : " ") + seed;
        words.resize(length);
        while (!words.empty() && words.back() == ' ') words.pop_back();
        for (const std::string& t : typed) out.push_back(words.empty() ? t : words + " " + t);
    }
    return out;
}

// The figures of a text: each run of digits with the marks between two of
// its digits (".", ",", ":", "/"), as a reader takes it for one figure.
inline std::vector<std::string> figuresOf(const std::string& text) {
    static const std::regex figure(R"(\d+(?:[.,:/]\d+)*)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), figure); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

// Where a reader finds a rate, a currency or a figure cut, or a line ended by
// an opening bracket, on a copy of `typed`: each piece of `whole` that stands
// whole in fewer words than `typed` holds it, each figure of `typed` (see
// figuresOf) that the words hold fewer times, cut between its digits, and
// each word that ends with an opening bracket, "#" or "$". "" when none.
inline std::string ratesAndBracketsCut(const std::vector<PdfWord>& words, const std::vector<std::string>& typed,
                                       const std::vector<std::string>& whole = kRatesAndBracketsWhole) {
    auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::ostringstream out;
    std::map<std::string, int> figures;  // typed, less held
    for (const std::string& t : typed)
        for (const std::string& f : figuresOf(t)) ++figures[f];
    for (const PdfWord& w : words)
        for (const std::string& f : figuresOf(w.text))
            if (figures.count(f)) --figures[f];
    for (const auto& [figure, missing] : figures)
        if (missing > 0) out << "\"" << figure << "\" is cut between its digits " << missing << " times\n";
    for (const std::string& piece : whole) {
        int wanted = 0, held = 0;
        for (const std::string& t : typed)
            for (size_t at = t.find(piece); at != std::string::npos; at = t.find(piece, at + 1)) ++wanted;
        for (const PdfWord& w : words)
            for (size_t at = w.text.find(piece); at != std::string::npos; at = w.text.find(piece, at + 1)) {
                const size_t end = at + piece.size();
                if ((at == 0 || !alnum(piece.front()) || !alnum(w.text[at - 1])) &&
                    (end == w.text.size() || !alnum(piece.back()) || !alnum(w.text[end])))
                    ++held;
            }
        if (held < wanted) out << "\"" << piece << "\" stands whole in " << held << " words of " << wanted << "\n";
    }
    for (const PdfWord& w : words) {
        if (w.text.empty() || std::string("([{#$").find(w.text.back()) == std::string::npos) continue;
        const bool last = std::none_of(words.begin(), words.end(), [&](const PdfWord& v) {
            return &v != &w && v.page == w.page && std::abs(v.yMin - w.yMin) < 0.5 && v.xMin >= w.xMax - 0.5;
        });
        if (last) out << "\"" << w.text << "\" ends its line on page " << w.page << " at y " << w.yMin << "\n";
    }
    return out.str();
}

// The pieces of the amounts of `text` that a line never parts: each grouped
// number, its decimals, and its "/-" or unit.
inline std::vector<std::string> amountPieces(const std::string& text) {
    static const std::regex amount(R"((\d{1,3}(?:,\d{2,3})+|\d+)(\.\d+)?(/-|/[a-z]+)?)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), amount); it != std::sregex_iterator(); ++it)
        for (int g = 1; g <= 3; ++g)
            if ((*it)[g].matched) out.push_back((*it)[g].str());
    return out;
}

// How many times the words hold `piece` whole: a number not next to another
// digit or a grouping comma, decimals not followed by a digit.
inline int wordsHolding(const std::vector<PdfWord>& words, const std::string& piece) {
    auto digitOrComma = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == ','; };
    int n = 0;
    for (const PdfWord& w : words)
        for (size_t at = w.text.find(piece); at != std::string::npos; at = w.text.find(piece, at + 1)) {
            const size_t end = at + piece.size();
            const bool number = std::isdigit(static_cast<unsigned char>(piece[0]));
            if (number && at > 0 && digitOrComma(w.text[at - 1])) continue;
            if (end < w.text.size() && std::isdigit(static_cast<unsigned char>(w.text[end]))) continue;
            if (number && end + 1 < w.text.size() && w.text[end] == ',' &&
                std::isdigit(static_cast<unsigned char>(w.text[end + 1])))
                continue;
            ++n;
        }
    return n;
}

// The pieces of the amounts of `typed`, each printed `times`, that fewer
// words hold whole: "" when none.
inline std::string amountsCut(const std::vector<PdfWord>& words, const std::vector<std::string>& typed, int times) {
    std::ostringstream out;
    std::vector<std::string> told;
    for (const std::string& text : typed)
        for (const std::string& piece : amountPieces(text)) {
            if (std::find(told.begin(), told.end(), piece) != told.end()) continue;
            told.push_back(piece);
            int wanted = 0;
            for (const std::string& t : typed)
                for (const std::string& p : amountPieces(t)) wanted += p == piece ? times : 0;
            const int held = wordsHolding(words, piece);
            if (held < wanted)
                out << "\"" << piece << "\" of \"" << text << "\" stands whole " << held << " times of " << wanted
                    << "\n";
        }
    return out.str();
}

// The words made of the marks typed around amounts alone (",", ".", ";",
// "-", "(", ")") that stand first on their line. "" when none does.
inline std::string marksAlone(const std::vector<PdfWord>& words) {
    std::ostringstream out;
    for (const PdfWord& w : words) {
        if (w.text.find_first_not_of(",.;-()") != std::string::npos) continue;
        const bool led = std::any_of(words.begin(), words.end(), [&](const PdfWord& v) {
            return &v != &w && v.page == w.page && std::abs(v.yMin - w.yMin) < 0.5 && v.xMax <= w.xMin + 0.5 &&
                   w.xMin - v.xMax < 10;
        });
        if (!led)
            out << "\"" << w.text << "\" alone on page " << w.page << " at x " << w.xMin << ", y " << w.yMin << "\n";
    }
    return out.str();
}

// The parts of the words of `typed` between their marks ("Weekly", "Sunday",
// "Magazine" of "Weekly|Sunday|Magazine"), each printed `times`, that fewer
// words hold whole (not next to a letter or a digit): "" when none.
inline std::string partsCut(const std::vector<PdfWord>& words, const std::vector<std::string>& typed, int times) {
    auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::ostringstream out;
    for (const std::string& text : typed)
        for (size_t start = 0; start < text.size();) {
            if (!alnum(text[start])) {
                ++start;
                continue;
            }
            size_t end = start;
            while (end < text.size() && alnum(text[end])) ++end;
            const std::string part = text.substr(start, end - start);
            start = end;
            int held = 0;
            for (const PdfWord& w : words)
                for (size_t at = w.text.find(part); at != std::string::npos; at = w.text.find(part, at + 1))
                    if ((at == 0 || !alnum(w.text[at - 1])) &&
                        (at + part.size() == w.text.size() || !alnum(w.text[at + part.size()]))) {
                        ++held;
                        break;
                    }
            if (held < times)
                out << "\"" << part << "\" of \"" << text << "\" stands whole in " << held << " words of " << times
                    << "\n";
        }
    return out.str();
}

// The words that start with an amount's "/-" and go on with the next amount
// ("/-,Rs.", "/-,2,00,000/-"): "" when none does.
inline std::string suffixesWithTheNextAmount(const std::vector<PdfWord>& words) {
    std::ostringstream out;
    for (const PdfWord& w : words) {
        if (w.text.rfind("/-", 0) != 0 && w.text.rfind("/=", 0) != 0) continue;
        const size_t ink = w.text.find_first_not_of(",;.", 2);
        if (ink == std::string::npos) continue;
        const std::string rest = w.text.substr(ink);
        if (std::isdigit(static_cast<unsigned char>(rest[0])) || rest.rfind("Rs", 0) == 0 ||
            rest.rfind("Re", 0) == 0 || rest.rfind("INR", 0) == 0)
            out << "\"" << w.text << "\" on page " << w.page << " at x " << w.xMin << ", y " << w.yMin << "\n";
    }
    return out.str();
}

}  // namespace vlmtest
