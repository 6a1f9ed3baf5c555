#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/testsupport.h"

namespace platform::testing {

struct TempFolder : vlmtest::TempFolder {
    TempFolder() : vlmtest::TempFolder("platform") {}
};

using vlmtest::awaitBytes;
using vlmtest::readBytes;
using vlmtest::writeBytes;
using vlmtest::writeScript;

}  // namespace platform::testing
