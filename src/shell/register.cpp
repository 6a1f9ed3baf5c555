/*
 * Ties the shell's form classes to the names by which the application can create them.
 */
#include "shell/register.h"

#include "shell/dlgGetPath.h"
#include "shell/frmAcceptVals.h"
#include "shell/frmForYellow.h"
#include "shell/frmMainmdi.h"
#include "shell/frmPrintFles.h"
#include "shell/frmRptError.h"
#include "shell/frmSearch.h"
#include "ui/application.h"

namespace shell {

void registerForms(ui::Application& app) {
    // Each name should equal the form's own name(): formByName() compares that among loaded forms
    // before it turns to the factories.
    app.registerForm<frmMainmdi>("frmMainmdi");
    app.registerForm<dlgGetPath>("dlgGetPath");
    app.registerForm<frmAcceptVals>("frmAcceptVals");
    app.registerForm<frmSearch>("frmSearch");
    app.registerForm<frmPrintFles>("frmPrintFles");
    app.registerForm<frmForYellow>("frmForYellow");
    app.registerForm<frmRptError>("frmRptError");
}

}  // namespace shell
