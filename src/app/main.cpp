// The program: the control layer shown through the Qt view.
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "qtview/dialogs.h"
#include "qtview/mainwindow.h"
#include "forms/annexures/register.h"
#include "forms/closing/register.h"
#include "forms/newspaper/register.h"
#include "forms/white/register.h"
#include "forms/yellow/register.h"
#include "shell/frmMainmdi.h"
#include "shell/register.h"
#include "ui/application.h"

namespace {

bool haveDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!haveDisplay()) {
        std::fprintf(stderr, "No display: start it under xvfb-run, e.g. xvfb-run -a ./vlm\n");
        return 1;
    }
    QApplication qapp(argc, argv);
    qtview::QtDialogs dialogs;
    ui::Application app(QCoreApplication::applicationDirPath().toStdString(), dialogs);
    qtview::MainWindow window(app);
    dialogs.setParent(&window);

    shell::registerForms(app);
    forms::registerWhiteForms(app);
    forms::registerYellowForms(app);
    forms::registerClosingForms(app);
    forms::registerAnnexureForms(app);
    forms::registerNewspaperForms(app);

    // The main window: its start-up makes sure the output folder is known.
    auto& main = app.form<shell::frmMainmdi>();
    app.setMainForm(main);
    main.show();
    // Maximised; without a window manager (a bare X server) that means the screen's size.
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.resize(screen->availableGeometry().size());
    window.showMaximized();
    if (app.ended()) return 0;
    return qapp.exec();
}
