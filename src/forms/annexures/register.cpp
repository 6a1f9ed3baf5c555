/*
 * Ties the name of each annexure entry and list form to its class; the names must match those used
 * to open the forms, such as "frmAfterYellow6" after Submit of the distribution centres.
 */
#include "forms/annexures/register.h"

#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow4.h"
#include "forms/annexures/frmYellow5.h"
#include "forms/annexures/frmYellow6.h"
#include "ui/application.h"

namespace forms {

void registerAnnexureForms(ui::Application& app) {
    app.registerForm<frmYellow5>("frmYellow5");
    app.registerForm<frmAfterYellow5>("frmAfterYellow5");
    app.registerForm<frmYellow4>("frmYellow4");
    app.registerForm<frmAfterYellow4>("frmAfterYellow4");
    app.registerForm<frmYellow6>("frmYellow6");
    app.registerForm<frmAfterYellow6>("frmAfterYellow6");
}

}  // namespace forms
