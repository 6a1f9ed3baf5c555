#pragma once
// The newspaper pages in real widgets on the offscreen platform: the main
// window around the program, typing and pressing through the widgets, the
// check that captions in sight are whole and apart, and screenshots.
#include <gtest/gtest.h>

#include "newspaper_test_util.h"
#include "support/onscreen.h"

namespace newspapertest {

class OnScreen : public vlmtest::OnScreen {
protected:
    Program p;

    void SetUp() override { openWindow(p.app(), 1280, 900); }

    // Every label of the page in sight shows its caption whole, and no two of
    // them overlap. Labels of `body` above `fixedBottom` (slid beneath fixed
    // panels) or below the window's area are out of sight.
    void expectCaptionsWholeAndApart(const ui::Form& f, const ui::Control* body = nullptr, int fixedBottom = 0) {
        const int bottom = window->subWindowOf(f)->widget()->height();
        vlmtest::OnScreen::expectCaptionsWholeAndApart(f, [&](const ui::Control& c, const QRect& r) {
            return !(c.container() == body && r.top() < fixedBottom) && r.bottom() <= bottom;
        });
    }
};

}  // namespace newspapertest
