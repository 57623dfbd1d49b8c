#include "content/settled_game.h"
#include "land/screens/butterflies.h"
#include "playtest/object_paths.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace posy::content {
namespace {

using LandScreens = SettledGame;

TEST_F(LandScreens, ButterfliesNeverShareAPathNorFlyTheirLastOneAgain) {
    const Object& spawner = Locate("Butterflies");
    std::map<const Object*, std::string> lastPathOf;
    std::set<const Object*> inFlight;
    int comebacks = 0;
    for (int second = 0; second < 300; ++second) {
        SCOPED_TRACE(second);
        std::set<std::string> flown;
        std::set<const Object*> nowInFlight;
        for (const Object* butterfly : spawner.Children()) {
            const std::string& path = butterfly->Get<ObjHuDieTemplate>().GetPlayAnimName();
            EXPECT_TRUE(flown.insert(path).second) << path << " is flown twice";
            nowInFlight.insert(butterfly);
            const auto [last, isFirstFlight] = lastPathOf.try_emplace(butterfly, path);
            if (!isFirstFlight && !inFlight.contains(butterfly)) {
                EXPECT_NE(last->second, path) << "a butterfly back from the pool";
                last->second = path;
                ++comebacks;
            }
        }
        EXPECT_LE(nowInFlight.size(), 3u) << "each flight ends in the pool";
        inFlight = std::move(nowInFlight);
        driver.Execute("wait 1");
    }
    EXPECT_GT(comebacks, 5) << "the pool hands out the same butterflies again";
}

} // namespace
} // namespace posy::content
