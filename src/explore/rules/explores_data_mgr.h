#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <set>

namespace posy {

enum class ExploreseedState { Lock = 0, Normal = 1 };

/// Which places of the map are open, and which have shown their opening.
class ExploresDataMgr : public Singleton<ExploresDataMgr> {
public:
    void InitData();
    void OnLvChangeCall();

    ExploreseedState GetMapState(int placeId) const {
        return m_openPlaceIds.contains(placeId) ? ExploreseedState::Normal : ExploreseedState::Lock;
    }
    bool HaveShowUnlockTip(int placeId) const { return m_shownPlaceIds.contains(placeId); }
    void SetHaveShowUnlockTip(int placeId);

    /// The way to the island opens with its first place.
    bool IsAnyPlaceOpen() const { return !m_openPlaceIds.empty(); }
    /// The level at which the first place opens.
    int GetFirstPlaceLv() const;

    Signal<> placesOpened;

private:
    std::set<int> m_openPlaceIds;
    std::set<int> m_shownPlaceIds;
};

} // namespace posy
