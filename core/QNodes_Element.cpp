/*
 * Resolves names to run-time objects and narrows the references to real, string, complex, array or
 * table use. Element and FModule replace name nodes by a TElementNode; later actions test the
 * class of its target and wrap the node or pass it on. Arrays and tables that fail this test are
 * tried as parameters of the running subprogram. The variable nodes cast their child unchecked and
 * depend on those tests.
 */
#include "QNodes_Element.h"

#include "QArg_Complex.h"
#include "QArg_Module.h"
#include "QArg_Values.h"
#include "QEnuType.h"
#include "QNodes_Export.h"
#include "QSubPr.h"

#include <typeinfo>

namespace qarven {

namespace {

// The member a qualified name reaches: only what the module exports.
TQarvObj* exportedMember(Modl& module, const std::string& name)
{
    TQarvObj* member = FindObject(module.Members, name);
    if (!member)
        return nullptr;
    Exprt* list = ExportListOf(module);
    if (!list) {
        member->Exported = 1;  // without an export list every member may be reached
        return member;
    }
    // A member missing from the export list looks the same to the caller as a name that does not
    // exist.
    return IsExported(list, *member) ? member : nullptr;
}

TNode* elementNode(const SourceText& text, TNode** args, int32_t count, TQarvObj* target)
{
    // An enumeration item is a value, never an element reference.
    if (!target || dynamic_cast<EnumItm*>(target))
        return nullptr;
    // On success this node replaces the arguments, which are deleted once their position has been
    // read. On failure they are left untouched and still belong to the caller.
    auto* node = new TElementNode(text, args[0]->Pos, {1, nullptr}, target);
    for (int32_t i = 0; i < count; ++i)
        delete args[i];
    return node;
}

template <class T>
T* exactly(TNode* node)
{
    TQarvObj* target = ElementTarget(node);
    // The exact class is compared, so an object of a derived class is refused. A node that is no
    // element reference gives a null target and is refused as well.
    return target && typeid(*target) == typeid(T) ? static_cast<T*>(target) : nullptr;
}

TNode* arrayOfKind(TNode** args, int32_t count, uint8_t kind)
{
    auto* array = count > 0 ? exactly<Arrr>(args[0]) : nullptr;
    return array && array->Kind == kind ? args[0] : nullptr;
}

}  // namespace

void* TSLeftVar::GetRef()
{
    // The object is looked up on each call because the reference may have moved to a replacement,
    // so the address should not be kept between uses.
    return &static_cast<Strn*>(static_cast<TElementNode*>(Child(0))->Object())->Value;
}

void* TComplVar::GetRef()
{
    return &static_cast<Compl*>(static_cast<TElementNode*>(Child(0))->Object())->Value;
}

TQarvObj* ElementTarget(TNode* node)
{
    auto* element = dynamic_cast<TElementNode*>(node);
    return element ? element->Target.Get() : nullptr;
}

TNode* Element(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData)
{
    if (count == 0)
        return nullptr;
    // The name is the last argument in both forms: a name alone, or a module followed by a name.
    const std::string name = StringOf(args[count - 1]);
    TQarvObj* target = nullptr;
    if (count >= 2) {
        // GetRef returns a void pointer made from a TQarvObj pointer, so it must be cast back to
        // exactly that type before dynamic_cast can test for a module.
        auto* module = dynamic_cast<Modl*>(static_cast<TQarvObj*>(args[0]->GetRef()));
        target = module ? exportedMember(*module, name) : nullptr;
    } else {
        // A bare name is sought in the current module alone, and the export list plays no part.
        target = FindObject(CurrentModule->Members, name);
    }
    return elementNode(text, args, count, target);
}

TNode* FModule(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData)
{
    if (count == 0)
        return nullptr;
    return elementNode(text, args, count, FindModule(StringOf(args[0])));
}

TNode* Rvariable(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 && exactly<Varr>(args[0]) ? new TRLeftVar(text, pos, args, 1, data) : nullptr;
}

TNode* Svariable(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 && exactly<Strn>(args[0]) ? new TSLeftVar(text, pos, args, 1, data) : nullptr;
}

TNode* CheckCompl(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 && exactly<Compl>(args[0]) ? new TComplVar(text, pos, args, 1, data) : nullptr;
}

// Arrays and tables are also reached through the by-reference parameters of the running subprogram.
TNode* Rarray(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData)
{
    // A matching array of the module wins over a parameter; one of another kind does not end the
    // search.
    if (TNode* node = arrayOfKind(args, count, Arrr::RealKind))
        return node;
    return count > 0 ? ObjectParameter(text, args[0], ParamCode::RealArrayRef) : nullptr;
}

TNode* Sarray(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData)
{
    if (TNode* node = arrayOfKind(args, count, Arrr::StringKind))
        return node;
    return count > 0 ? ObjectParameter(text, args[0], ParamCode::StringArrayRef) : nullptr;
}

TNode* Carray(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData)
{
    if (TNode* node = arrayOfKind(args, count, Arrr::ComplexKind))
        return node;
    return count > 0 ? ObjectParameter(text, args[0], ParamCode::ComplexArrayRef) : nullptr;
}

TNode* Table(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData)
{
    if (count > 0 && exactly<Tabl>(args[0]))
        return args[0];
    return count > 0 ? ObjectParameter(text, args[0], ParamCode::TableRef) : nullptr;
}

}  // namespace qarven
