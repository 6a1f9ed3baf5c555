#pragma once
// The whole program's forms over a fresh installation, with an output folder.
#include "forms/annexures/register.h"
#include "forms/closing/register.h"
#include "forms/newspaper/register.h"
#include "forms/white/register.h"
#include "forms/yellow/register.h"
#include "shell/shell_test_util.h"

namespace apptest {

struct WholeProgram : shelltest::Installation {
    WholeProgram() {
        setFilePath(out + "\r\n");
        forms::registerWhiteForms(app);
        forms::registerYellowForms(app);
        forms::registerClosingForms(app);
        forms::registerAnnexureForms(app);
        forms::registerNewspaperForms(app);
    }
};

}  // namespace apptest
