#pragma once
// What a grid shows, for the tests of the forms that keep rows in a grid.
#include <string>
#include <vector>

#include "ui/control.h"

namespace vlmtest {

// A grid's data rows (1 to rows - 2), each row's cells joined by "|".
inline std::vector<std::string> dataRows(const ui::Grid& g) {
    std::vector<std::string> out;
    for (int r = 1; r <= g.rows() - 2; ++r) {
        std::string row;
        for (int c = 0; c < g.cols(); ++c) row += (c ? "|" : "") + g.textMatrix(r, c);
        out.push_back(row);
    }
    return out;
}

}  // namespace vlmtest
