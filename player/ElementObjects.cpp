/*
 * Splits a bound name at its first "::", so "a::b" gives member "b" in module "a"; an unknown
 * module falls back to the window's own, with the prefix still cut off.
 */
#include "ElementObjects.h"

#include "QvsForm.h"

namespace qarven {

Modl* ModuleOfName(const TQElement& element, const std::string& name, std::string& member)
{
    const size_t split = name.find("::");
    member = name;
    if (split == std::string::npos)
        return element.OwnerForm()->Module();
    member = name.substr(split + 2);
    if (Modl* module = FindModule(name.substr(0, split)))
        return module;
    return element.OwnerForm()->Module();
}

}  // namespace qarven
