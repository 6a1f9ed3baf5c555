#include "forms/closing/closing_pdf.h"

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
        app.msgBox(e.message(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
        throw common::Reported();
    } catch (const std::exception& e) {
        app.msgBox(e.what(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
        throw common::Reported();
    }
}

}  // namespace forms::closing
