// The run-time settings as assignable values of the language: the recursion and evaluation limits, and the
// noise switch, scale and type.
#pragma once

#include "QArg.h"
#include "QEnuType.h"
#include "QNodes.h"
#include "QNodes_Enum.h"
#include "SyntaxGraph.h"

#include <cstdint>

namespace qarven {

// A limit: a whole number in [0, 2147483647]; an assigned value is rounded, one outside is error 18.
class TRunLimitNode : public TRLeftNode {
public:
    using TRLeftNode::TRLeftNode;
    long double GetReal() override { return limit(); }
    void AssignReal(long double value) override;

protected:
    virtual int32_t& limit() = 0;
};

class TMrdFnc : public TRunLimitNode {
public:
    using TRunLimitNode::TRunLimitNode;

protected:
    int32_t& limit() override;
};

class TMalFnc : public TRunLimitNode {
public:
    using TRunLimitNode::TRunLimitNode;

protected:
    int32_t& limit() override;
};

// The noise scale takes any value.
class TNoiseScaleFncNode : public TRLeftNode {
public:
    using TRLeftNode::TRLeftNode;
    long double GetReal() override;
    void AssignReal(long double value) override;
};

// A noise setting seen as a value of a system enumeration: its text names the item of "$" it stands for.
class TNoiseSettingNode : public TEVLeftNode {
public:
    using TEVLeftNode::TEVLeftNode;
    EnumItm* GetEnumValue() override;
    Enum* GetEnumType() override { return Type.Get(); }

    TQarvRef<Enum> Type;  // OnOff or UniformGauss, found when the node is made
};

// On for the item "on", off for any other.
class TNoiseStatusFncNode : public TNoiseSettingNode {
public:
    using TNoiseSettingNode::TNoiseSettingNode;
    void SetEnumValue(EnumItm* item) override;
    void GetString(std::string& out) override;
};

// The type is the item's name.
class TNoiseTypeFncNode : public TNoiseSettingNode {
public:
    using TNoiseSettingNode::TNoiseSettingNode;
    void SetEnumValue(EnumItm* item) override;
    void GetString(std::string& out) override;
};

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(MrdFnc)
QARVEN_ACTION(MalFnc)
QARVEN_ACTION(NoiseScaleFnc)
// The first keyword of the user data names the system enumeration of the setting.
QARVEN_ACTION(NoiseStatusFnc)
QARVEN_ACTION(NoiseTypeFnc)
#undef QARVEN_ACTION

}  // namespace qarven
