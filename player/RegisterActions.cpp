#include "RegisterActions.h"

#include "CommandActions.h"
#include "CoreActions.h"
#include "NumericActions.h"

namespace qarven {

void RegisterAllActions()
{
    RegisterCoreActions();
    RegisterNumericActions();
    RegisterCommandActions();
}

}  // namespace qarven
