/*
 * Hands the application two form classes, each as a template argument with its text name.
 */
#include "forms/white/register.h"

#include "forms/white/frmMultiple.h"
#include "forms/white/frmavg.h"
#include "ui/application.h"

namespace forms {

void registerWhiteForms(ui::Application& app) {
    app.registerForm<frmavg>("frmavg");
    app.registerForm<frmMultiple>("frmMultiple");
}

}  // namespace forms
