// The JPEG check. Input: a picture file; it is measured as PDFImageWidth and
// PDFImageHeight do, which refuse (with their box) what is no JPEG they can place.
#include "fuzz_support.h"
#include "pdf/qelPDF.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    auto& program = vlmfuzz::Program::get();
    const std::string path = program.file("picture.jpg");
    vlmfuzz::writeBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
    qelPDF pdf(program.app());
    const double w = pdf.PDFImageWidth(path), h = pdf.PDFImageHeight(path);
    vlmfuzz::check(w >= 0 && w <= 65535 && h >= 0 && h <= 65535, "a size of 16 bits");
    vlmfuzz::check((w == 0) == (h == 0), "both sizes or neither");
    return 0;
}
