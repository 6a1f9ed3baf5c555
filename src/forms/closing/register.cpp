#include "forms/closing/register.h"

#include "forms/closing/facsimile.h"
#include "ui/application.h"

namespace forms {

void registerClosingForms(ui::Application& app) {
    app.registerForm<facsimile>("facsimile");
}

}  // namespace forms
