// The program: the control layer shown through the Qt view.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "qtview/dialogs.h"
#include "qtview/mainwindow.h"
#include "ui/application.h"
#include "ui/form.h"

namespace {

// TEMPORARY: an empty main window until the shell's own main form exists.
class PlaceholderMain : public ui::Form {
public:
    explicit PlaceholderMain(ui::Application& app) : ui::Form(app, "frmPlaceholderMain") { setCaption("Velmora"); }
};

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

    auto& main = app.form<PlaceholderMain>();
    app.setMainForm(main);
    main.show();
    window.show();
    if (app.ended()) return 0;
    return qapp.exec();
}
