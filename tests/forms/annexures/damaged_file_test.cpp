// An annexure file that gives a list more entries than a list holds is
// damaged: every reader of it refuses it with the box that names it, never
// asking for more than a list can hold, and the file stays as it is.
#include "annexure_test_util.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow6.h"

namespace annexuretest {
namespace {

const std::string kHead = "1001$Green Acre Monthly$Pune$" + kPeriod + "$Pune$Monthly$Average$";
const std::string kCentreHead = "1001$Pune$" + kPeriod + "$Pune$Daily$Average$Green Acre Monthly$";

std::string lines(const std::string& head, int n) {
    std::string out;
    for (int i = 1; i <= n; ++i) out += head + std::to_string(i) + "$entry$\r\r\n";
    return out;
}

// The list pages: the file is refused and the list shows no entry; up to what
// a list holds (tried on the centres, the lightest of the lists), every entry
// is shown.
TEST(DamagedAnnexureFile, AListPageRefusesAFileOfMoreEntriesThanAListHolds) {
    const struct {
        const char* list;
        const char* entry;
        int annexure;
        const char* freq;
        const std::string& head;
    } kinds[] = {{"frmAfterYellow5", "frmYellow5", 2, "Monthly", kHead},
                 {"frmAfterYellow4", "frmYellow4", 4, "Monthly", kHead},
                 {"frmAfterYellow6", "frmYellow6", 3, "Daily", kCentreHead}};
    for (const auto& k : kinds)
        for (const int entries : {32'768, 32'767}) {
            if (entries == 32'767 && k.annexure != 3) continue;
            SCOPED_TRACE(std::string(k.list) + " with " + std::to_string(entries));
            Program p;
            const std::string file = p.output("Annexure" + std::to_string(k.annexure) + annexureKey(k.freq) + ".txt");
            const std::string bytes = lines(k.head, entries);
            writeBytes(file, bytes);
            ui::Form& entry = *p.app.formByName(k.entry);
            p.writeHeader(entry, k.freq);
            forms::annexures::setPassFolder(p.app, p.out);
            if (entries > 32'767) p.dialogs.expect("Error: Subscript out of range " + file, "Error", Icon::Critical);
            auto& list = dynamic_cast<forms::annexures::AnnexureList&>(*p.app.formByName(k.list));
            p.app.unload(entry);
            EXPECT_FALSE(p.dialogs.pending());
            EXPECT_EQ(list.grid.rows(), entries > 32'767 ? 2 : entries + 2);
            EXPECT_EQ(readBytes(file), bytes);
        }
}

// An Add to the centres of such a file is not made: the box, and the file as it was.
TEST(DamagedAnnexureFile, AnAddToAFileOfMoreEntriesThanAListHoldsIsNotMade) {
    Program p;
    const std::string file = p.output("Annexure3" + annexureKey("Daily") + ".txt");
    const std::string bytes = lines(kCentreHead, 32'768);
    writeBytes(file, bytes);
    auto& f = p.form<forms::frmYellow6>("frmYellow6");
    p.writeHeader(f, "Daily", "/usr/bin/xdg-open");
    p.show(f);
    t::type(f.txtName(0), "Station Road");
    p.dialogs.expect("Error: Subscript out of range " + file, "Error", Icon::Critical);
    t::click(f.cmdSubmit);
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_EQ(readBytes(file), bytes);
}

}  // namespace
}  // namespace annexuretest
