// JPEG pictures: the name and content checks with their boxes, the
// measurement by the marker segments, the placing and the picture objects.
#include <sys/stat.h>

#include <cstdlib>

#include "pdf_test_util.h"
#include "support/watchdog.h"

using namespace pdftest;
using ui::Icon;

namespace {

using Jpeg = PdfTest;

const std::string kCrLf = "\r\n";
const std::string kNotJpeg = "File Image is non JPEG" + kCrLf + "Cannot add image to PDF file.";
const std::string kBadMarker = "Invalid JPEG marker" + kCrLf + "Cannot add iamge to PDF file.";
const std::string kFormat = "Image format not supported." + kCrLf + "Only JPEG images are supported." + kCrLf +
                            "Impossible to include image in PDF file.";

std::string logo() { return readBytes(fixturePath("logo120x60.jpg")); }

// The position of the first segment with this marker code.
size_t segment(const std::string& jpeg, unsigned char code) {
    // The walk starts after the two bytes of the start marker. It holds only for the segments
    // ahead of the scan, since scan data carry no lengths to step by.
    for (size_t p = 2; p + 3 < jpeg.size();) {
        if (static_cast<unsigned char>(jpeg[p + 1]) == code) return p;
        // The length is two bytes, high byte first, and counts itself but not the marker, hence
        // the extra 2. A length of 16 moves on by 18.
        p += 2 + ((static_cast<unsigned char>(jpeg[p + 2]) << 8) | static_cast<unsigned char>(jpeg[p + 3]));
    }
    return std::string::npos;
}

TEST_F(Jpeg, PicturesAreMeasuredFromTheirFrameHeader) {
    qelPDF pdf(app);
    const std::string file = fixturePath("logo120x60.jpg");
    EXPECT_EQ(pdf.PDFImageWidth(file), 120);
    EXPECT_EQ(pdf.PDFImageHeight(file), 60);
    // The scan data after the frame header are not read: a second frame
    // header hidden in them changes nothing.
    std::string jpeg = logo();
    const size_t sof = segment(jpeg, 0xC0);
    ASSERT_NE(sof, std::string::npos);
    const std::string fakeFrame = jpeg.substr(sof, 11);
    // The copy keeps marker, length and precision, then claims a height of 256, a width of 512 and
    // three components. The explicit length of 5 is needed because the text holds zero bytes. It
    // goes in just before the end marker, so a reader that searched on would report 512.
    jpeg.insert(jpeg.size() - 2, fakeFrame.substr(0, 5) + std::string("\x01\x00\x02\x00\x03", 5) + fakeFrame.substr(10));
    writeBytes(tmp / "scan.jpg", jpeg);
    EXPECT_EQ(pdf.PDFImageWidth(tmp / "scan.jpg"), 120);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Jpeg, RefusedFilesAndTheirBoxes) {
    const std::string good = logo();
    std::string density3 = good;
    // Byte 11 of the APP0 segment is the JFIF density unit, for which 0, 1 and 2 are defined.
    density3[segment(good, 0xE0) + 11] = 3;
    std::string noEnd = good;
    // This breaks the second byte of the end marker; the next copy breaks that of the start
    // marker.
    noEnd[noEnd.size() - 1] = 0;
    std::string noStart = good;
    noStart[1] = 0;
    std::string noFrame = good;  // a frame header of two components: no PDF colour space
    noFrame[segment(good, 0xC0) + 9] = 2;
    // Both markers are right, but 2 + 244 + 2 makes 248 bytes, too short for the size check.
    std::string tiny = std::string("\xFF\xD8", 2) + std::string(244, '\0') + std::string("\xFF\xD9", 2);
    const struct {
        std::string name, bytes, title, text;
    } cases[] = {
        {"missing.jpg", "", "File Image - qelPDF 1.0", kNotJpeg},
        {"fifo.jpg", "", "File Image - qelPDF 1.0", kNotJpeg},  // made below: met without waiting
        {"tiny.jpg", tiny, "File Image - qelPDF 1.0", kNotJpeg},
        {"noend.jpg", noEnd, "File Image - qelPDF 1.0", kBadMarker},
        {"nostart.jpeg", noStart, "File Image - qelPDF 1.0", kBadMarker},
        {"density.jpg", density3, "File Image - qelPDF 1.0",
         "Invalid image resolution3Valid resolution is: 0, 1, 2." + kCrLf + "Cannot add image to PDF file."},
        {"twocomponents.jpg", noFrame, "File Image - qelPDF 1.0", kNotJpeg},
        {"logo", good, "Image File - qelPDF 1.0",
         "File " + tmp / "logo" + " does not have an extension" + kCrLf + "Invalid filename specified."},
        {"v1.2/logo", good, "Image File - qelPDF 1.0",
         "File " + tmp / "v1.2/logo" + " does not have an extension" + kCrLf + "Invalid filename specified."},
        {"logo.png", good, "Image File - qelPDF 1.0", kFormat},
        {"logo.Jpg", good, "Image File - qelPDF 1.0", kFormat},
    };
    std::filesystem::create_directories(tmp / "v1.2");
    ASSERT_EQ(::mkfifo((tmp / "fifo.jpg").c_str(), 0600), 0);
    const vlmtest::Watchdog watchdog("a picture that is a FIFO");
    auto pdf = begin();
    // Empty bytes mean that no file is written: the first name must stay missing, and opening the
    // FIFO for writing would wait for a reader.
    for (const auto& c : cases) {
        // "logo" has no extension, also in a folder whose name holds a ".".
        if (!c.bytes.empty()) writeBytes(tmp / c.name, c.bytes);
        // Placing and measuring each check the file anew, so every case expects its box twice.
        dialogs.expect(c.text, c.title, Icon::Critical);
        pdf->PDFImage(tmp / c.name, 10, 10, 30, 30);
        dialogs.expect(c.text, c.title, Icon::Critical);
        EXPECT_EQ(pdf->PDFImageWidth(tmp / c.name), 0) << c.name;
    }
    // The boxes come, in their order, once the file is in place.
    EXPECT_TRUE(dialogs.boxes().empty());
    const std::string bytes = finish(*pdf);
    EXPECT_EQ(dialogs.boxes().size(), 2 * std::size(cases));
    for (const auto& box : dialogs.boxes()) EXPECT_EQ(box.buttons, ui::Buttons::OK);
    EXPECT_EQ(bytes.find("/ImgJPEG"), std::string::npos) << "nothing placed, nothing written";
    EXPECT_EQ(pageContent(bytes, 1), "");
}

TEST_F(Jpeg, UpperCaseEndingsArePlacedButNotMeasured) {
    writeBytes(tmp / "LOGO.JPG", logo());
    writeBytes(tmp / "logo.JPEG", logo());
    // The cut at 248 bytes still contains the frame header, as the height of 60 read below shows.
    writeBytes(tmp / "exact.jpg", logo().substr(0, 248) + std::string("\xFF\xD9", 2));  // 250 bytes pass the size check
    auto pdf = begin();
    pdf->PDFImage(tmp / "LOGO.JPG", 10, 10);
    pdf->PDFImage(tmp / "logo.JPEG", 10, 100);
    dialogs.expect(kFormat, "Image File - qelPDF 1.0", Icon::Critical);
    // Measuring refuses the upper-case ending that placing accepts, and answers 0 along with the
    // box.
    EXPECT_EQ(pdf->PDFImageHeight(tmp / "LOGO.JPG"), 0);
    EXPECT_EQ(pdf->PDFImageHeight(tmp / "exact.jpg"), 60);
    finish(*pdf);
    // The single box belongs to the measurement, so neither placing raised one.
    EXPECT_EQ(dialogs.boxes().size(), 1u);
}

TEST_F(Jpeg, PlacingScalesAndNumbersThePictures) {
    const std::string file = fixturePath("logo120x60.jpg");
    auto pdf = begin();
    // Without a size the picture takes 120 x 60 points, and the position moves to its lower right
    // corner, 10 + 120 and 20 + 60.
    pdf->PDFImage(file, 10, 20);  // one pixel, one point
    EXPECT_EQ(pdf->PDFGetX(), 130);
    EXPECT_EQ(pdf->PDFGetY(), 80);
    // 30 wide gives 30 * 60 / 120 = 15 high. The matrix holds the lower left corner, so y is 842 -
    // 100 - 15 = 727.
    pdf->PDFImage(file, 10, 100, 30);  // the height follows the width
    pdf->PDFEndPage();
    pdf->PDFNewPage();
    pdf->PDFImage(file, 10, 100, 0, 15);  // the width follows the height
    // With both sizes given the proportions are not kept. Half the page width of 595 less 15 puts
    // the left edge at 282.5.
    pdf->PDFImage(file, pdf->PDFGetPageWidth() / 2 - 15, 15, 30, 30);  // the certificates' logo
    const std::string bytes = finish(*pdf);
    // Numbers run on across pages, and the same file placed again gets a new one.
    EXPECT_EQ(pageContent(bytes, 1),
              "q\r\n120.00 0 0 60.00 10.00 762.00 cm /ImgJPEG1 Do Q\r\n"
              "q\r\n30.00 0 0 15.00 10.00 727.00 cm /ImgJPEG2 Do Q\r\n");
    EXPECT_EQ(pageContent(bytes, 2),
              "%DEBUT_OBJ/%\r\n"
              "q\r\n30.00 0 0 15.00 10.00 727.00 cm /ImgJPEG3 Do Q\r\n"
              "q\r\n30.00 0 0 30.00 282.50 797.00 cm /ImgJPEG4 Do Q\r\n");
    // Resources name each picture by its object; the pictures follow the resources.
    const std::vector<std::string> resources = lines(objectAt(bytes, 21));
    EXPECT_EQ(resources[3], "/ImgJPEG1 22 0 R");
    EXPECT_EQ(resources[6], "/ImgJPEG4 25 0 R");
    // The four pictures fill objects 22 to 25, which pushes the first page to 26.
    EXPECT_EQ(lines(objectAt(bytes, 26))[1], "<< /Type /Page");

    // In centimetres a pixel is still a point.
    auto cm = std::make_unique<qelPDF>(app);
    cm->PDFFileName(tmp / "cm.pdf");
    cm->PDFBeginDoc();
    // No unit is set on this document, so it measures in the starting unit, centimetres. 120
    // points are 4.23 cm, and the resulting 5.23 reads back as 5.
    cm->PDFImage(file, 1, 1);
    EXPECT_EQ(cm->PDFGetX(), 5) << "1 + 120 points in centimetres";
    cm->PDFEndDoc();
    EXPECT_EQ(qpdfCheck(tmp / "cm.pdf"), "");
}

TEST_F(Jpeg, ALinkOnAPictureCoversThePicture) {
    auto pdf = begin();
    pdf->PDFSetFont(0, 10);
    pdf->PDFImage(fixturePath("logo120x60.jpg"), 100, 100, 60, 30, "http://example.org/logo");
    EXPECT_EQ(pdf->PDFGetTextColor(), "0.000 0.000 1.000 rg") << "a picture's link turns the text blue";
    const std::string bytes = finish(*pdf);
    // Unlike the link on a rectangle, this one has no offset and does not depend on the font size:
    // 842 - 100 = 742 down to 712, and 100 to 160 across.
    EXPECT_NE(objectAt(bytes, 21).find("/Rect [100 742 160 712]"), std::string::npos) << "the picture's size";
}

TEST_F(Jpeg, AGreyscalePictureIsDeviceGray) {
    const std::string file = fixturePath("grey40x80.jpg");
    qelPDF measure(app);
    EXPECT_EQ(measure.PDFImageWidth(file), 40);
    EXPECT_EQ(measure.PDFImageHeight(file), 80);
    auto pdf = begin("grey.pdf");
    // A height of 0 follows the width: 200 * 80 / 40 = 400, so the picture covers x 100 to 300 and
    // y 100 to 500.
    pdf->PDFImage(file, 100, 100, 200, 0);
    EXPECT_NE(finish(*pdf).find("/ColorSpace /DeviceGray\r\n"), std::string::npos);
    // A gradient from one side to the other, 200 x 400 points.
    const Raster r = render(tmp / "grey.pdf", tmp / "grey");
    const auto left = r.at(110, 300), right = r.at(290, 300);
    // The samples lie 10 points inside either side at mid-height. The difference is absolute, so
    // the direction of the gradient does not matter.
    EXPECT_GT(std::abs(left.r - right.r), 150);
    EXPECT_EQ(left.r, left.b);
    EXPECT_EQ(r.at(110, 90).r, 255) << "above the picture";
}

}  // namespace
