// The records that the closing forms of the newspaper road keep in the input
// folder: the facsimile copies order, the auditor's certificate and the
// distribution centres. Input: a byte choosing the form, then its record. The
// form opens the return and restores the record; its Submit (Save) writes the
// record, with its document, and closes the form; the form opens the return
// again: it must show what it showed, and its next Submit must write the same
// record, byte for byte.
#include <string>
#include <vector>

#include "forms/closing/facsimile.h"
#include "forms/closing/frmDistributionCenter.h"
#include "forms/closing/frmauditorNP.h"
#include "forms/closing/register.h"
#include "fuzz_forms.h"

namespace {

struct Road {
    const char* form;
    void (*restore)(ui::Form&);
    const char* submit;   // the button that writes the record
    // The boxes that Submit requires: given a text when the record leaves them empty.
    std::vector<const char*> required;
    const char* record;  // the record's name after the key and "NP"
};

const Road kRoads[] = {
    {"facsimile", [](ui::Form& f) { dynamic_cast<forms::facsimile&>(f).facsimile_partial_load(); }, "cmdSave",
     {"txtDate", "repName", "repAddr1", "email"}, "tempfacsimile"},
    {"frmauditorNP", [](ui::Form& f) { dynamic_cast<forms::frmauditorNP&>(f).frmauditorNP_partial_load(); },
     "cmdSubmit", {"txtWastagePer"}, "auditornp"},
    {"frmDistributionCenter",
     [](ui::Form& f) { dynamic_cast<forms::frmDistributionCenter&>(f).frmDistributionCenter_partial_load(); },
     "cmdSubmit", {}, "distcenternp"},
};

// Opens the return of sample newspaper 1003 (Lucknow, daily, average) in the form and restores it.
ui::Form& opened(ui::Application& app, const Road& road) {
    ui::Form& form = *app.formByName(road.form);
    vlmfuzz::handOverHeader(form, vlmfuzz::kNewspaper);
    road.restore(form);
    for (const char* name : road.required) {
        auto& box = form.control<ui::TextBox>(name);
        if (box.text().empty()) box.setText("x");
    }
    return form;
}

void submit(ui::Application& app, ui::Form& form, const Road& road) {
    app.dispatch([&] { form.control<ui::CommandButton>(road.submit).fireClick(); });
    vlmfuzz::check(app.loadedForm(road.form) == nullptr, "the form closes after its Submit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const Road& road = kRoads[data[0] % std::size(kRoads)];
    auto& in = vlmfuzz::Installation::get();
    ui::Application& app = in.start(forms::registerClosingForms);
    const std::string record =
        in.input(vlmfuzz::kNewspaper.key() + "NP" + road.record + ".txt");
    vlmfuzz::writeBytes(record, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    ui::Form& form = opened(app, road);
    const std::string first = vlmfuzz::formState(form);
    submit(app, form, road);
    const std::string once = vlmfuzz::readBytes(record);
    ui::Form& again = opened(app, road);
    vlmfuzz::checkSame(first, vlmfuzz::formState(again), "the saved record restores as it was restored");
    submit(app, again, road);
    vlmfuzz::checkSame(once, vlmfuzz::readBytes(record), "a restored record saves as it was saved");
    return 0;
}
