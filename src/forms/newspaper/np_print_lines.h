#pragma once
// The line builder of the printable certificate, shared by its sections: each
// piece one line ended by CR LF, the spacer row, the row kinds, and the value
// displays of the certificate.
#include <string>

#include "core/numbers.h"
#include "forms/common/documents.h"

namespace forms {
class FRMNP2;
class FRMNP3;
class FRMNP4;
class FRMNP5;
class FRMNP6;
class FRMNP7;
class FRMNP71;
}  // namespace forms

namespace forms::npprint {

inline constexpr const char* Spacer = "<tr><td id=tdSpacer></td></tr>";

std::string nbsp(int n);

class Lines {
public:
    void line(const std::string& piece) { text_ += piece + "\r\n"; }
    void spacer(int n = 1) {
        for (int i = 0; i < n; ++i) line(Spacer);
    }
    // "-" for an empty text or exactly "0", otherwise the figure display.
    static std::string blankOrFigure(const std::string& value) {
        return value.empty() || value == "0" ? "-" : figure(value);
    }
    // The number at the start of the text (0 when it begins with none) as a
    // whole number in groups of three, negative in parentheses: "12 copies"
    // shows 12, as in the PDF copy.
    static std::string figure(const std::string& value) { return core::Decimal::of(value).display(); }
    // A value as entered, HTML-escaped.
    static std::string asEntered(const std::string& value) { return common::html(value); }

    // One cell over six columns with a line break, four spaces and the heading in bold.
    void mainHeading(const std::string& heading, const std::string& after = "");
    // An empty cell and a cell over three columns holding a horizontal rule.
    void indentedRule();

    std::string& text() { return text_; }

private:
    std::string text_;
};

// Items 10 (A) to 10 (C) with the subscription categories and scheme tables.
void items10AtoC(Lines& out, const FRMNP2& two, const FRMNP3& three, const FRMNP4& four);
// Items 10 (D) to 14, the net realisation rate table and the declarations.
void items10Dto14(Lines& out, const FRMNP5& five, const FRMNP6& six, const FRMNP7& seven, const FRMNP71& seventyOne);

}  // namespace forms::npprint
