// The partial-save restore. Input: the files of a set, one after another, cut
// at NUL bytes (a file the input does not reach is missing). The set is
// restored into a form with every kind of saved control, saved, restored again
// and saved again: the two saved sets must be the same, byte for byte. A set
// that gives a count beyond what a form holds, or names a grid twice, is
// refused, the form as it was.
#include <array>

#include "core/clsFileTransaction.h"
#include "fuzz_support.h"
#include "ui/form.h"

namespace {

const char* const kSetFiles[] = {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                 "Gridvals.txt", "List.txt",   "checkbox.txt",       "dtpicker.txt"};

const ui::ControlSpec kPlan[] = {
    {ui::Kind::Label, "lblA", -1, "", 120, 120, 1200, 255, "0"},
    {ui::Kind::Label, "lblB", 3, "", 120, 480, 1200, 255, "May"},
    {ui::Kind::TextBox, "txtA", -1, "", 1440, 120, 1200, 285, "12"},
    {ui::Kind::TextBox, "txtM", 0, "", 1440, 480, 1200, 285, "5", "enabled=0"},
    {ui::Kind::TextBox, "txtM", 1, "", 1440, 840, 1200, 285, "", "maxLength=4"},
    {ui::Kind::CommandButton, "cmdA", -1, "", 3000, 120, 1200, 375, "&Add", "enabled=0"},
    {ui::Kind::CommandButton, "cmdArr", 0, "", 3000, 600, 1200, 375, "Add"},
    // The set keeps no index for buttons: every element of an array takes the last
    // record of its name, so a set saved from unlike elements comes back alike.
    // The elements start alike here.
    {ui::Kind::CommandButton, "cmdArr", 1, "", 3000, 1080, 1200, 375, "Add"},
    {ui::Kind::Frame, "Frame1", 0, "", 120, 1800, 6000, 2000, "Panel"},
    {ui::Kind::Frame, "fraX", -1, "", 6300, 1800, 2000, 2000, "", "enabled=0"},
    {ui::Kind::Grid, "grd", -1, "Frame1(0)", 120, 240, 5000, 1200, "", "rows=2;cols=3"},
    {ui::Kind::Grid, "grdB", -1, "", 120, 1500, 5000, 1200, "", "rows=3;cols=2"},
    {ui::Kind::ComboBox, "cmbX", -1, "", 120, 4000, 2000, 315, ""},
    {ui::Kind::ComboBox, "cmbArr", 0, "", 2400, 4000, 2000, 315, ""},
    {ui::Kind::ComboBox, "cmbArr", 1, "", 4800, 4000, 2000, 315, ""},
    {ui::Kind::CheckBox, "chkA", -1, "", 120, 4500, 2000, 255, "Grey", "value=2"},
    {ui::Kind::CheckBox, "chkD", 1, "", 2400, 4500, 2000, 255, "Day", "value=1"},
    {ui::Kind::DatePicker, "dtpFrom", -1, "", 120, 4900, 2000, 315, "", "value=2024-03-31 14:05:09"},
    {ui::Kind::DatePicker, "dtpTo", 0, "", 2400, 4900, 2000, 315, "", "value=2024-04-01"},
};

// The nine files of the set under the base; a missing file reads as "-".
std::string setBytes(const std::string& base) {
    std::string all;
    for (const char* name : kSetFiles) {
        std::string bytes = "-";
        if (FILE* f = std::fopen((base + name).c_str(), "rb")) {
            bytes.clear();
            char chunk[4096];
            size_t n;
            while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
            std::fclose(f);
        }
        all += bytes;
        all += '\0';
    }
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    auto& program = vlmfuzz::Program::get();
    const std::string in = program.file("inputfiles/In"), once = program.file("inputfiles/Once"),
                      twice = program.file("inputfiles/Twice"), before = program.file("inputfiles/Before");
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (const char* name : kSetFiles) {
        std::remove((in + name).c_str());
        if (rest.empty()) continue;
        const size_t cut = rest.find('\0');
        vlmfuzz::writeBytes(in + name, rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }

    ui::Form form(program.app(), "frmFuzz");
    form.build(kPlan);
    core::clsFileTransaction files(program.app());
    // The form as it was built, saved once.
    static const bool saved = (files.DoPartialSave(form, before), true);
    (void)saved;
    try {
        files.RetrievePartialSave(form, in);
    } catch (const core::ColumnError&) {
        // A count or an index beyond what a form holds, or a grid named
        // twice: the set is refused whole, and the form stays as it was built.
        files.DoPartialSave(form, once);
        vlmfuzz::check(setBytes(once) == setBytes(before), "a refused set leaves the form as it was");
        return 0;
    }
    files.DoPartialSave(form, once);
    files.RetrievePartialSave(form, once);
    files.DoPartialSave(form, twice);
    const std::string first = setBytes(once), second = setBytes(twice);
    if (first != second) {
        std::fprintf(stderr, "saved once:\n");
        std::fwrite(first.data(), 1, first.size(), stderr);
        std::fprintf(stderr, "\nsaved again:\n");
        std::fwrite(second.data(), 1, second.size(), stderr);
    }
    vlmfuzz::check(first == second, "a restored set saves as it was saved");
    return 0;
}
