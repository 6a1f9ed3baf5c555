// The distribution centres of a daily are chosen by a click and removed by
// Delete: a double-click on the list, as on the other lists, opens no entry,
// neither of the folder the list shows nor of another folder chosen since, and
// writes nothing. The row it clicked is the one chosen, and Delete acts on it
// in the file the list shows, or first shows the file of the folder in use.
#include "annexure_test_util.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow6.h"
#include "forms/annexures/annexure_file.h"

namespace annexuretest {
namespace {

std::string centre(const std::string& serial, const std::string& name) {
    return "1001$Pune$" + kPeriod + "$Pune$Daily$Average$Green Acre Monthly$" + serial + "$" + name + "$Near " +
           name + "$100$\r\r\n";
}

TEST(CentresList, ADoubleClickOpensNoEntryInEitherFolder) {
    for (const bool folderChanged : {false, true}) {
        SCOPED_TRACE(folderChanged ? "another output folder chosen under the list" : "the folder the list shows");
        Program p;
        const std::string stick = p.folder.path() + "/stick";
        fs::create_directories(stick);
        const std::string name = "Annexure3" + annexureKey("Daily") + ".txt";
        const std::string first = centre("1", "Relief Road") + centre("2", "Lal Darwaja");
        const std::string other = centre("1", "Navrangpura") + centre("2", "Sabarmati");
        writeBytes(p.output(name), first);
        writeBytes(stick + "/" + name, other);

        auto& entry = p.form<forms::frmYellow6>("frmYellow6");
        p.writeHeader(entry, "Daily");
        forms::annexures::setPassFolder(p.app, p.out);
        auto& list = p.form<forms::frmAfterYellow6>("frmAfterYellow6");
        p.app.unload(entry);
        p.writeHeader(list, "Daily");
        p.show(list);
        const Strings shown = gridRows(list.grid);
        ASSERT_EQ(shown.size(), 4u);
        ASSERT_EQ(shown[1], "1|Relief Road|100");
        if (folderChanged) writeBytes(p.input("filepath.txt"), stick + "\r\n");

        t::dblClickCell(list.grid, 1, 0);
        ASSERT_TRUE(p.shown("frmAfterYellow6"));
        EXPECT_FALSE(p.loaded("frmYellow6"));
        EXPECT_EQ(p.app.activeForm(), &list);
        EXPECT_EQ(readBytes(p.output(name)), first);
        EXPECT_EQ(readBytes(stick + "/" + name), other);
        EXPECT_EQ(p.outputs(), Strings{name});

        // Delete acts on the centre double-clicked, in the folder the list
        // shows; in another folder it first shows that folder's file.
        t::click(list.cmdDelete);
        EXPECT_FALSE(p.loaded("frmYellow6"));
        if (folderChanged) {
            EXPECT_EQ(gridRows(list.grid), (Strings{shown[0], "1|Navrangpura|100", "2|Sabarmati|100", shown[3]}));
            EXPECT_EQ(readBytes(stick + "/" + name), other);
            EXPECT_EQ(readBytes(p.output(name)), first);
        } else {
            EXPECT_EQ(gridRows(list.grid), (Strings{shown[0], shown[2], shown[3]}));
            EXPECT_EQ(readBytes(p.output(name)), centre("2", "Lal Darwaja"));
        }
    }
}

}  // namespace
}  // namespace annexuretest
