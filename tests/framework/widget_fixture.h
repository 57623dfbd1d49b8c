#pragma once

#include "framework/app/ui_mgr.h"
#include "framework/audio/audio_manager.h"
#include "game/assembly.h"
#include "game/components/components.h"
#include "runtime/render/text.h"
#include "runtime/scene_fixture.h"

namespace posy {

/// Builds widgets in an empty scene, with the real tables, kit and pool behind them.
class WidgetFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterComponents();
        AssembleRules();
        UIMgr::Inst().InitServices(true);
    }

    void TapOn(const Object& object) { Tap(object.WorldRect().Center()); }
    void NoteSounds() {
        AudioManager::Inst().effectStarted.Add(Root(), [this](const std::string& name) { notes.push_back(name); });
    }
    static std::string TextAt(Object& top, std::string_view path) { return top.Child<Text>(path).Get(); }
};

} // namespace posy
