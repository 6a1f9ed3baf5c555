#pragma once
// The state of a qelPDF writer, shared by its source files.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/held_boxes.h"
#include "pdf/qelPDF.h"
#include "platform/files.h"

namespace ui {
class Application;
}

namespace qelpdf {

inline constexpr const char* kName = "qelPDF 1.0";
inline constexpr const char* kCrLf = "\r\n";
inline constexpr std::string_view kLineEnd{"\r\n", 2};

// Rounds to the nearest whole number, halves to the even one (as std::nearbyint
// does in the default rounding mode, the sign of a zero included). Below 2^51
// adding and taking away 1.5 * 2^52 leaves exactly that whole number.
inline double roundEven(double v) {
    constexpr double shift = 6755399441055744.0;  // 1.5 * 2^52
    if (!(std::fabs(v) < 2251799813685248.0)) return std::nearbyint(v);  // 2^51; also infinities and NaN
    return std::copysign((v + shift) - shift, v);
}
// A number with exactly `decimals` decimals, "." as decimal mark, halves away from zero.
std::string fixed(double v, int decimals);
// The same, appended to `out`.
void appendFixed(std::string& out, double v, int decimals);
// The same text, held in `fast` when it fits (the common case), else in `slow`.
struct FixedText {
    char fast[32];
    std::string slow;
};
inline constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The common case of the fixed texts, in whole numbers: a number whose scaled
// value lies clearly off a half rounds the same whether its shortest decimal
// text or its binary value is rounded. Writes at `p` (at most 28 bytes) and
// returns the end; nullptr (nothing written) for a number too large, too close
// to a half, or with too many decimals.
inline char* writeFixedScaled(char* p, double v, int decimals) {
    if (decimals < 0 || decimals > 9) return nullptr;
    const double scaled = std::fabs(v) * kScale[decimals];
    if (!(scaled < 0x1p50)) return nullptr;  // also infinities and NaN
    const auto down = static_cast<std::uint64_t>(scaled);  // the whole part, as the value is not negative
    const double fraction = scaled - static_cast<double>(down);  // exact
    // Both the shortest text and the scaling lie within scaled * 2^-52 of the
    // value; the margin is four times that.
    if (std::fabs(fraction - 0.5) <= scaled * 0x1p-50 + 0x1p-40) return nullptr;
    const std::uint64_t rounded = down + (fraction > 0.5 ? 1 : 0);
    if (std::signbit(v) && rounded != 0) *p++ = '-';
    char digits[24];
    const auto n = static_cast<int>(std::to_chars(digits, digits + sizeof digits, rounded).ptr - digits);
    if (decimals == 0) {
        std::memcpy(p, digits, static_cast<size_t>(n));
        return p + n;
    }
    int whole = n - decimals;
    if (whole <= 0) {
        *p++ = '0';
        *p++ = '.';
        for (; whole < 0; ++whole) *p++ = '0';
    } else {
        std::memcpy(p, digits, static_cast<size_t>(whole));
        p += whole;
        *p++ = '.';
    }
    std::memcpy(p, digits + std::max(whole, 0), static_cast<size_t>(n - std::max(whole, 0)));
    return p + (n - std::max(whole, 0));
}

inline std::string_view fixedText(FixedText& room, double v, int decimals) {
    if (const char* end = writeFixedScaled(room.fast, v, decimals)) return {room.fast, static_cast<size_t>(end - room.fast)};
    room.slow.clear();
    appendFixed(room.slow, v, decimals);
    return room.slow;
}
// A number with up to 15 significant digits and no exponent: 72, 595.28, -2.5.
std::string plain(double v);
// A string operand's text: "\" "(" and ")" get a backslash before them.
std::string escape(std::string_view bytes);
// The same, appended to `out`.
void appendEscaped(std::string& out, std::string_view bytes);
// The same, written at `to`, which has room for twice the bytes; returns the end.
char* writeEscaped(char* to, std::string_view bytes);

// Appends the line and CR LF (inlined: it is the writer's most frequent call).
[[gnu::always_inline]] inline void addLine(std::string& buffer, std::string_view line) {
    buffer += line;
    buffer.append(kCrLf, 2);
}

// Copies a short piece without a call; longer ones go to memcpy.
[[gnu::always_inline]] inline void copyPiece(char* to, const char* from, size_t n) {
    if (n > 16 && n <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8 && n <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n < 4) {
        for (size_t i = 0; i < n; ++i) to[i] = from[i];
    } else {
        std::memcpy(to, from, n);
    }
}

// Appends the pieces, growing the buffer once.
[[gnu::always_inline]] inline void appendAll(std::string& buffer, std::initializer_list<std::string_view> pieces) {
    size_t total = 0;
    for (std::string_view piece : pieces) total += piece.size();
    const size_t at = buffer.size();
    buffer.resize(at + total);
    char* p = buffer.data() + at;
    for (std::string_view piece : pieces) {
        copyPiece(p, piece.data(), piece.size());
        p += piece.size();
    }
}

// Appends the pieces of `head`, the escaped text and `tail`, growing the buffer once.
[[gnu::always_inline]] inline void appendAround(std::string& buffer, std::initializer_list<std::string_view> head,
                                                std::string_view text, std::string_view tail) {
    size_t total = 2 * text.size() + tail.size();
    for (std::string_view piece : head) total += piece.size();
    const size_t at = buffer.size();
    buffer.resize(at + total);
    char* p = buffer.data() + at;
    for (std::string_view piece : head) {
        copyPiece(p, piece.data(), piece.size());
        p += piece.size();
    }
    p = writeEscaped(p, text);
    copyPiece(p, tail.data(), tail.size());
    buffer.resize(static_cast<size_t>(p + tail.size() - buffer.data()));
}

struct PageSlot {
    double width = 0, height = 0;
    char orientation = 'p';
    bool set = false;
};

struct Picture {
    int width = 0, height = 0, components = 0;
    std::string colourSpace;
    int bitsPerComponent = 8;
    std::string data;
};

struct LinkArea {
    double x = 0, y = 0, width = 0, height = 0;
    std::string target;
};

struct Outline {
    std::string text;
    int level = 0;
    double y = 0;
    int page = 0;
    int parent = -1, prev = -1, next = -1, first = -1, last = -1;
};

// A metric file's widths by character code (1 to 255).
struct FontWidths {
    std::vector<int> widths = std::vector<int>(256, 0);
};

// How far each character moves a cell's running line width, in whole points,
// for one width table (kept, never moved) at one size. A cell measures with
// running = roundEven(running + width * size / 1000); since the running width
// is whole, that is running + the rounded step, except for a step ending in
// exactly one half, where the sum rounds to the even neighbour.
class CellAdvances {
public:
    struct Step {
        int whole;  // the step rounded, or for a half its whole part (rounded down)
        bool half;
    };
    const Step* of(const std::vector<int>& widths, int size) {
        if (widths_ != &widths || size_ != size) {
            for (int c = 0; c < 256; ++c) {
                const long long w = static_cast<long long>(widths[c]) * size;
                const double points = w / 1000.0;
                steps_[c] = w % 1000 == 500 || w % 1000 == -500
                                ? Step{static_cast<int>(std::floor(points)), true}
                                : Step{static_cast<int>(roundEven(points)), false};
                measures_[c] = Measure{steps_[c].whole + (steps_[c].half ? 1 : 0), widths[c]};
            }
            widths_ = &widths;
            size_ = size;
            nonNegative_ = std::all_of(widths.begin(), widths.end(), [](int w) { return w >= 0; });
        }
        return steps_;
    }
    // Each character's step rounded up and its width, for the table and size
    // last given to of().
    struct Measure {
        int bound, width;
    };
    const Measure* measures() const { return measures_; }
    // True when no width of the table is negative: the running width then
    // never shrinks, and stays within the sum of the steps rounded up.
    bool nonNegative() const { return nonNegative_; }
    static int next(int running, const Step& step) {
        const int sum = running + step.whole;
        return step.half ? sum + (sum & 1) : sum;
    }

private:
    const std::vector<int>* widths_ = nullptr;
    int size_ = 0;
    bool nonNegative_ = false;
    Step steps_[256];
    Measure measures_[256];
};

// The text with each tab drawn as the spaces that reach the next tab stop
// (at least one space); tab stops stand every 36 points from the start of the
// text. A text without a tab is returned as it stands; otherwise the result is
// held in `spare`.
std::string_view tabsExpanded(std::string_view cp1252, const std::vector<int>& widths, int size, std::string& spare);

}  // namespace qelpdf

struct qelPDF::Impl {
    explicit Impl(ui::Application& a) : app(a) {}
    ui::Application& app;

    // ---- settings --------------------------------------------------------
    double k = 72.0 / 2.54;
    int leftMargin = 1, topMargin = 1, rightMargin = 1, bottomMargin = 1;
    int cellMargin = 3;
    double x = 1, y = 1;
    std::vector<qelpdf::PageSlot> slots;  // slot n is slots[n - 1]
    int slot = 1;
    std::optional<int> zoomMode, layoutMode;
    bool useThumbs = false, useOutlines = false;
    bool viewerPrefs = false;
    int viewerPrefNumber = 0;
    std::string title, author, creator, keywords, subject, producer;
    std::string filePath;
    bool confirm = false, view = false;
    std::string readerPath;
    bool readerFound = false;
    int pageNumber = 0;
    int document = 0;  // the number of this writing, for a recorder of the drawn texts

    // ---- fonts ------------------------------------------------------------
    std::string fontFolder;
    bool fontFolderSet = false;
    std::vector<std::string> fontList;
    std::string fontName;
    int fontSize = 0;
    int underline = 0;
    std::map<std::string, qelpdf::FontWidths> widthCache;  // by metric file path
    // The current font resolved: its widths and number, found at the first use
    // after the font, the font list or the font folder changed.
    const std::vector<int>* fontWidths = nullptr;
    int fontNumber = 0;
    bool fontNumberKnown = false;
    void fontChanged() {
        fontWidths = nullptr;
        fontNumberKnown = false;
    }
    // Lines kept while what they show stays the same.
    qelpdf::CellAdvances cellAdvances;
    std::string cellText;  // the text of the cell being drawn, in Windows-1252, when it is not ASCII
    std::string tabText;   // a text with its tabs drawn as spaces
    double cellLeft = 0, cellRight = 0;  // the edges of the cell being drawn, in points
    int cellLine = 1;                    // the line of the cell being drawn, from 1
    std::string fontLine;  // "/F<n> <size> Tf"
    int fontLineNumber = -1, fontLineSize = -1;
    std::string widthLine;  // "<width> w"
    double widthLineValue = std::numeric_limits<double>::quiet_NaN();

    // ---- drawing state ---------------------------------------------------
    std::string textColour = "0 g", lineColour = "0 G", fillColour = "0 g";
    std::string lineStyle;
    double lineWidth = 0.567;
    std::string drawMode;
    int lastRectWidth = 0;
    char alignment = 0;  // 'L', 'C', 'R', 'J' (full justification), 0 before the first setting
    std::string border;
    bool fill = false;
    double wordSpacing = 0;
    double rotation = 0;
    std::string linkKind, linkText;
    double lastLineX = 0, lastLineY = 0;
    int imageLink = 0;
    double lastPictureW = 0, lastPictureH = 0;
    int linksOnPage = 0;
    std::map<int, std::vector<qelpdf::LinkArea>> links;  // by page number
    bool watermark = false;
    std::string watermarkText;

    // ---- file assembly ---------------------------------------------------
    // The writer's boxes, held back while its file holds the folder's lock
    // (made before `out`, so that it ends after it).
    std::optional<core::HeldBoxes> held;
    platform::FileReplacement out;  // the document's temporary file, until put in place
    bool notWritten = false;        // a failure of the file has been reported
    std::string pending;            // written bytes not yet handed to the system
    long long handedOver = 0;       // bytes handed to the system
    long long offset = 0;
    int objects = 0;
    std::vector<long long> offsets;  // by object number
    std::string objectBuffer, content;
    int contentObject = 0;
    int nbPage = -1;  // upper bound of the page-to-content table
    std::vector<int> pageObjects;  // by page, from index 1
    std::vector<int> fontObjects;  // by font, from index 1
    std::vector<qelpdf::Picture> pictures;
    qelpdf::Picture measured;
    std::vector<qelpdf::Outline> outlines;
    int outlineRoot = 0;

    qelpdf::PageSlot& currentSlot() {
        if (slots.size() < static_cast<size_t>(slot)) slots.resize(slot);
        return slots[slot - 1];
    }
    // The current slot for reading; the slot list always reaches it.
    const qelpdf::PageSlot& slotNow() const { return slots[std::min(static_cast<size_t>(slot), slots.size()) - 1]; }
};

inline double qelPDF::pageHeight() const { return d->slotNow().height; }
