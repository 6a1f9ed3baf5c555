#pragma once
// Calls back at each paint of the widget it watches.
#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace vlmtest {

class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) onPaint_();
        return false;
    }

private:
    std::function<void()> onPaint_;
};

}  // namespace vlmtest
