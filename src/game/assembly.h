#pragma once

#include "runtime/host/desktop.h"

namespace posy {

class StaticTimerParent;

/// Assembles the whole game in the current context, and requests its first scene.
void LaunchGame();
/// A second copy's refusal, in the system's language; "" for any other.
std::string RefusalInABox(const std::exception& refusal, std::string_view language);

inline const DesktopApp kDesktopApp{.title = "Posy Lane",
                                    .folder = "posy-lane",
                                    .iconSprite = "app_icon",
                                    .start = LaunchGame,
                                    .toldInABox = RefusalInABox};

/// Connects the features' rules to the framework of the current context. They then run with no scene.
void AssembleRules();

// The ordered lists that it connects.
void ReadTables();
void InitManagers();
void CreateTimers(StaticTimerParent& engine);
void OnNewDay();

} // namespace posy
