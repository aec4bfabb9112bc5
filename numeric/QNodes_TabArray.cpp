/*
 * Converts tables to real arrays and back by copying the value vector whole and rebuilding the
 * description around it. Only the values and the lengths survive: the table's arguments and the
 * array's index bounds are replaced by a numbering from 1.
 */
#include "QNodes_TabArray.h"

#include "Errors.h"
#include "QArg_Values.h"
#include "QNodes_StFncBase.h"

namespace qarven {

void TTabToArrayNode::EvaluateInto(Arrr& array)
{
    const Tabl& table = *static_cast<Tabl*>(Child(0)->GetRef());
    array.FreeData();
    array.Kind = Arrr::RealKind;
    // M = 0 marks a table of one argument: N = 5, M = 0 gives [1..5], while N = 5, M = 3 gives
    // [1..5, 1..3].
    array.Lower = table.M == 0 ? std::vector<int32_t>{1} : std::vector<int32_t>{1, 1};
    array.Upper = table.M == 0 ? std::vector<int32_t>{table.N} : std::vector<int32_t>{table.N, table.M};
    array.Reals = table.Data;
}

void TArrayToTab::EvaluateInto(Tabl& table)
{
    const Arrr& array = *static_cast<Arrr*>(Child(0)->GetRef());
    if (array.Dims() != 1 && array.Dims() != 2)
        RaiseError(*Text, Child(0)->Pos, 120);
    TablReset(table);
    // An array [3..7] gives N = 7 - 3 + 1 = 5 points, renumbered 1 to 5.
    table.N = array.Upper[0] - array.Lower[0] + 1;
    table.XFirst = 1;
    table.X0 = 1;
    table.X1 = table.N;
    table.DX = 1;
    if (array.Dims() == 2) {
        table.M = array.Upper[1] - array.Lower[1] + 1;
        table.YFirst = 1;
        table.Y0 = 1;
        table.Y1 = table.M;
        table.DY = 1;
    }
    table.Data = array.Reals;
}

TNode* TabToArray(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    auto* node = FunctionNode<TTabToArrayNode>(text, pos, args, count, data);
    static_cast<TTabToArrayNode*>(node)->ElemKind = 1;
    return node;
}

QARVEN_FUNCTION_ACTION(ArrayToTab, TArrayToTab)

}  // namespace qarven
