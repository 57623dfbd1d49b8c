#pragma once

#include "runtime/host/desktop.h"

namespace posy {

class StaticTimerParent;

/// Assembles the whole game in the current context, and requests its first scene.
void LaunchGame();

inline const DesktopApp kDesktopApp{
    .title = "Posy Lane", .folder = "posy-lane", .iconSprite = "app_icon", .start = LaunchGame};

/// Connects the features' rules to the framework of the current context. They then run with no scene.
void AssembleRules();

// The ordered lists that it connects.
void ReadTables();
void InitManagers();
void CreateTimers(StaticTimerParent& engine);
void OnNewDay();

} // namespace posy
