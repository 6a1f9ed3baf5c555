// Serial numbers read back from the annexure files: any whole number of up to
// 18 digits is one, whatever its size; a line whose serial is anything else is
// not the line a serial number seeks, and the next centre's number never
// overflows.
#include <limits>

#include "annexure_test_util.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow6.h"

namespace annexuretest {
namespace {

using forms::annexures::MaxSerial;
using forms::annexures::serialNumber;

TEST(SerialNumber, TheLeadingWholeNumberWhenItLiesInRange) {
    const std::optional<std::int64_t> none;
    const struct {
        const char* text;
        std::optional<std::int64_t> serial;
    } cases[] = {
        {"7", 7},
        {"  12 more", 12},
        {"+3", 3},
        {"12.9", 12},
        {"007", 7},
        {"-0", 0},
        {"70000", 70000},
        {"99999999999", 99999999999},
        {"999999999999999999", MaxSerial},
        {"1000000000000000000", none},
        {"99999999999999999999999999", none},
        {"-3", none},
        {"", none},
        {"abc", none},
        {".5", none},
    };
    for (const auto& c : cases) EXPECT_EQ(serialNumber(c.text), c.serial) << c.text;
    EXPECT_LT(MaxSerial, std::numeric_limits<std::int64_t>::max() - 10) << "ten more numbers still fit";
}

const std::string kHead = "1001$Green Acre Monthly$Pune$" + kPeriod + "$Pune$Monthly$Average$";

// The schemes and the statements: a double-click on a row opens the line of its
// serial number, however large; a row whose serial is out of range holds no
// entry, so the entry page opens for another one.
TEST(SerialNumber, TheListPagesOpenTheLineOfALargeSerial) {
    const struct {
        const char* list;
        const char* grid;
        const char* entry;
        int annexure;
        const char* box;  // filled from field 8
        const char* field8[2];  // what the box takes: the cover price is a figure
    } kinds[] = {{"frmAfterYellow5", "MSFGAnnexure2", "frmYellow5", 2, "txtStartDate", {"seventy thousand", "eleven nines"}},
                 {"frmAfterYellow4", "MSFGAnnexure4", "frmYellow4", 4, "txtPubCoverPrice", {"70", "99"}}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.list);
        Program p;
        writeBytes(p.output("Annexure" + std::to_string(k.annexure) + annexureKey() + ".txt"),
                   kHead + "70000$" + k.field8[0] + "$\r\r\n" + kHead + "99999999999$" + k.field8[1] + "$\r\r\n" + kHead +
                       "10000000000000000000$too large$\r\r\n");
        auto open = [&](int row) -> ui::Form& {
            ui::Form& entry = *p.app.formByName(k.entry);
            p.writeHeader(entry);
            forms::annexures::setPassFolder(p.app, p.out);
            ui::Form& list = *p.app.formByName(k.list);
            p.app.unload(entry);
            p.writeHeader(list);
            p.show(list);
            t::dblClickCell(list.control<ui::Grid>(k.grid), row, 0);
            return *p.app.formByName(k.entry);
        };
        const struct {
            int row;
            const char* serial;
            const char* field8;
        } rows[] = {{1, "70000", k.field8[0]}, {2, "99999999999", k.field8[1]}, {3, "", ""}};
        for (const auto& r : rows) {
            ui::Form& entry = open(r.row);
            EXPECT_EQ(entry.control<ui::TextBox>("txtSrNo").text(), r.serial) << r.row;
            EXPECT_EQ(entry.control<ui::TextBox>(k.box).text(), r.field8) << r.row;
            EXPECT_EQ(entry.control<ui::CommandButton>("cmdSubmit").enabled(), *r.serial == '\0') << r.row;
            p.app.unload(entry);
        }
    }
}

const std::string kCentreHead = "1001$Pune$" + kPeriod + "$Pune$Daily$Average$Green Acre Monthly$";

std::string centre(const std::string& serial, const std::string& name) {
    return kCentreHead + serial + "$" + name + "$Near " + name + "$100$\r\r\n";
}

// The distribution centres: a click chooses a large serial and Delete drops its
// line; a serial out of range is chosen as none and drops nothing.
TEST(SerialNumber, TheCentresListDeletesByALargeSerial) {
    Program p;
    const std::string file = p.output("Annexure3" + annexureKey("Daily") + ".txt");
    writeBytes(file, centre("70000", "Fort") + centre("99999999999", "Harbour") +
                         centre("10000000000000000000", "Airport"));
    auto& entry = p.form<forms::frmYellow6>("frmYellow6");
    p.writeHeader(entry, "Daily");
    forms::annexures::setPassFolder(p.app, p.out);
    auto& list = p.form<forms::frmAfterYellow6>("frmAfterYellow6");
    p.app.unload(entry);
    p.writeHeader(list, "Daily");
    p.show(list);
    for (int row : {3, 1, 1}) {
        t::clickCell(list.grid, row, 0);
        t::click(list.cmdDelete);
    }
    EXPECT_EQ(readBytes(file), centre("10000000000000000000", "Airport"));
}

// The next centre follows the last line that has a serial number; the numbers
// after 2147483647 go on without overflowing.
TEST(SerialNumber, TheNextCentreFollowsTheLastSerialInRange) {
    const struct {
        std::string lines;
        Strings serials;  // of the two centres added
    } cases[] = {
        {centre("2147483647", "Fort"), {"2147483648", "2147483649"}},
        {centre("7", "Fort") + centre("99999999999999999999", "Harbour") + centre("x", "Dock"), {"8", "9"}},
        {centre("999999999999999997", "Fort"), {"999999999999999998", "999999999999999999"}},
        {centre("-4", "Fort"), {"1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Program p;
        const std::string file = p.output("Annexure3" + annexureKey("Daily") + ".txt");
        writeBytes(file, c.lines);
        auto& f = p.form<forms::frmYellow6>("frmYellow6");
        p.writeHeader(f, "Daily", "/usr/bin/xdg-open");
        p.show(f);
        t::type(f.txtName(0), "Station Road");
        t::type(f.txtName(1), "Bus Stand");
        p.expectConfirm();
        t::click(f.cmdSubmit);
        EXPECT_EQ(readBytes(file), c.lines + kCentreHead + c.serials[0] + "$Station Road$$$\r\r\n" + kCentreHead +
                                       c.serials[1] + "$Bus Stand$$$\r\r\n");
    }
}

// No centre is numbered past the largest serial number: an Add that would
// number one so is refused whole, with a box that says why, before the
// question, and the file stays as it is; up to it, the centres are written.
// The same for the centres that a hand-over saves.
TEST(SerialNumber, NoCentreIsNumberedPastTheLargest) {
    const std::string largest = "999999999999999999";
    const struct {
        const char* last;      // the serial of the file's last centre
        int named;             // rows with a name
        const char* refusal;   // what the box says after its first line; none: the centres are written
        const char* written;   // the box of a hand-over's save
    } cases[] = {
        {"999999999999999999", 1, "entry", nullptr},
        {"999999999999999998", 2, "entries", nullptr},
        {"999999999999999998", 1, nullptr, "Distribution centre 999999999999999999 saved in Annexure 3"},
        {"999999999999999997", 2, nullptr, "Distribution centres 999999999999999998 to 999999999999999999 saved in Annexure 3"},
    };
    for (const auto& c : cases)
        for (const bool handOver : {false, true}) {
            SCOPED_TRACE(std::string(c.last) + " and " + std::to_string(c.named) + (handOver ? ", saved" : ", submitted"));
            Program p;
            const std::string file = p.output("Annexure3" + annexureKey("Daily") + ".txt");
            const std::string bytes = centre(c.last, "Fort");
            writeBytes(file, bytes);
            auto& f = p.form<forms::frmYellow6>("frmYellow6");
            p.writeHeader(f, "Daily", "/usr/bin/xdg-open");
            p.show(f);
            const char* names[] = {"Station Road", "Bus Stand"};
            for (int i = 0; i < c.named; ++i) t::type(f.txtName(i), names[i]);
            if (c.refusal) {
                p.dialogs.expect(std::string("Error: Not saved: the new ") + c.refusal + " would be numbered past " +
                                     largest + ", the largest serial number\r\n" + file +
                                     "\r\nThe last entry in the file is numbered " + c.last + ".",
                                 "Error", Icon::Critical);
            } else if (!handOver) {
                p.expectConfirm();
            }
            if (handOver) {
                EXPECT_EQ(f.saveHeldWork(), !c.refusal);
                if (!c.refusal) {
                    EXPECT_EQ(f.savedWorkBox().first, c.written);
                }
            } else {
                t::click(f.cmdSubmit);
            }
            EXPECT_FALSE(p.dialogs.pending());
            if (c.refusal) {
                EXPECT_EQ(readBytes(file), bytes);
                continue;
            }
            const std::string lastPlus1 = std::to_string(std::stoll(c.last) + 1);
            std::string added = kCentreHead + lastPlus1 + "$Station Road$$$\r\r\n";
            if (c.named == 2) added += kCentreHead + largest + "$Bus Stand$$$\r\r\n";
            EXPECT_EQ(readBytes(file), bytes + added);
        }
}

}  // namespace
}  // namespace annexuretest
