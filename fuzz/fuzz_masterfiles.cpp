// The master files that the Yellow launcher and the first form of each road
// read: the member list, the printing centres, the day-wise certificates, the
// audit periods and the approved auditors. Input: a byte choosing the sample
// certificate (a periodical, a newspaper, a day-wise newspaper), then the five
// files, one after another, cut at NUL bytes (a file the input does not reach
// is missing). The launcher hands the return over and the first form opens it
// and saves it (page 1's Partial Save, the periodical's Partial Save); the
// program is started again and does the same, twice: the third run must show
// what the second showed and save the same files, byte for byte.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "forms/closing/register.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/register.h"
#include "forms/yellow/register.h"
#include "fuzz_forms.h"
#include "shell/register.h"

namespace {

struct Certificate {
    const char* number;
    const char* edition;
};
const Certificate kCertificates[] = {{"1001", "Pune"}, {"1003", "Lucknow"}, {"1005", "Kolkata"}};
const char* const kForms[] = {"frmForYellow", "FRMNP1", "frmYellow", "facsimile"};

std::vector<std::string> masterFiles(vlmfuzz::Installation& in) {
    return {in.input("validmem.txt"), in.input("printedat.txt"), in.input("../Certificates.txt"),
            in.input("volume.txt"), in.input("apraudit.txt")};
}

// The files of the input folder whose names begin with the certificate number: what the forms saved.
std::string savedFiles(vlmfuzz::Installation& in, const std::string& number) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(in.input("")))
        if (entry.path().filename().string().rfind(number, 0) == 0)
            files[entry.path().filename().string()] = vlmfuzz::readBytes(entry.path().string());
    std::string all;
    for (const auto& [name, bytes] : files) all += name + '\0' + bytes + '\0';
    return all;
}

// A run of the program: the launcher as the certificate dialog leaves it, the
// first printing centre and the average chosen, Submit, then the save of the
// form that opened the return. The forms' state after it.
std::string run(const Certificate& c) {
    ui::Application& app = vlmfuzz::Installation::get().start([](ui::Application& a) {
        shell::registerForms(a);
        forms::registerClosingForms(a);
        forms::registerNewspaperForms(a);
        forms::registerYellowForms(a);
    });
    ui::Form& launcher = *app.formByName("frmForYellow");
    launcher.control<ui::Label>("lblCertNum").setCaption(c.number);
    launcher.control<ui::Label>("lblEdition").setCaption(c.edition);
    launcher.control<ui::Label>("lblAuditPeriod").setCaption("July-December 2026");
    app.dispatch([&] { launcher.show(); });
    app.dispatch([&] {
        auto& centre = launcher.control<ui::OptionButton>("opt1", 0);
        if (centre.visible()) centre.setValue(true);
        auto& circulation = launcher.control<ui::ComboBox>("cmbFor");
        if (circulation.visible() && circulation.listCount() > 1) circulation.setListIndex(1);
        launcher.control<ui::CommandButton>("cmdSubmit").fireClick();
    });
    if (ui::Form* page1 = app.loadedForm("FRMNP1"); page1 && page1->visible())
        app.dispatch([&] { page1->control<ui::CommandButton>("pb_partial_save").fireClick(); });
    if (ui::Form* yellow = app.loadedForm("frmYellow"); yellow && yellow->visible())
        app.dispatch([&] { yellow->control<ui::CommandButton>("cmdPartialSave").fireClick(); });
    std::string state;
    for (const char* name : kForms)
        if (const ui::Form* f = app.loadedForm(name)) state += name + std::string(":\n") + vlmfuzz::formState(*f);
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const Certificate& c = kCertificates[data[0] % std::size(kCertificates)];
    auto& in = vlmfuzz::Installation::get();
    // Nothing saved by an earlier input.
    for (const auto& entry : std::filesystem::directory_iterator(in.input("")))
        if (entry.path().filename().string().rfind(c.number, 0) == 0) std::filesystem::remove(entry.path());
    vlmfuzz::writeFiles(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), masterFiles(in));

    // Page 1 reads a figure it saved empty back as "0": the first run may differ from the next.
    run(c);
    const std::string first = run(c);
    const std::string once = savedFiles(in, c.number);
    vlmfuzz::checkSame(first, run(c), "the saved return opens as it was saved");
    vlmfuzz::checkSame(once, savedFiles(in, c.number), "the reopened return saves as it was saved");
    return 0;
}
