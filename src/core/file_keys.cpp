#include "core/file_keys.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"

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

bool samePlace(std::string_view a, std::string_view b) { return equalsNoCase(trimSpaces(a), trimSpaces(b)); }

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

// A spelling of the places found in a file name, and when the file last changed.
struct Found {
    KeptNames names;
    std::int64_t changed = 0;
};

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

// The places given, unless every file found spells them otherwise: then the
// spelling of the file changed last.
KeptNames kept(const std::string& folder, const std::vector<std::pair<std::string, KeptNames>>& found,
               KeptNames given) {
    const std::string edition(trimSpaces(given.edition)), centre(trimSpaces(given.centre));
    std::optional<Found> latest;
    for (const auto& [name, names] : found) {
        if (names.edition == edition && names.centre == centre) return given;
        const std::int64_t changed = changedAt(folder, name);
        if (!latest || changed > latest->changed) latest = Found{names, changed};
    }
    return latest ? latest->names : given;
}

}  // namespace

std::string keptWhiteEdition(const std::string& inputFolder, std::string_view certNo, std::string_view period,
                             std::string_view edition) {
    const std::string prefix = platform::keyPart(certNo) + platform::keyPart(period);
    const std::string_view place = trimSpaces(edition);
    std::vector<std::pair<std::string, KeptNames>> found;
    for (const std::string& name : filesStartingWith(inputFolder, prefix)) {
        size_t at = prefix.size();
        const auto spelled = spelledAt(name, at, place);
        if (!spelled) continue;
        const std::string_view form = std::string_view(name).substr(at);
        if (form.starts_with("frmavg") || form.starts_with("frmMultiple"))
            found.emplace_back(name, KeptNames{*spelled, ""});
    }
    return kept(inputFolder, found, {std::string(edition), ""}).edition;
}

KeptNames keptYellowNames(const std::string& inputFolder, std::string_view certNo, std::string_view period,
                          std::string_view edition, std::string_view centre, std::string_view frequency) {
    const std::string prefix = platform::keyPart(certNo) + platform::keyPart(period);
    const std::string after = platform::keyPart(frequency);
    std::vector<std::pair<std::string, KeptNames>> found;
    for (const std::string& name : filesStartingWith(inputFolder, prefix)) {
        size_t at = prefix.size();
        const auto spelledEdition = spelledAt(name, at, trimSpaces(edition));
        if (!spelledEdition) continue;
        const auto spelledCentre = spelledAt(name, at, trimSpaces(centre));
        if (!spelledCentre || !std::string_view(name).substr(at).starts_with(after)) continue;
        found.emplace_back(name, KeptNames{*spelledEdition, *spelledCentre});
    }
    return kept(inputFolder, found, {std::string(edition), std::string(centre)});
}

}  // namespace core
