#pragma once

#include "runtime/scene/layout.h"

namespace posy {

/// Lets layouts name every component of the runtime and every script of the game.
void RegisterComponents();

// One list for each part of the game, so that a change to one screen recompiles little.
void RegisterFrameworkComponents(Layouts& layouts);
void RegisterHudComponents(Layouts& layouts);
void RegisterLandComponents(Layouts& layouts);
void RegisterEconomyComponents(Layouts& layouts);
void RegisterRewardComponents(Layouts& layouts);
void RegisterFlowerComponents(Layouts& layouts);
void RegisterTaskComponents(Layouts& layouts);
void RegisterGuideComponents(Layouts& layouts);
void RegisterShopComponents(Layouts& layouts);
void RegisterOrderComponents(Layouts& layouts);
void RegisterExploreComponents(Layouts& layouts);
void RegisterPlaceComponents(Layouts& layouts);

} // namespace posy
