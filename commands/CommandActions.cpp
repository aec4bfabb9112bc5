#include "CommandActions.h"

#include "NameRegistry.h"
#include "QNodes_StCom.h"
#include "QNodes_StCom_Plot.h"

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
}

#undef REGISTER

}  // namespace qarven
