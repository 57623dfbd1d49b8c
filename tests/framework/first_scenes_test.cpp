#include "framework/app/game_scene.h"
#include "framework/widget_fixture.h"
#include "runtime/render/image.h"

namespace posy {
namespace {

using FirstScenes = WidgetFixture;

TEST_F(FirstScenes, TheLoadingBarCountsThreeSecondsOfRealTimeAndEndsInOneTitle) {
    Tracked listener;
    Words scenes;
    Stage::Inst().sceneLoaded.Add(listener, [&] { scenes.push_back(Stage::Inst().SceneName()); });
    Stage::Inst().LoadScene(UIMgr::GetScenePathBySceneTag(GameSceneTag::StartLoad));
    Frame();
    // The first frames read the tables, which takes long, and each is cut short as after any stall.
    for (const double seconds : {1.5, 1.0}) {
        device.clock.Advance(seconds);
        Stage::Inst().RunFrame(kFrameSeconds);
    }
    EXPECT_NEAR(Root().Find<Image>("GameStartLoadScene/ImgLoadProBg/ImgLoadPro")->Fill(), 2.5 / 3, 0.01);
    device.clock.Advance(1);
    Stage::Inst().RunFrame(kFrameSeconds);
    Wait(1);
    EXPECT_THAT(scenes, ElementsAre("GameStartLoadScene", "HomeScene"));
}

} // namespace
} // namespace posy
