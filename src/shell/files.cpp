#include "shell/files.h"

#include "core/clsFileTransaction.h"
#include "core/columns.h"
#include "ui/application.h"

namespace shell {

std::string filePathFile(const ui::Application& app) { return app.inputFolder() + "filepath.txt"; }

std::string readOutputFolder(ui::Application& app) {
    core::clsFileTransaction files(app);
    return files.GetFileContent(filePathFile(app)).front();
}

std::string currentPeriodValue(ui::Application& app, const std::string& column) {
    core::clsFileTransaction files(app);
    return files.fillarray(app.inputFolder() + "volume.txt", column, ",").back();
}

void forEachRow(ui::Application& app, const std::string& path, const std::vector<std::string>& names,
                const std::string& delimiter, const std::function<void(const core::ColumnCursor&)>& visit) {
    platform::TextReader reader;
    try {
        reader.open(path);
    } catch (const platform::FileError& e) {
        app.msgBox(e.message(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
        throw;
    }
    core::ColumnCursor rows(reader, names, delimiter);
    while (rows.next()) visit(rows);
}

}  // namespace shell
