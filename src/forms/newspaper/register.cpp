#include "forms/newspaper/register.h"

#include "forms/newspaper/FRMNP1.h"
#include "ui/application.h"

namespace forms {

void registerNewspaperForms(ui::Application& app) { app.registerForm<FRMNP1>("FRMNP1"); }

}  // namespace forms
