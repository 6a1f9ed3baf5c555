/*
 * Finds rows in delimited text files and reads named fields from them. Rows are numbered from 1,
 * and 0 means none was found. Columns are held with the header cell at element 0 and the last line
 * repeated at the end, so searches and reads by row both stay between those two. The field readers
 * share one path, which loads whole columns, checks the row and then checks the values; they
 * differ only in how they fail.
 */
#include "core/lookup.h"

#include "core/clsFileTransaction.h"
#include "core/columns.h"
#include "core/file_keys.h"
#include "core/text.h"
#include "ui/application.h"

namespace core {

std::int32_t findRow(ui::Application& app, const std::string& fileName, const std::string& keyName,
                     const std::string& key, const std::string& delimiter) {
    // A hit comes back as three numbers, 1 first and the row second; any other shape counts as no
    // row.
    const std::vector<std::int32_t> found =
        clsFileTransaction(app).CompareVals(fileName, keyName, key, "One", delimiter);
    return found.size() == 3 && found[0] == 1 ? found[1] : 0;
}

std::int32_t certificateRow(ui::Application& app, const std::string& fileName, const std::string& certNo) {
    const std::vector<std::string> column = clsFileTransaction(app).fillarray(fileName, "CertNo", ",");
    // Writing the bound as i + 1 keeps an empty column from wrapping the unsigned size. The first
    // matching row wins.
    for (size_t i = 1; i + 1 < column.size(); ++i)
        if (sameCertificate(column[i], certNo)) return static_cast<std::int32_t>(i);
    return 0;
}

std::vector<std::vector<std::string>> columnsOf(ui::Application& app, const std::string& fileName,
                                                const std::vector<std::string>& names, const std::string& delimiter) {
    std::vector<std::vector<std::string>> columns(names.size());
    try {
        ColumnCursor rows(fileName, names, delimiter);
        // The header goes in first, so every column has a last element to repeat below even when
        // the file has no data line.
        for (size_t k = 0; k < names.size(); ++k) columns[k].push_back(rows.header()[k]);
        while (rows.next())
            for (size_t k = 0; k < names.size(); ++k) columns[k].push_back(rows.text(k));
    } catch (platform::FileError& e) {
        showReadingBox(app, e);
        throw;
    }
    // A header and two data lines give four elements: the rows are 1 and 2, and element 3 equals
    // element 2.
    for (auto& column : columns) column.push_back(column.back());  // the upper bound repeats the last line
    return columns;
}

bool markedNewspaper(ui::Application& app, const std::string& certNo) {
    const auto columns = columnsOf(app, app.inputFolder() + "validmem.txt", {"CertNo", "NewsPaper"});
    // A certificate may stand on several rows: the search goes on past a row without the mark, and
    // one marked row is enough.
    for (size_t i = 1; i + 1 < columns[0].size(); ++i)
        if (sameCertificate(columns[0][i], certNo) && sameValue(columns[1][i], "NP")) return true;
    return false;
}

namespace {

enum class Missing { Empty, Thrown };

// `missing` governs only a row out of range and an unwritable name; a file that cannot be read
// throws from columnsOf in both modes.
std::vector<std::string> rowFields(ui::Application& app, const std::string& fileName,
                                   const std::vector<std::string>& names, std::int32_t row,
                                   const std::string& delimiter, Missing missing) {
    std::vector<std::string> fields(names.size());
    const std::vector<std::vector<std::string>> columns = columnsOf(app, fileName, names, delimiter);
    for (size_t k = 0; k < names.size(); ++k) {
        const std::vector<std::string>& column = columns[k];
        // The data rows are 1 to upper bound - 1; element 0 is the header cell,
        // and the upper bound repeats the last line (the header itself when the
        // file has no data line).
        const long last = static_cast<long>(column.size()) - 2;
        // With no data line the column has two elements, so `last` is 0 and even LastRow is
        // refused below.
        const long at = row == LastRow ? last : row;
        if (at < 1 || at > last) {
            ColumnError e(fileName);
            showReadingBox(app, e);
            // Thrown after the box, so that the copy raised carries whatever showing it recorded
            // in `e`.
            if (missing == Missing::Thrown) throw e;
            return std::vector<std::string>(names.size());
        }
        fields[k] = column[static_cast<size_t>(at)];
    }
    // A name the documents cannot hold is told as damage to the file.
    try {
        requireWritable(app, fileName, fields);
    } catch (const UnwritableName&) {
        if (missing == Missing::Thrown) throw;
        // One empty string for each name, so callers may index the result or take its front after
        // a failure.
        return std::vector<std::string>(names.size());
    }
    return fields;
}

}  // namespace

std::vector<std::string> fieldsOfRow(ui::Application& app, const std::string& fileName,
                                     const std::vector<std::string>& names, std::int32_t row,
                                     const std::string& delimiter) {
    return rowFields(app, fileName, names, row, delimiter, Missing::Empty);
}

std::vector<std::string> requiredFieldsOfRow(ui::Application& app, const std::string& fileName,
                                             const std::vector<std::string>& names, std::int32_t row,
                                             const std::string& delimiter) {
    return rowFields(app, fileName, names, row, delimiter, Missing::Thrown);
}

std::string fieldOfRow(ui::Application& app, const std::string& fileName, const std::string& name, std::int32_t row,
                       const std::string& delimiter) {
    return fieldsOfRow(app, fileName, {name}, row, delimiter).front();
}

std::string requiredFieldOfRow(ui::Application& app, const std::string& fileName, const std::string& name,
                               std::int32_t row, const std::string& delimiter) {
    return requiredFieldsOfRow(app, fileName, {name}, row, delimiter).front();
}

}  // namespace core
