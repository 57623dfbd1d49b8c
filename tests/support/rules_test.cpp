/*
 * Boots the device on the fixture assets, lays the test's own tables over them, and only then
 * assembles the rules and starts the services; a restart repeats this after moving the clock.
 */
#include "support/rules_test.h"

#include "framework/app/ui_mgr.h"
#include "game/assembly.h"
#include "runtime/core/resources.h"

namespace posy {

void RulesTest::SetUp() {
    device.assets = InstalledAssets().parent_path() / "fixtures";
}

void RulesTest::Launch() {
    device.Boot();
    for (const auto& [path, rows] : m_tables)
        Resources::Inst().Override(path, rows);
    AssembleRules();
    UIMgr::Inst().InitServices(true);
}

void RulesTest::Restart(double secondsAway) {
    Quit();
    device.clock.Set(device.clock.Now().AddSeconds(secondsAway));
    Launch();
}

} // namespace posy
