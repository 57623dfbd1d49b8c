#include "framework/app/ui_mgr.h"
#include "game/assembly.h"
#include "game/components/components.h"
#include "runtime/scene/stage.h"

namespace posy {

void LaunchGame() {
    AssembleRules();
    RegisterComponents();
    Stage::Inst().LoadScene(UIMgr::GetScenePathBySceneTag(GameSceneTag::StartLoad));
}

} // namespace posy
