/*
 * Keeps a module's export list as text and as a parsed list of names, and uses it to mark or test
 * members. The text is what gets cloned, saved and loaded. Compile parses it as a declaration,
 * which leads to FCExport filling List, so IsExported and ApplyExportList compile first when List
 * is empty.
 */
#include "QNodes_Export.h"

#include "Errors.h"
#include "QArg_Module.h"
#include "QCommands.h"
#include "QInOut.h"
#include "QInOut_Bytes.h"
#include "QInOut_Records.h"
#include "QNodes_Decl.h"

namespace qarven {

namespace {

const char* const ExportHeader = "Export\r\n";

bool listed(const TNode& list, const std::string& name)
{
    for (TNode* entry : list.Children)
        if (StringOf(entry) == name)
            return true;
    return false;
}

}  // namespace

Exprt* Exprt::Clone(TQarvList* list) const
{
    auto* copy = static_cast<Exprt*>(TQarvObj::Clone(list));
    copy->Text = Text;
    return copy;
}

void Exprt::SaveTo(TByteWriter& out) const
{
    // The tag matches RegisterExportRecord; LoadFrom starts after it and must read in the same
    // order.
    out.Byte('e');
    TQarvObj::SaveTo(out);
    out.String(Text);
}

void Exprt::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    Text = in.String();
}

void RegisterExportRecord()
{
    RegisterObjectRecord('e', []() -> TQarvObj* { return new Exprt; });
}

void Exprt::Compile()
{
    auto* owner = dynamic_cast<Modl*>(Owner());
    // A copy, because FCExport assigns Text during the parse; it also brings the declaration back
    // when parsing fails after that.
    const std::string text = Text;
    try {
        CompileStoredText(text, owner ? owner : CurrentModule, Compiling);
    } catch (...) {
        Text = text;
        throw;
    }
}

Exprt* ExportListOf(const Modl& module) { return dynamic_cast<Exprt*>(FindObject(module.Members, ExportListName)); }

bool IsExported(Exprt* list, TQarvObj& member)
{
    if (!list)
        return member.Exported != 0;
    if (!list->List)
        list->Compile();
    return listed(*list->List, member.Name);
}

// Flags are only set here: a member the list leaves out keeps its value, and an unknown name stops
// the loop while the names before it stay marked.
void ApplyExportList(Modl& module)
{
    Exprt* list = ExportListOf(module);
    if (!list) {
        for (TMember* member = module.Members.Head; member; member = member->Next)
            static_cast<TQarvObj*>(member)->Exported = 1;
        return;
    }
    try {
        if (!list->List)
            list->Compile();
    } catch (const EQarvenError&) {
        return;  // the error stays pending
    }
    for (TNode* entry : list->List->Children) {
        const std::string name = StringOf(entry);
        TQarvObj* member = FindObject(module.Members, name);
        if (!member) {
            ErrorState().errorName = name;
            SetError(*entry->Text, entry->Pos, 8);
            return;
        }
        member->Exported = 1;
    }
}

// Arguments: a marker at the end of the keyword, the list of names.
TNode* FCExport(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count != 2)
        return nullptr;
    TQarvObj* found = FindObject(CurrentModule->Members, ExportListName);
    auto* list = dynamic_cast<Exprt*>(found);
    // An existing list is replaced only while Compiling is set; at other times a second
    // declaration is an error.
    if (found && (!list || !list->Compiling)) {
        ErrorState().errorName = "Export";
        RaiseError(*text, args[0]->Pos, 6);
    }
    if (!list)
        list = CreateObject<Exprt>(&CurrentModule->Members, ExportListName);
    std::string names = text->substr(static_cast<size_t>(args[0]->Pos - 1), static_cast<size_t>(pos - args[0]->Pos));
    NormalizeSource(names);
    while (!names.empty() && names.back() == ' ')
        names.pop_back();
    list->Text = ExportHeader + names;
    list->List.reset(args[1]);
    // Count 1 keeps the names out of the new node, because List already owns them.
    return new TNode(text, pos, args, 1, data);
}

}  // namespace qarven
