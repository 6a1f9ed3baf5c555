#pragma once
// The file keys under which a return's saves and documents are named. Every
// part goes through the key-part rule (platform::keyPart), so a caption with
// "/" or "\" never reaches another folder.
#include <string>
#include <string_view>

namespace core {

// The White Form's key: certificate number, audit period and edition.
std::string whiteKey(std::string_view certNo, std::string_view period, std::string_view edition);

// The key of a Yellow return: certificate number, audit period, edition,
// printing centre ("-" for a combined edition), frequency of issue and
// circulation, one after another without separators. A circulation that
// reads "N.A." (in any letter case) is left out.
std::string yellowKey(std::string_view certNo, std::string_view period, std::string_view edition,
                      std::string_view centre, std::string_view frequency, std::string_view circulation);

// Whether two editions, or two printing centres, name the same place as a
// reader reads them: letter case and blanks at their ends are no difference.
// Every comparison of an edition or a printing centre goes through it.
bool samePlace(std::string_view a, std::string_view b);

// The name a return is kept under. The organisation may ship an edition or a
// printing centre in another letter case than the one the return's saved work
// was named after ("PUNE" for "Pune"): the return then keeps the name its saved
// work stands under in `inputFolder`, so that the work comes back, is saved
// again into the same files, and the documents carry that one name. Where no
// saved work of the return stands under another spelling, the name is the one
// given. Among several other spellings, the one saved last wins.

// The edition of a White return (its partial-save sets of frmavg and frmMultiple).
std::string keptWhiteEdition(const std::string& inputFolder, std::string_view certNo, std::string_view period,
                             std::string_view edition);

struct KeptNames {
    std::string edition, centre;
};
// The edition and printing centre of a Yellow return (any file of it in the
// input folder: partial-save sets, page records, list rows), for the return's
// frequency of issue.
KeptNames keptYellowNames(const std::string& inputFolder, std::string_view certNo, std::string_view period,
                          std::string_view edition, std::string_view centre, std::string_view frequency);

}  // namespace core
