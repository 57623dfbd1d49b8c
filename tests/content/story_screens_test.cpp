// A story's characters stand in its scene alike on every shape of screen.
#include "content/tables.h"
#include "playtest/driver.h"
#include "runtime/render/screen.h"
#include "runtime/render/sprite.h"

#include <nlohmann/json.hpp>

#include <array>

namespace posy::content {
namespace {

Rect RectOf(const nlohmann::json& reading) {
    const Vec2 centre{reading["x"].get<float>(), reading["y"].get<float>()};
    return Rect::Around(centre, {reading["width"].get<float>(), reading["height"].get<float>()});
}

/// Where the form stands a story's picture and its characters, on a screen of `pixels`.
struct Scene {
    Rect picture;
    Vec2 pictureSize;
    Rect left;
    Rect right;
};

Scene SceneOn(glm::ivec2 pixels, int story) {
    Driver driver;
    driver.Execute(fmt::format("screen {} {}", pixels.x, pixels.y));
    driver.Execute(fmt::format("set-int DS_CurPlotId {}", story));
    driver.Execute("start");
    driver.Execute("until shown PlotForm/ObjContent/ObjDialogContent/BtnNext = true");
    const std::string picture = driver.Execute("picture PlotForm/ObjContent/ImgBg");
    Scene scene{RectOf(driver.Execute("rect PlotForm/ObjContent/ImgBg")), Sprites::Inst().Get(picture).canvas.Size(),
                RectOf(driver.Execute("rect ObjDialogContent/ImgNpcTag1")),
                RectOf(driver.Execute("rect ObjDialogContent/ImgNpcTag2"))};
    EXPECT_THAT(driver.session.log.Take(), ::testing::IsEmpty());
    return scene;
}

/// The left, bottom, right and top of `rect` measured from the bottom left of `frame`.
std::array<float, 4> Within(const Rect& rect, const Rect& frame) {
    return {rect.min.x - frame.min.x, rect.min.y - frame.min.y, rect.max.x - frame.min.x, rect.max.y - frame.min.y};
}

TEST(StoryScreens, TheCharactersStandInTheSceneAlikeOnEveryShape) {
    // The shop's props stand behind the characters' heads: a basket, a bouquet on the counter.
    constexpr int kShopStory = 3001005;
    const Scene usual = SceneOn({540, 960}, kShopStory);
    for (const glm::ivec2 pixels : {glm::ivec2{540, 960}, glm::ivec2{720, 960}, glm::ivec2{540, 1260}}) {
        SCOPED_TRACE(fmt::format("{}x{}", pixels.x, pixels.y));
        const Scene scene = SceneOn(pixels, kShopStory);
        // Drawn at its own size, the picture shows its props where its rectangle says, and covers the screen.
        EXPECT_EQ(scene.picture.Size().x, scene.pictureSize.x);
        EXPECT_EQ(scene.picture.Size().y, scene.pictureSize.y);
        const Vec2 canvas = Screen::CanvasSize(pixels.x, pixels.y);
        EXPECT_TRUE(scene.picture.Contains(-canvas / 2.f) && scene.picture.Contains(canvas / 2.f));
        for (const auto& [one, other] : {std::pair(scene.left, usual.left), std::pair(scene.right, usual.right)}) {
            EXPECT_EQ(Within(one, scene.picture), Within(other, usual.picture));
        }
    }
}

} // namespace
} // namespace posy::content
