#include "RegisterActions.h"

namespace qarven {

void RegisterAllActions()
{
    // Each subsystem adds its registration routine here as its actions come to exist.
}

}  // namespace qarven
