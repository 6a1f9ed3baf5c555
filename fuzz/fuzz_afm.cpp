// The font metric reader. Input: a metric file; the width of every character
// in it is measured. A file the reader refuses raises its error; nothing else
// may go wrong.
#include <cmath>
#include <stdexcept>

#include "fuzz_support.h"
#include "pdf/qelPDF.h"
#include "platform/codepage.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    auto& program = vlmfuzz::Program::get();
    static const std::string folder = [&] {
        const std::string f = program.file("fonts");
        std::filesystem::create_directories(f);
        return f;
    }();
    vlmfuzz::writeBytes(folder + "/Fuzz.afm", std::string_view(reinterpret_cast<const char*>(data), size));
    static const std::string everyCharacter = [] {
        std::string bytes;
        for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
        return platform::fromCp1252(bytes);
    }();
    qelPDF pdf(program.app());
    pdf.PDFPathConfiguration(folder);
    try {
        const double width = pdf.PDFGetStringWidth(everyCharacter, "Fuzz", 10);
        vlmfuzz::check(std::isfinite(width), "a finite width");
    } catch (const std::invalid_argument&) {  // "Type mismatch": a line that is no metric line
    } catch (const platform::FileError&) {
    }
    return 0;
}
