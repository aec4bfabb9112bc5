#include "RegisterActions.h"

#include "CommandActions.h"
#include "CoreActions.h"
#include "FormActions.h"
#include "NumericActions.h"

namespace qarven {

void RegisterAllActions()
{
    RegisterCoreActions();
    RegisterNumericActions();
    RegisterCommandActions();
    RegisterFormActions();
}

}  // namespace qarven
