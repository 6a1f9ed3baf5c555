#include "core/file_keys.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/shipped_text.h"

namespace core {

std::string whiteKey(std::string_view certNo, std::string_view period, std::string_view edition) {
    return platform::keyPart(certNo) + platform::keyPart(period) + platform::keyPart(edition);
}

std::string yellowKey(std::string_view certNo, std::string_view period, std::string_view edition,
                      std::string_view centre, std::string_view frequency, std::string_view circulation) {
    std::string key = whiteKey(certNo, period, edition) + platform::keyPart(centre) + platform::keyPart(frequency);
    if (!equalsNoCase(circulation, "N.A.")) key += platform::keyPart(circulation);
    return key;
}

bool sameValue(std::string_view a, std::string_view b) {
    return equalsNoCase(platform::trimField(a), platform::trimField(b));
}

bool samePlace(std::string_view a, std::string_view b) { return sameValue(a, b); }

namespace {
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
std::string_view withoutLeadingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}
}  // namespace

std::string certificateNumber(std::string_view field) {
    const std::string_view number = platform::trimField(field);
    return std::string(allDigits(number) ? withoutLeadingZeros(number) : number);
}

bool sameCertificate(std::string_view a, std::string_view b) {
    return equalsNoCase(certificateNumber(a), certificateNumber(b));
}

bool sameDate(std::string_view a, std::string_view b) {
    const std::vector<std::string> x = split(platform::trimField(a), "/"), y = split(platform::trimField(b), "/");
    // Day, month and year, each a number of at most four digits.
    const auto isDate = [](const std::vector<std::string>& p) {
        return p.size() == 3 &&
               std::all_of(p.begin(), p.end(), [](const std::string& n) { return allDigits(n) && n.size() <= 4; });
    };
    if (!isDate(x) || !isDate(y)) return sameValue(a, b);
    for (size_t i = 0; i < 3; ++i)
        if (withoutLeadingZeros(x[i]) != withoutLeadingZeros(y[i])) return false;
    return true;
}

namespace {

size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Where `name` spells the place `place` from `at` on, letter case aside, as its
// key part would be written: the place as the name spells it (a character the
// key part replaces is kept as the place has it), with `at` moved past it.
// Nothing where the name spells anything else there.
std::optional<std::string> spelledAt(std::string_view name, size_t& at, std::string_view place) {
    std::string kept;
    size_t pos = at;
    for (size_t i = 0; i < place.size();) {
        const size_t len = std::min(sequenceLength(static_cast<unsigned char>(place[i])), place.size() - i);
        const std::string_view character = place.substr(i, len);
        const std::string part = platform::keyPart(character);
        if (pos + part.size() > name.size()) return std::nullopt;
        const std::string_view there = name.substr(pos, part.size());
        if (!equalsNoCase(there, part)) return std::nullopt;
        kept += part == character ? there : character;
        pos += part.size();
        i += len;
    }
    at = pos;
    return kept;
}

// The spellings of a return's names found in the name of one of its files.
using Spelling = std::vector<std::string>;

// The files of `folder` whose names start with `prefix`; none when it cannot be listed.
std::vector<std::string> filesStartingWith(const std::string& folder, const std::string& prefix) {
    try {
        return platform::listFiles(folder, prefix + "*");
    } catch (const platform::FileError&) {
        return {};
    }
}

std::int64_t changedAt(const std::string& folder, const std::string& name) {
    try {
        const auto state = platform::fileState(platform::join(folder, name));
        return state ? state->mtimeNs : 0;
    } catch (const platform::FileError&) {
        return 0;
    }
}

// The names of the return's files in `folder` that start with `prefix` and
// then spell `names` one after another, letter case aside, each with the
// spelling it has there; `rest` says whether what follows them is a file of
// the return.
template <typename Rest>
std::vector<std::pair<std::string, Spelling>> spelledIn(const std::string& folder, const std::string& prefix,
                                                        const std::vector<std::string_view>& names, Rest rest) {
    std::vector<std::pair<std::string, Spelling>> found;
    for (const std::string& name : filesStartingWith(folder, prefix)) {
        size_t at = prefix.size();
        Spelling spelling;
        for (const std::string_view part : names) {
            const auto spelled = spelledAt(name, at, part);
            if (!spelled) break;
            spelling.push_back(*spelled);
        }
        if (spelling.size() == names.size() && rest(std::string_view(name).substr(at)))
            found.emplace_back(name, std::move(spelling));
    }
    return found;
}

// The names given (without the white space at their ends), unless every file
// found spells them otherwise: then the spelling of the file changed last.
Spelling kept(const std::string& folder, const std::vector<std::pair<std::string, Spelling>>& found,
              const std::vector<std::string_view>& given) {
    Spelling names;
    for (const std::string_view part : given) names.emplace_back(platform::trimField(part));
    std::optional<std::pair<std::int64_t, Spelling>> latest;
    for (const auto& [name, spelling] : found) {
        if (spelling == names) return names;
        const std::int64_t changed = changedAt(folder, name);
        if (!latest || changed > latest->first) latest = {changed, spelling};
    }
    return latest ? latest->second : names;
}

}  // namespace

std::string keptPeriod(const std::string& inputFolder, std::string_view certNo, std::string_view period) {
    const std::string prefix = platform::keyPart(certNo);
    const std::vector<std::string_view> names{platform::trimField(period)};
    return kept(inputFolder, spelledIn(inputFolder, prefix, names, [](std::string_view) { return true; }), names)
        .front();
}

std::string keptWhiteEdition(const std::string& inputFolder, std::string_view certNo, std::string_view period,
                             std::string_view edition) {
    const std::string prefix = platform::keyPart(certNo) + platform::keyPart(period);
    const std::vector<std::string_view> names{platform::trimField(edition)};
    const auto white = [](std::string_view form) {
        return form.starts_with("frmavg") || form.starts_with("frmMultiple");
    };
    return kept(inputFolder, spelledIn(inputFolder, prefix, names, white), names).front();
}

KeptNames keptYellowNames(const std::string& inputFolder, std::string_view certNo, std::string_view period,
                          std::string_view edition, std::string_view centre, std::string_view frequency) {
    const std::string prefix = platform::keyPart(certNo) + platform::keyPart(period);
    const std::vector<std::string_view> names{platform::trimField(edition), platform::trimField(centre),
                                              platform::trimField(frequency)};
    const Spelling k =
        kept(inputFolder, spelledIn(inputFolder, prefix, names, [](std::string_view) { return true; }), names);
    return {k[0], k[1], k[2]};
}

}  // namespace core
