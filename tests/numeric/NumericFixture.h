// The numeric built-ins run through the front door like the rest of the language.
#pragma once

#include "LanguageFixture.h"

namespace qarven::test {

using NumericLanguage = Language;

}  // namespace qarven::test
