/*
 * Keeps two sets of place ids, the open ones and those whose opening has been shown. The open set
 * is worked out from the player's level and not saved; the shown set is saved place by place and
 * loaded by InitData.
 */
#include "explore/rules/explores_data_mgr.h"

#include "economy/rules/player_mgr.h"
#include "explore/rules/exploreseed_config_mgr.h"
#include "framework/data/save_data_mgr.h"

namespace posy {
namespace {

std::string ShownKey(int placeId) {
    return SaveKey(SaveDataDefine::DS_ModelMapPlaceHaveShowUnlock, placeId);
}

} // namespace

void ExploresDataMgr::InitData() {
    for (const ExploreseedData& place : ExploreseedConfigMgr::Inst().GetExploreseedDataList()) {
        if (SaveDataMgr::Inst().GetIntSaveData(ShownKey(place.ID), 0, 0, 1) == 1)
            m_shownPlaceIds.insert(place.ID);
    }
    OnLvChangeCall();
}

// Places are only ever added. However many open at once, placesOpened fires once, and not at all
// if none is new.
void ExploresDataMgr::OnLvChangeCall() {
    bool hasOpened = false;
    for (const ExploreseedData& place : ExploreseedConfigMgr::Inst().GetExploreseedDataList()) {
        // The insert stands left of the ||, since on the right it would be skipped after the first
        // new place.
        if (PlayerMgr::Inst().PlayerLv() >= place.JSLV)
            hasOpened = m_openPlaceIds.insert(place.ID).second || hasOpened;
    }
    if (hasOpened)
        placesOpened();
}

int ExploresDataMgr::GetFirstPlaceLv() const {
    const auto& places = ExploreseedConfigMgr::Inst().GetExploreseedDataList();
    return places.empty() ? 0 : std::ranges::min(places, {}, &ExploreseedData::JSLV).JSLV;
}

void ExploresDataMgr::SetHaveShowUnlockTip(int placeId) {
    if (m_shownPlaceIds.insert(placeId).second)
        SaveDataMgr::Inst().SetIntSaveData(ShownKey(placeId), 1);
}

} // namespace posy
