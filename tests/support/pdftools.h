#pragma once
// The real PDF tools on the files the tests write.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/programs.h"
#include "support/testsupport.h"

namespace vlmtest {

// `qpdf --check` on the file: "" when it passes, else what went wrong.
inline std::string qpdfCheck(const std::string& pdf) {
    const platform::RunResult r = platform::runAndWait({"qpdf", "--check", pdf});
    if (!r.started) return "qpdf did not start: " + r.error;
    if (r.exitStatus != 0) return "qpdf exit " + std::to_string(r.exitStatus) + ": " + r.standardError;
    return "";
}

// The text pdftotext gets back from the file; `mode` is "-raw" (drawing order) or "-layout".
inline std::string pdfText(const std::string& pdf, const std::string& mode = "-raw") {
    const std::string txt = pdf + ".txt";
    const platform::RunResult r = platform::runAndWait({"pdftotext", mode, pdf, txt});
    EXPECT_TRUE(r.started && r.exitStatus == 0) << r.error << r.standardError;
    return readBytes(txt);
}

// The lower edge (yMax, in points from the top of the page) of every word of the file.
inline std::vector<double> wordBottoms(const std::string& pdf) {
    const std::string html = pdf + ".html";
    const platform::RunResult r = platform::runAndWait({"pdftotext", "-bbox", pdf, html});
    EXPECT_TRUE(r.started && r.exitStatus == 0) << r.error << r.standardError;
    const std::string boxes = readBytes(html);
    const std::regex yMax("yMax=\"([0-9.]+)\"");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), yMax); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod((*it)[1]));
    return out;
}

// A word as a reader's program finds it on the page: its page (from 1), its
// box in points from the top left corner of the page, and its text.
struct WordBox {
    int page;
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// Every word of the file, as `pdftotext -bbox` boxes it.
inline std::vector<WordBox> wordBoxes(const std::string& pdf) {
    const std::string html = pdf + ".html";
    const platform::RunResult r = platform::runAndWait({"pdftotext", "-bbox", pdf, html});
    EXPECT_TRUE(r.started && r.exitStatus == 0) << r.error << r.standardError;
    const std::string boxes = readBytes(html);
    const std::regex item("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                          "yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<WordBox> out;
    int page = 0;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        out.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return out;
}

// Where a word of the file is printed over another on its page, one pair a
// line; "" when no two words' boxes meet (by more than half a point).
inline std::string wordsPrintedOverOthers(const std::string& pdf) {
    constexpr double slack = 0.5;
    const std::vector<WordBox> words = wordBoxes(pdf);
    std::ostringstream out;
    auto where = [](const WordBox& w) {
        std::ostringstream s;
        s << "\"" << w.text << "\" (x " << w.xMin << " to " << w.xMax << ", y " << w.yMin << " to " << w.yMax << ")";
        return s.str();
    };
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
            const WordBox &a = words[i], &b = words[j];
            if (a.xMin < b.xMax - slack && b.xMin < a.xMax - slack && a.yMin < b.yMax - slack &&
                b.yMin < a.yMax - slack)
                out << "page " << a.page << ": " << where(a) << " meets " << where(b) << "\n";
        }
    return out.str();
}

}  // namespace vlmtest
