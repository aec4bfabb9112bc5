#include "NumericActions.h"

#include "NameRegistry.h"
#include "QNodes_StFnc.h"
#include "QNodes_StFncConst.h"
#include "QNodes_StFncFact.h"
#include "QNodes_StFncMemory.h"
#include "QNodes_StFncMinMax.h"
#include "QNodes_TabCmd.h"
#include "QNodes_TabNew.h"

namespace qarven {

void RegisterNumericActions()
{
#define REGISTER(name) RegisterName(&name, #name)
    // elementary functions
    REGISTER(SinFnc);
    REGISTER(CosFnc);
    REGISTER(TgFnc);
    REGISTER(CtgFnc);
    REGISTER(ExpFnc);
    REGISTER(LnFnc);
    REGISTER(LgFnc);
    REGISTER(LogFnc);
    REGISTER(SqrtFnc);
    REGISTER(SqrFnc);
    REGISTER(ArctanFnc);
    REGISTER(ArcsinFnc);
    REGISTER(ArccosFnc);
    REGISTER(ArcctgFnc);
    REGISTER(ShFnc);
    REGISTER(ChFnc);
    REGISTER(ThFnc);
    REGISTER(CthFnc);
    REGISTER(AbsFnc);
    REGISTER(RoundFnc);
    REGISTER(FloorFnc);
    REGISTER(CeilingFnc);
    REGISTER(TruncFnc);
    REGISTER(SignFnc);
    REGISTER(FracFnc);
    REGISTER(FactFnc);
    REGISTER(MinFnc);
    REGISTER(MaxFnc);
    REGISTER(PiFnc);
    REGISTER(InfFnc);
    REGISTER(MemoryFnc);
    // tables
    REGISTER(NewTable);
    REGISTER(TableCmd);
#undef REGISTER
}

}  // namespace qarven
