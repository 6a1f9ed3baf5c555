// qelPDF: the assembly of the file — header, document information, page
// content streams, fonts, pages, resources, pictures, page objects, outlines,
// catalog, cross-reference table and trailer.
//
// Every object is written as one block, as soon as it is complete; each block
// is followed by one more CR LF, and the byte offsets count every byte.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>

#include "pdf/qelPDF.h"
#include "pdf/qelPDF_faults.h"
#include "pdf/qelPDF_impl.h"
#include "pdf/qelPDF_record.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "ui/application.h"

using namespace qelpdf;

namespace {

constexpr const char* kBeginMarker = "%DEBUT_OBJ/%";
constexpr const char* kEndMarker = "%FIN_OBJ/%";
constexpr size_t kMarkerBytes = 14;  // "%DEBUT_OBJ/%" and its CR LF
constexpr size_t kFlushAt = 1 << 16;

std::string n2(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

void appendWhole(std::string& out, long long v) {
    char buf[24];
    out.append(buf, static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, v).ptr - buf));
}

std::function<int(FileStep, long long)>& fileFault() {
    static std::function<int(FileStep, long long)> fault;
    return fault;
}

// The stand-in failure of a step, if a test has set one up.
void injectFault(FileStep step, long long bytesSoFar, const std::string& path) {
    if (!fileFault()) return;
    if (const int err = fileFault()(step, bytesSoFar)) throw platform::FileError::fromErrno(err, path);
}

}  // namespace

namespace qelpdf {

ScopedFileFault::ScopedFileFault(std::function<int(FileStep, long long)> fault) { fileFault() = std::move(fault); }
ScopedFileFault::~ScopedFileFault() { fileFault() = nullptr; }

}  // namespace qelpdf

// ---- the output file ---------------------------------------------------------

void qelPDF::openOutput(const std::string& path) {
    d->held.emplace(d->app);
    try {
        injectFault(FileStep::Create, 0, path);
        d->out = platform::FileReplacement(path);
    } catch (const platform::FileError& e) {
        outputFailed(e);
    }
}

// Hands the pending bytes to the system.
void qelPDF::handOver() {
    try {
        injectFault(FileStep::Write, d->handedOver, d->out.path());
        d->out.write(d->pending);
        d->handedOver += static_cast<long long>(d->pending.size());
        d->pending.clear();
    } catch (const platform::FileError& e) {
        outputFailed(e);
    }
}

// The document goes nowhere from here on; an earlier file stays as it was.
void qelPDF::outputFailed(const platform::FileError& e) {
    d->out.discard();
    d->pending.clear();
    d->notWritten = true;
    outputEnded();
    core::tell(d->app, e.message(), ui::Icon::Critical, "Error");
}

// The file's lock has gone: the boxes held meanwhile are shown.
void qelPDF::outputEnded() {
    if (d->held) d->held->release();
}

// One block of the file and the extra CR LF of the write.
void qelPDF::writeBlock(std::string_view block, std::string_view more, std::string_view rest) {
    d->offset += static_cast<long long>(block.size() + more.size() + rest.size()) + 2;
    if (!d->out.isOpen()) return;  // no output file: the document goes nowhere
    d->pending += block;
    d->pending += more;
    d->pending += rest;
    d->pending += kCrLf;
    if (d->pending.size() >= kFlushAt) handOver();
}

namespace {

void setOffset(std::vector<long long>& offsets, int object, long long at) {
    if (offsets.size() <= static_cast<size_t>(object)) offsets.resize(object + 1, 0);
    offsets[object] = at;
}

}  // namespace

void qelPDF::openContentStream() {
    const int c = ++d->objects;
    d->contentObject = c;
    d->objectBuffer.clear();
    d->content.clear();
    if (d->pageNumber > 1) addLine(d->content, kBeginMarker);
    addLine(d->objectBuffer, std::to_string(c) + " 0 obj");
    addLine(d->objectBuffer, "<< /Length " + std::to_string(c + 1) + " 0 R");
    addLine(d->objectBuffer, " >>");
    addLine(d->objectBuffer, "stream");
}

// Writes the content object of the page being drawn and its length object.
void qelPDF::closePage(bool last) {
    const int c = d->contentObject;
    const size_t length = d->content.size();
    static const std::string end = std::string("endstream") + kCrLf + "endobj" + kCrLf;
    static const std::string endMarked = end + kEndMarker + kCrLf;
    setOffset(d->offsets, c, d->offset);
    writeBlock(d->objectBuffer, d->content, last ? end : endMarked);
    d->content.clear();

    const int lengthObject = ++d->objects;
    d->objectBuffer.clear();
    if (!last) addLine(d->objectBuffer, kBeginMarker);
    addLine(d->objectBuffer, std::to_string(lengthObject) + " 0 obj");
    addLine(d->objectBuffer, std::to_string(length));
    addLine(d->objectBuffer, "endobj");
    if (!last) addLine(d->objectBuffer, kEndMarker);
    setOffset(d->offsets, lengthObject, d->offset + (last ? 0 : kMarkerBytes));
    writeBlock(d->objectBuffer);
    d->objectBuffer.clear();
}

void qelPDF::PDFBeginDoc() {
    d->pageNumber = 1;
    d->document = ++qelpdf::lastDocument();
    d->pictures.clear();
    d->objects = 0;
    d->offset = 0;
    d->offsets.clear();
    d->nbPage = 1;
    d->pageObjects.clear();
    d->fontObjects.clear();
    d->links.clear();
    d->linksOnPage = 0;
    d->objectBuffer.clear();

    // Header: one line, the document information follows directly.
    const std::string header = "%PDF-1.3\r\n";
    d->offset += static_cast<long long>(header.size());
    if (d->out.isOpen()) d->pending += header;

    const platform::DateTime now = platform::now();
    const std::string date = std::to_string(now.year) + n2(now.month) + n2(now.day) + n2(now.hour) +
                             n2(now.minute) + n2(now.second);
    const int info = ++d->objects;
    std::string block;
    addLine(block, std::to_string(info) + " 0 obj");
    addLine(block, "<<");
    addLine(block, "/Producer (" + escape(bytesOut(d->producer)) + ")");
    addLine(block, "/Author (" + escape(bytesOut(d->author)) + ")");
    addLine(block, "/CreationDate (D:" + date + ")");
    addLine(block, "/Creator (" + escape(bytesOut(d->creator)) + ")");
    addLine(block, "/Keywords (" + escape(bytesOut(d->keywords)) + ")");
    addLine(block, "/Subject (" + escape(bytesOut(d->subject)) + ")");
    addLine(block, "/Title (" + escape(bytesOut(d->title)) + ")");
    addLine(block, "/ModDate ()");
    addLine(block, ">>");
    addLine(block, "endobj");
    setOffset(d->offsets, info, d->offset);
    writeBlock(block);

    openContentStream();
}

void qelPDF::PDFEndPage() {
    ++d->slot;
    if (d->slots.size() < static_cast<size_t>(d->slot)) d->slots.resize(d->slot);
    PageSlot& now = d->slots[d->slot - 1];
    if (!now.set) {
        now = d->slots[d->slot - 2];
        now.set = true;
    }
    DrawWatermark();
}

void qelPDF::PDFNewPage() {
    d->x = d->leftMargin;
    d->y = d->topMargin;
    ++d->pageNumber;
    d->linksOnPage = 0;
    closePage(false);
    openContentStream();
    DrawWatermark();
}

void qelPDF::PDFEndDoc() {
    DrawWatermark();
    closePage(true);

    const int P = d->pageNumber;
    const int G = static_cast<int>(d->pictures.size());
    // The size of page p is that of its page-size slot; a page that never got
    // a slot of its own has the size of the last one.
    const auto slotOf = [&](int p) -> const PageSlot& {
        const size_t i = std::min<size_t>(static_cast<size_t>(p), d->slots.size());
        return d->slots[i - 1];
    };

    // Fonts, in the order of the font list.
    d->fontObjects.assign(1, 0);
    for (size_t j = 1; j <= d->fontList.size(); ++j) {
        const int f = ++d->objects;
        std::string block;
        addLine(block, std::to_string(f) + " 0 obj");
        addLine(block, "<< /Type /Font");
        addLine(block, "/Subtype /Type1");
        addLine(block, "/Name /F" + std::to_string(j));
        addLine(block, "/BaseFont /" + d->fontList[j - 1]);
        addLine(block, "/Encoding /WinAnsiEncoding");
        addLine(block, ">>");
        addLine(block, "endobj");
        setOffset(d->offsets, f, d->offset);
        writeBlock(block);
        d->fontObjects.push_back(f);
    }

    // Pages.
    const int s = ++d->objects;
    {
        std::string block;
        addLine(block, kBeginMarker);
        addLine(block, std::to_string(s) + " 0 obj");
        addLine(block, "<< /Type /Pages");
        addLine(block, "/Kids [");
        for (int p = 1; p <= P; ++p) {
            appendWhole(block, s + 1 + G + p);
            addLine(block, " 0 R");
        }
        addLine(block, "]");
        addLine(block, "/Count " + std::to_string(P));
        addLine(block, ">>");
        addLine(block, "endobj");
        setOffset(d->offsets, s, d->offset + kMarkerBytes);
        writeBlock(block);
        d->nbPage = P;
    }

    // Resources, shared by every page.
    const int r = ++d->objects;
    {
        std::string block;
        addLine(block, std::to_string(r) + " 0 obj");
        addLine(block, "<< /ProcSet [ /PDF /Text /ImageC]");
        addLine(block, "/XObject << ");
        for (int g = 1; g <= G; ++g) addLine(block, "/ImgJPEG" + std::to_string(g) + " " + std::to_string(r + g) + " 0 R");
        addLine(block, ">>");
        addLine(block, "/Font << ");
        for (size_t j = 1; j < d->fontObjects.size(); ++j)
            addLine(block, "/F" + std::to_string(j) + " " + std::to_string(d->fontObjects[j]) + " 0 R ");
        addLine(block, ">>");
        addLine(block, ">>");
        addLine(block, "endobj");
        setOffset(d->offsets, r, d->offset);
        writeBlock(block);
    }

    // Pictures.
    for (int g = 1; g <= G; ++g) {
        const Picture& pic = d->pictures[g - 1];
        const int number = ++d->objects;
        std::string block;
        addLine(block, std::to_string(number) + " 0 obj");
        addLine(block, "<</Type /XObject");
        addLine(block, "/Subtype /Image");
        addLine(block, "/Filter [/DCTDecode ]");
        addLine(block, "/Width " + std::to_string(pic.width));
        addLine(block, "/Height " + std::to_string(pic.height));
        addLine(block, "/ColorSpace /" + pic.colourSpace);
        addLine(block, "/BitsPerComponent " + std::to_string(pic.bitsPerComponent));
        addLine(block, "/Length " + std::to_string(pic.data.size()));
        addLine(block, "/Name /ImgJPEG" + std::to_string(g) + ">>");
        addLine(block, "stream");
        block += pic.data;
        block += kCrLf;
        addLine(block, "endstream");
        addLine(block, "endobj");
        setOffset(d->offsets, number, d->offset);
        writeBlock(block);
    }
    d->pictures.clear();

    // Page objects.
    d->pageObjects.assign(1, 0);
    const std::string parent = "/Parent " + std::to_string(s) + " 0 R\r\n";
    const std::string resources = "/Resources " + std::to_string(r) + " 0 R\r\n";
    const PageSlot* boxSize = nullptr;  // the page size `box` gives
    std::string box, block;
    for (int p = 1; p <= P; ++p) {
        const int q = ++d->objects;
        d->pageObjects.push_back(q);
        const PageSlot& size = slotOf(p);
        if (!boxSize || size.width != boxSize->width || size.height != boxSize->height) {
            box = "/MediaBox [ 0 0 " + plain(size.width) + " " + plain(size.height) + "]\r\n";
            boxSize = &size;
        }
        block.clear();
        appendWhole(block, q);
        block += " 0 obj\r\n<< /Type /Page\r\n";
        block += parent;
        block += box;
        block += resources;
        const auto links = d->links.find(p);
        if (links != d->links.end() && !links->second.empty()) {
            block += "/Annots [";
            for (const LinkArea& a : links->second) {
                block += "<</Type /Annot /Subtype /Link /Rect [" + plain(a.x) + " " + plain(a.y) + " " +
                         plain(a.x + a.width) + " " + plain(a.y - a.height) + "] /Border [0 0 0] ";
                if (!a.target.empty()) block += "/A <</S /URI /URI (" + escape(bytesOut(a.target)) + ")>>>>";
                else block += ">>";
                block += kCrLf;
            }
            addLine(block, "]");
        }
        block += "/Contents ";
        appendWhole(block, 2 * p);
        block += " 0 R\r\n>>\r\nendobj\r\n%FIN_OBJ/%\r\n";
        setOffset(d->offsets, q, d->offset);
        writeBlock(block);
    }

    // Outlines.
    const int B = static_cast<int>(d->outlines.size());
    if (B >= 1) {
        std::vector<Outline>& e = d->outlines;
        for (Outline& o : e) o.page = std::clamp(o.page, 1, P);
        std::vector<int> lastAtLevel;
        int previousLevel = 0;
        for (int i = 0; i < B; ++i) {
            // A first entry below level 0, or a level more than one below the
            // previous entry, has no parent to hang from: it is taken one
            // level below the previous entry.
            int level = e[i].level < 0 ? 0 : e[i].level;
            if (level > (i == 0 ? 0 : previousLevel + 1)) level = i == 0 ? 0 : previousLevel + 1;
            e[i].level = level;
            if (level <= 0) {
                e[i].parent = B;
            } else {
                const int parent = lastAtLevel[level - 1];
                e[i].parent = parent;
                e[parent].last = i;
                if (level > previousLevel) e[parent].first = i;
            }
            if (i >= 1 && level <= previousLevel) {
                const int prev = lastAtLevel[level];
                e[i].prev = prev;
                e[prev].next = i;
            }
            lastAtLevel.resize(level + 1);
            lastAtLevel[level] = i;
            previousLevel = level;
        }
        const int b = d->objects + 1;
        for (int i = 0; i < B; ++i) {
            const int number = ++d->objects;
            const double H = slotOf(e[i].page).height;
            std::string block;
            addLine(block, std::to_string(number) + " 0 obj");
            addLine(block, "<</Title (" + escape(bytesOut(e[i].text)) + ")");
            addLine(block, "/Parent " + std::to_string(b + e[i].parent) + " 0 R");
            if (e[i].prev >= 0) addLine(block, "/Prev " + std::to_string(b + e[i].prev) + " 0 R");
            if (e[i].next >= 0) addLine(block, "/Next " + std::to_string(b + e[i].next) + " 0 R");
            if (e[i].first >= 0) addLine(block, "/First " + std::to_string(b + e[i].first) + " 0 R");
            if (e[i].last >= 0) addLine(block, "/Last " + std::to_string(b + e[i].last) + " 0 R");
            addLine(block, "/Dest [" + std::to_string(d->pageObjects[e[i].page]) + " 0 R /XYZ 0 " +
                               fixed(H - e[i].y * d->k, 2) + " null]");
            addLine(block, "/Count 0>>");
            addLine(block, "endobj");
            setOffset(d->offsets, number, d->offset);
            writeBlock(block);
        }
        const int root = ++d->objects;
        d->outlineRoot = root;
        std::string block;
        addLine(block, std::to_string(root) + " 0 obj");
        addLine(block, "<</Type /Outlines /First " + std::to_string(b) + " 0 R");
        addLine(block, "/Last " + std::to_string(b + lastAtLevel[0]) + " 0 R>>");
        addLine(block, "endobj");
        setOffset(d->offsets, root, d->offset);
        writeBlock(block);
    }

    // Catalog.
    const int t = ++d->objects;
    {
        const std::string first = std::to_string(d->pageObjects.size() > 1 ? d->pageObjects[1] : 0);
        std::string block;
        addLine(block, std::to_string(t) + " 0 obj");
        addLine(block, "<<");
        addLine(block, "/Type /Catalog");
        addLine(block, "/Pages " + std::to_string(s) + " 0 R");
        const int zoom = d->zoomMode.value_or(0);
        if (zoom == 0) addLine(block, "/OpenAction [" + first + " 0 R /Fit]");
        else if (zoom == 1) addLine(block, "/OpenAction [" + first + " 0 R /FitH null]");
        else if (zoom == 2) addLine(block, "/OpenAction [" + first + " 0 R /XYZ null null 1]");
        else addLine(block, "/OpenAction [" + first + " 0 R /XYZ null null " + fixed(zoom / 100.0, 2) + "]");
        const int layout = d->layoutMode.value_or(0);
        if (layout == 0) addLine(block, "/PageLayout /SinglePage");
        else if (layout == 1) addLine(block, "/PageLayout /OneColumn");
        else if (layout == 2) addLine(block, "/PageLayout /TwoColumnLeft");
        if (d->useThumbs) addLine(block, "/PageMode /UseThumbs");
        if (d->useOutlines) {
            // Without outline entries there is no outline root to name.
            if (d->outlineRoot > 0) addLine(block, "/Outlines " + std::to_string(d->outlineRoot) + " 0 R");
            addLine(block, "/PageMode /UseOutlines");
        }
        if (d->viewerPrefs) {
            const std::string digits = std::to_string(d->viewerPrefNumber);
            const auto has = [&](char c) { return digits.find(c) != std::string::npos; };
            addLine(block, "/ViewerPreferences<<");
            if (has('2')) addLine(block, "/HideMenubar true");
            if (has('1')) addLine(block, "/HideToolbar true");
            if (has('3')) addLine(block, "/HideWindowUI true");
            if (has('6')) addLine(block, "/DisplayDocTitle true");
            if (has('5')) addLine(block, "/CenterWindow true");
            if (has('4')) addLine(block, "/FitWindow true");
            addLine(block, ">>");
        }
        addLine(block, ">>");
        addLine(block, "endobj");
        setOffset(d->offsets, t, d->offset);
        writeBlock(block);
    }

    // Cross-reference table and trailer.
    {
        const int N = t;
        const long long xref = d->offset;
        std::string block;
        block.reserve(64 + 20 * static_cast<size_t>(N + 1));
        addLine(block, "xref");
        addLine(block, "0 " + std::to_string(N + 1));
        addLine(block, "0000000000 65535 f");
        char entry[32];
        for (int i = 1; i <= N; ++i) {
            const long long at = static_cast<size_t>(i) < d->offsets.size() ? d->offsets[i] : 0;
            if (at >= 0 && at < 10000000000LL) {
                std::memcpy(entry, "0000000000 00000 n\r\n", 20);
                for (long long rest = at, digit = 9; rest > 0; rest /= 10, --digit) entry[digit] = static_cast<char>('0' + rest % 10);
                block.append(entry, 20);
            } else {
                std::snprintf(entry, sizeof entry, "%010lld 00000 n", at);
                addLine(block, entry);
            }
        }
        addLine(block, "trailer");
        addLine(block, "<< /Size " + std::to_string(N + 1));
        addLine(block, "/Root " + std::to_string(t) + " 0 R");
        addLine(block, "/Info 1 0 R");
        addLine(block, ">>");
        addLine(block, "startxref");
        addLine(block, std::to_string(xref));
        setOffset(d->offsets, N + 1, xref);
        writeBlock(block);
    }
    const std::string eof = "%%EOF\r\n";
    d->offset += static_cast<long long>(eof.size());

    if (!d->out.isOpen()) {
        outputEnded();
        if (d->notWritten) throw FileNotWritten(d->filePath);
        return;  // no file was named: nothing to announce or show
    }
    d->pending += eof;
    handOver();
    if (d->out.isOpen()) {
        try {
            injectFault(FileStep::Finish, d->handedOver, d->out.path());
            d->out.commit();
            outputEnded();
        } catch (const platform::FileError& e) {
            outputFailed(e);
        }
    }
    if (d->notWritten) throw FileNotWritten(d->filePath);

    if (d->confirm)
        core::tell(d->app, "PDF file generated.", ui::Icon::None, std::string("Generated PDF file - ") + kName);
    if (d->view) {
        // The platform's viewer for PDF files, started with an argument vector.
        d->readerPath = platform::findProgram("xdg-open", platform::systemSearchPath());
        d->readerFound = !d->readerPath.empty();
        if (d->readerFound) platform::startDetached({d->readerPath, d->filePath});
    }
}

void qelPDF::PDFSetBookmark(const std::string& str_Text, std::int16_t iLevel, double y) {
    Outline e;
    e.text = str_Text;
    e.level = iLevel;
    e.y = y == -1 ? d->y : y;
    e.page = d->pageNumber;
    d->outlines.push_back(std::move(e));
}
