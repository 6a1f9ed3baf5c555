/*
 * Ties each page class of the newspaper certificate to the name string it is registered under with
 * the application.
 */
#include "forms/newspaper/register.h"

#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP2.h"
#include "forms/newspaper/FRMNP3.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/FRMNP5.h"
#include "forms/newspaper/FRMNP6.h"
#include "forms/newspaper/FRMNP7.h"
#include "forms/newspaper/FRMNP71.h"
#include "ui/application.h"

namespace forms {

void registerNewspaperForms(ui::Application& app) {
    // The compiler does not check the string against the class, so a mistyped or swapped name
    // still builds; keep both halves of each line in step.
    app.registerForm<FRMNP1>("FRMNP1");
    app.registerForm<FRMNP2>("FRMNP2");
    app.registerForm<FRMNP3>("FRMNP3");
    app.registerForm<FRMNP4>("FRMNP4");
    app.registerForm<FRMNP5>("FRMNP5");
    app.registerForm<FRMNP6>("FRMNP6");
    app.registerForm<FRMNP7>("FRMNP7");
    app.registerForm<FRMNP71>("FRMNP71");
}

}  // namespace forms
