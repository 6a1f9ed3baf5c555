#pragma once
// Which widgets show themselves focused: a widget that took a focus-in without
// the focus-out after it blinks its text cursor (or draws its focus frame),
// whether or not Qt's focus is still in it.
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <map>
#include <vector>

namespace vlmtest {

class FocusShown : public QObject {
public:
    // Watches `root` and every widget in it at the time.
    explicit FocusShown(QWidget* root) {
        root->installEventFilter(this);
        for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(this);
    }
    // The widgets whose last focus event was a focus-in.
    std::vector<QObject*> showing() const {
        std::vector<QObject*> out;
        for (const auto& [w, in] : focused_)
            if (in) out.push_back(w);
        return out;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) focused_[o] = true;
        if (e->type() == QEvent::FocusOut) focused_[o] = false;
        return false;
    }

private:
    std::map<QObject*, bool> focused_;
};

}  // namespace vlmtest
