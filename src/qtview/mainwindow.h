#pragma once
// The on-screen view of the control layer: a main window with an MDI area, one
// sub-window per shown form, one widget per control, kept in step both ways.
#include <QMainWindow>
#include <memory>

#include "ui/application.h"
#include "ui/view.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace qtview {

class MainWindow : public QMainWindow, public ui::View {
public:
    // Becomes the application's view; the main form (Application::mainForm) is this window.
    explicit MainWindow(ui::Application& app, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The widget that shows a control (nullptr while its form is not shown).
    QWidget* widgetOf(const ui::Control& c) const;
    // The sub-window of a form (nullptr for the main form and for forms never shown).
    QMdiSubWindow* subWindowOf(const ui::Form& f) const;
    // The menu action of a menu control of the main form.
    QAction* actionOf(const ui::Control& menu) const;
    QMdiArea* mdiArea() const;
    // The strip across the top holding the main form's top-aligned picture boxes.
    QWidget* topArea() const;

    // ui::View
    void formLoaded(ui::Form& f) override;
    void formChanged(ui::Form& f) override;
    void formShown(ui::Form& f) override;
    void formHidden(ui::Form& f) override;
    void formActivated(ui::Form& f) override;
    void formUnloading(ui::Form& f) override;
    void controlAdded(ui::Control& c) override;
    void controlRemoved(ui::Control& c) override;
    void controlChanged(ui::Control& c, ui::Prop p, int row, int col) override;
    void focusChanged(ui::Control* c) override;
    bool leaving(ui::Control& c) override;
    void ended() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace qtview
