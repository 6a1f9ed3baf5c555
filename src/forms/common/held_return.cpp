#include "forms/common/held_return.h"

#include "core/file_keys.h"
#include "forms/common/closing_save.h"
#include "forms/common/handover.h"
#include "ui/application.h"

namespace forms::common {

std::string headerKey(const ui::Form& f) { return ReturnHeader::of(f).key(); }

bool settleHeldWork(ui::Form& form) {
    auto* holder = dynamic_cast<HoldsReturn*>(&form);
    if (!holder) return true;
    if (holder->unsavedWork()) {
        const auto save = [holder] { return holder->saveHeldWork(); };
        const auto done = [holder] { return holder->savedWorkBox(); };
        if (offerSaveOnClosing(form, save, done) == ClosingSave::Failed)
            return false;
    }
    holder->discardWork();
    return true;
}

ReturnHeader ReturnHeader::of(const ui::Form& f) {
    auto caption = [&f](const char* name) { return f.control<ui::Label>(name).caption(); };
    return {caption("lblCertNum"), caption("lblAuditPeriod"),    caption("lblEdition"),
            caption("lblPrintingCentre"), caption("lblFreq"), caption("lblCirculationSel"), {}};
}

ReturnHeader ReturnHeader::with(std::string control, std::string value) const {
    ReturnHeader h = *this;
    h.more.emplace_back(std::move(control), std::move(value));
    return h;
}

std::string ReturnHeader::key() const {
    return core::yellowKey(certNum, auditPeriod, edition, printingCentre, freq, circulationSel);
}

namespace {

// The form ready to receive the return of `key` (a fresh instance after an
// unload), or nullptr when it kept earlier work that could not be saved.
ui::Form* readyFor(ui::Form& form, const std::string& key) {
    auto* holder = dynamic_cast<HoldsReturn*>(&form);
    if (!holder) return &form;
    const std::string held = holder->heldReturnKey();
    if (held.empty() || held == key) return &form;
    if (!settleHeldWork(form)) return nullptr;
    ui::Application& app = form.app();
    const std::string name = form.name();
    if (!app.unload(form)) return nullptr;
    return app.formByName(name);
}

void write(ui::Form& to, const ReturnHeader& h) {
    const std::pair<const char*, const std::string&> header[] = {
        {"lblCertNum", h.certNum}, {"lblAuditPeriod", h.auditPeriod}, {"lblEdition", h.edition},
        {"lblPrintingCentre", h.printingCentre}, {"lblFreq", h.freq}, {"lblCirculationSel", h.circulationSel},
    };
    for (const auto& [name, value] : header) handOver(to, name, value);
    for (const auto& [name, value] : h.more) handOver(to, name, value);
}

}  // namespace

std::optional<std::vector<ui::Form*>> handOverReturn(const std::vector<ui::Form*>& road, const ReturnHeader& header) {
    const std::string key = header.key();
    std::vector<ui::Form*> ready;
    for (ui::Form* form : road) {
        ui::Form* f = form ? readyFor(*form, key) : nullptr;
        if (form && !f) return std::nullopt;
        ready.push_back(f);
    }
    for (ui::Form* f : ready)
        if (f) write(*f, header);
    return ready;
}

ui::Form* handOverReturn(ui::Form& to, const ReturnHeader& header) {
    const auto taken = handOverReturn(std::vector<ui::Form*>{&to}, header);
    return taken ? taken->front() : nullptr;
}

}  // namespace forms::common
