#include "core/lookup.h"

#include "core/clsFileTransaction.h"
#include "ui/application.h"

namespace core {

std::int32_t findRow(ui::Application& app, const std::string& fileName, const std::string& keyName,
                     const std::string& key, const std::string& delimiter) {
    const std::vector<std::int32_t> found =
        clsFileTransaction(app).CompareVals(fileName, keyName, key, "One", delimiter);
    return found.size() == 3 && found[0] == 1 ? found[1] : 0;
}

namespace {

enum class Missing { Empty, Thrown };

std::vector<std::string> rowFields(ui::Application& app, const std::string& fileName,
                                   const std::vector<std::string>& names, std::int32_t row,
                                   const std::string& delimiter, Missing missing) {
    std::vector<std::string> fields(names.size());
    clsFileTransaction files(app);
    for (size_t k = 0; k < names.size(); ++k) {
        const std::vector<std::string> column = files.fillarray(fileName, names[k], delimiter);
        // The data rows are 1 to upper bound - 1; element 0 is the header cell,
        // and the upper bound repeats the last line (the header itself when the
        // file has no data line).
        const long last = static_cast<long>(column.size()) - 2;
        const long at = row == LastRow ? last : row;
        if (at < 1 || at > last) {
            ColumnError e(fileName);
            showReadingBox(app, e);
            if (missing == Missing::Thrown) throw e;
            return std::vector<std::string>(names.size());
        }
        fields[k] = column[static_cast<size_t>(at)];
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
