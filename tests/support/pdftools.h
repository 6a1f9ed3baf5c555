#pragma once
// The real PDF tools on the files the tests write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/programs.h"
#include "support/testsupport.h"

namespace vlmtest {

// The PATH the test program started with. The tools that check the files the
// tests write are looked up there, whatever PATH a test gives the program
// under test (a folder of stand-ins, or one with no browser).
inline const std::string kToolSearchPath = platform::systemSearchPath();

// Runs a checking tool (qpdf, pdftotext, pdftoppm) and waits for it.
inline platform::RunResult runTool(const std::vector<std::string>& args) {
    return platform::runAndWait(args, kToolSearchPath);
}

// `qpdf --check` on the file: "" when it passes, else what went wrong.
inline std::string qpdfCheck(const std::string& pdf) {
    const platform::RunResult r = runTool({"qpdf", "--check", pdf});
    if (!r.started) return "qpdf did not start: " + r.error;
    if (r.exitStatus != 0) return "qpdf exit " + std::to_string(r.exitStatus) + ": " + r.standardError;
    return "";
}

// The text pdftotext gets back from the file; `mode` is "-raw" (drawing order) or "-layout".
inline std::string pdfText(const std::string& pdf, const std::string& mode = "-raw") {
    const std::string txt = pdf + ".txt";
    const platform::RunResult r = runTool({"pdftotext", mode, pdf, txt});
    EXPECT_TRUE(r.started && r.exitStatus == 0) << r.error << r.standardError;
    return readBytes(txt);
}

// The lower edge (yMax, in points from the top of the page) of every word of the file.
inline std::vector<double> wordBottoms(const std::string& pdf) {
    const std::string html = pdf + ".html";
    const platform::RunResult r = runTool({"pdftotext", "-bbox", pdf, html});
    EXPECT_TRUE(r.started && r.exitStatus == 0) << r.error << r.standardError;
    const std::string boxes = readBytes(html);
    const std::regex yMax("yMax=\"([0-9.]+)\"");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), yMax); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod((*it)[1]));
    return out;
}

// A word of the file as pdftotext places it, measured by the fonts' own
// metrics: its text (UTF-8), its box in points from the top-left corner of its
// page, and its page (from 1).
struct PdfWord {
    std::string text;
    double xMin, yMin, xMax, yMax;
    int page;
};

inline std::vector<PdfWord> pdfWords(const std::string& pdf) {
    const std::string html = pdf + ".words.html";
    const platform::RunResult r = runTool({"pdftotext", "-bbox", pdf, html});
    EXPECT_TRUE(r.started && r.exitStatus == 0) << r.error << r.standardError;
    const std::string boxes = readBytes(html);
    const std::regex item(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    auto unescaped = [](std::string s) {
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                       {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}})
            for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
        return s;
    };
    std::vector<PdfWord> out;
    int page = 0;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), item); it != std::sregex_iterator(); ++it) {
        if ((*it)[0].str() == "<page ") ++page;
        else
            out.push_back({unescaped((*it)[5].str()), std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                           std::stod((*it)[4]), page});
    }
    return out;
}

// Where a word of the file is printed over another on its page, one pair a
// line; "" when no two words' boxes meet (by more than half a point).
inline std::string wordsPrintedOverOthers(const std::string& pdf) {
    constexpr double slack = 0.5;
    const std::vector<PdfWord> words = pdfWords(pdf);
    std::ostringstream out;
    auto where = [](const PdfWord& w) {
        std::ostringstream s;
        s << "\"" << w.text << "\" (x " << w.xMin << " to " << w.xMax << ", y " << w.yMin << " to " << w.yMax << ")";
        return s.str();
    };
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
            const PdfWord &a = words[i], &b = words[j];
            if (a.xMin < b.xMax - slack && b.xMin < a.xMax - slack && a.yMin < b.yMax - slack &&
                b.yMin < a.yMax - slack)
                out << "page " << a.page << ": " << where(a) << " meets " << where(b) << "\n";
        }
    return out.str();
}

// The words that reach past `right` (points from the left edge of the page),
// with where they stand; "" when none does.
inline std::string wordsPast(const std::vector<PdfWord>& words, double right) {
    std::string out;
    for (const PdfWord& w : words)
        if (w.xMax > right + 0.5)
            out += "page " + std::to_string(w.page) + " \"" + w.text + "\" ends at x " + std::to_string(w.xMax) + "\n";
    return out;
}

// What of `text` (UTF-8) the file lost as a reader reads it: "" when all its
// characters, blanks aside (spaces, tabs, no-break spaces), stand in the file
// in one run, in the order they are drawn or read line by line down each page
// (a column of captions drawn after the values beside them), the page numbers
// at the feet of the pages (below 780 points) left out.
// `between` holds what may stand between two pages' parts of the text: a
// caption marked as continued with its column headings, as read line by line.
inline std::string lostFromWords(const std::vector<PdfWord>& words, const std::string& text,
                                 const std::vector<std::string>& between = {}) {
    auto ink = [](const std::string& s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n') continue;
            if (s.compare(i, 2, "\xC2\xA0") == 0) {
                ++i;
                continue;
            }
            out += s[i];
        }
        return out;
    };
    std::vector<PdfWord> lines = words;
    std::stable_sort(lines.begin(), lines.end(), [](const PdfWord& a, const PdfWord& b) {
        if (a.page != b.page) return a.page < b.page;
        if (std::lround(a.yMin) != std::lround(b.yMin)) return a.yMin < b.yMin;
        return a.xMin < b.xMin;
    });
    std::string read, byLine;
    for (const PdfWord& w : words)
        if (w.yMin < 780) read += ink(w.text);
    for (const PdfWord& w : lines)
        if (w.yMin < 780) byLine += ink(w.text);
    for (const std::string& heading : between) {
        const std::string drop = ink(heading);
        for (std::string* in : {&read, &byLine})
            for (size_t at; !drop.empty() && (at = in->find(drop)) != std::string::npos;) in->erase(at, drop.size());
    }
    const std::string want = ink(text);
    if (read.find(want) != std::string::npos || byLine.find(want) != std::string::npos) return "";
    // The longest start of it that the file holds.
    size_t most = 0, fewest = want.size();
    while (most + 1 < fewest) {
        const size_t mid = (most + fewest) / 2;
        (read.find(want.substr(0, mid)) != std::string::npos ? most : fewest) = mid;
    }
    return "the file holds the first " + std::to_string(most) + " of its " + std::to_string(want.size()) +
           " bytes; it loses \"" + want.substr(most, 40) + "\"";
}

// What of `text` (UTF-8) the file lost, word by word: "" when each of its
// blank-separated words stands in the file as a word, in order, other words
// allowed between them (texts drawn beside or between its lines).
inline std::string wordsLost(const std::vector<PdfWord>& words, const std::string& text) {
    std::string spaced = text;  // a no-break space parts words as a reader reads them
    for (size_t at; (at = spaced.find("\xC2\xA0")) != std::string::npos;) spaced.replace(at, 2, " ");
    std::vector<std::string> want;
    for (size_t i = 0, j; i < spaced.size(); i = j + 1) {
        j = spaced.find(' ', i);
        if (j == std::string::npos) j = spaced.size();
        if (j > i) want.push_back(spaced.substr(i, j - i));
    }
    size_t at = 0;
    for (size_t k = 0; k < want.size(); ++k) {
        while (at < words.size() && words[at].text != want[k]) ++at;
        if (at == words.size()) return "the file holds " + std::to_string(k) + " of its " + std::to_string(want.size()) +
                                       " words in order; it loses \"" + want[k] + "\"";
        ++at;
    }
    return "";
}

// Free text as members paste it from a word processor: curly quotes, dashes,
// accented letters, the euro and copyright signs and a no-break space, all of
// Windows-1252.
inline const std::string kPastedWords =
    "The publisher\u2019s \u201CSunday Special\u201D \u2013 supplied to readers\u2019 homes in Gandhi Nagar "
    "\u2014 Caf\u00E9 Soci\u00E9t\u00E9, Fa\u00E7ade \u00E0 la Cr\u00E8me, \u00C9dition Wei\u00DF, "
    "\u20AC\u00A05.50, \u0153uvres \u00A9 2026 \u2018\u00C0 la une\u2019 \u2026";

// The pasted words repeated to `length` characters, ending in ink.
inline std::string pastedAtLength(size_t length) {
    std::string out;
    size_t chars = 0;
    auto count = [](const std::string& s) {
        size_t n = 0;
        for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n;
    };
    while (chars < length) {
        out += (out.empty() ? "" : " ") + kPastedWords;
        chars = count(out);
    }
    // Cut at the character `length`, then leave no blank at the end.
    size_t at = 0;
    for (size_t n = 0; at < out.size(); ++at)
        if ((static_cast<unsigned char>(out[at]) & 0xC0) != 0x80 && n++ == length) break;
    out.resize(at);
    while (!out.empty() && out.back() == ' ') out.back() = '.';
    return out;
}

}  // namespace vlmtest
