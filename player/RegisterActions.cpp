#include "RegisterActions.h"

#include "CoreActions.h"

namespace qarven {

void RegisterAllActions()
{
    RegisterCoreActions();
}

}  // namespace qarven
