// qelPDF: JPEG pictures, checked and measured by their marker segments and
// placed unchanged with the DCT filter.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "pdf/qelPDF.h"
#include "pdf/qelPDF_impl.h"
#include "platform/codepage.h"

using namespace qelpdf;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The whole file; false when it cannot be opened or read, or is no ordinary
// file (opened without waiting, so that a FIFO does not hold the program up).
bool readWhole(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    bytes.assign(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return true;
}

}  // namespace

// The name check: the no-extension and the format messages.
bool qelPDF::imageNameAccepted(const std::string& name, bool upperCaseToo) {
    // The extension is looked for in the file's own name: a "." in a folder's
    // name does not give a file an extension.
    const size_t slash = name.find_last_of('/');
    if (name.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) {
        critical("File " + name + " does not have an extension" + kCrLf + "Invalid filename specified.",
                 "Image File - ");
        return false;
    }
    const bool accepted = endsWith(name, "jpg") || endsWith(name, "jpeg") ||
                          (upperCaseToo && (endsWith(name, "JPG") || endsWith(name, "JPEG")));
    if (!accepted) {
        critical(std::string("Image format not supported.") + kCrLf + "Only JPEG images are supported." + kCrLf +
                     "Impossible to include image in PDF file.",
                 "Image File - ");
        return false;
    }
    return true;
}

// Reads, checks and measures the file into the picture record after the last
// placed one; false (after its message) when the file is refused.
bool qelPDF::readJpeg(const std::string& name) {
    Picture& pic = d->measured;
    pic = Picture{};
    std::string bytes;
    const bool readable = readWhole(name, bytes);
    if (!readable || bytes.size() <= 249) {
        critical(std::string("File Image is non JPEG") + kCrLf + "Cannot add image to PDF file.", "File Image - ");
        return false;
    }
    const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const size_t n = bytes.size();
    if (at(0) != 0xFF || at(1) != 0xD8 || at(n - 2) != 0xFF || at(n - 1) != 0xD9) {
        critical(std::string("Invalid JPEG marker") + kCrLf + "Cannot add iamge to PDF file.", "File Image - ");
        return false;
    }
    const auto word = [&](size_t i) { return (at(i) << 8) | at(i + 1); };
    // The walk over the marker segments, from the third byte; it ends at the
    // start of the scan and never reads past the last byte.
    size_t p = 2;
    while (p + 3 < n) {
        const int b0 = at(p), b1 = at(p + 1);
        if (b0 == 0xFF && b1 == 0xDA) break;
        if (b0 == 0xFF && b1 == 0xFF) {
            // Fill bytes: the segment after them is stepped over unexamined.
            while (p + 1 < n && at(p + 1) == 0xFF) ++p;
            if (p + 3 >= n) break;
            p += 2 + word(p + 2);
            continue;
        }
        const size_t length = word(p + 2);
        if (b0 == 0xFF && b1 == 0xE0) {
            if (p + 11 >= n) break;
            const int unit = at(p + 11);
            if (unit > 2) {
                critical("Invalid image resolution" + std::to_string(unit) + "Valid resolution is: 0, 1, 2." + kCrLf +
                             "Cannot add image to PDF file.",
                         "File Image - ");
                return false;
            }
        } else if (b0 == 0xFF && (b1 == 0xC0 || b1 == 0xC1 || b1 == 0xC2 || b1 == 0xC3 || b1 == 0xC5 ||
                                  b1 == 0xC6 || b1 == 0xC7)) {
            if (p + 9 >= n) break;
            pic.height = word(p + 5);
            pic.width = word(p + 7);
            pic.components = at(p + 9);
        }
        p += 2 + length;
    }
    switch (pic.components) {
    case 1: pic.colourSpace = "DeviceGray"; break;
    case 3: pic.colourSpace = "DeviceRGB"; break;
    case 4: pic.colourSpace = "DeviceCMYK"; break;
    default: break;
    }
    // Without a frame header of 1, 3 or 4 components and a size there is no
    // picture that a PDF can show: refused like any other file that is not a JPEG.
    if (pic.colourSpace.empty() || pic.width == 0 || pic.height == 0) {
        critical(std::string("File Image is non JPEG") + kCrLf + "Cannot add image to PDF file.", "File Image - ");
        return false;
    }
    pic.bitsPerComponent = 8;
    pic.data = std::move(bytes);
    return true;
}

double qelPDF::PDFImageWidth(const std::string& pFileName) {
    if (!imageNameAccepted(pFileName, false) || !readJpeg(pFileName)) return 0;
    return d->measured.width;
}

double qelPDF::PDFImageHeight(const std::string& pFileName) {
    if (!imageNameAccepted(pFileName, false) || !readJpeg(pFileName)) return 0;
    return d->measured.height;
}

void qelPDF::PDFImage(const std::string& pFileName, double x, double y, double w, double h,
                      const std::string& URLLink) {
    if (!imageNameAccepted(pFileName, true) || !readJpeg(pFileName)) return;
    const Picture& pic = d->measured;
    const double k = d->k;
    if (w == 0 && h == 0) {
        w = pic.width / k;
        h = pic.height / k;
    } else if (w == 0) {
        w = pic.width * h / pic.height;
    } else if (h == 0) {
        h = pic.height * w / pic.width;
    }
    d->pictures.push_back(std::move(d->measured));
    const int g = static_cast<int>(d->pictures.size());
    AddLine("q");
    AddLine(fixed(w * k, 2) + " 0 0 " + fixed(h * k, 2) + " " + fixed(x * k, 2) + " " +
            fixed(pageHeight() - (y + h) * k, 2) + " cm /ImgJPEG" + std::to_string(g) + " Do Q");
    d->lastPictureW = w;
    d->lastPictureH = h;
    PDFSetLink(URLLink, "IMAGE", x, y);
    d->x = x + w;
    d->y = y + h;
}
