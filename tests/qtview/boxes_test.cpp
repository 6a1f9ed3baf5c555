// Message boxes on a screen 1920 pixels wide (the offscreen platform, set to
// that screen): what a member selects and copies from a box is the message as
// given, and a box grows as wide as the screen allows before it breaks a path.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <cstdlib>
#include <string>
#include <vector>

#include "qtview/dialogs.h"
#include "support/eventually.h"
#include "support/labellines.h"

namespace {

// One QApplication for the program, on the wide screen whatever platform the
// environment names (the command line's platform wins over it).
class WideScreen : public ::testing::Environment {
public:
    void SetUp() override {
        static std::string platform = "offscreen:configfile=" VLM_SOURCE_DIR "/tests/qtview/wide_screen.json";
        static char name[] = "vlm_box_tests", option[] = "-platform";
        static char* argv[] = {name, option, platform.data(), nullptr};
        static int argc = 3;
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};
const auto* const kWideScreen = ::testing::AddGlobalTestEnvironment(new WideScreen);

using vlmtest::onNextModal;

// What a box showed while it was up.
struct Shown {
    QString text;          // the label's text
    QString selected;      // the label's text selected whole
    QString copied;        // the clipboard after Ctrl+C on that selection
    QString copiedTail;    // copied from the label's first "/" to its end
    std::vector<QString> lines;  // the lines the label laid its text out in
    int labelHeight = 0, lineSpacing = 0, boxWidth = 0;
};

using vlmtest::linesOf;

Shown show(const QString& text) {
    Shown seen;
    onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        seen.text = label->text();
        seen.lines = linesOf(*label);
        seen.labelHeight = label->height();
        seen.lineSpacing = label->fontMetrics().lineSpacing();
        seen.boxWidth = box->width();
        static int shot = 0;
        if (const char* shots = std::getenv("VLM_SCREENSHOTS"))
            box->grab().save(QString(shots) + "/widebox" + QString::number(shot++) + ".png");
        // As a member selects it with the mouse and copies it.
        ASSERT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        label->setFocus();
        label->setSelection(0, static_cast<int>(label->text().size()));
        seen.selected = label->selectedText();
        seen.selected.replace(QChar::ParagraphSeparator, u'\n');
        QApplication::clipboard()->setText("nothing copied");
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        seen.copied = QApplication::clipboard()->text();
        // The path that ends a message, selected alone.
        const qsizetype slash = label->text().indexOf(u'/');
        if (slash >= 0) {
            label->setSelection(static_cast<int>(slash), static_cast<int>(label->text().size() - slash));
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            seen.copiedTail = QApplication::clipboard()->text();
        }
        box->button(QMessageBox::Ok)->click();
    });
    qtview::QtDialogs dialogs;
    dialogs.msgBox(text.toStdString(), ui::Buttons::OK, ui::Icon::Exclamation, "Error");
    return seen;
}

// Whether a box shows `message` with no more than line breaks of its own,
// each in place of a space or added after a "/".
bool sameWords(const QString& shown, const QString& message) {
    qsizetype i = 0, j = 0;
    while (i < shown.size() && j < message.size()) {
        if (shown[i] == message[j]) {
            ++i, ++j;
        } else if (shown[i] == u'\n' && message[j] == u' ') {
            ++i, ++j;
        } else if (shown[i] == u'\n' && j > 0 && message[j - 1] == u'/') {
            ++i;
        } else {
            return false;
        }
    }
    return i == shown.size() && j == message.size();
}

const QString kFolder = "/home/member/Velmora Returns/July-December 2026";

// Whatever the box does to keep paths and dates whole, its text as selected
// and copied is the message: no invisible marks, no spaces made no-break.
TEST(MessageBox, WhatAMemberCopiesIsTheMessage) {
    const QString texts[] = {
        "Cannot open " + kFolder + "/inputfiles/facsimileorderform.xls: no spreadsheet program was found",
        "Error: Not read: another copy of the program is saving in the folder\n" + kFolder +
            "/inputfiles\nPlease try again when the other copy has finished saving.",
        "\"31/02/2026\" is not a date. Type the day, month and year as dd/mm/yyyy, or press Esc to keep 18/12/2002.",
        "Print file saved as " + kFolder + "/output/1001July-December 2026Pune Weekly Gazette.pdf",
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const Shown seen = show(text);
        for (const QString& t : {seen.text, seen.selected, seen.copied}) {
            EXPECT_FALSE(t.contains(QChar(0x2060))) << t.toStdString();
            EXPECT_FALSE(t.contains(QChar::Nbsp)) << t.toStdString();
        }
        EXPECT_TRUE(sameWords(seen.text, text)) << seen.text.toStdString();
        EXPECT_TRUE(sameWords(seen.selected, text)) << seen.selected.toStdString();
        EXPECT_EQ(seen.copied.toStdString(), text.toStdString());
    }
}

// A path of 130 characters: on a 1920-wide screen the box grows for it, and
// it stands whole on a line, the words before it on the line above at most.
// A date stays whole. A path wider than the widest box breaks after a "/" only.
TEST(MessageBox, ABoxGrowsWithTheScreenBeforeItBreaksAPath) {
    const QString path = kFolder + "/Returns of the Pune Weekly Gazette/Copies kept for the audit/1001 Pune Gazette.pdf";
    ASSERT_EQ(path.size(), 130);
    const auto laidOut = [](const Shown& seen) {
        std::string laid;
        for (const QString& l : seen.lines) laid += "[" + l.toStdString() + "]";
        return laid;
    };
    const Shown seen = show("Print file saved as " + path);
    EXPECT_EQ(seen.copied, "Print file saved as " + path);
    EXPECT_EQ(seen.copiedTail, path);
    EXPECT_LE(seen.lines.size(), 2u) << laidOut(seen);
    EXPECT_GT(seen.boxWidth, 500);
    // The label is as high as its lines: the lines measured are those shown.
    EXPECT_EQ(seen.labelHeight / seen.lineSpacing, static_cast<int>(seen.lines.size())) << laidOut(seen);
    bool whole = false;
    for (const QString& l : seen.lines) whole = whole || l.contains(path);
    EXPECT_TRUE(whole) << laidOut(seen);

    const Shown date = show("Type the day of the issue as dd/mm/yyyy, and the day it was printed as dd/mm/yyyy. The "
                            "first day as dd/mm/yyyy, the last one as dd/mm/yyyy. \"31/02/2026\" is not a date. Type "
                            "the day, month and year as dd/mm/yyyy, or press Esc to keep 18/12/2002.");
    EXPECT_GE(date.lines.size(), 2u) << laidOut(date);
    for (const char* word : {"dd/mm/yyyy", "\"31/02/2026\"", "18/12/2002."}) {
        int kept = 0;
        for (const QString& l : date.lines) kept += static_cast<int>(l.count(word));
        EXPECT_EQ(kept, static_cast<int>(date.text.count(word))) << word << " is broken: " << laidOut(date);
    }

    // Three times as long: broken, after a "/" each time.
    const QString longer = path + path.mid(kFolder.size()) + path.mid(kFolder.size());
    const Shown wide = show("Print file saved as " + longer);
    EXPECT_EQ(wide.copied, "Print file saved as " + longer);
    EXPECT_EQ(wide.copiedTail, longer);
    ASSERT_GE(wide.lines.size(), 2u) << laidOut(wide);
    EXPECT_LE(wide.lines.size(), 4u) << laidOut(wide);
    EXPECT_EQ(wide.labelHeight / wide.lineSpacing, static_cast<int>(wide.lines.size())) << laidOut(wide);
    for (size_t i = 0; i + 1 < wide.lines.size(); ++i)
        if (wide.lines[i].contains(u'/')) {
            EXPECT_TRUE(wide.lines[i].endsWith(u'/')) << "a path broken other than after a \"/\": " << laidOut(wide);
        }
}

}  // namespace
