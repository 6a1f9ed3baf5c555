#pragma once
// What the shell's forms read from the installation: the output folder and the
// current audit period. Both are read anew at every call.
#include <functional>
#include <string>
#include <vector>

namespace ui {
class Application;
}
namespace core {
class ColumnCursor;
}

namespace shell {

// The file that names the output folder: inputfiles/filepath.txt.
std::string filePathFile(const ui::Application& app);
// The output folder: line 0 of filepath.txt ("" for an empty file), decoded
// (core::decodeFolderName); the lines after it are not read. A file that cannot be read shows the "Error: " box
// and raises platform::FileError.
std::string readOutputFolder(ui::Application& app);
// The output folder as readOutputFolder reads it, for a form that lists,
// prints or opens the documents in it: "" where none is set, for the form to
// say what it says then; any other folder the writers refuse (not found, or
// on a drive no longer there) is refused with their box
// (forms::common::checkOutputFolder), and forms::common::Reported is thrown.
std::string outputFolderToRead(ui::Application& app);
// Column `column` of the last row of volume.txt (the current period). Failures
// as for readOutputFolder; a file that is no column file, or holds its header
// alone, shows its box for core::ColumnError and raises it.
std::string currentPeriodValue(ui::Application& app, const std::string& column);

// True when Certificates.txt in the program folder lists the certificate (it
// files day-wise figures): its numbers are separated by commas and line ends,
// and each is compared as a certificate number (core::sameCertificate). A
// file that cannot be read shows the "Error: " box and raises platform::FileError.
bool listedDayWise(ui::Application& app, const std::string& certNo);

// Visits the data lines of a column file in order (line 1 to the last), with a
// cursor on each line that gives the fields of the columns `names`, found and
// cut by the rules of clsFileTransaction::fillarray, with its failures: a file
// that cannot be opened shows the "Error: " box and raises platform::FileError;
// an empty first line or a line without one of the fields shows the same box
// for core::ColumnError ("Error: Subscript out of range " and the path) and
// raises it.
void forEachRow(ui::Application& app, const std::string& path, const std::vector<std::string>& names,
                const std::string& delimiter, const std::function<void(const core::ColumnCursor&)>& visit);
// The same with the fields of each line as texts, in the order of `names`.
void forEachRow(ui::Application& app, const std::string& path, const std::vector<std::string>& names,
                const std::string& delimiter, const std::function<void(const std::vector<std::string>&)>& visit);

}  // namespace shell
