#include "forms/newspaper/register.h"

#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP2.h"
#include "forms/newspaper/FRMNP3.h"
#include "ui/application.h"

namespace forms {

void registerNewspaperForms(ui::Application& app) {
    app.registerForm<FRMNP1>("FRMNP1");
    app.registerForm<FRMNP2>("FRMNP2");
    app.registerForm<FRMNP3>("FRMNP3");
}

}  // namespace forms
