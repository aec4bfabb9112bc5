/*
 * Ties the names of the command actions to the functions that build their nodes. An action with
 * checks or a position rule of its own is a separate function, registered directly; the rest share
 * one template that only constructs the node class. RegisterCommandActions has to run before
 * anything looks these names up.
 */
#include "CommandActions.h"

#include "NameRegistry.h"
#include "QNodes_StCom.h"
#include "QNodes_StCom_File.h"
#include "QNodes_StCom_Plot.h"
#include "QNodes_StCom_Str.h"
#include "QNodes_StCom_UI.h"
#include "QNodes_StCom_Window.h"

namespace qarven {

namespace {

// Each node class gives its own instance of this function, so its address can stand for one action
// though the body is shared.
template <class Node>
TNode* NodeBeforePosition(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new Node(text, pos - 1, args, count, data);
}

}  // namespace

// The name is spelled from the function's identifier, so renaming the function also changes the
// name it is registered under.
#define REGISTER(name) RegisterName(&name, #name)
// Most statements build their node at the position before the parser's, with every argument as a child.
#define REGISTER_NODE(name, Node) RegisterName(&NodeBeforePosition<Node>, #name)

void RegisterCommandActions()
{
    REGISTER(messageBoxCmd);
    REGISTER(ClearCmd);
    REGISTER(ReplotCmd);
    // The plot actions keep the parser's position unchanged, and some compare variable names or
    // references first, so they can't go through REGISTER_NODE.
    REGISTER(PlotCom1);
    REGISTER(PlotCom2a);
    REGISTER(PlotCom2b);
    REGISTER(PlotCom3);
    REGISTER(PlotCom4);
    REGISTER(PlotCom5);
    REGISTER(PlotCom6);
    REGISTER(PlotCom7);
    REGISTER(PlotCom8);
    REGISTER(PlotCom9);
    REGISTER_NODE(BeepCmd, TBeepNode);
    REGISTER_NODE(RandomizeCmd, TRandomizeNode);
    REGISTER_NODE(SleepCmd, TSleepCmd);
    REGISTER_NODE(InputCmd, TInputNode);
    REGISTER_NODE(ProtectCmd, TProtectNode);
    REGISTER_NODE(ProcessMsgCmd, TProcessMsgCmd);
    REGISTER(DefineCmd);
    REGISTER_NODE(RenameCopyCmd, TRenameCopyNode);
    REGISTER_NODE(ShowItemsCmd, TShowItemsNode);
    REGISTER_NODE(GridRefreshCmd, TGridRefreshCmd);
    REGISTER_NODE(CloseCmd, TCloseNode);
    REGISTER(TextCellRow);
    REGISTER(TextCellCol);
    REGISTER_NODE(OutputCmd, TOutputNode);
    REGISTER_NODE(ElSetFocus, TElSetFocus);
    REGISTER_NODE(DirCmd, TDirNode);
    REGISTER_NODE(ElemCmd, TElemNode);
    REGISTER(DateTimeStr);
    REGISTER(StrStr);
    REGISTER(CharStr);
    REGISTER(fileDialogStr);
    REGISTER(LowUpStr);
    REGISTER(ConvertStr);
    REGISTER(ParametersStr);
    REGISTER(CurrentFolderStr);
    REGISTER(CurrentWinFolderStr);
    REGISTER(SplitCmd);
    REGISTER_NODE(FileCmd, TFileNode);
    REGISTER(FileWriteCmd);
    REGISTER(FileReadCmd);
    REGISTER(FileStrCmd);
    REGISTER(CopyToFileCmd);
    REGISTER(AddElements);
}

#undef REGISTER

}  // namespace qarven
