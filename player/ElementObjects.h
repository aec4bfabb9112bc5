// How elements find the arrays and variables they are bound to by name: a name may start with a module name
// and "::"; only an object of exactly the expected class is taken, and a reference is held while it is used.
#pragma once

#include "QArg.h"
#include "QArg_Module.h"

#include <string>
#include <typeinfo>

namespace qarven {

class TQElement;

// The module that name starts with (the element's window's module without one) and the member name after it.
Modl* ModuleOfName(const TQElement& element, const std::string& name, std::string& member);

// Keeps a held object that is still listed (none for an empty name); else looks name up afresh. Anything
// but an object of class T leaves ref empty.
template <class T>
void ResolveElementObject(const TQElement& element, TQarvRef<T>& ref, const std::string& name)
{
    if (ref && ref->Listed && !name.empty())
        return;
    ref.Reset();
    if (name.empty())
        return;
    std::string member;
    Modl* module = ModuleOfName(element, name, member);
    TQarvObj* object = module ? FindObject(module->Members, member) : nullptr;
    if (object && typeid(*object) == typeid(T))
        ref.Reset(static_cast<T*>(object));
}

}  // namespace qarven
