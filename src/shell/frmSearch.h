#pragma once
// The town search: finds towns by name in the area masters of the five zones.
#include <string>
#include <vector>

#include "ui/application.h"

namespace shell {

class frmSearch : public ui::Form {
public:
    explicit frmSearch(ui::Application& app);

    // The area masters searched, in this order.
    static const std::vector<std::string>& areaFiles();

private:
    void layout();  // frmSearch_layout.cpp
    bool laidOut_ = (layout(), true);

    ui::TextBox& txtSearch = control<ui::TextBox>("txtSearch");
    ui::OptionButton& optExact = control<ui::OptionButton>("optExact");
    ui::OptionButton& optIn = control<ui::OptionButton>("optIn");
    ui::OptionButton& optStart = control<ui::OptionButton>("optStart");
    ui::OptionButton& optEnd = control<ui::OptionButton>("optEnd");
    ui::CommandButton& cmdSubmitSearch = control<ui::CommandButton>("cmdSubmitSearch");
    ui::Grid& MSFlexGrid1 = control<ui::Grid>("MSFlexGrid1");

    void submit();
    // Runs the search; false when an area master could not be read.
    bool search(const std::string& text);
    void resetGrid();
    void fitColumns();
    double planWidth_ = 0;  // the grid's width as laid out
};

}  // namespace shell
