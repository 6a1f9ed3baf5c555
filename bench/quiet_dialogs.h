#pragma once
// Boxes for benchmarks: every question answered Yes, every message OK; counted.
#include <optional>
#include <string>

#include "ui/dialogs.h"

namespace vlmbench {

class QuietDialogs : public ui::Dialogs {
public:
    int boxes = 0;
    ui::Answer msgBox(const std::string&, ui::Buttons b, ui::Icon, const std::string&) override {
        ++boxes;
        return b == ui::Buttons::YesNo || b == ui::Buttons::YesNoCancel ? ui::Answer::Yes : ui::Answer::OK;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
};

}  // namespace vlmbench
