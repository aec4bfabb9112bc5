#include "QNodes_StCom_UI.h"

#include "Errors.h"
#include "EventPump.h"
#include "FloatPolicy.h"
#include "FrontDoor.h"
#include "QArg_Module.h"
#include "QArg_Values.h"
#include "QCommands.h"
#include "QNodes_Decl.h"
#include "QNodes_Sequence.h"
#include "QSubPr.h"
#include "ScopedValue.h"
#include "Random.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>
#include <thread>
#include <typeinfo>
#include <vector>

namespace qarven {

namespace {

// The platform sleeps for a whole, non-negative number of milliseconds; NaN and negatives sleep not at all.
int32_t SleepMilliseconds(long double value)
{
    constexpr int32_t longest = std::numeric_limits<int32_t>::max();
    if (!(value > 0))
        return 0;
    if (value >= longest)
        return longest;
    return RoundToInt32(value);
}

// Where a name of a rename or copy lives: the list to look in and the name.
struct TObjectPlace {
    TQarvList* list;
    std::string name;
    int32_t pos;  // of the name's first part, for error 8
};

[[noreturn]] void RaiseUnknownName(const TNode& at, int32_t pos, const std::string& name)
{
    ErrorState().errorName = name;
    RaiseError(*at.Text, pos, 8);
}

TObjectPlace ModulePlace(TNode* nameNode) { return {ModuleList, StringOf(nameNode), nameNode->Pos}; }

// One name: a member of the current module; a module name and a name: a member of that module.
TObjectPlace ObjectPlace(TNode* path)
{
    TNode* first = path->Child(0);
    if (path->Count() == 1)
        return {&CurrentModule->Members, StringOf(first), first->Pos};
    const std::string moduleName = StringOf(first);
    auto* module = dynamic_cast<Modl*>(FindObject(*ModuleList, moduleName));
    if (!module)
        RaiseUnknownName(*path, first->Pos, moduleName);
    return {&module->Members, StringOf(path->Child(1)), first->Pos};
}

// A command or subprogram that is running refuses to be deleted (error 104); so does a module with one among
// its members. A rename or copy asks before it changes anything, so that a refusal leaves nothing half done.
void RefuseWhileRunning(const TQarvObj& object)
{
    const std::string* source = nullptr;
    if (auto* command = dynamic_cast<const Cmd*>(&object); command && command->Running > 0)
        source = &command->Source;
    else if (auto* subprog = dynamic_cast<const Subprog*>(&object); subprog && subprog->ActiveCalls > 0)
        source = &subprog->Source;
    if (source) {
        ErrorState().errorName = object.Name;
        RaiseError(*source, 1, 104);
    }
    if (auto* module = dynamic_cast<const Modl*>(&object))
        for (const TMember* member = module->Members.Head; member; member = member->Next)
            RefuseWhileRunning(*static_cast<const TQarvObj*>(member));
}

// The classes that the kind numbers of a member list select.
const std::type_info* MemberClass(long double kind)
{
    static const std::type_info* const classes[] = {&typeid(Varr), &typeid(Subprog), &typeid(Cmd),
                                                    &typeid(Strn), &typeid(Tabl),    &typeid(Arrr)};
    const long double k = RoundHalfEven(kind);
    return k >= 1 && k <= std::size(classes) ? classes[static_cast<size_t>(k) - 1] : nullptr;
}

void ReplaceFirst(std::string& text, const std::string& what, const std::string& with)
{
    const auto at = text.find(what);
    if (at != std::string::npos)
        text.replace(at, what.size(), with);
}

}  // namespace

void TBeepNode::Execute()
{
    RefuseInDefinition(*this);
    QApplication::beep();
}

void TSleepCmd::Execute()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(SleepMilliseconds(Child(0)->GetReal())));
}

void TRandomizeNode::Execute() { RandomizeFromClock(); }

void TInputNode::Execute()
{
    if (Kind.value == 1 || Kind.value == 2)
        StringOf(Child(0));
    if (Kind.value == 1)
        GetRealInRange(Child(1), 1, std::numeric_limits<int32_t>::max());
    RaiseError("", 1, Code::InputPause);
}

void TProtectNode::Execute()
{
    TScopedValue<bool> silent(Responsive(), false);
    Child(0)->Execute();
}

void TProcessMsgCmd::Execute()
{
    RefuseInDefinition(*this);
    TScopedValue<bool> responsive(Responsive(), true);
    LetMessagesIn();
}

void TDefineCmd::Execute()
{
    DeclareText(StringOf(Child(0)));
    if (ErrorPending())
        throw EQarvenError();
}

void TRenameCopyNode::Execute()
{
    const bool modules = Kind.value % 2 == 1;
    const bool rename = Kind.value <= 2;
    const TObjectPlace from = modules ? ModulePlace(Child(0)) : ObjectPlace(Child(0));
    const TObjectPlace to = modules ? ModulePlace(Child(1)) : ObjectPlace(Child(1));

    TQarvObj* source = FindObject(*from.list, from.name);
    if (!source)
        RaiseUnknownName(*this, from.pos, modules ? from.name + "::" : from.name);
    TQarvObj* existing = FindObject(*to.list, to.name);
    if (existing == source || existing == MainModule)
        return;
    if (existing)
        RefuseWhileRunning(*existing);
    if (rename && source != MainModule)
        RefuseWhileRunning(*source);
    if (existing)
        existing->Delete();

    TQarvObj* clone = source->Clone(to.list);
    clone->Name = to.name;
    if (auto* command = dynamic_cast<Cmd*>(clone))
        ReplaceFirst(command->Source, from.name, to.name);
    if (!rename || source == MainModule)
        return;

    // The object under its new name keeps the place of the old one.
    const int place = from.list == to.list ? source->IndexInList() : clone->IndexInList();
    source->Delete();
    clone->Unlink();
    to.list->InsertAt(clone, place);
}

void TElemNode::Execute()
{
    auto* module = static_cast<Modl*>(Child(0)->GetRef());
    auto* array = static_cast<Arrr*>(Child(Count() - 1)->GetRef());
    array->FreeData();
    array->Kind = Arrr::StringKind;
    std::vector<const std::type_info*> selected;
    for (int32_t i = 1; i < Count() - 1; ++i)
        selected.push_back(MemberClass(Child(i)->GetReal()));

    std::vector<std::string> texts;
    for (const TMember* member = module->Members.Head; member; member = member->Next) {
        const auto& object = *static_cast<const TQarvObj*>(member);
        const bool listed = std::find(selected.begin(), selected.end(), &typeid(object)) != selected.end();
        if (listed && !object.Name.starts_with('_'))
            texts.push_back(object.GetText());
    }
    texts.emplace_back();
    array->Lower = {1};
    array->Upper = {static_cast<int32_t>(texts.size())};
    array->Strings = std::move(texts);
}

TNode* DefineCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (CurrentModule && dynamic_cast<Subprog*>(CurrentModule->Owner())) {
        ErrorState().errorName = "\"define\"";
        RaiseError(*text, pos - 1, 137);
    }
    return new TDefineCmd(text, pos - 1, args, count, data);
}

}  // namespace qarven
