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

// How the values of the organisation's files are compared: as a reader reads
// them. White space at a value's ends (platform::trimField) and letter case
// are no difference. Every comparison of a value that names a return or
// chooses its road goes through one of these.

// Two editions, or two printing centres.
bool samePlace(std::string_view a, std::string_view b);
// Two values of any other kind: an audit period, a frequency, a circulation,
// the newspaper and magazine marks.
bool sameValue(std::string_view a, std::string_view b);
// Two certificate numbers: besides, a number written with leading zeros is
// the same number ("01001" is 1001).
bool sameCertificate(std::string_view a, std::string_view b);
// A certificate number as the program spells it from then on: without the
// white space at its ends, and a number without leading zeros.
std::string certificateNumber(std::string_view field);
// Two dates written day/month/year: besides, a day or a month written with
// or without its leading zero is the same ("15/1/2027" is 15/01/2027). Texts
// that are no such dates are compared as values.
bool sameDate(std::string_view a, std::string_view b);

// The names a return is kept under. The organisation may ship a name in
// another letter case, or with white space at its ends, than the one the
// return's saved work was named after ("PUNE" for "Pune", "MONTHLY" for
// "Monthly"): the return then keeps the names its saved work stands under in
// `inputFolder`, so that the work comes back, is saved again into the same
// files, and the documents carry that one name. Where no saved work of the
// return stands under another spelling, the names are the ones given, without
// the white space at their ends. Among several other spellings, the one saved
// last wins. Every part of a return's key is kept so, one after another: the
// audit period first (keptPeriod), then the names after it.

// The audit period of a certificate's returns (any file of the certificate).
std::string keptPeriod(const std::string& inputFolder, std::string_view certNo, std::string_view period);

// The edition of a White return (its partial-save sets of frmavg and
// frmMultiple), under the period as kept.
std::string keptWhiteEdition(const std::string& inputFolder, std::string_view certNo, std::string_view period,
                             std::string_view edition);

struct KeptNames {
    std::string edition, centre, frequency;
};
// The edition, printing centre and frequency of issue of a Yellow return (any
// file of it in the input folder: partial-save sets, page records, list
// rows), under the period as kept.
KeptNames keptYellowNames(const std::string& inputFolder, std::string_view certNo, std::string_view period,
                          std::string_view edition, std::string_view centre, std::string_view frequency);

}  // namespace core
