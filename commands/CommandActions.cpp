#include "CommandActions.h"

#include "NameRegistry.h"
#include "QNodes_StCom.h"

namespace qarven {

void RegisterCommandActions() { RegisterName(&messageBoxCmd, "messageBoxCmd"); }

}  // namespace qarven
