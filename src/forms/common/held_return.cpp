#include "forms/common/held_return.h"

#include "core/file_keys.h"
#include "core/text.h"
#include "forms/common/closing_save.h"
#include "forms/common/handover.h"
#include "forms/common/row_waiting.h"
#include "ui/application.h"

namespace forms::common {

std::string headerKey(const ui::Form& f) { return ReturnHeader::of(f).key(); }

std::vector<ui::Form*> HoldsReturn::formsWithUnsavedWork() {
    if (auto* self = dynamic_cast<ui::Form*>(this)) return {self};
    return {};
}

bool HoldsReturn::saveHeldWorkOn(ui::Form&) { return saveHeldWork(); }

bool HoldsReturn::restoredByRoadAtEveryOpening() const { return dynamic_cast<const RestoredWithRoad*>(this); }

namespace {

// Whether a row typed above a list on `on` is still to be added; if so the
// member is told (with `on` in front) what Add lacks to take it, if anything,
// and `row` is where they are to be put.
bool keptForRowNotAdded(ui::Form& on, const HoldsReturn& holder, RowWaiting& row) {
    const auto* typedOn = dynamic_cast<const HoldsReturn*>(&on);
    const HoldsReturn& typed = typedOn ? *typedOn : holder;
    if (!typed.rowNotAdded()) return false;
    row = typed.waitingRow();
    tellRowNotAdded(on, row);
    return true;
}


// Settles the control the member was last in on the form, then offers the
// form's changes not yet saved for saving, each form that holds them in front
// in turn, then forgets them: Saved where one was saved, Failed where a check
// refused, a Yes met a row not added (told before anything is saved, and
// nothing of that form saved) or a save could not be made (the form keeps
// them), else Declined. `left` is the control the member was in and
// the settling left, if any.
ClosingSave settle(ui::Form& form, ui::Control*& left) {
    left = nullptr;
    auto* holder = dynamic_cast<HoldsReturn*>(&form);
    if (!holder) return ClosingSave::Declined;
    ui::Application& app = form.app();
    ui::Control* in = app.focused();
    const bool there = in && &in->form() == &form;
    if (!app.settleControlOf(form)) return ClosingSave::Failed;
    if (there && !app.focused()) left = in;
    if (!app.settleOpenWorkOf(form)) return ClosingSave::Failed;
    ClosingSave settled = ClosingSave::Declined;
    if (holder->unsavedWork()) {
        const auto done = [holder] { return holder->savedWorkBox(); };
        for (ui::Form* on : holder->formsWithUnsavedWork()) {
            // A row waiting above a list is told before anything is said
            // to be saved, and nothing is: the row is no part of the save.
            bool rowWaiting = false;
            RowWaiting row;
            const auto save = [holder, on, &rowWaiting, &row] {
                rowWaiting = keptForRowNotAdded(*on, *holder, row);
                return !rowWaiting && holder->saveHeldWorkOn(*on);
            };
            const ClosingSave answer = offerSaveOnClosing(*on, save, done);
            // The member adds the row or empties its boxes there: its form
            // stays in front, the member in the row's box, as a submission
            // puts them.
            if (rowWaiting) {
                on->show();
                if (row.box && &row.box->form() == on) putInRow(*row.box);
            }
            if (answer == ClosingSave::Failed) return answer;
            if (answer == ClosingSave::Saved) settled = answer;
        }
    }
    holder->discardWork();
    return settled;
}

// The same; where the form keeps its work, the member is back in the control.
ClosingSave settle(ui::Form& form) {
    ui::Control* left = nullptr;
    const ClosingSave settled = settle(form, left);
    if (settled == ClosingSave::Failed) form.app().backInto(form, left);
    return settled;
}

}  // namespace

bool settleHeldWork(ui::Form& form) { return settle(form) != ClosingSave::Failed; }

bool HoldsReturn::settleBeforeUnload() {
    auto* form = dynamic_cast<ui::Form*>(this);
    return !form || settleHeldWork(*form);
}

ReturnHeader ReturnHeader::of(const ui::Form& f) {
    auto caption = [&f](const char* name) { return f.control<ui::Label>(name).caption(); };
    return {caption("lblCertNum"), caption("lblAuditPeriod"),    caption("lblEdition"),
            caption("lblPrintingCentre"), caption("lblFreq"), caption("lblCirculationSel"), {}};
}

ReturnHeader ReturnHeader::with(std::string control, std::string value, std::optional<int> index) const {
    ReturnHeader h = *this;
    h.more.push_back({std::move(control), std::move(value), index});
    return h;
}

std::string ReturnHeader::key() const {
    return core::yellowKey(certNum, auditPeriod, edition, printingCentre, freq, circulationSel);
}

std::string WhiteHeader::key() const { return core::whiteKey(certNum, auditPeriod, shownEdition()); }

std::string WhiteHeader::shownEdition() const { return std::string(core::trimSpaces(edition)); }

namespace {

// Whether the form settles the work it holds before it takes the return of
// `key`: it holds another return, or the same one with entries not saved yet
// that the road's restore would go over.
bool settlesBeforeTaking(ui::Form& form, const std::string& key) {
    const auto* holder = dynamic_cast<const HoldsReturn*>(&form);
    if (!holder) return false;
    const std::string held = holder->heldReturnKey();
    if (held.empty()) return false;
    return held != key || (holder->unsavedWork() && holder->restoredByRoadAtEveryOpening());
}

// How a form takes the return of `key` once its work is settled.
enum class Taking {
    AsItIs,   // it stays as it is and takes the header
    Afresh,   // it goes, and a fresh instance takes the header
    Refused,  // it kept earlier work that could not be saved: nothing is handed over
};

// Settles the work the form holds for the return of `key`. The same return
// again leaves a form as it is, entries not saved included, unless the road's
// restore would go over them: then they are offered for saving as for another
// return; a Yes keeps them, saved, a No leaves the form to the road's restore.
Taking settledFor(ui::Form& form, const std::string& key) {
    if (!settlesBeforeTaking(form, key)) return Taking::AsItIs;
    auto& holder = dynamic_cast<HoldsReturn&>(form);
    const bool sameReturn = holder.heldReturnKey() == key;
    ui::Control* left = nullptr;
    // Wherever the form stays, the member is back in the control the settling left.
    const auto kept = [&form, &left](Taking t) {
        form.app().backInto(form, left);
        return t;
    };
    const ClosingSave settled = settle(form, left);
    if (settled == ClosingSave::Failed) return kept(Taking::Refused);
    // Saved on the member's Yes, the same return's entries are what the road's
    // restore gives back, and stand as typed where the road restores nothing.
    if (sameReturn && settled == ClosingSave::Saved) return kept(Taking::AsItIs);
    if (holder.startsAfreshItself()) return kept(Taking::AsItIs);
    return Taking::Afresh;
}

void write(ui::Form& to, const ReturnHeader& h) {
    const std::pair<const char*, const std::string&> header[] = {
        {"lblCertNum", h.certNum}, {"lblAuditPeriod", h.auditPeriod}, {"lblEdition", h.edition},
        {"lblPrintingCentre", h.printingCentre}, {"lblFreq", h.freq}, {"lblCirculationSel", h.circulationSel},
    };
    for (const auto& [name, value] : header) handOver(to, name, value);
    for (const HandedValue& v : h.more) handOver(to, v.control, v.value, v.index);
}

void write(ui::Form& to, const WhiteHeader& h) {
    handOver(to, "lblCertNum", h.certNum);
    handOver(to, "txtArrNum", h.editionRow);
    handOver(to, "lblTownName", h.shownEdition());
    handOver(to, "txtPathToIE", h.browserPath);
}

// Settles the work of each form of `forms` that is to take the return of its
// key (the key given with it), before any of them goes. Every check the forms
// still owe runs before any of them is asked; a form that keeps earlier work
// keeps every form as it stood: nothing then.
std::optional<std::vector<Taking>> settledForKeys(const std::vector<std::pair<ui::Form*, std::string>>& forms) {
    std::vector<ui::Form*> settled;
    for (const auto& [form, key] : forms)
        if (form && settlesBeforeTaking(*form, key)) settled.push_back(form);
    if (!settled.empty() && !settled.front()->app().settleControlsOf(settled)) return std::nullopt;
    std::vector<Taking> taking;
    for (const auto& [form, key] : forms) {
        taking.push_back(form ? settledFor(*form, key) : Taking::AsItIs);
        if (taking.back() == Taking::Refused) return std::nullopt;
    }
    return taking;
}

// The form unloaded, and the fresh instance of its name; nullptr when it stayed.
ui::Form* afresh(ui::Form& f) {
    ui::Application& app = f.app();
    const std::string name = f.name();
    if (!app.unload(f)) return nullptr;
    return app.formByName(name);
}

template <class Header>
std::optional<std::vector<ui::Form*>> handOverTo(const std::vector<std::pair<ui::Form*, const Header*>>& road) {
    std::vector<std::pair<ui::Form*, std::string>> keyed;
    for (const auto& [form, header] : road) keyed.emplace_back(form, header->key());
    // Every form settles its work before any goes.
    const auto taking = settledForKeys(keyed);
    if (!taking) return std::nullopt;
    // Then a form that holds another return goes, so that the new return
    // starts from its fresh state and restores its own saved work.
    std::vector<ui::Form*> ready;
    for (size_t i = 0; i < road.size(); ++i) {
        ui::Form* f = road[i].first;
        if (f && (*taking)[i] == Taking::Afresh && !(f = afresh(*f))) return std::nullopt;
        ready.push_back(f);
    }
    // Each shows the return from its top.
    for (size_t i = 0; i < ready.size(); ++i)
        if (ui::Form* f = ready[i]) {
            f->scrollToTop();
            write(*f, *road[i].second);
        }
    return ready;
}

template <class Header>
std::optional<std::vector<ui::Form*>> handOverTo(const std::vector<ui::Form*>& road, const Header& header) {
    std::vector<std::pair<ui::Form*, const Header*>> each;
    for (ui::Form* f : road) each.emplace_back(f, &header);
    return handOverTo(each);
}

template <class Header>
ui::Form* handOverToOne(ui::Form& to, const Header& header) {
    const auto taken = handOverTo(std::vector<ui::Form*>{&to}, header);
    return taken ? taken->front() : nullptr;
}

}  // namespace

std::optional<std::vector<ui::Form*>> handOverReturn(const std::vector<ui::Form*>& road, const ReturnHeader& header) {
    return handOverTo(road, header);
}

std::optional<std::vector<ui::Form*>> handOverReturn(const std::vector<Handing>& road) {
    std::vector<std::pair<ui::Form*, const ReturnHeader*>> each;
    for (const Handing& h : road) each.emplace_back(h.form, &h.header);
    return handOverTo(each);
}

ui::Form* handOverReturn(ui::Form& to, const ReturnHeader& header) { return handOverToOne(to, header); }

ui::Form* handOverReturn(ui::Form& to, const WhiteHeader& header) { return handOverToOne(to, header); }

bool releaseForReturn(const std::vector<ui::Form*>& forms, const std::string& key) {
    // Only a form that holds another return: the same one's work stays as typed.
    std::vector<std::pair<ui::Form*, std::string>> other;
    for (ui::Form* f : forms) {
        const auto* holder = dynamic_cast<const HoldsReturn*>(f);
        if (!holder) continue;
        const std::string held = holder->heldReturnKey();
        if (!held.empty() && held != key) other.emplace_back(f, key);
    }
    const auto taking = settledForKeys(other);
    if (!taking) return false;
    for (size_t i = 0; i < other.size(); ++i)
        if ((*taking)[i] == Taking::Afresh && !other[i].first->app().unload(*other[i].first)) return false;
    return true;
}

}  // namespace forms::common
