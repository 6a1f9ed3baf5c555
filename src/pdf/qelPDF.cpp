// qelPDF: the writer's state, the unit and page settings, the document
// information, the output file, and the number texts.
#include "pdf/qelPDF.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "core/numbers.h"
#include "pdf/qelPDF_impl.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

using namespace qelpdf;

namespace {

// A page size in points, upright.
struct Format {
    double width, height;
};
// The position in this table is the number PDFFormatPage takes, 0 for A4 up to 4 for Legal, so the
// order must stay. Entry 0 is also the starting size and the one a refused format falls back to.
constexpr Format kFormats[] = {
    {595.28, 841.89},   // A4
    {841.89, 1190.55},  // A3
    {420.94, 595.28},   // A5
    {612, 792},         // Letter
    {612, 1008},        // Legal
};

}  // namespace

// ---- number texts -----------------------------------------------------------

namespace qelpdf {

// Appends v with exactly `decimals` digits after the point. writeFixedScaled is tried first; when
// it returns null, the number is written out in full and rounded on its digits below.
void appendFixed(std::string& out, double v, int decimals) {
    char scaled[32];
    if (const char* end = writeFixedScaled(scaled, v, decimals)) {
        out.append(scaled, static_cast<size_t>(end - scaled));
        return;
    }
    // Infinity and NaN have no digits to round, so they are written as zero.
    if (!std::isfinite(v)) v = 0;
    if (decimals < 0) decimals = 0;
    // The digits are made from the absolute value; the sign is kept aside until it is known
    // whether the rounding left anything but zeros.
    const bool negative = std::signbit(v);
    // The shortest decimal text that reads back as the same number, rounded in
    // decimal: 2.675 gives 2.68 and 0.125 gives 0.13, as a person expects.
    // buf[0] takes the digit a carry out of the first one adds.
    char buf[512];
    // The buffer has room for any double without an exponent: the largest takes 309 digits and the
    // smallest, 5e-324, takes 326 characters.
    char* first = buf + 1;
    char* end = std::to_chars(first, buf + sizeof buf, std::fabs(v), std::chars_format::fixed).ptr;
    char* const dot = std::find(first, end, '.');
    // A whole number comes without a point; find then gives `end`, and there are no decimals to
    // cut.
    const int fraction = dot == end ? 0 : static_cast<int>(end - dot - 1);
    int kept = fraction;
    if (fraction > decimals) {
        // The first digit cut off decides alone, and a 5 goes up. It exists, because there are
        // more decimals than are kept.
        const bool up = dot[1 + decimals] >= '5';
        // With no decimals kept, the point goes as well.
        end = decimals == 0 ? dot : dot + 1 + decimals;
        kept = decimals;
        if (up) {
            char* i = end;
            // Adds one to the last kept digit and carries leftwards over nines, stepping over the
            // point. 9.996 at two decimals is cut to 9.99, turns to 0.00 digit by digit, and gets
            // a 1 in front: 10.00.
            while (i != first) {
                --i;
                if (*i == '.') continue;
                if (*i != '9') {
                    ++*i;
                    break;
                }
                *i = '0';
                // The carry has run out of the first digit, so the spare byte before it is used.
                if (i == first) {
                    *--first = '1';
                    break;
                }
            }
        }
    }
    // A negative number that rounds to nothing loses its sign: -0.004 at two decimals gives 0.00,
    // not -0.00.
    bool zero = true;
    for (const char* i = first; i != end && zero; ++i) zero = *i == '0' || *i == '.';
    if (negative && !zero) out += '-';
    out.append(first, end);
    // Fills up to the asked length: 1.5 at two decimals gets one zero, and 3 gets the point and
    // two zeros.
    if (decimals > 0) {
        if (kept == 0) out += '.';  // a whole number: no decimal mark yet
        out.append(static_cast<size_t>(decimals - kept), '0');
    }
}

std::string fixed(double v, int decimals) {
    std::string out;
    appendFixed(out, v, decimals);
    return out;
}

// Writes a number with up to 15 significant digits and no needless zeros, so 0.1 + 0.2 comes out
// as 0.3. Infinity and NaN give 0.
std::string plain(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string text = buf;
    if (text.find('e') != std::string::npos) {
        // No exponents in PDF numbers: write the digits out.
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
        // Keeps the 15 significant digits: 0.00001234 has exponent -5, so 19 decimals are asked
        // for, and trimming the zeros leaves 0.00001234. From 1e15 upwards there are none.
        const int decimals = std::max(0, 14 - exponent);
        text = fixed(v, std::min(decimals, 340));
        // Zeros are trimmed only behind a point; without this test 1e20 would lose the zeros that
        // make up its value.
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
    }
    // Negative zero is printed with its sign by printf.
    if (text == "-0") text = "0";
    return text;
}

namespace {

// True when one of the eight bytes is "(", ")" or "\\".
bool holdsEscaped(std::uint64_t eight) {
    // The exclusive-or turns a byte equal to the one sought into zero. Taking one from a zero byte
    // sets its high bit, while ~x rules out bytes that had that bit already. A borrow may also
    // mark a byte above a real match, so the result answers only whether there is one, not where.
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    const auto holds = [&](unsigned char byte) {
        const std::uint64_t x = eight ^ (ones * byte);
        return (x - ones) & ~x & highs;
    };
    return (holds('(') | holds(')') | holds('\\')) != 0;
}

}  // namespace

// Copies the bytes with a backslash before each parenthesis and backslash, and returns the end of
// what was written. The caller provides room for twice the input, which must not overlap the
// target; no closing zero is added.
char* writeEscaped(char* to, std::string_view bytes) {
    // Most texts need no escape: they are looked through eight bytes at a time.
    const char* from = bytes.data();
    const char* const end = from + bytes.size();
    auto one = [&to](char c) {
        if (c == '\\' || c == '(' || c == ')') *to++ = '\\';
        *to++ = c;
    };
    for (std::uint64_t eight; end - from >= 8; from += 8) {
        // memcpy reads the eight bytes at any alignment, which a pointer cast would not allow.
        std::memcpy(&eight, from, 8);
        if (!holdsEscaped(eight)) {
            std::memcpy(to, &eight, 8);
            to += 8;
            continue;
        }
        // One hit sends the whole group through byte by byte: the eight bytes ab(cd)ef become ten.
        for (int i = 0; i < 8; ++i) one(from[i]);
    }
    // Up to seven bytes are left, too few for a group.
    for (; from != end; ++from) one(*from);
    return to;
}

void appendEscaped(std::string& out, std::string_view bytes) {
    const size_t at = out.size();
    // Makes room for the worst case, every byte escaped, and then cuts back to what was written.
    // The resize may move the buffer, so `bytes` must not point into `out`, and the start is kept
    // as an offset.
    out.resize(at + 2 * bytes.size());
    out.resize(static_cast<size_t>(writeEscaped(out.data() + at, bytes) - out.data()));
}

std::string escape(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + 8);
    appendEscaped(out, bytes);
    return out;
}

}  // namespace qelpdf

// Both number kinds are written by plain and a text is given as it is. An array leaves the switch
// and is joined with commas, so 1.5 and 2 give "1.5, 2".
std::string qelPDF::Variant::toText() const {
    switch (kind_) {
    case Kind::Whole:
    case Kind::Number: return plain(number_);
    case Kind::Text: return text_;
    case Kind::Array: break;
    }
    std::string out;
    for (size_t i = 0; i < array_.size(); ++i) out += (i ? ", " : "") + plain(array_[i]);
    return out;
}

// ---- creation -------------------------------------------------------------

qelPDF::qelPDF(ui::Application& app) : d(std::make_unique<Impl>(app)) { PDFInit(); }

// An unfinished document leaves no file behind, and any earlier one as it was.
qelPDF::~qelPDF() = default;

// Puts the document state back to its start: centimetres, A4 upright, black, no pages. The
// constructor runs it, and a later call discards the content and pictures gathered so far; the
// file name and view settings are not touched.
void qelPDF::PDFInit() {
    if (!d->fontFolderSet) {
        d->fontFolder = d->app.path();
        // The program folder normally holds no metric files; a folder that is
        // not there leaves the list empty.
        if (platform::folderExists(d->fontFolder)) PDFLoadAfm(d->fontFolder);
    }
    d->offsets.clear();
    d->nbPage = -1;
    d->pageObjects.clear();
    d->fontObjects.clear();
    d->links.clear();
    d->slot = 1;
    d->linksOnPage = 0;
    d->underline = 0;
    // Points in one centimetre, about 28.35; k is the number of points in a user unit.
    d->k = 72.0 / 2.54;
    // Comes to 1, a margin of one centimetre.
    const int margin = static_cast<int>(roundEven(d->k / 28.35));
    d->leftMargin = d->topMargin = d->rightMargin = d->bottomMargin = margin;
    // A tenth of the margin times k is 2.83, held as 3.
    d->cellMargin = static_cast<int>(roundEven(margin / 10.0 * d->k));
    d->x = d->leftMargin;
    d->y = d->topMargin;
    d->lineWidth = 0.567;
    d->content.clear();
    d->objectBuffer.clear();
    d->pictures.clear();
    // PDF colour operators: the small g sets the grey of fills and text, the capital G that of
    // lines, and 0 is black.
    d->textColour = "0 g";
    d->lineColour = "0 G";
    d->fillColour = "0 g";
    d->slots.assign(1, PageSlot{kFormats[0].width, kFormats[0].height, 'p', true});
    d->author.clear();
    d->creator.clear();
    d->keywords.clear();
    d->subject.clear();
    d->producer.clear();
    d->readerFound = false;
}

// kName follows the topic directly in the box title, so each topic passed here brings its own " -
// " at the end.
void qelPDF::critical(const std::string& text, const std::string& topic) {
    core::tell(d->app, text, ui::Icon::Critical, topic + kName);  // held while the file is written
}

// ---- view settings --------------------------------------------------------

void qelPDF::PDFSetViewerPreferences(int pViewerPref) {
    // The flag tells a preference of 0 from none given.
    d->viewerPrefs = true;
    d->viewerPrefNumber = pViewerPref;
}

void qelPDF::PDFSetZoomMode(int pZoomMode) { d->zoomMode = pZoomMode; }
std::optional<int> qelPDF::PDFGetZoomMode() const { return d->zoomMode; }
void qelPDF::PDFUseThumbs(bool boThumbs) { d->useThumbs = boThumbs; }
void qelPDF::PDFUseOutlines(bool boOutlines) { d->useOutlines = boOutlines; }

// Accepts 0 to 3. Another number, such as 4, is reported and sets layout 0; the layout chosen
// before is not kept.
void qelPDF::PDFSetLayoutMode(int pLayoutMode) {
    if (pLayoutMode >= 0 && pLayoutMode <= 3) {
        d->layoutMode = pLayoutMode;
        return;
    }
    critical("Layout incorrect : " + std::to_string(pLayoutMode) + "." + kCrLf +
                 "Layout will be set to simple single page.",
             "Layout Mode - ");
    d->layoutMode = 0;
}

std::optional<int> qelPDF::PDFGetLayoutMode() const { return d->layoutMode; }

// ---- unit and page --------------------------------------------------------

void qelPDF::PDFSetUnit(int str_Unite) {
    // Changes only the scale: margins and positions already set keep their numbers and are not
    // converted to the new unit.
    switch (str_Unite) {
    case 0: d->k = 1; break;
    case 1: d->k = 72.0 / 25.4; break;
    case 2: d->k = 72.0 / 2.54; break;
    default:
        critical("Incorrect Unit of Measure : " + std::to_string(str_Unite) + "." + kCrLf + "Using centimeter ",
                 "Error in measurement unit - ");
        d->k = 72.0 / 2.54;
    }
}

std::string qelPDF::PDFGetUnit() const {
    // Comparing doubles for equality works here because k is set from these very expressions; a
    // change to one in PDFSetUnit or PDFInit must be made here too.
    if (d->k == 1) return "pt";
    if (d->k == 72.0 / 25.4) return "mm";
    if (d->k == 72.0 / 2.54) return "cm";
    return "";
}

// 0 turns the page on its side and 1 keeps it upright. It works on the size the slot holds now,
// rounded to whole points, so A4 becomes 842 by 595. PDFFormatPage writes both sizes anew, so the
// format is chosen first.
void qelPDF::PDFOrientation(int str_Orientation) {
    PageSlot& s = d->currentSlot();
    const double w = roundEven(s.width), h = roundEven(s.height);
    // A wrong number is only reported here; it then takes the upright branch below.
    if (str_Orientation != 0 && str_Orientation != 1) {
        critical("Orientation set incorrectly: " + std::to_string(str_Orientation) + "." + kCrLf +
                     "Orientation set to portrait.",
                 "Error in orientation - ");
    }
    if (str_Orientation == 0) {
        s.width = h;
        s.height = w;
        s.orientation = 'l';
    } else {
        s.width = w;
        s.height = h;
        s.orientation = 'p';
    }
    s.set = true;
}

void qelPDF::PDFFormatPage(const Variant& str_FormatPage) {
    PageSlot& s = d->currentSlot();
    // A4 stands unless a valid number picks another entry, so the refused cases need only report.
    const Format* f = &kFormats[0];
    switch (str_FormatPage.kind()) {
    case Variant::Kind::Whole: {
        const double v = str_FormatPage.number();
        // Keeps the index inside the table.
        if (v >= 0 && v <= 4) {
            f = &kFormats[static_cast<int>(v)];
        } else {
            critical("Format page set incorrectly : " + str_FormatPage.toText() + "." + kCrLf +
                         "Format page set to A4.",
                     "Format Page - ");
        }
        break;
    }
    case Variant::Kind::Array:
        // Checked before the slot is written, so a short array leaves the page as it was. Numbers
        // after the second are ignored.
        if (str_FormatPage.array().size() < 2) throw std::invalid_argument("Subscript out of range");
        // Taken as they come, not scaled by k, in the same measure as the table's points.
        s.width = str_FormatPage.array()[0];
        s.height = str_FormatPage.array()[1];
        s.set = true;
        return;
    // A floating-point number lands here as well as a text: 4 is Legal, but 4.0 is refused.
    default:
        critical("Format page set incorrectly : " + str_FormatPage.toText() + "." + kCrLf + "Format page set to A4",
                 "Format Page - ");
    }
    s.width = f->width;
    s.height = f->height;
    s.set = true;
}

std::int16_t qelPDF::PDFPageNumber() const { return static_cast<std::int16_t>(d->pageNumber); }
std::int16_t qelPDF::PDFNbPage() const { return static_cast<std::int16_t>(d->nbPage); }

// Stored without scaling by k, like the sizes of the format table, and read back the same way.
void qelPDF::PDFPageHeight(double in_PageHeight) {
    d->currentSlot().height = in_PageHeight;
    d->currentSlot().set = true;
}
double qelPDF::PDFGetPageHeight() const { return d->slotNow().height; }
void qelPDF::PDFPageWidth(double in_PageWidth) {
    d->currentSlot().width = in_PageWidth;
    d->currentSlot().set = true;
}
double qelPDF::PDFGetPageWidth() const { return d->slotNow().width; }

// ---- margins and position ---------------------------------------------------

void qelPDF::PDFSetLeftMargin(double in_left) { d->leftMargin = static_cast<int>(roundEven(in_left)); }
double qelPDF::PDFGetLeftMargin() const { return d->leftMargin; }
// Margins are held as whole numbers, so 1.4 is kept as 1 and the getter returns 1.
void qelPDF::PDFSetRightMargin(double in_right) { d->rightMargin = static_cast<int>(roundEven(in_right)); }
double qelPDF::PDFGetRightMargin() const { return d->rightMargin; }
void qelPDF::PDFSetTopMargin(double in_top) { d->topMargin = static_cast<int>(roundEven(in_top)); }
double qelPDF::PDFGetTopMargin() const { return d->topMargin; }
void qelPDF::PDFSetBottomMargin(double in_bottom) { d->bottomMargin = static_cast<int>(roundEven(in_bottom)); }
double qelPDF::PDFGetBottomMargin() const { return d->bottomMargin; }
void qelPDF::PDFSetCellMargin(double in_cell) { d->cellMargin = static_cast<int>(roundEven(in_cell)); }
double qelPDF::PDFGetCellMargin() const { return d->cellMargin; }

void qelPDF::PDFSetMargins(std::int16_t in_left, std::int16_t in_top, std::int16_t in_right, std::int16_t in_bottom) {
    d->leftMargin = in_left;
    d->topMargin = in_top;
    // -1, the default, means the same as the opposite side: margins of 2 and 3 alone give 2 on the
    // right and 3 at the bottom.
    d->rightMargin = in_right == -1 ? in_left : in_right;
    d->bottomMargin = in_bottom == -1 ? in_top : in_bottom;
}

// The position itself keeps its fraction; only the answer is rounded, 2.6 reading as 3.
std::int16_t qelPDF::PDFGetX() const { return static_cast<std::int16_t>(roundEven(d->x)); }
std::int16_t qelPDF::PDFGetY() const { return static_cast<std::int16_t>(roundEven(d->y)); }

// ---- document information -----------------------------------------------------

void qelPDF::PDFProducer(const std::string& str_Producer) { d->producer = str_Producer; }
void qelPDF::PDFSubject(const std::string& str_Subject) { d->subject = str_Subject; }
void qelPDF::PDFKeywords(const std::string& str_Keywords) { d->keywords = str_Keywords; }
void qelPDF::PDFCreator(const std::string& str_Creator) { d->creator = str_Creator; }
void qelPDF::PDFAuthor(const std::string& str_Author) { d->author = str_Author; }
void qelPDF::PDFTitle(const std::string& str_Title) { d->title = str_Title; }

// ---- output file ----------------------------------------------------------

void qelPDF::PDFFileName(const std::string& str_FileName) {
    d->filePath = str_FileName;
    // Whatever was under way for an earlier name is dropped first, with its waiting blocks and
    // count, so that none of it reaches the new file.
    d->out.discard();
    d->pending.clear();
    d->handedOver = 0;
    d->notWritten = false;
    // An empty name just gives up the current output and opens nothing.
    if (str_FileName.empty()) return;
    const size_t slash = str_FileName.rfind('/');
    // Split at the last "/", which stays with the folder: out/a.pdf gives out/ and a.pdf. A bare
    // name has an empty folder.
    const std::string folder = slash == std::string::npos ? std::string() : str_FileName.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? str_FileName : str_FileName.substr(slash + 1);
    // No reader window holds files here: a file that cannot be made is
    // reported, and the document goes nowhere.
    openOutput(platform::join(folder, name));
}

std::string qelPDF::PDFGetFileName() const { return d->filePath; }
void qelPDF::PDFConfirm(bool boConfirm) { d->confirm = boConfirm; }
void qelPDF::PDFView(bool boView) { d->view = boView; }

std::string qelPDF::bytesOut(std::string_view utf8) const { return platform::toCp1252(utf8); }

// The view returned points into `utf8` or into `spare`, so both must outlive it, and `spare` must
// not be reused while the view is needed.
std::string_view qelPDF::bytesView(std::string_view utf8, std::string& spare) const {
    // A text in ASCII is the same in Windows-1252.
    if (platform::isAscii(utf8)) return utf8;
    spare = platform::toCp1252(utf8);
    return spare;
}

// ---- number text ------------------------------------------------------------

std::string qelPDF::PDFFormatDouble(double in_dbl, std::int16_t nZero) const { return fixed(in_dbl, nZero); }

// Accepts blanks and tabs around the number and a leading plus: " +2.5 " gives 2.50 at two
// decimals. The decimal mark is a point whatever the locale.
std::string qelPDF::PDFFormatDouble(const std::string& in_dbl, std::int16_t nZero) const {
    const size_t first = in_dbl.find_first_not_of(" \t");
    const size_t last = in_dbl.find_last_not_of(" \t");
    // An empty or blank text is refused before its positions are used to cut it.
    if (first == std::string::npos) throw std::invalid_argument("Type mismatch");
    const std::string text = in_dbl.substr(first, last - first + 1);
    double v = 0;
    const char* begin = text.data();
    // from_chars does not take a plus sign itself.
    if (*begin == '+') ++begin;
    const auto res = std::from_chars(begin, text.data() + text.size(), v);
    // The number must use up the whole text: 1,234 stops at the comma and is refused, as is a
    // value too large for a double.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) throw std::invalid_argument("Type mismatch");
    return fixed(v, nZero);
}

// ---- number display -------------------------------------------------------

std::string qelPDF::dispNumVal(const std::string& strValToConv) const {
    // The number at the start of the text, every digit of it, as the forms show it.
    return core::Decimal::of(strValToConv).display();
}
