// The restore of a saved newspaper certificate that the launcher runs when it
// hands the certificate over. Input: the page records, the list-row files and
// the facsimile order of the return, one after another, cut at NUL bytes (a
// file the input does not reach is missing). The return is restored and every
// page saved, twice; then restored and saved again: the save must write the
// same bytes, and the next restore must show what the one before showed.
#include <string>
#include <vector>

#include "forms/closing/register.h"
#include "forms/common/handover.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/NewspaperPage.h"
#include "forms/newspaper/register.h"
#include "fuzz_forms.h"

namespace {

const char* const kPages[] = {"FRMNP1", "FRMNP2", "FRMNP3", "FRMNP4", "FRMNP5", "FRMNP6", "FRMNP7", "FRMNP71"};
const char* const kFiles[] = {"temp1",    "temp2",    "2_flex1",  "2_flex2",  "temp3",  "3_flex1",   "3_flex2",
                              "3_flex3",  "temp4",    "4_flex1",  "4_flex2",  "4_flex3", "temp5",     "temp6",
                              "6_flex1",  "6_flex2",  "temp7",    "temp71",   "71_flex1", "tempfacsimile"};

std::vector<std::string> paths(vlmfuzz::Installation& in) {
    std::vector<std::string> out;
    for (const char* file : kFiles) out.push_back(in.input(vlmfuzz::kNewspaper.key() + "NP" + file + ".txt"));
    return out;
}

// The header as the launcher hands it to page 1 and the facsimile order.
void handOver(ui::Application& app) {
    for (const char* form : {"FRMNP1", "facsimile"}) vlmfuzz::handOverHeader(*app.formByName(form), vlmfuzz::kNewspaper);
}

std::string restored(ui::Application& app) {
    forms::common::callOperation(app, "FRMNP1", "np_partial_load");
    std::string state;
    for (const char* page : kPages) state += vlmfuzz::formState(*app.formByName(page));
    return state;
}

void saveAll(ui::Application& app) {
    vlmfuzz::check(dynamic_cast<forms::FRMNP1&>(*app.formByName("FRMNP1")).SaveCertificatePage(), "page 1 saved");
    for (const char* page : kPages)
        if (auto* p = dynamic_cast<forms::NewspaperPage*>(app.formByName(page)))
            vlmfuzz::check(p->SavePage(), "a page saved");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    auto& in = vlmfuzz::Installation::get();
    ui::Application& app = in.start([](ui::Application& a) {
        forms::registerClosingForms(a);
        forms::registerNewspaperForms(a);
    });
    const std::vector<std::string> files = paths(in);
    vlmfuzz::writeFiles(std::string_view(reinterpret_cast<const char*>(data), size), files);
    handOver(app);

    // A save writes what the pages keep of the input, and the restore reads some
    // figures as numbers (an empty one as "0"): the first two rounds may change
    // the files; from then on a restore and a save change nothing.
    for (int round = 0; round < 2; ++round) {
        restored(app);
        saveAll(app);
    }
    const std::string once = vlmfuzz::filesBytes(files);
    const std::string first = restored(app);
    saveAll(app);
    vlmfuzz::checkSame(once, vlmfuzz::filesBytes(files), "a restored return saves as it was saved");
    vlmfuzz::checkSame(first, restored(app), "the saved return restores as it was restored");
    return 0;
}
