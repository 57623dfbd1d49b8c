#include "content/settled_game.h"
#include "playtest/object_paths.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace posy::content {
namespace {

using FlowerScreens = SettledGame;

TEST_F(FlowerScreens, TheLabsShelfStandsItsFlowers220ApartFrom150AndFitsThem) {
    for (const std::string line : {"form GeneLabForm 0", "wait 0.6"})
        driver.Execute(line);
    const Object& shelf = Locate("ScrollSeedShow/Viewport/Content");
    const Object& view = Locate("ScrollSeedShow/Viewport");
    int index = 0;
    for (const Object* cell : shelf.Children()) {
        if (!cell->IsActive())
            continue;
        SCOPED_TRACE(cell->Name());
        // From the shelf's left end, on its middle line.
        const Vec2 place = cell->WorldPosition() - shelf.WorldRect().Center() + Vec2{shelf.Size().x / 2, 0};
        EXPECT_NEAR(place.x, 150 + 220 * index, 0.01f);
        EXPECT_NEAR(place.y, -12, 0.01f);
        ++index;
    }
    EXPECT_GT(index, 4);
    EXPECT_NEAR(shelf.Size().x, std::max(view.Size().x, 220.f * index + 80), 0.01f);
}

} // namespace
} // namespace posy::content
