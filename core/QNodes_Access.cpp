/*
 * Evaluates access to the elements of arrays and tables. An array node first turns its index
 * children into a 1-based linear position (linearIndex) and then the position into storage
 * (ElementRef); the steps are separate so that an element node can do the first once and keep the
 * result. ElementRef looks at the array afresh on each call. Table nodes check that the number of
 * arguments suits the table, then address a stored point or compute a value between points. The
 * functions at the end build these nodes for the parser.
 */
#include "QNodes_Access.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "NumberText.h"
#include "QArg_Values.h"
#include "QNodes_Element.h"

namespace qarven {

namespace {

// The cast is unchecked: child 0 must be a reference to an Arrr, as it must be to a Tabl in
// tableOf.
Arrr& arrayOf(TNode& node) { return *static_cast<Arrr*>(node.Child(0)->GetRef()); }
Tabl& tableOf(TNode& node) { return *static_cast<Tabl*>(node.Child(0)->GetRef()); }

// First index fastest: each dimension's offset is scaled by the sizes of the dimensions before it.
int64_t arrayPosition(TNode& node, const Arrr& array)
{
    // Child 0 is the array itself, so the indexes are one fewer than the children.
    if (node.Count() - 1 != array.Dims())
        RaiseError(*node.Text, node.Pos, 75);
    int64_t position = 1;
    int64_t stride = 1;
    for (int32_t k = 0; k < array.Dims(); ++k) {
        const int32_t lower = array.Lower[static_cast<size_t>(k)];
        const int32_t upper = array.Upper[static_cast<size_t>(k)];
        // The range is checked before rounding: with bounds 1 to 3, an index of 3.4 is error 18
        // although it would round to 3.
        const int32_t index = RoundToInt32(GetRealInRange(node.Child(k + 1), lower, upper));
        // With bounds 1..3 and 0..4, the indexes (2, 1) give 1 + 1*1 + 1*3 = 5. The 64-bit
        // arithmetic keeps the size of a wide dimension from overflowing.
        position += (static_cast<int64_t>(index) - lower) * stride;
        stride *= static_cast<int64_t>(upper) - lower + 1;
    }
    return position;
}

// The element at a 1-based position, checked against the array as it is now: the array may have been
// declared again with another element kind or size since the node was compiled or its position chosen.
template <class T>
T* elementAt(TNode& node, std::vector<T> Arrr::*elements, uint8_t kind, int64_t position)
{
    Arrr& array = arrayOf(node);
    std::vector<T>& data = array.*elements;
    if (array.Kind != kind)
        RaiseError(*node.Text, node.Pos, 67);
    // This also catches an element node whose ComputeIndex has not run, since its position is
    // still 0.
    if (position < 1 || position > static_cast<int64_t>(data.size()))
        RaiseError(*node.Text, node.Pos, 75);
    // The pointer leads into the vector, so it must be used before anything resizes the array.
    return &data[static_cast<size_t>(position - 1)];
}

// An M of 0 marks a table with one dimension. Kind belongs to the node while M is read from the
// table at run time, so the two are compared on each access.
void checkTableDimensions(TNode& node, const Tabl& table)
{
    if (node.Kind.value == 1 && table.M != 0)
        RaiseError(*node.Text, node.Pos, 37);
    if (node.Kind.value != 1 && table.M == 0)
        RaiseError(*node.Text, node.Pos, 38);
}

// Places the node at its first argument, so the errors it raises point there and not at the
// parser's current position.
template <class NodeClass>
TNode* atFirst(const SourceText& text, TNode** args, int32_t count, TUserData data)
{
    return new NodeClass(text, args[0]->Pos, args, count, data);
}

}  // namespace

int64_t TRLeftArrayNode::linearIndex() { return arrayPosition(*this, arrayOf(*this)); }
int64_t TSLeftArrayNode::linearIndex() { return arrayPosition(*this, arrayOf(*this)); }
int64_t TCLeftArrayNode::linearIndex() { return arrayPosition(*this, arrayOf(*this)); }

// The vector and the kind constant must match: elementAt compares only the kind, and then indexes
// whichever vector it was given.
void* TRLeftArrayNode::ElementRef(int64_t position) { return elementAt(*this, &Arrr::Reals, Arrr::RealKind, position); }
void* TSLeftArrayNode::ElementRef(int64_t position) { return elementAt(*this, &Arrr::Strings, Arrr::StringKind, position); }
void* TCLeftArrayNode::ElementRef(int64_t position) { return elementAt(*this, &Arrr::Complexes, Arrr::ComplexKind, position); }

long double TRLeftArrayNode::GetReal()
{
    // The undefined value is refused here and not in GetRef, because an assignment must be able to
    // reach an element that has no value yet.
    const long double& value = *static_cast<long double*>(GetRef());
    if (IsUndefined(value))
        RaiseError(*Text, Pos, 76);
    return value;
}

void TCLeftArrayNode::CplValue(TComplex& out)
{
    // Both parts are checked before out is written, so an error leaves the caller's value
    // untouched.
    const TComplex& value = *static_cast<TComplex*>(GetRef());
    for (const long double* part : {&value.Re, &value.Im})
        if (IsUndefined(*part))
            RaiseError(*Text, Pos, 76);
    out = value;
}

void* TRLeftTabNode::GetRef()
{
    Tabl& table = tableOf(*this);
    checkTableDimensions(*this, table);
    // The upper bound is computed in long double, so it cannot overflow an integer. With N = 0 it
    // lies below XFirst, and any index is error 18 before Data is touched.
    const int32_t x = RoundToInt32(GetRealInRange(Child(1), table.XFirst, static_cast<long double>(table.XFirst) + table.N - 1));
    int64_t index = x - table.XFirst;
    if (Kind.value != 1) {
        const int32_t y = RoundToInt32(GetRealInRange(Child(2), table.YFirst, static_cast<long double>(table.YFirst) + table.M - 1));
        // Points with the same y lie together, N at a time: with N = 5 and both first indexes 0,
        // the point (2, 1) is Data[7].
        index += static_cast<int64_t>(table.N) * (y - table.YFirst);
    }
    return &table.Data[static_cast<size_t>(index)];
}

long double TCalcTableNode::GetReal()
{
    const Tabl& table = tableOf(*this);
    checkTableDimensions(*this, table);
    // A table may run downwards (X0 > X1): its range is the same either way.
    const long double x = GetRealBetween(Child(1), table.X0, table.X1);
    if (Kind.value == 1)
        return TablValueAt(table, x);
    return TablValueAt2D(table, x, GetRealBetween(Child(2), table.Y0, table.Y1));
}

void TCopyTabNode::EvaluateInto(Tabl& table) { table.AssignPayload(tableOf(*this)); }

void TCopyArrNode::EvaluateInto(Arrr& array) { array.AssignPayload(arrayOf(*this)); }

TNode* RLeftArray(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirst<TRLeftArrayNode>(text, args, count, data); }
TNode* SLeftArray(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirst<TSLeftArrayNode>(text, args, count, data); }
TNode* RLeftArrayElement(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirst<TRLeftArrayElementNode>(text, args, count, data); }
TNode* SLeftArrayElement(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirst<TSLeftArrayElementNode>(text, args, count, data); }
TNode* CLeftArray(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirst<TCLeftArrayNode>(text, args, count, data); }
TNode* CLeftArrayElement(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirst<TCLeftArrayElementNode>(text, args, count, data); }
TNode* FRleftTab(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirst<TRLeftTabNode>(text, args, count, data); }
TNode* CalcTable(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirst<TCalcTableNode>(text, args, count, data); }

TNode* CopyTab(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atFirst<TCopyTabNode>(text, args, count, data); }

TNode* CopyArr(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data)
{
    auto* node = new TCopyArrNode(text, args[0]->Pos, args, count, data);
    // ElemKind counts from 1 and keeps 0 for an unknown kind, hence the + 1. If the reference does
    // not lead to an Arrr, the cast gives null and ElemKind stays 0.
    if (auto* array = dynamic_cast<Arrr*>(ElementTarget(args[0])))
        node->ElemKind = static_cast<uint8_t>(array->Kind + 1);
    return node;
}

}  // namespace qarven
