/*
 * Runs part of a statement with another module current. ModuleCmd switches CurrentModule during
 * parsing, ModuleReturn switches back once the body is parsed, and the finished node repeats the
 * switch around the body at run time.
 */
#include "QNodes_Module.h"

#include "QNodes_Element.h"

namespace qarven {

void TModuleCmdNode::Execute() { CurrentModule = static_cast<Modl*>(Child(0)->GetRef()); }

void TModuleRtrnNode::Execute()
{
    // Brings back the module current at run time, which need not be SavedPrevious.
    TModuleScope kept(CurrentModule);
    Child(0)->Execute();
    Child(1)->Execute();
}

// Switches at once, so that the declarations and names of the body belong to the module.
TNode* ModuleCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count == 0 || !dynamic_cast<Modl*>(ElementTarget(args[0])))
        return nullptr;
    auto* node = new TModuleCmdNode(text, pos, args, count, data);
    // Must come before Execute, which overwrites CurrentModule.
    node->SavedPrevious.Reset(CurrentModule);
    node->Execute();
    return node;
}

TNode* ModuleReturn(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    auto* statement = count == 2 ? dynamic_cast<TModuleCmdNode*>(args[0]) : nullptr;
    if (!statement)
        return nullptr;
    Modl* previous = statement->SavedPrevious.Get();
    // A previous module that is not listed does not become current again; MainModule takes its
    // place.
    CurrentModule = previous->Listed ? previous : MainModule;
    return new TModuleRtrnNode(text, pos, args, count, data);
}

TNode* CreateMdl(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TModuleNode(text, pos, args, count, data);
}

}  // namespace qarven
