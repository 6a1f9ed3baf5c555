#pragma once
// The part of the White forms' records that only they share: the opening of
// the area breakdown statement. Everything else comes from the documents that
// every return shares.
#include <string>

#include "forms/common/documents.h"

namespace forms::white {

// The record's opening, up to and with "<FORM>": the banner comment, the title
// and the short summary of certificate number, publication and edition (the
// three escaped here).
std::string recordOpening(const std::string& certNo, const std::string& pubName, const std::string& edition);

// The title of both White forms' PDF copies.
inline constexpr const char* PdfTitle = "White Form PDF Document";

}  // namespace forms::white
