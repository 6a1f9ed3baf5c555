#include "shell/files.h"

#include <optional>

#include "core/clsFileTransaction.h"
#include "core/columns.h"
#include "core/lookup.h"
#include "core/text.h"
#include "forms/common/documents.h"
#include "platform/codepage.h"
#include "ui/application.h"

namespace shell {

std::string filePathFile(const ui::Application& app) { return app.inputFolder() + "filepath.txt"; }

std::string readOutputFolder(ui::Application& app) {
    core::clsFileTransaction files(app);
    return core::decodeFolderName(files.GetFirstLine(filePathFile(app)));
}

std::string outputFolderToRead(ui::Application& app) {
    const std::string folder = readOutputFolder(app);
    if (!folder.empty()) forms::common::checkOutputFolder(app, folder);
    return folder;
}

std::string currentPeriodValue(ui::Application& app, const std::string& column) {
    return core::fieldOfRow(app, app.inputFolder() + "volume.txt", column, core::LastRow);
}

bool listedDayWise(ui::Application& app, const std::string& certNo) {
    core::clsFileTransaction files(app);
    const auto lines = files.GetFileContent(app.path() + "/Certificates.txt");
    // The last element of GetFileContent is no line of the file. A byte-order
    // mark before the first number is no part of it.
    std::string all;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        all += std::string(i == 0 ? platform::withoutByteOrderMark(lines[i]) : lines[i]) + ",";
    for (const std::string& piece : files.ArrString(all, ","))
        if (piece == certNo) return true;
    return false;
}

void forEachRow(ui::Application& app, const std::string& path, const std::vector<std::string>& names,
                const std::string& delimiter, const std::function<void(const core::ColumnCursor&)>& visit) {
    // A file that cannot be read as a column file shows its reading box once.
    platform::TextReader reader;
    try {
        reader.open(path);
    } catch (platform::FileError& e) {
        core::showReadingBox(app, e);
        throw;
    }
    // A line the file cannot hold (ColumnError), or one too long to read: the
    // same box. What `visit` throws is its own.
    auto read = [&](auto step) {
        try {
            return step();
        } catch (platform::FileError& e) {
            core::showReadingBox(app, e);
            throw;
        }
    };
    std::optional<core::ColumnCursor> rows;
    read([&] { rows.emplace(reader, names, delimiter); });
    while (read([&] { return rows->next(); })) visit(*rows);
}

void forEachRow(ui::Application& app, const std::string& path, const std::vector<std::string>& names,
                const std::string& delimiter, const std::function<void(const std::vector<std::string>&)>& visit) {
    std::vector<std::string> fields(names.size());
    forEachRow(app, path, names, delimiter, [&](const core::ColumnCursor& row) {
        for (size_t k = 0; k < fields.size(); ++k) fields[k] = row.text(k);
        visit(fields);
    });
}

}  // namespace shell
