/*
 * Sends the first team to the island and collects what it brings back, both in one visit if
 * possible. The team's timer decides whether there is anything to do and proves each step. The
 * chore leaves the land for the map scene and must return before it ends.
 */
#include "explore/rules/explores_data_mgr.h"
#include "explore/rules/exploreseed_config_mgr.h"
#include "explore/rules/model_map_find_team_timer.h"
#include "framework/data/common_mgr.h"
#include "soak/player/player.h"

namespace posy {
namespace {

// Place buttons are numbered from this id: 22003 becomes "MapPlace3".
constexpr int kFirstPlaceId = 22001;

/// The place of most worth, of those open and paid for by gold that nothing else wants.
const ExploreseedData* RichestPlace(const Player& player) {
    // Each match replaces the one before, so the last in the list's order wins. Stays null if none
    // fits.
    const ExploreseedData* richest = nullptr;
    for (const ExploreseedData& place : ExploreseedConfigMgr::Inst().GetExploreseedDataList()) {
        if (ExploresDataMgr::Inst().GetMapState(place.ID) == ExploreseedState::Normal &&
            place.UseGoldNum <= player.wishes.Spare(CommonMgr::GoldItemId))
            richest = &place;
    }
    return richest;
}

} // namespace

// Only the first team goes: the second costs diamonds that the bot keeps.
bool ExploreIsland(Player& player) {
    const ModelMapFindTeamTimer& team = *ModelMapFindTeamTimer::Find(ModelMapFindTeamTimer::kFirstTeamId);
    const bool isBack = team.GetTeamState() == ModelMapFindState::Over;
    // A team still under way leaves nothing to do, and an idle one needs a place that can be paid
    // for.
    if (!isBack && (team.GetTeamState() != ModelMapFindState::None || !RichestPlace(player)))
        return false;
    Hands& hands = player.hands;
    hands.GoTo(isBack ? "MenuBtnPlaceTeamTip/BtnTip" : "BtnBuildPlaceMap", "ModelFindMapScene");
    if (isBack) {
        hands.Tap("ObjTeam1/BtnTeam");
        hands.Tap("ObjModelMapReward/ObjContent/BtnConfirm");
        player.Did("island find", team.GetTeamState() == ModelMapFindState::None);
    }
    // Asked again after the find is claimed, so that any gold from it counts.
    if (const ExploreseedData* place = RichestPlace(player)) {
        hands.Tap(fmt::format("MapPlace{}/BtnPlace", place->ID - kFirstPlaceId + 1));
        hands.Tap("ObjTeamSel1/BtnTeam");
        hands.Tap("BtnToFind");
        player.Did("island run", team.GetTeamState() == ModelMapFindState::Finding);
    }
    hands.GoTo("BtnToLand", "LandScene");
    return true;
}

} // namespace posy
