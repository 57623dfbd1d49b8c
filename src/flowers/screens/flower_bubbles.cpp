/*
 * Shows a pulsing bubble that cycles through the icons of a list of flowers, and hides it when the
 * list is empty or the feature is closed. The two subclasses supply the list and the icons, and
 * refresh on a signal from the flower rules.
 */
#include "flowers/screens/flower_bubbles.h"

#include "flowers/rules/flower_cultivate_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/screens/flower_rows.h"
#include "runtime/anim/tween.h"
#include "tasks/rules/features/system_open_mgr.h"

#include <algorithm>

namespace posy {
namespace {

constexpr char kBubble[] = "SpriteBg";
constexpr char kIcon[] = "SpriteBg/SpriteTag";

} // namespace

void FlowerBubble::ShowFlowers(SystemTypeEnum feature, std::vector<int> flowerIds) {
    m_flowerIds = std::move(flowerIds);
    if (m_flowerIds.empty() || !SystemOpenMgr::Inst().IsSystemOpened(feature)) {
        // Pending callbacks must go too: they would call `front()` on a list that may now be
        // empty.
        KillTweens(Child(kBubble));
        KillTweens(Child(kIcon));
        Hide();
    } else if (!Obj().IsActive()) {
        PopIn();
    } else if (m_nShowFlowerId != 0 && std::ranges::count(m_flowerIds, m_nShowFlowerId) == 0) {
        // Switches at once only if the shown flower has left the list. An id of 0 means the bubble
        // is still popping in, and that will pick the first flower itself.
        ShowIcon(m_flowerIds.front());
    }
}

void FlowerBubble::PopIn() {
    m_nShowFlowerId = 0;
    Child(kBubble).SetScale(0);
    Child(kIcon).SetScale(0);
    Show();
    Animate(Child(kBubble)).ScaleTo(1, 0.5f, Ease::Linear).Call([this] {
        Tween pulse = Animate(Child(kBubble));
        for (const float scale : {1.1f, 1.f, 0.9f, 1.f})
            pulse.ScaleTo(scale, 0.3f, Ease::Linear);
        pulse.Loop();
        ShowIcon(m_flowerIds.front());
    });
}

void FlowerBubble::ShowIcon(int flowerId) {
    m_nShowFlowerId = flowerId;
    SetSprite(kIcon, IconOf(flowerId));
    Object& icon = Child(kIcon);
    // Drops the previous cycle, whose pending ShowNextIcon would otherwise run alongside the new
    // one.
    KillTweens(icon);
    icon.SetScale(0);
    Animate(icon).ScaleTo(1, 0.3f).Wait(5).ScaleTo(0, 0.3f).Call([this] { ShowNextIcon(); });
}

void FlowerBubble::ShowNextIcon() {
    // After the last flower, or one that has left the list, the first comes again.
    const auto shown = std::ranges::find(m_flowerIds, m_nShowFlowerId);
    // With {4, 9, 6}, 9 follows 4, and 4 follows 6. The end is tested first, as it must not be
    // advanced.
    const bool startsOver = shown == m_flowerIds.end() || shown + 1 == m_flowerIds.end();
    ShowIcon(startsOver ? m_flowerIds.front() : *(shown + 1));
}

void GeneLabHaveUnlockSeedTip::Bind() {
    const auto refresh = [this] {
        ShowFlowers(SystemTypeEnum::Laboratory, FlowerUnlockAndStarMgr::Inst().GetCanUnlockFlowerIds());
    };
    FlowerUnlockAndStarMgr::Inst().canUnlockListChanged.Add(*this, refresh);
    // The signal only reports later changes, so the current list is shown here.
    refresh();
}

const std::string& GeneLabHaveUnlockSeedTip::IconOf(int flowerId) const {
    return ItemRow(flowerId).IconSmall;
}

void CultivateCompTip::Bind() {
    const auto refresh = [this] {
        ShowFlowers(SystemTypeEnum::Cultivate, FlowerCultivateMgr::Inst().GetDoneFlowerIds());
    };
    FlowerCultivateMgr::Inst().donePensChanged.Add(*this, refresh);
    refresh();
}

const std::string& CultivateCompTip::IconOf(int flowerId) const {
    return FlowerRow(flowerId).SeedingIcon;
}

} // namespace posy
