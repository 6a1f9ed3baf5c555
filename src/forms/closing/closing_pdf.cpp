#include "forms/closing/closing_pdf.h"

#include <filesystem>
#include <optional>

#include "forms/common/documents.h"
#include "pdf/qelPDF.h"
#include "platform/files.h"
#include "ui/application.h"

namespace forms::closing {

namespace {
std::optional<std::filesystem::file_time_type> writeTime(const std::string& file) {
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    return t;
}
}  // namespace

void writePdf(ui::Application& app, const std::string& file, const std::function<void(qelPDF&)>& draw) {
    const auto before = writeTime(file);
    try {
        qelPDF pdf(app);
        common::beginPdf(pdf, app, "Yellow Form PDF Document", file);
        draw(pdf);
        pdf.PDFEndDoc();
    } catch (const platform::FileError& e) {
        app.msgBox(e.message(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
        throw common::Reported();
    } catch (const std::exception& e) {
        app.msgBox(e.what(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
        throw common::Reported();
    }
    // The writer reports a file it could not create and goes on without it: a
    // file that is missing, or an earlier one left as it was, is no new copy.
    const auto after = writeTime(file);
    if (!after || after == before) throw common::Reported();
}

}  // namespace forms::closing
