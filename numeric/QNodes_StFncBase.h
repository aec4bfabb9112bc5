// What every built-in numeric function node shares: where it stands, and the rule that turns floating-point
// faults into error 14.
#pragma once

#include "Errors.h"
#include "FloatPolicy.h"
#include "Node.h"

#include <stdexcept>

namespace qarven {

enum class FaultRule {
    PassOn,        // a floating-point fault leaves as the raw math error (reported as a foreign exception)
    Undefined,     // a floating-point fault becomes error 14 at the node
    AnyUndefined,  // every failure but a language error becomes error 14 at the node
};

// Error 14 "Function undefined with this argument" at the node's own text and position.
[[noreturn]] void RaiseFunctionUndefined(const TNode& node);

// Runs compute(), the argument evaluation included, under the floating-point policy (flags cleared and
// tested), and treats what fails in it by rule. Language errors of the arguments always pass unchanged.
template <class F>
auto EvaluateFunction(const TNode& node, FaultRule rule, F&& compute) -> decltype(compute())
{
    if (rule == FaultRule::PassOn)
        return CheckedFloat(compute);
    try {
        return CheckedFloat(compute);
    } catch (const EQarvenError&) {
        throw;
    } catch (const EMathError&) {
        RaiseFunctionUndefined(node);
    } catch (const std::exception&) {
        if (rule == FaultRule::AnyUndefined)
            RaiseFunctionUndefined(node);
        throw;
    }
}

// Function nodes stand one character before the parser's position.
template <class NodeClass>
TNode* FunctionNode(const SourceText& text, int32_t pos, TNode** args, int32_t count, TUserData data)
{
    return new NodeClass(text, pos - 1, args, count, data);
}

// Defines the grammar action name that makes a function node of the class.
#define QARVEN_FUNCTION_ACTION(name, NodeClass)                                                      \
    TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) \
    {                                                                                                \
        return FunctionNode<NodeClass>(text, pos, args, count, data);                               \
    }

}  // namespace qarven
