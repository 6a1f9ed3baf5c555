// The annexure lists of a periodical's Yellow return, read back from the
// annexure files in the output folder. Input: a byte choosing the list (the
// schemes, the responsibility statements or the distribution centres), then
// its annexure file. The list page shows the file; then every entry is written
// back as the member does it: each scheme or statement opened from the list by
// a double click and kept with Save Data, the centres by a Submit of the
// centres page that adds none. The list must show what it showed, and a
// second round must write the same file, byte for byte.
#include <string>

#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/register.h"
#include "forms/common/handover.h"
#include "fuzz_forms.h"

namespace {

struct List {
    int annexure;
    const char* list;
    const char* entry;
};
const List kLists[] = {{2, "frmAfterYellow5", "frmYellow5"},
                       {4, "frmAfterYellow4", "frmYellow4"},
                       {3, "frmAfterYellow6", "frmYellow6"}};

// The return of sample periodical 1001 (Pune, daily, average) on the entry page.
ui::Form& entryPage(ui::Application& app, const List& l) {
    ui::Form& page = *app.formByName(l.entry);
    vlmfuzz::handOverHeader(page, {"1001", "Pune", "Pune", "Daily"});
    forms::common::handOver(page, "lblPubName", "Green Acre Monthly");
    return page;
}

// The list page as the entry page opens it.
ui::Form& listPage(ui::Application& app, const List& l) {
    ui::Form& entry = entryPage(app, l);
    ui::Form& list = *app.formByName(l.list);
    (void)forms::common::handOverReturn(list, forms::annexures::annexureHeader(entry));
    app.unload(entry);
    return list;
}

// Every entry's serial number as the program writes it (1, 2, 3 …), none twice.
bool serialsAsWritten(const ui::Form& list) {
    const auto& grid = dynamic_cast<const forms::annexures::AnnexureList&>(list).grid;
    for (int row = 1; row + 1 < grid.rows(); ++row)
        if (grid.textMatrix(row, 0) != std::to_string(row)) return false;
    return true;
}

// One round: every entry written back, the list shown again. Its state.
std::string round(ui::Application& app, const List& l) {
    ui::Form* list = &listPage(app, l);
    if (l.annexure == 3) {
        app.dispatch([&] { list->control<ui::CommandButton>("cmdAddMore").fireClick(); });
        ui::Form* entry = app.loadedForm(l.entry);
        vlmfuzz::check(entry != nullptr, "the list opens the centres page");
        app.dispatch([&] { entry->control<ui::CommandButton>("cmdSubmit").fireClick(); });
        list = app.loadedForm(l.list);
        vlmfuzz::check(list != nullptr, "the centres page opens the list");
        return vlmfuzz::formState(*list);
    }
    auto* grid = &dynamic_cast<forms::annexures::AnnexureList&>(*list).grid;
    const int entries = grid->rows() - 2;
    for (int row = 1; row <= entries; ++row) {
        // A row without a serial number (none, or 0) opens an empty entry page for another entry.
        const auto serial = forms::annexures::serialNumber(grid->textMatrix(row, 0));
        if (!serial || *serial == 0) continue;
        app.dispatch([&] {
            grid->setRow(row);
            grid->DblClick();
        });
        ui::Form* entry = app.loadedForm(l.entry);
        vlmfuzz::check(entry != nullptr, "a double click opens the entry page");
        app.dispatch([&] { entry->control<ui::CommandButton>("cmdModify").fireClick(); });
        list = app.loadedForm(l.list);
        vlmfuzz::check(list != nullptr, "Save Data opens the list");
        grid = &dynamic_cast<forms::annexures::AnnexureList&>(*list).grid;
    }
    return vlmfuzz::formState(*list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const List& l = kLists[data[0] % std::size(kLists)];
    auto& in = vlmfuzz::Installation::get();
    ui::Application& app = in.start(forms::registerAnnexureForms);
    const std::string file =
        forms::annexures::annexureFile(in.out(), l.annexure, forms::annexures::annexureKey(entryPage(app, l)));
    vlmfuzz::writeBytes(file, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    const std::string shown = vlmfuzz::formState(listPage(app, l));
    const bool ownSerials = serialsAsWritten(*app.loadedForm(l.list));
    const std::string first = round(app, l);
    if (first.empty()) return 0;
    const std::string once = vlmfuzz::readBytes(file);
    // Entries that share a serial number are all written back as the last of
    // them, which the list opens for each: only a file of the serials the
    // program writes shows its entries unchanged after the first round.
    if (ownSerials) vlmfuzz::checkSame(shown, first, "the list shows the entries written back as it showed them");
    vlmfuzz::checkSame(first, round(app, l), "the list shows a second round as the first");
    vlmfuzz::checkSame(once, vlmfuzz::readBytes(file), "a second round writes the file as the first");
    return 0;
}
