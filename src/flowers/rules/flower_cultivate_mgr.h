#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <array>
#include <vector>

namespace posy {

class CultivatePenTimer;

/// The pens are numbered from 1.
inline constexpr int kPenCount = 6;
inline constexpr int kPenIdBase = 1000;

/// The id of a pen's timer, and of its row in "Config/Flowerpot".
constexpr int PenId(int penIndex) {
    return kPenIdBase + penIndex;
}

constexpr int PenIndexOf(int penId) {
    return penId - kPenIdBase;
}

enum class PenLock { Locked = 0, Unlocked = 1 };
enum class PenPlant { Empty = 0, Growing = 1, Done = 2 };

struct CultivatePenStateStruct {
    PenLock PenLockState = PenLock::Locked;
    PenPlant PenPlantState = PenPlant::Empty;
    int PlantSeedId = 0; ///< A flower id.
    int PlantSeedStarLv = 1;
    // What the harvest gives is fixed at planting.
    int HarvestSeedlingNum = 0;
    int DropExp = 0;
};

/// The widget of one pen.
class IDCultivatePenItem {
public:
    virtual ~IDCultivatePenItem() = default;
    virtual void OnPlantCall() = 0;
    virtual void OnTimeUpdateCall(int lastTime) = 0;
    virtual void OnTimeEndCall() = 0;
    virtual void OnHarvestCall() = 0;
    virtual void OnPenUnlockCall() = 0;
};

/// The greenhouse, whose pens grow batches of seedlings. A request that does not fit a pen's state does nothing.
class FlowerCultivateMgr : public Singleton<FlowerCultivateMgr> {
public:
    void InitData();

    CultivatePenStateStruct GetCultivatePenStateByPenIndex(int penIndex) const { return m_pens.at(penIndex - 1).state; }
    CultivatePenTimer* GetTimer(int penIndex) const { return m_pens.at(penIndex - 1).timer.Get(); }
    /// 0 unless the pen is growing.
    int GetPenSecondsLeft(int penIndex) const;
    /// In diamonds.
    int GetPenSpeedUpPrice(int penIndex) const;
    /// The flowers that wait to be harvested, each once, in pen order.
    std::vector<int> GetDoneFlowerIds() const;
    void AddCultivatePenTimer(int timerId, CultivatePenTimer& timer);
    /// Null unregisters.
    void SetCultivatePenItem(int penIndex, Ref<IDCultivatePenItem> item) { GetPen(penIndex).item = item; }

    /// Planting is free.
    void OnPenItemPlantCall(int penIndex, int plantSeedId, int plantStarLv);
    /// Pays the seedlings and the experience.
    void OnPenHarvestCall(int penIndex);
    /// Whether the player has the pen's level, and its price if that is gold or diamonds.
    static bool IsPenAffordable(int penIndex);
    /// Takes the price of a locked pen and unlocks it. Only gold and diamonds can buy one.
    bool TryBuyPen(int penIndex);
    // The caller has taken the price.
    void OnPenItemUnlockCall(int penIndex);
    void OnPenPlantSpeedUpCall(int penIndex);

    void OnCultivatePenTimerUpdateCall(int timerId, int lastTime);
    void OnCultivatePenTimerEndCall(int timerId);

    /// A batch is done, or was harvested. For the HUD's tip and the bubble on the land.
    Signal<> donePensChanged;

private:
    struct Pen {
        CultivatePenStateStruct state;
        Ref<CultivatePenTimer> timer;
        Ref<IDCultivatePenItem> item;
    };

    Pen& GetPen(int penIndex) { return m_pens.at(penIndex - 1); }
    void SavePen(int penIndex) const;

    std::array<Pen, kPenCount> m_pens;
};

} // namespace posy
