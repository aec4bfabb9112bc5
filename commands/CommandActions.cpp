#include "CommandActions.h"

#include "NameRegistry.h"
#include "QNodes_StCom.h"
#include "QNodes_StCom_File.h"
#include "QNodes_StCom_Plot.h"
#include "QNodes_StCom_Str.h"
#include "QNodes_StCom_UI.h"
#include "QNodes_StCom_Window.h"

namespace qarven {

#define REGISTER(name) RegisterName(&name, #name)

void RegisterCommandActions()
{
    REGISTER(messageBoxCmd);
    REGISTER(ClearCmd);
    REGISTER(ReplotCmd);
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
    REGISTER(BeepCmd);
    REGISTER(RandomizeCmd);
    REGISTER(SleepCmd);
    REGISTER(InputCmd);
    REGISTER(ProtectCmd);
    REGISTER(ProcessMsgCmd);
    REGISTER(DefineCmd);
    REGISTER(RenameCopyCmd);
    REGISTER(ShowItemsCmd);
    REGISTER(GridRefreshCmd);
    REGISTER(CloseCmd);
    REGISTER(TextCellRow);
    REGISTER(TextCellCol);
    REGISTER(OutputCmd);
    REGISTER(ElSetFocus);
    REGISTER(DirCmd);
    REGISTER(ElemCmd);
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
    REGISTER(FileCmd);
    REGISTER(FileWriteCmd);
    REGISTER(FileReadCmd);
    REGISTER(FileStrCmd);
    REGISTER(CopyToFileCmd);
    REGISTER(AddElements);
}

#undef REGISTER

}  // namespace qarven
