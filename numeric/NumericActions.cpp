/*
 * Enters the addresses of the numeric actions into a name registry under their own identifiers,
 * then adds the reset of the run settings. The work is one flat list of calls grouped by subject,
 * and the file keeps no state of its own. A further action needs a declaration from one of the
 * included headers and one line in the list.
 */
#include "NumericActions.h"

#include "NameRegistry.h"
#include "QNodes_BitExpr.h"
#include "QNodes_Complex.h"
#include "QNodes_ComplexExpr.h"
#include "QNodes_StFnc.h"
#include "QNodes_StFncCase.h"
#include "QNodes_StFncCaught.h"
#include "QNodes_StFncConst.h"
#include "QNodes_StFncFact.h"
#include "QNodes_StFncIntegral.h"
#include "QNodes_StFncMemory.h"
#include "QNodes_StFncMinMax.h"
#include "QNodes_StFncRandom.h"
#include "QNodes_StFncSettings.h"
#include "QNodes_StFncSpecial.h"
#include "QNodes_StFncSum.h"
#include "QNodes_TabArray.h"
#include "QNodes_TabCmd.h"
#include "QNodes_TabNew.h"
#include "QNodes_TabQuery.h"
#include "QNodes_TabRoots.h"
#include "QNodes_TabSpline.h"
#include "RunResets.h"
#include "RunSettings.h"

namespace qarven {

void RegisterNumericActions()
{
// The argument is used twice: &name takes the address and #name turns the spelling into a string,
// so REGISTER(SinFnc) becomes RegisterName(&SinFnc, "SinFnc"). Key and action cannot drift apart
// this way, and a misspelt identifier stops the build. Renaming an action in the code changes its
// key as well, so whatever refers to it by text must follow.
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
    // special functions
    REGISTER(GammaFnc);
    // The key is GammaLn, without the ending its neighbours carry, because it is copied letter by
    // letter from the identifier.
    REGISTER(GammaLn);
    REGISTER(ErfFnc);
    REGISTER(ErfcFnc);
    REGISTER(ErfcxFnc);
    REGISTER(EllipticJacobi);
    REGISTER(EllipticKE);
    REGISTER(HyperFnc);
    REGISTER(DiffFnc);
    // sums, products, integrals, roots, case and the caught error
    REGISTER(SumFnc);
    REGISTER(IntFnc);
    REGISTER(CaseFnc);
    REGISTER(PositionFnc);
    REGISTER(ExceptionFnc);
    // bit expressions
    REGISTER(BitsSimpl);
    REGISTER(BitsNot);
    // Capitals go into the key as written, so this one is BitsOR next to BitsAnd.
    REGISTER(BitsOR);
    REGISTER(BitsAnd);
    REGISTER(BitsCalc);
    REGISTER(CheckBits);
    // run-time settings, random numbers and noise
    REGISTER(MrdFnc);
    REGISTER(MalFnc);
    REGISTER(NoiseScaleFnc);
    REGISTER(NoiseStatusFnc);
    REGISTER(NoiseTypeFnc);
    REGISTER(RandomFnc);
    // tables
    REGISTER(NewTable);
    REGISTER(TableCmd);
    REGISTER(TblIndFnc);
    REGISTER(TblArgFnc);
    REGISTER(TblBndFnc);
    REGISTER(TDimFnc);
    REGISTER(TabToArray);
    REGISTER(ArrayToTab);
    REGISTER(TablRootFnc);
    REGISTER(TablIntegralFnc);
    REGISTER(BuildSplineTbl);
    REGISTER(CalcSplineFnc);
    REGISTER(CalcBSplineFnc);
    // complex numbers
    REGISTER(FCCmplx);
    REGISTER(FEqCmplx);
    REGISTER(CheckComplType);
    REGISTER(SetComplex);
    REGISTER(ResetComplex);
    REGISTER(ICpl);
    REGISTER(NewCpl);
    REGISTER(AddCpl);
    REGISTER(MultCpl);
    REGISTER(ConjCpl);
    REGISTER(MinusCpl);
    REGISTER(ReCpl);
    REGISTER(ImCpl);
    REGISTER(ArgCpl);
    REGISTER(ModCpl);
    REGISTER(LnCpl);
    REGISTER(PowerCpl);
    REGISTER(ExpCpl);
    REGISTER(SinCpl);
    REGISTER(CosCpl);
    REGISTER(TgCpl);
    REGISTER(CtgCpl);
    REGISTER(ArctanCpl);
    REGISTER(ArcsinCpl);
    REGISTER(ArccosCpl);
    REGISTER(ArcctgCpl);
    REGISTER(ShCpl);
    REGISTER(ChCpl);
    REGISTER(ThCpl);
    REGISTER(CthCpl);
    REGISTER(LgCpl);
    REGISTER(Lg2Cpl);
    REGISTER(LogCpl);
    REGISTER(SqrCpl);
    REGISTER(SqrtCpl);
#undef REGISTER
    // ResetRunSettings is passed on here, not called, so this line itself resets nothing. The
    // macro ends just above, which keeps its short name out of the code that follows.
    AddRunReset(ResetRunSettings);
}

}  // namespace qarven
