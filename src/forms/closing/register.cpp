/*
 * Registers the five closing form classes with the application, each under its own class name as a
 * string; registerForm takes the class as a template argument, so each form's header is included
 * here.
 */
#include "forms/closing/register.h"

#include "forms/closing/facsimile.h"
#include "forms/closing/frmDistributionCenter.h"
#include "forms/closing/frmYellow2.h"
#include "forms/closing/frmYellow3.h"
#include "forms/closing/frmauditorNP.h"
#include "ui/application.h"

namespace forms {

void registerClosingForms(ui::Application& app) {
    app.registerForm<facsimile>("facsimile");
    app.registerForm<frmDistributionCenter>("frmDistributionCenter");
    app.registerForm<frmYellow2>("frmYellow2");
    app.registerForm<frmYellow3>("frmYellow3");
    app.registerForm<frmauditorNP>("frmauditorNP");
}

}  // namespace forms
