#include "forms/white/white_areas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/clsFileTransaction.h"
#include "core/lookup.h"
#include "core/text.h"

namespace forms::white {

const char* areaMaster(const std::string& zone) {
    if (zone == "wzone" || zone == "Western Zone") return "AreaDistMstWest.txt";
    if (zone == "ezone" || zone == "Eastern Zone") return "AreaDistMstEast.txt";
    if (zone == "szone" || zone == "Southern Zone") return "AreaDistMstSouth.txt";
    if (zone == "nzone" || zone == "Northern Zone") return "AreaDistMstNorth.txt";
    if (zone == "Outside India Zone") return "AreaDistMstOther.txt";
    return nullptr;
}

// The unique list ends with two empty elements that are no entries.
static std::vector<std::string> entries(const std::vector<std::string>& unique) {
    return {unique.begin(), unique.end() - std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(unique.size()))};
}

std::vector<std::string> districtsOf(core::clsFileTransaction& ft, const std::string& master,
                                     const std::string& state) {
    // The master is read once for both columns.
    const auto columns = core::columnsOf(ft.app(), master, {"State", "District"});
    const auto& states = columns[0];
    const auto& districts = columns[1];
    // The lines of the state, then the header cell: the last element, which
    // the unique list does not look at.
    std::vector<std::string> ofState;
    for (size_t row = 1; row + 1 < states.size(); ++row)
        if (core::equalsNoCase(states[row], state)) ofState.push_back(districts[row]);
    ofState.push_back(districts.front());
    return entries(ft.MakeUniqueVals(ofState));
}

std::vector<std::string> townsOf(core::clsFileTransaction& ft, const std::string& master, const std::string& district,
                                 const std::string& state) {
    const auto columns = core::columnsOf(ft.app(), master, {"District", "State", "Town"});
    const auto& districts = columns[0];
    const auto& states = columns[1];
    const auto& towns = columns[2];
    std::vector<std::string> ofDistrict;
    for (size_t row = 1; row + 1 < districts.size(); ++row)
        if (core::equalsNoCase(districts[row], district) && core::equalsNoCase(states[row], state))
            ofDistrict.push_back(towns[row]);
    ofDistrict.emplace_back();  // the unique list does not look at the last element
    return entries(ft.MakeUniqueVals(ofDistrict));
}

}  // namespace forms::white
