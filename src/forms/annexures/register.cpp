#include "forms/annexures/register.h"

#include "forms/annexures/frmYellow5.h"
#include "ui/application.h"

namespace forms {

void registerAnnexureForms(ui::Application& app) { app.registerForm<frmYellow5>("frmYellow5"); }

}  // namespace forms
