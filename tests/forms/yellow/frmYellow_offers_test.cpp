// Items 10A, 11B and 12: joint subscription offers, combo sales through agents
// and combo copy sales, added and deleted line by line with their totals; the
// 11B total as line v) of item 14.
#include "frmYellow_test_util.h"

namespace {

using namespace yellowtest;

const char* const kNumberOrNil = "Please enter only numeric values or Nil/nil";

struct Offers : ::testing::Test {
    Program p;
    forms::frmYellow& f = p.open();

    void addOffer(const std::string& with, const std::string& copies) {
        t::type(f.txt10A1, with);
        t::type(f.txtJointSubAvgCopies, copies);
        t::click(f.Command8);
    }
    void addCombo(const std::string& with, const std::string& copies, const std::string& price) {
        t::type(f.txt12Combo1, with);
        t::type(f.txt12Combo2, copies);
        t::type(f.txt12Combo3, price);
        t::click(f.Command12);
    }
    void expectQuestion(const std::string& text, Answer a) {
        p.dialogs.expect("Do you want to delete value for " + text, "Confirm Delete", Icon::None, a);
    }
};

TEST_F(Offers, AFreshGridsDeleteDoesNothingAndTheFirstAddWritesRowOne) {
    for (auto* del : {&f.Command7, &f.Command9, &f.Command11}) t::click(*del);
    EXPECT_TRUE(p.dialogs.boxes().empty());
    addOffer("Weekly Digest", "120");
    EXPECT_EQ(f.MSFlexGrid4.rows(), 3);
    EXPECT_EQ(dataRows(f.MSFlexGrid4), (Strings{"Weekly Digest|120"}));
    EXPECT_EQ(f.MSFlexGrid4.textMatrix(2, 0), "");
    EXPECT_EQ(f.txtTotJointSub1.caption(), "120");
    EXPECT_EQ(f.txt10A1.text(), "");
    EXPECT_EQ(f.txtJointSubAvgCopies.text(), "");
    EXPECT_TRUE(f.txt10A1.hasFocus());
    EXPECT_TRUE(f.unsavedWork());
}

TEST_F(Offers, JointSubscriptionOffersTheirRefusalsNilAndDeletion) {
    // Empty copies, negative copies and a word are refused; nothing is added.
    p.dialogs.expect(kNumberOrNil, "Invalid entry", Icon::Information);
    addOffer("Weekly Digest", "");
    EXPECT_TRUE(f.txtJointSubAvgCopies.hasFocus());
    p.dialogs.expect("Please enter positive values", "Positive Values", Icon::Information);
    addOffer("Weekly Digest", "-3");
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    addOffer("Weekly Digest", "many");
    EXPECT_EQ(f.MSFlexGrid4.rows(), 2);
    EXPECT_EQ(f.txtTotJointSub1.caption(), "0");
    // An empty publication is accepted; "nil" adds 0 and right-aligns the copies.
    addOffer("", "25");
    EXPECT_EQ(f.MSFlexGrid4.colAlignment(1), ui::Align::Left);
    addOffer("Home Weekly", "nil");
    EXPECT_EQ(dataRows(f.MSFlexGrid4), (Strings{"|25", "Home Weekly|nil"}));
    EXPECT_EQ(f.MSFlexGrid4.colAlignment(1), ui::Align::Right);
    EXPECT_EQ(f.txtTotJointSub1.caption(), "25");
    // The question names the copies; the nil row goes without changing the total.
    t::clickCell(f.MSFlexGrid4, 2, 1);
    expectQuestion("nil Copies?", Answer::No);
    t::click(f.Command7);
    EXPECT_EQ(f.MSFlexGrid4.rows(), 4);
    t::clickCell(f.MSFlexGrid4, 2, 1);
    expectQuestion("nil Copies?", Answer::Yes);
    t::click(f.Command7);
    EXPECT_EQ(dataRows(f.MSFlexGrid4), (Strings{"|25"}));
    EXPECT_EQ(f.txtTotJointSub1.caption(), "25");
    // A row without a first cell is no row to delete.
    t::clickCell(f.MSFlexGrid4, 1, 1);
    expectQuestion("25 Copies?", Answer::Yes);
    p.dialogs.expect("Please select a Row", "Select a Row", Icon::Critical);
    t::click(f.Command7);
    EXPECT_EQ(f.MSFlexGrid4.rows(), 3);
}

TEST_F(Offers, ComboSalesThroughAgentsFeedLineFiveOfItem14) {
    addLine(f.txtComboCopies, f.txtComboSalesPerc, f.Command10, "40", "NIL");
    addLine(f.txtComboCopies, f.txtComboSalesPerc, f.Command10, "25", "15");
    EXPECT_EQ(dataRows(f.MSFlexGrid5), (Strings{"40|0", "25|15"}));
    EXPECT_EQ(f.MSFlexGrid5.colAlignment(1), ui::Align::Right);
    EXPECT_EQ(f.txtTotComboSalesThruAgents.text(), "65");
    EXPECT_EQ(f.txtComboSaleCopies.text(), "65");
    EXPECT_EQ(f.txtISNetTotal.caption(), "65");
    EXPECT_TRUE(f.txtComboCopies.hasFocus());

    // Refusals: a blank percentage, negative copies (the summary is refreshed all
    // the same), and a percentage that is neither a number nor Nil.
    f.txtComboSaleCopies.setText("0");
    p.dialogs.expect("You cannot enter blank values", "Blank Values", Icon::Information);
    addLine(f.txtComboCopies, f.txtComboSalesPerc, f.Command10, "5", "");
    EXPECT_EQ(f.txtComboSaleCopies.text(), "65");
    p.dialogs.expect("Please enter positive values", "Positive Values", Icon::Information);
    addLine(f.txtComboCopies, f.txtComboSalesPerc, f.Command10, "-5", "10");
    EXPECT_EQ(f.txtComboCopies.text(), "-5");  // the entries stay for mending
    f.txtComboSaleCopies.setText("0");
    f.txtComboCopies.setText("5");
    f.txtComboSalesPerc.setText("ten");
    p.dialogs.expect("Please enter only numeric values or Nil", "Invalid entry", Icon::Information);
    t::click(f.Command10);
    EXPECT_EQ(f.txtComboSalesPerc.text(), "");
    EXPECT_TRUE(f.txtComboSalesPerc.hasFocus());
    EXPECT_EQ(f.txtComboSaleCopies.text(), "0");  // not refreshed after this refusal
    EXPECT_EQ(f.MSFlexGrid5.rows(), 4);

    // Copies left empty give a row with an empty first cell, which cannot be deleted.
    addLine(f.txtComboCopies, f.txtComboSalesPerc, f.Command10, "", "10");
    EXPECT_EQ(dataRows(f.MSFlexGrid5).back(), "|10");
    EXPECT_EQ(f.txtTotComboSalesThruAgents.text(), "65");
    t::clickCell(f.MSFlexGrid5, 3, 1);
    expectQuestion(" Copies?", Answer::Yes);
    p.dialogs.expect("Please select a Row", "Select a Row", Icon::Critical);
    t::click(f.Command9);
    EXPECT_EQ(f.MSFlexGrid5.rows(), 5);
    // Deleting a line lowers the total and line v).
    t::clickCell(f.MSFlexGrid5, 1, 1);
    expectQuestion("40 Copies?", Answer::Yes);
    t::click(f.Command9);
    EXPECT_EQ(dataRows(f.MSFlexGrid5), (Strings{"25|15", "|10"}));
    EXPECT_EQ(f.txtTotComboSalesThruAgents.text(), "25");
    EXPECT_EQ(f.txtComboSaleCopies.text(), "25");
    EXPECT_EQ(f.txtISNetTotal.caption(), "25");
}

TEST_F(Offers, AComboCopySaleNeedsCopiesAndAPriceThatAreNumbersOrNil) {
    // The box refused is the one emptied and focused; the other keeps its entry.
    const struct {
        std::string with, copies, price;
        bool priceRefused;
    } refused[] = {
        {"Family Weekly", "", "25", false},     {"Family Weekly", "1,000", "25", false},
        {"Family Weekly", "-5", "25", false},   {"Family Weekly", "ten", "25", false},
        {"Family Weekly", "50", "abc", true},   {"Family Weekly", "5", "cheap", true},
        {"nil", "ten", "cheap", false},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.copies + " at " + c.price);
        p.dialogs.expect(kNumberOrNil, "Invalid entry", Icon::Information);
        addCombo(c.with, c.copies, c.price);
        ui::TextBox& emptied = c.priceRefused ? f.txt12Combo3 : f.txt12Combo2;
        ui::TextBox& kept = c.priceRefused ? f.txt12Combo2 : f.txt12Combo3;
        EXPECT_EQ(emptied.text(), "");
        EXPECT_TRUE(emptied.hasFocus());
        EXPECT_EQ(kept.text(), c.priceRefused ? c.copies : c.price);
        EXPECT_EQ(f.MSFlexGrid12.rows(), 2);
        EXPECT_EQ(f.txtTotal12.caption(), "0");
    }
    // A price left empty is let through.
    addCombo("Monthly Review", "5", "");
    EXPECT_EQ(dataRows(f.MSFlexGrid12), (Strings{"Monthly Review|5|"}));
    EXPECT_EQ(f.txtTotal12.caption(), "5");
    t::clickCell(f.MSFlexGrid12, 1, 0);
    expectQuestion("Monthly Review ?", Answer::Yes);
    t::click(f.Command11);
    addCombo("Family Weekly", "65", "25.50");
    addCombo("", "NIL", "Nil");
    EXPECT_EQ(dataRows(f.MSFlexGrid12), (Strings{"Family Weekly|65|25.50", "|NIL|Nil"}));
    EXPECT_EQ(f.MSFlexGrid12.colAlignment(1), ui::Align::Right);
    EXPECT_EQ(f.MSFlexGrid12.colAlignment(2), ui::Align::Right);
    EXPECT_EQ(f.txtTotal12.caption(), "65");
    EXPECT_TRUE(f.txt12Combo1.hasFocus());
    EXPECT_EQ(f.txtISNetTotal.caption(), "0");  // item 12 is no line of item 14

    t::clickCell(f.MSFlexGrid12, 1, 2);
    expectQuestion("Family Weekly ?", Answer::Yes);
    t::click(f.Command11);
    EXPECT_EQ(dataRows(f.MSFlexGrid12), (Strings{"|NIL|Nil"}));
    EXPECT_EQ(f.txtTotal12.caption(), "0");
    expectQuestion(" ?", Answer::Yes);
    p.dialogs.expect("Please select a Row", "Select a Row", Icon::Critical);
    t::click(f.Command11);
}

TEST_F(Offers, AGridWithoutAnyRowBelowItsHeaderAsksForOne) {
    addOffer("Weekly Digest", "120");
    f.MSFlexGrid4.setRows(1);
    p.dialogs.expect("Please Enter a Row", "Empty Grid", Icon::Critical);
    t::click(f.Command7);
    EXPECT_EQ(f.MSFlexGrid4.rows(), 1);
}

}  // namespace
