#include "framework/app/ui_mgr.h"
#include "framework/data/language.h"
#include "game/assembly.h"
#include "game/components/components.h"
#include "runtime/core/resources.h"
#include "runtime/host/store/store_unavailable.h"
#include "runtime/scene/stage.h"

namespace posy {
namespace {

constexpr int kAlreadyRunningText = 2024022;

} // namespace

void LaunchGame() {
    AssembleRules();
    RegisterComponents();
    Stage::Inst().LoadScene(UIMgr::GetScenePathBySceneTag(GameSceneTag::StartLoad));
}

/// Shown before the tables are read, and with no save to tell the player's choice of language.
std::string RefusalInABox(const std::exception& refusal, std::string_view language) {
    const auto* running = dynamic_cast<const AlreadyRunning*>(&refusal);
    return running
               ? Format(TextBeforeTheTables(kAlreadyRunningText, language, InstalledAssets()), running->Save().string())
               : "";
}

} // namespace posy
