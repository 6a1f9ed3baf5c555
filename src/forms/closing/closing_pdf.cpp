#include "forms/closing/closing_pdf.h"

#include "core/held_boxes.h"
#include "forms/common/documents.h"
#include "pdf/qelPDF.h"
#include "platform/files.h"
#include "ui/application.h"

namespace forms::closing {

void writePdf(ui::Application& app, const std::string& file, const std::function<void(qelPDF&)>& draw) {
    try {
        qelPDF pdf(app);
        common::beginPdf(pdf, app, common::YellowPdfTitle, file);
        draw(pdf);
        common::endPdf(pdf);  // a file not written has shown the writer's box
    } catch (const common::Reported&) {
        throw;
    } catch (const platform::FileError& e) {
        // Held back while a unit that keeps the copy lives (core::HeldBoxes).
        core::tell(app, e.message(), ui::Icon::Critical, "Error");
        throw common::Reported();
    } catch (const std::exception& e) {
        core::tell(app, e.what(), ui::Icon::Critical, "Error");
        throw common::Reported();
    }
}

}  // namespace forms::closing
