#pragma once
// The annexure files of a return: one record line per entry in the output
// folder, named by the annexure number and the annexure key. A record line is
// its fields each followed by "$", then CR, then CR LF; a field holding "%",
// "$", '"', CR or LF is percent-encoded and decoded on reading.
#include <string>
#include <vector>

namespace ui {
class Form;
}

namespace forms::annexures {

using Fields = std::vector<std::string>;

// The annexure key of the page's return header: certificate number, audit
// period, edition, printing centre, frequency and circulation (always, also
// "N.A."), each through the key-part rule, joined without separators.
std::string annexureKey(const ui::Form& page);

// folder + "/Annexure<n>" + key + ".txt", and the working copy "/NewAnnexure<n>…".
std::string annexureFile(const std::string& folder, int annexure, const std::string& key);
std::string workingCopy(const std::string& folder, int annexure, const std::string& key);

// One record line as it stands on disk (before the code-page conversion).
std::string recordLine(const Fields& fields);
// The fields of a line read back: the first `count`, decoded; a short line
// gives empty texts for the fields it lacks.
Fields recordFields(const std::string& line, size_t count);

// Lines of the file; 0 when it does not exist.
int lineCount(const std::string& path);
// Adds record lines at the end of the file, creating it; the file is replaced
// whole, so a failure leaves it as it was (platform::FileError).
void appendRecords(const std::string& path, const std::vector<Fields>& records);
// Every record of the file in order (`count` fields each); none for a missing file.
std::vector<Fields> readRecords(const std::string& path, size_t count);

}  // namespace forms::annexures
