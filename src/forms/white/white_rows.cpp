/*
 * Follows the figures typed above a form's lists but not yet added: finds the first such row,
 * tells why Add would refuse it, and carries its list choices through a partial save. Rows are
 * registered first; the queries, keep() and restored() walk them in that order, asking UnsavedWork
 * which boxes hold typed text. keep() writes list indexes into the hidden box and restored() reads
 * them back through namedWholes. leftAsBefore() and restored() share the memory of each list's
 * last text, so a restored choice does not count as a change.
 */
#include "forms/white/white_rows.h"

#include <map>
#include <string>
#include <utility>

#include "core/figure_checks.h"
#include "core/text.h"
#include "forms/common/row_waiting.h"
#include "forms/common/unsaved_work.h"
#include "ui/application.h"
#include "ui/control.h"

namespace forms {

std::vector<std::pair<std::string, std::vector<int>>> namedWholes(const std::string& text) {
    std::vector<std::pair<std::string, std::vector<int>>> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(at, end - at);
        // After the last item this lies beyond the text's size, which ends the loop. Two blanks in
        // a row give an empty item, skipped below.
        at = end + 1;
        if (item.empty()) continue;
        size_t colon = item.find(':');
        std::pair<std::string, std::vector<int>> named{item.substr(0, colon), {}};
        bool whole = true;
        while (whole && colon != std::string::npos) {
            const size_t next = item.find(':', colon + 1);
            int value = 0;
            // For "a:2:3" the first pass reads "2"; the second finds no further colon, so npos as
            // the length takes the rest, "3". A failed number is still pushed, but its item is
            // then dropped whole.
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

void refuseAdd(ui::Application& app, const AddRefusal& refusal) {
    app.msgBox(refusal.text, ui::Buttons::OK, refusal.icon, refusal.title);
    if (refusal.emptied) refusal.emptied->setText("");
    // A control that cannot take the focus (hidden or disabled) is left without it.
    if (ui::Control* c = refusal.focus ? refusal.concerned : nullptr;
        c && c->effectivelyEnabled() && c->effectivelyVisible())
        c->setFocus();
}

namespace {

std::optional<AddRefusal> boxRefusal(ui::TextBox& box, const std::optional<core::FigureRefusal>& r) {
    if (!r) return std::nullopt;
    return AddRefusal{r->text, r->title, r->icon, &box, true, &box};
}

}  // namespace

std::optional<AddRefusal> figureRefusal(ui::TextBox& box, bool blankToo) {
    return boxRefusal(box, core::TextBoxValWithOptsRefusal(box, blankToo, true, true, true));
}

std::optional<AddRefusal> plainFigureRefusal(ui::TextBox& box) {
    return boxRefusal(box, core::TextBoxValRefusal(box));
}

void RowsAboveLists::row(std::vector<ui::ComboBox*> lists, std::vector<ui::TextBox*> figures,
                         const ui::CommandButton& add, AddRule refusal) {
    rows_.push_back({std::move(lists), std::move(figures), &add, std::move(refusal)});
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
        if (ui::TextBox* box = waitingIn(row)) {
            // A disabled Add answers before the row's rule is run. A row registered with an empty
            // rule counts as not refused.
            if (!row.add->enabled()) return {box, {}, true};
            if (const std::optional<AddRefusal> refused = row.refusal ? row.refusal() : std::nullopt)
                return {refused->concerned ? refused->concerned : box, {}, false, refused->text};
            return {box};
        }
    return {};
}

void RowsAboveLists::keep() {
    if (!kept_) return;
    std::string text;
    for (const Row& row : rows_) {
        if (!waitingIn(row)) continue;
        for (const ui::ComboBox* list : row.lists) {
            if (!text.empty()) text += ' ';
            // List names must hold no blank and no colon, since namedWholes splits at both. A list
            // without a choice is written as -1.
            text += list->name() + ':' + std::to_string(list->listIndex());
        }
    }
    kept_->setText(text);
}

bool RowsAboveLists::leftAsBefore(const ui::ComboBox& list) {
    const auto [it, first] = left_.try_emplace(&list, list.text());
    // The text is compared, not the index. The first leaving of a list has nothing to compare
    // with, so it answers false and its text is remembered.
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
            // The index is checked against the list as filled now; -1, no choice, is accepted. All
            // lists are checked before one is set, so no row is left half chosen.
            whole = whole && it != saved.end() && it->second >= -1 && it->second < list->listCount();
        }
        if (!whole) {
            for (ui::TextBox* box : row.figures) box->setText("");
            continue;
        }
        for (ui::ComboBox* list : row.lists) {
            list->setListIndex(saved.at(list->name()));
            // Remembered here so that leaving the list unchanged later answers true in
            // leftAsBefore and does not refill the list after it.
            left_[list] = list->text();
        }
    }
}

}  // namespace forms
