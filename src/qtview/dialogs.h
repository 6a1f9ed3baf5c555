#pragma once
// The modal boxes on screen: message box, input box, folder chooser.
#include "ui/dialogs.h"

class QWidget;

namespace qtview {

class QtDialogs : public ui::Dialogs {
public:
    // `parent` centres the boxes over it; it may be set later (the main window
    // is made after the application that needs the dialogs).
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    ui::Answer msgBox(const std::string& text, ui::Buttons buttons, ui::Icon icon, const std::string& title) override;
    ui::Answer msgBoxWithDefault(const std::string& text, ui::Buttons buttons, ui::Icon icon,
                                 const std::string& title, ui::DefaultButton deflt) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& deflt) override;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& start) override;

private:
    QWidget* parentWidget() const;
    // A box is gone: the window takes keys again and shows whole before the
    // handler that asked goes on.
    static void backToWindow(QWidget* parent);
    QWidget* parent_;
};

}  // namespace qtview
