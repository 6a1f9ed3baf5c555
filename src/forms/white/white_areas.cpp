#include "forms/white/white_areas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/clsFileTransaction.h"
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
    const auto rows = ft.RemoveZero(ft.CompareVals(master, "State", state, "All", ","), 0);
    const auto districts = ft.fillarray(master, "District", ",");
    // The found lines, then the trailing 0 of the row list, which gives the
    // header cell: the last element, which the unique list does not look at.
    std::vector<std::string> ofState;
    for (std::int32_t row : rows) ofState.push_back(districts.at(static_cast<size_t>(row)));
    return entries(ft.MakeUniqueVals(ofState));
}

std::vector<std::string> townsOf(core::clsFileTransaction& ft, const std::string& master, const std::string& district,
                                 const std::string& state) {
    const auto rows = ft.RemoveZero(ft.CompareVals(master, "District", district, "All", ","), 0);
    const auto states = ft.fillarray(master, "State", ",");
    const auto towns = ft.fillarray(master, "Town", ",");
    std::vector<std::string> ofDistrict;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const auto row = static_cast<size_t>(rows[i]);
        if (core::equalsNoCase(states.at(row), state)) ofDistrict.push_back(towns.at(row));
    }
    ofDistrict.emplace_back();  // the unique list does not look at the last element
    return entries(ft.MakeUniqueVals(ofDistrict));
}

}  // namespace forms::white
