// The partial-save sets of the periodical's form and of the closing forms of a
// Yellow return. Input: a byte choosing the form, then the files of its set,
// one after another, cut at NUL bytes (a file the input does not reach is
// missing). The form opens the return, which restores the set, and Partial
// Save writes it; the program is started again and does the same, twice: the
// third run must show what the second showed after its save, and write the
// same set, byte for byte.
#include <string>
#include <vector>

#include "forms/closing/frmYellow2.h"
#include "forms/closing/frmYellow3.h"
#include "forms/closing/register.h"
#include "forms/common/handover.h"
#include "forms/yellow/frmYellow.h"
#include "forms/yellow/register.h"
#include "fuzz_forms.h"

namespace {

const char* const kSetFiles[] = {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                 "Gridvals.txt", "List.txt",   "checkbox.txt",       "dtpicker.txt"};
const char* const kForms[] = {"frmYellow", "frmYellow2", "frmYellow3"};

// The return of sample periodical 1001 (Pune, monthly), as the launcher and
// the forms before hand it over.
void handOverReturn(ui::Form& form) {
    using forms::common::handOver;
    vlmfuzz::handOverHeader(form, vlmfuzz::kPeriodical);
    if (form.name() == "frmYellow") {
        handOver(form, "txtForCertNum", "1001");
        handOver(form, "txtEdition", "Pune");
        handOver(form, "lblPublicationName", "Green Acre Monthly");
        handOver(form, "lblLanguage", "English");
    } else {
        handOver(form, "lblPubName", "Green Acre Monthly");
    }
}

std::string base(ui::Form& form) {
    if (auto* f = dynamic_cast<forms::frmYellow*>(&form)) return f->PartialSaveBase();
    if (auto* f = dynamic_cast<forms::frmYellow2*>(&form)) return f->PartialSaveBase();
    return dynamic_cast<forms::frmYellow3&>(form).PartialSaveBase();
}

std::vector<std::string> setPaths(const std::string& base) {
    std::vector<std::string> paths;
    for (const char* name : kSetFiles) paths.push_back(base + name);
    return paths;
}

void registerForms(ui::Application& app) {
    forms::registerYellowForms(app);
    forms::registerClosingForms(app);
}

// A new run: the form opens the return and Partial Save writes its set. The state after the save.
std::string openAndSave(const char* name) {
    ui::Application& app = vlmfuzz::Installation::get().start(registerForms);
    ui::Form& form = *app.formByName(name);
    handOverReturn(form);
    app.dispatch([&] { form.show(); });
    // A damaged set (a count beyond what a form holds) is refused: the form closes.
    if (!app.loadedForm(name)) return "refused";
    app.dispatch([&] { form.control<ui::CommandButton>("cmdPartialSave").fireClick(); });
    return vlmfuzz::formState(form, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const char* name = kForms[data[0] % std::size(kForms)];
    ui::Form& form = *vlmfuzz::Installation::get().start(registerForms).formByName(name);
    handOverReturn(form);
    const std::vector<std::string> set = setPaths(base(form));
    vlmfuzz::writeFiles(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), set);

    // The first save completes the set: every file, every control of the form
    // (a combo box whose list comes back has no item chosen). From then on an
    // opening and a save change nothing.
    openAndSave(name);
    const std::string first = openAndSave(name);
    const std::string once = vlmfuzz::filesBytes(set);
    vlmfuzz::checkSame(first, openAndSave(name), "the saved set restores as it was saved");
    vlmfuzz::checkSame(once, vlmfuzz::filesBytes(set), "a restored set saves as it was saved");
    return 0;
}
