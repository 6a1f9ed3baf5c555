#include "forms/white/white_rows.h"

#include <map>
#include <string>
#include <utility>

#include "core/text.h"
#include "forms/common/row_waiting.h"
#include "forms/common/unsaved_work.h"
#include "ui/control.h"

namespace forms {

std::vector<std::pair<std::string, std::vector<int>>> namedWholes(const std::string& text) {
    std::vector<std::pair<std::string, std::vector<int>>> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(at, end - at);
        at = end + 1;
        if (item.empty()) continue;
        size_t colon = item.find(':');
        std::pair<std::string, std::vector<int>> named{item.substr(0, colon), {}};
        bool whole = true;
        while (whole && colon != std::string::npos) {
            const size_t next = item.find(':', colon + 1);
            int value = 0;
            whole = core::parseWhole(item.substr(colon + 1, next == std::string::npos ? next : next - colon - 1), value);
            named.second.push_back(value);
            colon = next;
        }
        if (whole) out.push_back(std::move(named));
    }
    return out;
}

namespace {

// The choices the working box names: each list's name and its item's index.
std::map<std::string, int> choicesIn(const std::string& text) {
    std::map<std::string, int> out;
    for (const auto& [name, wholes] : namedWholes(text))
        if (wholes.size() == 1) out[name] = wholes[0];
    return out;
}

}  // namespace

void RowsAboveLists::row(std::vector<ui::ComboBox*> lists, std::vector<ui::TextBox*> figures,
                         const ui::CommandButton& add) {
    rows_.push_back({std::move(lists), std::move(figures), &add});
}

ui::TextBox* RowsAboveLists::waitingIn(const Row& row) const {
    for (ui::TextBox* box : row.figures)
        if (ui::TextBox* typed = common::rowTypedIn(unsaved_, {box})) return typed;
    return nullptr;
}

ui::TextBox* RowsAboveLists::waiting() const {
    for (const Row& row : rows_)
        if (ui::TextBox* box = waitingIn(row)) return box;
    return nullptr;
}

common::RowWaiting RowsAboveLists::waitingRow() const {
    for (const Row& row : rows_)
        if (ui::TextBox* box = waitingIn(row)) return {box, {}, !row.add->enabled()};
    return {};
}

void RowsAboveLists::keep() {
    if (!kept_) return;
    std::string text;
    for (const Row& row : rows_) {
        if (!waitingIn(row)) continue;
        for (const ui::ComboBox* list : row.lists) {
            if (!text.empty()) text += ' ';
            text += list->name() + ':' + std::to_string(list->listIndex());
        }
    }
    kept_->setText(text);
}

bool RowsAboveLists::leftAsBefore(const ui::ComboBox& list) {
    const auto [it, first] = left_.try_emplace(&list, list.text());
    if (!first && it->second == list.text()) return true;
    it->second = list.text();
    // The lists after it are filled afresh: what they were left with before
    // was chosen from other items.
    for (const Row& row : rows_)
        for (size_t i = 0; i < row.lists.size(); ++i)
            if (row.lists[i] == &list)
                for (size_t k = i + 1; k < row.lists.size(); ++k) left_.erase(row.lists[k]);
    return false;
}

void RowsAboveLists::restored() {
    const std::map<std::string, int> saved = kept_ ? choicesIn(kept_->text()) : std::map<std::string, int>{};
    // The lists hold what the set holds: each filled for the choice restored
    // with it, or for none.
    left_.clear();
    for (const Row& row : rows_) {
        if (!waitingIn(row)) continue;
        bool whole = true;
        for (const ui::ComboBox* list : row.lists) {
            const auto it = saved.find(list->name());
            whole = whole && it != saved.end() && it->second >= -1 && it->second < list->listCount();
        }
        if (!whole) {
            for (ui::TextBox* box : row.figures) box->setText("");
            continue;
        }
        for (ui::ComboBox* list : row.lists) {
            list->setListIndex(saved.at(list->name()));
            left_[list] = list->text();
        }
    }
}

}  // namespace forms
