/*
 * Reads finished PDF bytes back through their own cross-reference table, so the tests see objects
 * where the file says they are. readXref starts at the last startxref and gathers the byte
 * offsets; objectAt, pageContent and expectSoundXref each parse it afresh and share no state.
 * pageContent goes on to check the framing of the stream, and its result is what lines and between
 * cut up. The parsing relies on the writer's exact layout, with CR LF line ends and one table
 * starting at object 0, and is no general PDF reader.
 */
#include "pdf_test_util.h"

#include <regex>

namespace pdftest {

namespace {

struct Xref {
    long long start = -1;
    std::vector<long long> offsets;  // by object number; entry 0 is the free head
    int size = 0;
};

// Stops at the first part it cannot find and returns what it has: start stays -1 without
// startxref, offsets stay empty when start does not lead to xref, and size stays 0 without /Size.
Xref readXref(const std::string& pdf) {
    Xref x;
    const size_t sx = pdf.rfind("startxref\r\n");
    if (sx == std::string::npos) return x;
    x.start = std::stoll(pdf.substr(sx + 11));
    size_t pos = static_cast<size_t>(x.start);
    if (pdf.compare(pos, 6, "xref\r\n") != 0) return x;
    pos += 6;
    const size_t eol = pdf.find("\r\n", pos);
    const std::string range = pdf.substr(pos, eol - pos);  // "0 N"
    const int count = std::stoi(range.substr(range.find(' ') + 1));
    pos = eol + 2;
    // An entry is 20 bytes with the offset in its first ten, so stepping by 20 needs no search for
    // line ends.
    for (int i = 0; i < count; ++i, pos += 20) x.offsets.push_back(std::stoll(pdf.substr(pos, 10)));
    const size_t size = pdf.find("/Size ", pos);
    if (size != std::string::npos) x.size = std::stoi(pdf.substr(size + 6));
    return x;
}

}  // namespace

std::string objectAt(const std::string& pdf, int n) {
    const Xref x = readXref(pdf);
    if (n <= 0 || static_cast<size_t>(n) >= x.offsets.size()) return "";
    const size_t at = static_cast<size_t>(x.offsets[n]);
    const size_t end = pdf.find("\r\nendobj\r\n", at);
    if (end == std::string::npos) return "";
    // The 10 takes in the marker itself: CR LF, six letters, CR LF.
    return pdf.substr(at, end + 10 - at);
}

std::string pageContent(const std::string& pdf, int page) {
    // Content and length objects come in pairs: page 3 has its content in object 6 and the byte
    // count in object 7.
    const int c = 2 * page;
    const Xref x = readXref(pdf);
    if (static_cast<size_t>(c + 1) >= x.offsets.size()) {
        ADD_FAILURE() << "no page " << page;
        return "";
    }
    const std::string lengthObject = objectAt(pdf, c + 1);
    const std::vector<std::string> l = lines(lengthObject);
    EXPECT_EQ(l.size(), 3u) << lengthObject;
    const size_t length = l.size() >= 2 ? std::stoul(l[1]) : 0;
    const std::string head = std::to_string(c) + " 0 obj\r\n<< /Length " + std::to_string(c + 1) +
                             " 0 R\r\n >>\r\nstream\r\n";
    const size_t at = static_cast<size_t>(x.offsets[c]);
    EXPECT_EQ(pdf.compare(at, head.size(), head), 0) << pdf.substr(at, head.size());
    const size_t data = at + head.size();
    EXPECT_EQ(pdf.compare(data + length, 11, "endstream\r\n"), 0)
        << "the length object of page " << page << " does not hold the content's byte count";
    return pdf.substr(data, length);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t at = text.find("\r\n", start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    return out;
}

std::vector<std::string> between(const std::string& content, const std::string& from, const std::string& to) {
    const std::vector<std::string> all = lines(content);
    std::vector<std::string> out;
    size_t i = 0;
    while (i < all.size() && all[i] != from) ++i;
    // The ++i steps over the from line; if that was missing, i is already past the end and the
    // result is empty. A missing to takes everything up to the end.
    for (++i; i < all.size() && all[i] != to; ++i) out.push_back(all[i]);
    return out;
}

void expectSoundXref(const std::string& pdf) {
    const Xref x = readXref(pdf);
    ASSERT_GE(x.start, 0) << "no startxref";
    ASSERT_EQ(pdf.compare(static_cast<size_t>(x.start), 6, "xref\r\n"), 0) << "startxref does not point at xref";
    ASSERT_FALSE(x.offsets.empty());
    EXPECT_EQ(x.size, static_cast<int>(x.offsets.size()));
    // Entries of 20 bytes: ten digits, blank, five digits, blank, "n" or "f", CR LF.
    const size_t first = pdf.find("\r\n", static_cast<size_t>(x.start) + 6) + 2;
    EXPECT_EQ(pdf.substr(first, 20), "0000000000 65535 f\r\n");
    for (size_t n = 1; n < x.offsets.size(); ++n)
        EXPECT_EQ(pdf.substr(first + 20 * n + 10, 10), " 00000 n\r\n") << "entry " << n;
    for (size_t n = 1; n < x.offsets.size(); ++n) {
        const std::string head = std::to_string(n) + " 0 obj\r\n";
        EXPECT_EQ(pdf.compare(static_cast<size_t>(x.offsets[n]), head.size(), head), 0)
            << "entry " << n << " points at " << pdf.substr(static_cast<size_t>(x.offsets[n]), 20);
    }
    EXPECT_EQ(pdf.substr(pdf.size() - 7), "%%EOF\r\n");
}

}  // namespace pdftest
