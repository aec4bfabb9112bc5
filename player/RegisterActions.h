// Registers the grammar actions of every subsystem the player links.
#pragma once

namespace qarven {

void RegisterAllActions();

}  // namespace qarven
