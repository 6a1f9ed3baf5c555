// A box of a newspaper page comes back from its page record as the member left
// it: empty where nothing was typed, and any text the box takes as typed.
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

TEST(RestoreAsLeft, EveryBoxComesBackFromPartialSaveAsTheMemberLeftIt) {
    const struct {
        const char* page;
        const char* box;
        std::optional<std::string> typed;  // none: the box is not entered
    } cases[] = {
        {"FRMNP1", "txt_8_june", std::nullopt},  // December's publishing days, not yet known
        {"FRMNP1", "txt_8_june", "27"},
        {"FRMNP2", "txt_101_single", std::nullopt},
        {"FRMNP2", "txt_102_combo", "NIL"},
        {"FRMNP3", "txt_general", std::nullopt},
        {"FRMNP3", "txt_school", "0120"},
        {"FRMNP5", "txt_hotels", "12.50"},
        {"FRMNP5", "txtMisc", "about 40 copies"},  // counted by its leading number, kept as typed
        {"FRMNP5", "wasterateTxt", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.box + " " + c.typed.value_or("(not entered)"));
        Program p;
        FRMNP1& one = p.openThroughLauncher();
        p.dialogs.expect("Data Saved", "prjVLM", Icon::None);
        t::click(one.pb_partial_save);  // the record without which no later page is restored
        ui::Form& page = *p.app().formByName(c.page);
        p.app().dispatch([&] { page.show(); });
        auto& box = page.control<ui::TextBox>(c.box);
        if (c.typed) t::type(box, *c.typed);
        p.dialogs.expect();
        t::click(page.control<ui::CommandButton>("pb_partial_save"));
        ASSERT_FALSE(p.dialogs.pending());
        const std::string left = box.text();
        if (!c.typed) {
            EXPECT_EQ(left, "");
        }

        p.start();
        p.openThroughLauncher();
        EXPECT_EQ(p.app().formByName(c.page)->control<ui::TextBox>(c.box).text(), left);
    }
}

}  // namespace
}  // namespace newspapertest
