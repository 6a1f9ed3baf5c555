/*
 * Reads the shell's settings and lists from text files, and walks column files row by row. Where a
 * reader is called directly here, a platform::FileError first shows its box and is then thrown on,
 * so a caller that catches it has only to stop. The second forEachRow runs on the first and adds
 * no error handling of its own.
 */
#include "shell/files.h"

#include <optional>

#include "core/clsFileTransaction.h"
#include "core/columns.h"
#include "core/file_keys.h"
#include "core/lookup.h"
#include "core/text.h"
#include "forms/common/documents.h"
#include "platform/shipped_text.h"
#include "ui/application.h"

namespace shell {

std::string filePathFile(const ui::Application& app) { return app.inputFolder() + "filepath.txt"; }

std::string readOutputFolder(ui::Application& app) {
    core::clsFileTransaction files(app);
    // Undoes the encodeFolderName that dlgGetPath::setPath applies when it writes the line.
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
    const std::string file = app.path() + "/Certificates.txt";
    std::vector<std::string> lines;
    try {
        lines = platform::readShippedLines(file);
    } catch (platform::FileError& e) {
        core::showReadingBox(app, e);
        // A bare throw passes on the same exception object, so a derived type survives for the
        // caller's catch.
        throw;
    }
    // The numbers are separated by commas and line ends; each is read as a
    // certificate number, without the white space at its ends.
    for (const std::string& line : lines)
        for (const std::string& piece : core::split(line, ","))
            if (core::sameCertificate(piece, certNo)) return true;
    return false;
}

void forEachRow(ui::Application& app, const std::string& path, const std::vector<std::string>& names,
                const std::string& delimiter, const std::function<void(const core::ColumnCursor&)>& visit) {
    // A file that cannot be read as a column file shows its reading box once.
    // What `visit` throws is its own.
    auto read = [&](auto step) {
        try {
            // Serves both uses below: the opening step returns nothing, the stepping one a bool.
            return step();
        } catch (platform::FileError& e) {
            core::showReadingBox(app, e);
            throw;
        }
    };
    // Optional, so that the cursor can be constructed inside read() and still outlive that call
    // for the loop.
    std::optional<core::ColumnCursor> rows;
    read([&] { rows.emplace(path, names, delimiter); });
    while (read([&] { return rows->next(); })) visit(*rows);
}

void forEachRow(ui::Application& app, const std::string& path, const std::vector<std::string>& names,
                const std::string& delimiter, const std::function<void(const std::vector<std::string>&)>& visit) {
    // One vector serves all rows: a visitor that keeps a row must copy it, as the next row
    // overwrites it.
    std::vector<std::string> fields(names.size());
    // The lambda's parameter type selects the cursor overload; with a vector parameter this would
    // call itself.
    forEachRow(app, path, names, delimiter, [&](const core::ColumnCursor& row) {
        for (size_t k = 0; k < fields.size(); ++k) fields[k] = row.text(k);
        visit(fields);
    });
}

}  // namespace shell
