// Statement texts and declarations through the front door, with the values they leave behind.
#pragma once

#include "LanguageFixture.h"
#include "QArg_Module.h"
#include "QArg_Values.h"

#include <string>

namespace qarven::test {

class Statements : public Language {
protected:
    // The code the declarations leave pending (0 for none).
    static int32_t declare(const std::string& text)
    {
        DeclareText(text);
        return code();
    }
    // The code the statements leave pending (0 for none); ExecuteText's answer in quiet.
    static int32_t run(const std::string& text, bool* quiet = nullptr)
    {
        const bool result = ExecuteText(text);
        if (quiet)
            *quiet = result;
        return code();
    }
    static long double value(const std::string& name, Modl* module = MainModule)
    {
        auto* v = dynamic_cast<Varr*>(FindObject(module->Members, name));
        return v ? v->Value : -999999;
    }
    static std::string text(const std::string& name)
    {
        auto* s = dynamic_cast<Strn*>(FindObject(MainModule->Members, name));
        return s ? s->Value : "<none>";
    }
};

}  // namespace qarven::test
