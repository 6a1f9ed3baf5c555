#pragma once
// The real PDF tools on the files the tests write.
#include <gtest/gtest.h>

#include <regex>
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

}  // namespace vlmtest
