// qelPDF: colours, line style and width, draw mode, lines and shapes.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "pdf/qelPDF.h"
#include "pdf/qelPDF_impl.h"
#include "pdf/qelPDF_record.h"

using namespace qelpdf;
using namespace std::string_view_literals;

namespace {

// Builds the value digit by digit, most significant first: "1F" gives 1, then 1 * 16 + 15 = 31.
// Both letter cases count, an empty text gives 0, and any other character throws.
int hexPair(const std::string& s) {
    int v = 0;
    for (char c : s) {
        v *= 16;
        if (c >= '0' && c <= '9') v += c - '0';
        else if (c >= 'a' && c <= 'f') v += c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v += c - 'A' + 10;
        else throw std::invalid_argument("Type mismatch");
    }
    return v;
}

// Halves go to the even neighbour, so 126.5 gives 126 and 127.5 gives 128. The accepted range is
// that of a signed 16-bit integer, not 0 to 255, and it is checked before the cast.
int component(double v) {
    const double r = roundEven(v);
    if (r < -32768 || r > 32767) throw std::out_of_range("Overflow");
    return static_cast<int>(r);
}

}  // namespace

// ---- colours ----------------------------------------------------------------

void qelPDF::SplitRgb(long colour, int& red, int& green, int& blue) {
    // Red sits in the lowest byte: 255 is pure red and 16711680 (255 * 65536) pure blue. Blue is
    // not reduced modulo 256, so the caller must keep the number within 0xFFFFFF, as setColour
    // does.
    red = static_cast<int>(colour % 256);
    green = static_cast<int>((colour / 256) % 256);
    blue = static_cast<int>(colour / 65536);
}

void qelPDF::ParseHtmlColor(const std::string& colour, int& red, int& green, int& blue) {
    // The zeros guarantee six characters to cut from the end: "FF" becomes "0000FF", and "#FF8000"
    // loses its "#". With fewer than six digits after it, the "#" stays among the last six and
    // hexPair throws.
    const std::string padded = "000000" + colour;
    const std::string six = padded.substr(padded.size() - 6);
    red = hexPair(six.substr(0, 2));
    green = hexPair(six.substr(2, 2));
    blue = hexPair(six.substr(4, 2));
}

// Scales 0 to 255 down to the 0 to 1 that PDF expects: 255, 128, 0 gives "1.000 0.502 0.000". Only
// the kind "LINE" yields the stroking operator RG; "TEXT" and "BORDER" both yield rg.
std::string qelPDF::ColorOperator(int red, int green, int blue, const std::string& kind) const {
    return fixed(red / 255.0, 3) + " " + fixed(green / 255.0, 3) + " " + fixed(blue / 255.0, 3) +
           (kind == "LINE" ? " RG" : " rg");
}

// The operator text of a colour, or "" for a text without "#" (the caller reports it).
std::string qelPDF::setColour(const Variant& gColor, const std::string& kind) {
    int red = 0, green = 0, blue = 0;
    switch (gColor.kind()) {
    case Variant::Kind::Array: {
        const std::vector<double>& a = gColor.array();
        // Elements past the third are ignored; fewer than three throw before any is read.
        if (a.size() < 3) throw std::out_of_range("Subscript out of range");
        red = component(a[0]);
        green = component(a[1]);
        blue = component(a[2]);
        break;
    }
    case Variant::Kind::Text:
        if (gColor.text().empty() || gColor.text()[0] != '#') return "";
        ParseHtmlColor(gColor.text(), red, green, blue);
        break;
    default: {
        const double whole = std::trunc(gColor.number());
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        // The fraction is already cut off, so 16777215.9 still passes.
        if (!(whole >= 0 && whole <= 0xFFFFFF)) throw std::out_of_range("Overflow");
        SplitRgb(static_cast<long>(whole), red, green, blue);
    }
    }
    return ColorOperator(red, green, blue, kind);
}

// Nothing is written to the page here; the operator is only stored. A text without "#" is reported
// and replaced by black, while a bad hex digit or an out-of-range number throws and leaves the
// former colour in place.
void qelPDF::PDFSetTextColor(const Variant& gColor) {
    std::string op = setColour(gColor, "TEXT");
    if (op.empty()) {
        critical("Invalid HTMl color set" + gColor.toText() + "." + kCrLf + "Set color to  black.", "Text Color ");
        op = ColorOperator(0, 0, 0, "TEXT");
    }
    d->textColour = op;
}

void qelPDF::PDFSetLineColor(const Variant& gColor) {
    std::string op = setColour(gColor, "LINE");
    if (op.empty()) {
        critical("Invalid line color set " + gColor.toText() + "." + kCrLf + "Setting line color to black.",
                 "Line Color - ");
        op = ColorOperator(0, 0, 0, "LINE");
    }
    d->lineColour = op;
}

// The stored operator is a non-stroking one; paintColours writes it for the draw modes "D" and
// "DB" only.
void qelPDF::PDFSetDrawColor(const Variant& gColor) {
    std::string op = setColour(gColor, "BORDER");
    if (op.empty()) {
        critical("Invalid Draw Color set " + gColor.toText() + "." + kCrLf + "Using black.", "Draw Color - ");
        op = ColorOperator(0, 0, 0, "BORDER");
    }
    d->fillColour = op;
}

std::string qelPDF::PDFGetTextColor() const { return d->textColour; }
std::string qelPDF::PDFGetLineColor() const { return d->lineColour; }
std::string qelPDF::PDFGetDrawColor() const { return d->fillColour; }

// ---- line style, width, draw mode ---------------------------------------------

std::string qelPDF::LineStyleOperator(int style) {
    static const std::vector<int> patterns[] = {{}, {16, 8}, {8, 7, 2, 7}, {8, 4, 2, 4, 2, 4}};
    // This check must come before patterns is indexed, as the table has entries for 0 to 3 only.
    if (style < 0 || style > 3) {
        critical("Line style set incorrectly : " + std::to_string(style) + "." + kCrLf + "Line style set to solid.",
                 "Line Style - ");
        return "[] 0 d";
    }
    if (style == 0) return "[] 0 d";
    std::string text = "[";
    // Dash lengths are scaled by k when the style is set and cut to whole points. With the
    // starting k of 72 / 2.54, style 1 gives 453 and 226, hence "[453 226 ] 0 d".
    for (int v : patterns[style]) text += std::to_string(static_cast<long>(std::floor(d->k * v))) + " ";
    return text + "] 0 d";
}

void qelPDF::PDFSetLineStyle(int pLineStyle) { d->lineStyle = LineStyleOperator(pLineStyle); }
// Kept unscaled, unlike the line style; lineWidthLine multiplies by k when a shape is drawn.
void qelPDF::PDFSetLineWidth(double pLineWidth) { d->lineWidth = pLineWidth; }

void qelPDF::PDFSetDrawMode(int pDrawMode) {
    switch (pDrawMode) {
    case 0: d->drawMode = ""; break;
    case 1: d->drawMode = "D"; break;
    case 2: d->drawMode = "DB"; break;
    default:
        critical("Draw Mode set incorrectly : " + std::to_string(pDrawMode) + "." + kCrLf + "Draw mode set to normal",
                 "Object Rectangle - ");
        d->drawMode = "";
    }
}

// "<width> w", kept while the width in points stays the same.
const std::string& qelPDF::lineWidthLine() const {
    const double points = d->lineWidth * d->k;
    // widthLineValue starts as NaN, which equals nothing, so the first call always builds the
    // text. The starting width 0.567 at the starting k gives "16.07 w".
    if (!(points == d->widthLineValue)) {
        d->widthLine.clear();
        appendFixed(d->widthLine, points, 2);
        d->widthLine += " w";
        d->widthLineValue = points;
    }
    return d->widthLine;
}

// The colour lines that the draw mode writes before a shape's path.
std::string qelPDF::paintColours() const {
    // Filling alone needs only the fill colour, "DB" needs both, and the default mode only
    // strokes. The result already ends in CR LF, so callers append it without AddLine.
    if (d->drawMode == "D") return d->fillColour + kCrLf;
    if (d->drawMode == "DB") return d->fillColour + kCrLf + d->lineColour + kCrLf;
    return d->lineColour + kCrLf;
}

// ---- paths --------------------------------------------------------------------

// "x y" of a point of the page, in points from the bottom left corner.
void qelPDF::PathPoint(double x, double y) {
    appendFixed(d->content, x * d->k, 2);
    d->content += ' ';
    // Callers measure y downwards from the top, PDF upwards from the bottom, hence the
    // subtraction. The page height is already in points: on a page 842 points high, y = 1 at the
    // starting k gives 813.65.
    appendFixed(d->content, pageHeight() - y * d->k, 2);
}

void qelPDF::MoveTo(double x, double y) {
    PathPoint(x, y);
    addLine(d->content, " m");
}

void qelPDF::LineTo(double x, double y) {
    PathPoint(x, y);
    addLine(d->content, " l");
}

// The first two points are the control points and the third is the end; the curve starts where the
// previous path operator stopped, so a MoveTo must come first.
void qelPDF::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    PathPoint(x1, y1);
    d->content += ' ';
    PathPoint(x2, y2);
    d->content += ' ';
    PathPoint(x3, y3);
    addLine(d->content, " c");
}

void qelPDF::PDFDrawLine(double x1, double y1, double x2, double y2) {
    const double k = d->k, H = pageHeight();
    // The views passed to appendAll may point into these buffers, so each number needs its own,
    // alive until the call is over.
    FixedText from[2], to[2];
    appendAll(d->content, {"%DEBUT_LN/%\r\n"sv, d->lineStyle, kLineEnd, d->lineColour, kLineEnd, lineWidthLine(), kLineEnd,
                           fixedText(from[0], x1 * k, 2), " "sv, fixedText(from[1], H - y1 * k, 2), " m\r\n"sv,
                           fixedText(to[0], x2 * k, 2), " "sv, fixedText(to[1], H - y2 * k, 2),
                           " l\r\nS\r\n%FIN_LN/%\r\n"sv});
    // The recorder receives points measured from the top of the page, not the flipped y written to
    // the content.
    if (const auto& record = qelpdf::lineRecorder())
        record(qelpdf::DrawnLine{d->filePath, d->document, d->pageNumber, x1 * k, y1 * k, x2 * k, y2 * k});
    // The position moves to the lower right corner of the line's bounding box, whichever way the
    // line was drawn.
    d->x = std::max(x1, x2);
    d->y = std::max(y1, y2);
}

namespace {

// The line colour in its non-stroking form: "0 G" becomes "0 g", "… RG" becomes "… rg".
std::string nonStroking(const std::string& lineColour) {
    if (lineColour.size() >= 2 && lineColour.compare(lineColour.size() - 2, 2, "RG") == 0)
        return lineColour.substr(0, lineColour.size() - 2) + "rg";
    if (lineColour.empty()) return "g";
    return lineColour.substr(0, lineColour.size() - 1) + "g";
}

}  // namespace

void qelPDF::PDFDrawLineHor(double x, double y, double w) {
    // This replaces the stored draw colour, so shapes filled later take the line's colour until
    // PDFSetDrawColor is called again.
    d->fillColour = nonStroking(d->lineColour);
    AddLine("%DEBUT_LNH/%");
    AddLine(d->lineStyle);
    AddLine(d->lineColour);
    AddLine(lineWidthLine());
    MoveTo(x, y);
    LineTo(x + w, y);
    AddLine("S");
    AddLine("%FIN_LNH/%");
    d->x = x + w;
    d->y = y;
}

void qelPDF::PDFDrawLineVer(double x, double y, double h) {
    d->fillColour = nonStroking(d->lineColour);
    AddLine("%DEBUT_LNV/%");
    AddLine(d->lineStyle);
    AddLine(d->lineColour);
    AddLine(lineWidthLine());
    MoveTo(x, y);
    LineTo(x, y + h);
    AddLine("S");
    AddLine("%FIN_LNV/%");
    d->x = x;
    d->y = y + h;
}

void qelPDF::PDFDrawRectangle(double x, double y, double w, double h, const std::string& URLLink) {
    const double k = d->k;
    AddLine("%DEBUT_RECT/%");
    d->content += paintColours();
    AddLine(d->lineStyle);
    AddLine(lineWidthLine());
    // The operator must match the colours from paintColours: f fills, B fills and strokes, s
    // closes and strokes.
    const char* paint = d->drawMode == "D" ? "f" : d->drawMode == "DB" ? "B" : "s";
    // The height is negated because the rectangle starts at its top left corner and extends
    // downwards, while PDF's y grows upwards.
    AddLine(fixed(x * k, 2) + " " + fixed(pageHeight() - y * k, 2) + " " + fixed(w * k, 2) + " " + fixed(-h * k, 2) +
            " re " + paint);
    // White stays the text colour after the shape is done; only linkKind is reset below.
    d->textColour = ColorOperator(255, 255, 255, "TEXT");
    d->linkText = "LINK";
    d->linkKind = "RECTANGLE";
    d->lastRectWidth = static_cast<int>(roundEven(w));
    PDFSetLink(URLLink, "RECTANGLE", std::floor(x + 5), std::floor(y + h / 2));
    AddLine("%FIN_RECT/%");
    d->linkKind.clear();
    d->x = x;
    d->y = y + h;
}

void qelPDF::PDFDrawEllipse(double x, double y, double rx, double ry, const std::string& URLLink) {
    // A zero ry gives a circle.
    if (ry == 0) ry = rx;
    // Despite their names, rx and ry are the full width and height, and x, y is the top left
    // corner of the bounding box: x = 2 with rx = 4 spans 2 to 6, centred on 4.
    const double cx = x + rx / 2, cy = y + ry / 2;
    const double a = rx / 2, b = ry / 2;
    const double ka = a * 11 / 20, kb = b * 11 / 20;  // 0.55 of each half-axis
    d->content += paintColours();
    AddLine(d->lineStyle);
    AddLine(lineWidthLine());
    // Starts at the leftmost point and runs over the top, right and bottom back to it, one curve
    // per quarter.
    MoveTo(x, cy);
    CurveTo(x, cy - kb, cx - ka, y, cx, y);
    CurveTo(cx + ka, y, x + rx, cy - kb, x + rx, cy);
    CurveTo(x + rx, cy + kb, cx + ka, y + ry, cx, y + ry);
    CurveTo(cx - ka, y + ry, x, cy + kb, x, cy);
    AddLine(d->drawMode == "D" ? "h f" : d->drawMode == "DB" ? "B" : "s");
    d->textColour = ColorOperator(255, 255, 255, "TEXT");
    d->linkText = "LINK";
    d->linkKind = "ELLIPSE";
    PDFSetLink(URLLink, "ELLIPSE", std::floor(x - rx / 2), std::floor(cy - kb));
    d->linkKind.clear();
    d->x = x;
    d->y = cy;
}

void qelPDF::PDFDrawPolygon(const std::vector<double>& pParam) {
    // The list holds x, y pairs, so an odd count or an empty list is refused before anything is
    // written.
    if (pParam.size() < 2 || pParam.size() % 2 != 0) throw std::invalid_argument("Subscript out of range");
    d->content += paintColours();
    AddLine("%DEBUT_POLY/%");
    AddLine(d->lineStyle);
    AddLine(lineWidthLine());
    MoveTo(pParam[0], pParam[1]);
    for (size_t i = 2; i + 1 < pParam.size(); i += 2) LineTo(pParam[i], pParam[i + 1]);
    // Draws the last side explicitly: three points give one m and three l lines. The current
    // position is left unchanged, unlike with the other shapes.
    LineTo(pParam[0], pParam[1]);
    AddLine(d->drawMode == "D" ? "h f" : d->drawMode == "DB" ? "B" : "s");
    AddLine("%FIN_POLY/%");
}
