/*
 * Lets expressions read and assign the run-time settings through nodes that keep no copy of a
 * value: each access goes to the setting itself. The two limits share the check in TRunLimitNode
 * and differ only in the reference that limit() returns. The noise switch and type are enumeration
 * values, built by noiseSettingNode with their type attached.
 */
#include "QNodes_StFncSettings.h"

#include "FloatPolicy.h"
#include "QArg_Module.h"
#include "QCommands.h"
#include "QNodes_StFncBase.h"
#include "RunSettings.h"

#include <limits>

namespace qarven {

namespace {

template <class NodeClass>
TNode* noiseSettingNode(const SourceText& text, int32_t pos, TUserData data)
{
    // The first keyword is looked up among the members of the system module; without a keyword, or
    // when the name is not that of an enumeration, no node is made.
    auto* type = data.keywords && !data.keywords->empty()
                     ? dynamic_cast<Enum*>(FindObject(SystemModule->Members, data.keywords->front()))
                     : nullptr;
    if (!type)
        return nullptr;
    auto* node = new NodeClass(text, pos - 1, nullptr, 0, {1, data.keywords});
    node->Type.Reset(type);
    return node;
}

}  // namespace

void TRunLimitNode::AssignReal(long double value)
{
    // The range is checked before rounding, so 2.6 is stored as 3, while -0.4 is refused although
    // it would round to 0.
    CheckRange(value, 0, std::numeric_limits<int32_t>::max());
    limit() = RoundToInt32(value);
}

int32_t& TMrdFnc::limit() { return RecursionLimit(); }

int32_t& TMalFnc::limit() { return MalLimit(); }

long double TNoiseScaleFncNode::GetReal() { return NoiseSettings().Scale; }

void TNoiseScaleFncNode::AssignReal(long double value) { NoiseSettings().Scale = value; }

// The item is not stored: it is looked up again at each call from the node's current text, so it
// follows later changes of the setting.
EnumItm* TNoiseSettingNode::GetEnumValue() { return FindItem(*SystemModule, StringOf(this)); }

// A null item also switches the noise off.
void TNoiseStatusFncNode::SetEnumValue(EnumItm* item) { NoiseSettings().On = item && item->Name == "on"; }

void TNoiseStatusFncNode::GetString(std::string& out) { out = NoiseSettings().On ? "on" : "off"; }

// A null item leaves the type name empty.
void TNoiseTypeFncNode::SetEnumValue(EnumItm* item) { NoiseSettings().Type = item ? item->Name : std::string(); }

void TNoiseTypeFncNode::GetString(std::string& out) { out = NoiseSettings().Type; }

TNode* MrdFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TMrdFnc>(text, pos, args, count, data);
}

TNode* MalFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TMalFnc>(text, pos, args, count, data);
}

TNode* NoiseScaleFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TNoiseScaleFncNode>(text, pos, args, count, data);
}

TNode* NoiseStatusFnc(const SourceText& text, int32_t& pos, TNode**, int32_t, TUserData data)
{
    return noiseSettingNode<TNoiseStatusFncNode>(text, pos, data);
}

TNode* NoiseTypeFnc(const SourceText& text, int32_t& pos, TNode**, int32_t, TUserData data)
{
    return noiseSettingNode<TNoiseTypeFncNode>(text, pos, data);
}

}  // namespace qarven
