#pragma once
// The whole program's main window in real widgets, with a form opened in it as
// a road opens it, and the walk of a form by Tab and Shift+Tab that finds any
// text the program's own scrolls leave cut at an edge of what shows. Shared by
// the programs that run on the offscreen platform and under xcb.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/common/handover.h"
#include "support/keyboard.h"
#include "support/onscreen.h"
#include "ui/input.h"
#include "whole_program.h"

namespace apptest {

// The hand-over of the launcher and the certificate dialog at its longest (the
// combined forms of a sample member), given to every form that has the control,
// before it shows: the header captions then take the room they take on a road.
inline const std::pair<const char*, const char*> kHandOver[] = {
    {"txtArrNum", "1"},
    {"txtForCertNum", "1004"},
    {"lblCertNum", "1004"},
    {"txtEdition", "Combined Form for Editions"},
    {"lblEdition", "Combined Form for Editions"},
    {"lbl_pub_form", "Combined Form for Editions"},
    {"lblPrintingCentre", "Combined Form for Printing Centers"},
    {"lblPrintingCenter", "Combined Form for Printing Centers"},
    {"lblAuditPeriod", "July-December 2026"},
    {"lblFreq", "Fortnightly"},
    {"lblCirculationSel", "Wednesday"},
    {"lblCirc", "Fortnightly"},
    {"lblPubName", "Village Lantern Weekly"},
    {"pubName", "Village Lantern Weekly"},
    {"lblPublicationName", "Village Lantern Weekly"},
    {"lblLanguage", "Bengali"},
};

// The program's window at the desktop size, and a form opened as a road opens it.
class ProgramOnScreen : public vlmtest::OnScreen {
protected:
    WholeProgram p;
    void SetUp() override { openWindow(p.app, 1600, 1000); }

    ui::Form* open(const std::string& form) {
        ui::Form* f = p.app.formByName(form);
        if (!f) return nullptr;
        for (const auto& [name, value] : kHandOver)
            if (f->find(name)) forms::common::handOver(*f, name, value);
        if (!f->visible()) f->show();
        vlmtest::settle();
        return f;
    }
    // The program's window at the size, the form opened in it, and a choice
    // made in each list that asks for one, so that the focus may leave it.
    ui::Form* openToWalk(const std::string& form, int width, int height) {
        window->resize(width, height);
        ui::Form* f = open(form);
        if (!f) return nullptr;
        for (ui::Control* c : f->controls())
            if (auto* list = dynamic_cast<ui::ComboBox*>(c); list && list->listCount() > 1 && list->listIndex() <= 0)
                list->setListIndex(1);
        return f;
    }
    // Where what shows of a form stands: its window's bars (down, across),
    // the bar of the page the form moves itself, the workspace's bars.
    std::vector<int> standing(const ui::Form& f) {
        auto* canvas = qobject_cast<QScrollArea*>(window->subWindowOf(f)->widget());
        auto* workspace = window->findChild<QMdiArea*>();
        int page = 0;
        for (const ui::Control* c : f.controls())
            if (auto* bar = dynamic_cast<const ui::ScrollBar*>(c); bar && bar->page() && bar->effectivelyVisible())
                page = bar->value();
        return {canvas ? canvas->verticalScrollBar()->value() : 0, canvas ? canvas->horizontalScrollBar()->value() : 0,
                page, workspace->verticalScrollBar()->value(), workspace->horizontalScrollBar()->value()};
    }
};

// Nothing is cut at an edge the view sets: after each move of the focus by
// Tab and by Shift+Tab, all the way round the page and back (the wrap from the
// last button to the first box, and the buttons at the foot included), the
// control with the focus shows whole, and wherever the move scrolled the page,
// the window or the workspace, every text that shows at all (a label, a
// frame's title, the caption of a check box, an option or a command button)
// shows whole as the toolkit draws it, at the top of what shows as at its foot; no control is
// hidden for it. Where nothing scrolled, what shows stands as the member saw
// it. At the desktop's smaller sizes the form's own bar, the window's and the
// workspace's all move (1024x560: what a 1024x600 screen leaves the program
// under a panel).
struct Edges {
    const char* form;
    int width, height;  // of the program's window
};

inline void PrintTo(const Edges& e, std::ostream* os) { *os << e.form << " " << e.width << "x" << e.height; }

class EdgesOnScreen : public ProgramOnScreen, public ::testing::WithParamInterface<Edges> {
protected:
    // The texts of the form that show in part only, as the toolkit draws them:
    // each named, with how much of it shows. A control of the form whose
    // widget is hidden, or a frame whose title is taken off, while the form
    // shows it counts as cut too: nothing is hidden to conceal a cut.
    std::vector<std::string> cutTexts(const ui::Form& f) {
        std::vector<std::string> cut;
        for (const ui::Control* c : f.controls()) {
            QWidget* w = window->widgetOf(*c);
            if (!w || !c->effectivelyVisible()) continue;
            if (!w->isVisible()) {
                cut.push_back(c->fullName() + " hidden");
                continue;
            }
            if (ui::captionOf(*c).empty()) continue;
            QRect text;
            if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                text = w->rect();
            else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                if (g->title().isEmpty()) {
                    cut.push_back(c->fullName() + " without its title");
                    continue;
                }
                QStyleOptionGroupBox opt;
                opt.initFrom(g);
                opt.text = g->title();
                opt.textAlignment = g->alignment();
                opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                text = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g) & g->rect();
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                // The caption as the style lays it out in the button's contents.
                QStyleOptionButton opt;
                opt.initFrom(b);
                opt.text = b->text();
                const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
                text = b->style()->itemTextRect(b->fontMetrics(), contents, Qt::AlignCenter | Qt::TextShowMnemonic,
                                                b->isEnabled(), b->text()) &
                       b->rect();
            }
            // What of it the form's own containers show where they stand as
            // planned: a text its container cuts however the view scrolls is
            // cut by the form's plan, not at an edge the view sets.
            QRect planned = text;
            for (const ui::Control* k = c; k->container() && k->top() == k->designTop(); k = k->container())
                if (QWidget* holder = window->widgetOf(*k->container()); holder && holder->isAncestorOf(w))
                    planned &= QRect(w->mapFrom(holder, QPoint(0, 0)), holder->size());
            if (planned.isEmpty()) continue;
            const QRect seen = (QRegion(planned) & shownRegion(w)).boundingRect();
            if (seen.isEmpty() || (seen.top() == planned.top() && seen.bottom() == planned.bottom())) continue;
            cut.push_back(c->fullName() + " shows " + std::to_string(seen.height()) + " of its " +
                          std::to_string(planned.height()) + " pixels");
        }
        return cut;
    }
    // Where the program scrolled since the view last stood judged (or as the
    // test itself left it), no text at an edge is cut; where nothing
    // scrolled, the view shows as it stood.
    std::vector<int> judged;
    void standsAsLeft(const ui::Form& f) {
        vlmtest::settle();
        judged = standing(f);
    }
    void expectNothingCut(const ui::Form& f, const std::string& when, int& shots) {
        vlmtest::settle();
        if (standing(f) == judged) return;
        judged = standing(f);
        const std::vector<std::string> cut = cutTexts(f);
        for (const std::string& what : cut) ADD_FAILURE() << what << ", " << when;
        if (!cut.empty() && ++shots <= 3)
            screenshot((std::string("edges-") + GetParam().form + "-" + std::to_string(GetParam().width) + "x" +
                        std::to_string(GetParam().height) + "-" + std::to_string(shots) + ".png")
                           .c_str());
    }

public:
    int tabs = 0;  // the presses of Tab (with Shift or without) the walk made
    // Walks the form by Tab and Shift+Tab all the way round, then brings each
    // button at its foot into view from its top and walks back up from it.
    void walkThePage() {
        ui::Form* f = openToWalk(GetParam().form, GetParam().width, GetParam().height);
        ASSERT_NE(f, nullptr);
        QWidget* port = qobject_cast<QScrollArea*>(window->subWindowOf(*f)->widget())->viewport();
        // The bar that moves the page, and where it stands at the page's top.
        ui::ScrollBar* page = nullptr;
        for (ui::Control* c : f->controls())
            if (auto* bar = dynamic_cast<ui::ScrollBar*>(c); bar && bar->page()) page = bar;
        const int home = page ? page->value() : 0;
        int shots = 0;
        standsAsLeft(*f);
        ui::Control* first = p.app.focused();
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(&first->form(), f);
        // The controls the walk comes to: every one in the form's tab order.
        std::vector<const ui::Control*> order;
        for (const ui::Control* c : f->controls())
            if (ui::user::inTabOrder(*c)) order.push_back(c);
        for (const bool back : {false, true}) {
            const std::string key = back ? "Shift+Tab" : "Tab";
            // A form's own handler may send the focus back the way it came (a
            // box handing it on to its Add button however it is left): there
            // the member goes to the control the key was due to reach and
            // walks on from it.
            std::set<const ui::Control*> met;
            std::string trail;  // the controls the walk came to, in order
            for (;;) {
                ui::Control* due = ui::user::tabFrom(*p.app.focused(), back);
                ++tabs;
                ASSERT_TRUE(vlmtest::pressKey(window.get(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier));
                ui::Control* at = p.app.focused();
                ASSERT_NE(at, nullptr);
                std::string when = key + " onto " + at->fullName();
                if (at != first && met.count(at)) {
                    if (!due || due == first || met.count(due)) break;
                    ui::testing::focus(*due);
                    ASSERT_EQ(p.app.focused(), due) << due->fullName() << " taken where " << when << " came again";
                    when = due->fullName() + " taken where " + when + " came again";
                    at = due;
                }
                met.insert(at);
                trail += " " + at->fullName();
                // The control with the focus shows whole, where it fits the window;
                // one nearly as tall as the window may give a text's room (32
                // pixels) at one end, its top or its foot, so as not to leave a
                // text cut: the other end shows.
                if (QWidget* w = window->widgetOf(*at); w && w->height() < port->height()) {
                    const bool tall = w->height() >= 128;
                    EXPECT_TRUE(until([&] {
                        return wholeInSight(w, w->rect()) ||
                               (tall && (wholeInSight(w, w->rect().adjusted(0, 32, 0, 0)) ||
                                         wholeInSight(w, w->rect().adjusted(0, 0, 0, -32))));
                    })) << at->fullName()
                        << " in view, " << when;
                }
                expectNothingCut(*f, when, shots);
                if (at == first) break;
            }
            // The walk came round to where it started, by every control in
            // the form's tab order.
            std::string missed;
            for (const ui::Control* c : order)
                if (!met.count(c)) missed += " " + c->fullName();
            EXPECT_TRUE(missed.empty()) << key << " came to " << met.size() << " of the " << order.size()
                                        << " controls in tab order, never to" << missed << "; it came to" << trail;
            ASSERT_EQ(p.app.focused(), first) << key << " came round, not again at " << p.app.focused()->fullName();
        }
        // A button at the foot brought into view from the page's top, as its
        // access key takes the focus there, then Shift+Tab back up the page.
        for (const char* button : {"pb_partial_save", "pb_next", "cmdPartialSave", "cmdClearAll"}) {
            if (!f->find(button)) continue;
            ui::testing::focus(*first);
            vlmtest::settle();
            p.app.dispatch([&] {
                f->setWindowScroll(0);
                if (page) page->setValue(home);
            });
            window->findChild<QMdiArea*>()->verticalScrollBar()->setValue(0);
            standsAsLeft(*f);
            ui::testing::focus(f->control<ui::Control>(button));
            expectNothingCut(*f, std::string(button) + " brought into view", shots);
            for (int i = 0; i < 12; ++i) {
                ++tabs;
                ASSERT_TRUE(vlmtest::pressKey(window.get(), Qt::Key_Tab, Qt::ShiftModifier));
                expectNothingCut(*f, "Shift+Tab onto " + p.app.focused()->fullName() + " from " + button, shots);
            }
        }
    }
};

}  // namespace apptest
