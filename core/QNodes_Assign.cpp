/*
 * Builds and runs assignments. Child 0 of an assignment node is the target and child 1 the value;
 * the parse actions choose the node class, with shorter paths for plain real variables and for a
 * string that is extended by itself plus a piece. A node owns its children, so an action that
 * moves or gives back a child must clear Children before it deletes the node.
 */
#include "QNodes_Assign.h"

#include "QArg_Values.h"
#include "QNodes_Element.h"
#include "QNodes_Strings.h"

#include <typeinfo>

namespace qarven {

void TEqvNode::Execute()
{
    // The value comes first, so that no address into the target's storage is held while the
    // expression runs.
    const long double value = Child(1)->GetReal();
    static_cast<TRLeftNode*>(Child(0))->AssignReal(value);
}

void TEqvVarNode::Execute()
{
    const long double value = Child(1)->GetReal();
    static_cast<TRLeftVar*>(Child(0))->Storage() = value;
}

void TEqsNode::Execute()
{
    static_cast<TSLeftNode*>(Child(0))->AssignString(StringOf(Child(1)));
}

void TAppendsNode::Execute()
{
    // The piece is a string of its own, finished before the target is touched, so it may read the
    // target: with s = "ab", s = s + s gives "abab".
    const std::string piece = StringOf(Child(1));
    static_cast<std::string*>(Child(0)->GetRef())->append(piece);
}

void TFEqt::Execute()
{
    static_cast<TTabNode*>(Child(1))->EvaluateInto(*static_cast<Tabl*>(Child(0)->GetRef()));
}

void TFEqa::Execute()
{
    static_cast<TArrayNode*>(Child(1))->EvaluateInto(*static_cast<Arrr*>(Child(0)->GetRef()));
}

TNode* FNumExpr(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TRExprNode(text, pos, args, count, data);
}

TNode* FStrExpr(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TSExprNode(text, pos, args, count, data);
}

TNode* FRstrnum(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData)
{
    // Hands an existing real expression on without a new node; anything else, or no argument at
    // all, gives null.
    return count > 0 && typeid(*args[0]) == typeid(TRExprNode) ? args[0] : nullptr;
}

TNode* FSstrnum(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData)
{
    return count > 0 && typeid(*args[0]) == typeid(TSExprNode) ? args[0] : nullptr;
}

TNode* FEqv(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // The exact class is required because TEqvVarNode writes to Storage directly and would bypass
    // an AssignReal overridden in a derived class.
    if (typeid(*args[0]) == typeid(TRLeftVar))
        return new TEqvVarNode(text, pos, args, count, data);
    return new TEqvNode(text, pos, args, count, data);
}

namespace {

bool sameStringVariable(TNode* a, TNode* b)
{
    return typeid(*a) == typeid(TSLeftVar) && typeid(*b) == typeid(TSLeftVar) &&
           ElementTarget(a->Child(0)) == ElementTarget(b->Child(0));
}

}  // namespace

TNode* FEqs(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // Only the left operand of the sum is compared: s = x + s cannot be done by appending and
    // takes the ordinary path.
    if (count == 2 && typeid(*args[1]) == typeid(TStringsNode) && sameStringVariable(args[0], args[1]->Child(0))) {
        // The sum evaluates its right part first, then reads s: appending keeps that order.
        TNode* sum = args[1];
        TNode* pieces[] = {args[0], sum->Child(1)};
        // The sum's own reference to s goes, as args[0] already names the target. Clearing
        // Children then keeps the sum's destructor from deleting the right operand, which now
        // belongs to the new node.
        delete sum->Child(0);
        sum->Children.clear();
        delete sum;
        return new TAppendsNode(text, pos, pieces, 2, data);
    }
    auto* node = new TEqsNode(text, pos, args, count, data);
    // A keyword target given a literal is checked while parsing: a keyword off the list stops the parse.
    auto* target = dynamic_cast<TSLeftConst*>(node->Child(0));
    if (target && dynamic_cast<TStrNode*>(node->Child(1))) {
        try {
            // Runs the keyword lookup of TSLeftConst: error 253 if the literal is not in the list,
            // else Index is set.
            node->Execute();
        } catch (...) {
            node->Children.clear();  // the engine still owns the arguments when the action fails
            delete node;
            throw;
        }
        // Later executions use this index and skip the search.
        target->FixedIndex = target->Index;
    }
    return node;
}

TNode* FEqt(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TFEqt(text, pos, args, count, data);
}

TNode* FEqa(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TFEqa(text, pos, args, count, data);
}

}  // namespace qarven
