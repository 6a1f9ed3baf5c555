/*
 * Hands the application the yellow form's class under its registered name.
 */
#include "forms/yellow/register.h"

#include "forms/yellow/frmYellow.h"
#include "ui/application.h"

namespace forms {

void registerYellowForms(ui::Application& app) { app.registerForm<frmYellow>("frmYellow"); }

}  // namespace forms
