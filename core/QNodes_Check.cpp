/*
 * Accepts, rejects or wraps nodes that the parser has already built. The check actions create
 * nothing: they hand back their first argument when it has the required class and nullptr
 * otherwise. The other actions either run a statement at once or wrap the arguments in a node,
 * which for keywords and named colours also keeps an index worked out during parsing.
 */
#include "QNodes_Check.h"

#include "QNodes.h"
#include "QNodes_Bool.h"
#include "QNodes_Enum.h"

namespace qarven {

namespace {

// A check action gives its first argument back when it is of the family, else no match.
template <class Family>
TNode* checkFamily(TNode** args, int32_t count)
{
    // The cast also accepts derived classes, so a TRLeftVar passes the check for TRLeftNode.
    // Further arguments are not looked at.
    return count > 0 && dynamic_cast<Family*>(args[0]) ? args[0] : nullptr;
}

}  // namespace

// Groups the arguments without any test, so it matches even when there are none.
TNode* Node(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TNode(text, pos, args, count, data);
}

TNode* CheckNumericType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TNumericNode>(args, count); }
TNode* CheckStrType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TStringNode>(args, count); }
TNode* CheckComType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TCommandNode>(args, count); }
TNode* CheckRLeftType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TRLeftNode>(args, count); }
TNode* CheckSLeftType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TSLeftNode>(args, count); }
TNode* CheckTabType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TTabNode>(args, count); }
TNode* CheckMdlType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TModuleNode>(args, count); }
TNode* CheckBooleanType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TBooleanNode>(args, count); }
TNode* CheckEnumVarLeftType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TEVLeftNode>(args, count); }
TNode* CheckEnumVarRightType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TEVRightNode>(args, count); }
TNode* CheckNewEnumVar(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TNewEnumVarNode>(args, count); }
TNode* ChekNewBoolean(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData) { return checkFamily<TNewBoolVarNode>(args, count); }

TNode* CheckArrType(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData data)
{
    auto* array = count > 0 ? dynamic_cast<TArrayNode*>(args[0]) : nullptr;
    // The user value of the action selects the element kind, and an array of another kind is no
    // match.
    return array && array->ElemKind == data.value ? array : nullptr;
}

// Runs a statement while the text is being parsed (declarations that must take effect at once).
TNode* ExecuteNode(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData)
{
    if (count == 0)
        return nullptr;
    args[0]->Execute();
    return args[0];
}

// Behaves exactly as ExecuteNode, under an action name of its own.
TNode* FDefineAct(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return ExecuteNode(text, pos, args, count, data);
}

TNode* KeyWord(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data)
{
    if (count == 0 || !data.keywords)
        return nullptr;
    const int32_t at = args[0]->Pos;
    auto* literal = dynamic_cast<TStrNode*>(args[0]);
    // Only a literal has its text known here, so only a literal is looked up now; FixedIndex is 0
    // for any other argument.
    const int32_t fixed = literal ? KeywordIndex(*text, at, literal->Value, *data.keywords) : 0;
    auto* node = new TKeyWord(text, at, args, count, data);
    node->FixedIndex = fixed;
    return node;
}

TNode* QvColor(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data)
{
    if (count == 0)
        return nullptr;
    // The name is evaluated once, during parsing, and compared exactly, including case. The node
    // keeps the table row, so the order of the table must not change while nodes exist. An unknown
    // name is no match and raises nothing here.
    const std::string name = StringOf(args[0]);
    for (int i = 0; i < ColorTableSize(); ++i) {
        if (name == ColorTable()[i].identifier) {
            auto* node = new TQvColorNode(text, args[0]->Pos, args, count, data);
            node->Index = i;
            return node;
        }
    }
    return nullptr;
}

TNode* getTColor(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data)
{
    if (count == 0)
        return nullptr;
    // The node takes the position of its first argument, not the current parse position.
    return new TColorNode(text, args[0]->Pos, args, count, data);
}

}  // namespace qarven
