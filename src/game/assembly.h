#pragma once

namespace posy {

class StaticTimerParent;

/// Assembles the whole game in the current context, and requests its first scene.
void LaunchGame();

/// Connects the features' rules to the framework of the current context. They then run with no scene.
void AssembleRules();

// The ordered lists that it connects.
void ReadTables();
void InitManagers();
void CreateTimers(StaticTimerParent& engine);
void OnNewDay();

} // namespace posy
