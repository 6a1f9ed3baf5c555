#pragma once
// The area lists of Section II that both White forms offer: the area master of
// a state's zone, the districts of a state and the towns of a district, read
// anew from the master at each choice.
#include <string>
#include <vector>

namespace core {
class clsFileTransaction;
}

namespace forms::white {

// The area master of a zone, in either spelling ("wzone" or "Western Zone"; the
// zone outside the country has one), compared exactly; nullptr for any other
// zone, "Select a Zone" among them.
const char* areaMaster(const std::string& zone);

// The districts of the master's lines whose State is `state` (any case), once
// each, in file order.
std::vector<std::string> districtsOf(core::clsFileTransaction& ft, const std::string& master,
                                     const std::string& state);

// The towns of the master's lines whose District is `district` and whose State
// is `state` (any case), once each, in file order.
std::vector<std::string> townsOf(core::clsFileTransaction& ft, const std::string& master, const std::string& district,
                                 const std::string& state);

}  // namespace forms::white
