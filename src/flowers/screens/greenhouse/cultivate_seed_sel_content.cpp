/*
 * Lists the flowers that can be sown in a drawer, and reports the one tapped through seedChosen.
 * The drawer's state is m_bIsWanted, which turns at the start of a slide, not at its end, so
 * ShowContent and HideContent can interrupt each other halfway. RefreshDataShow builds the list
 * and resets the drawer, and belongs before the first ShowContent.
 */
#include "flowers/screens/greenhouse/cultivate_seed_sel_content.h"

#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/screens/flower_rows.h"
#include "flowers/screens/flower_stars.h"
#include "framework/ui/widgets/pointer_relays.h"
#include "land/rules/flower_seedling_mgr.h"
#include "runtime/anim/tween.h"
#include "runtime/ui/scroll_view.h"

namespace posy {
namespace {

constexpr char kOutside[] = "../ImgSeedSelBgTouch";
constexpr char kList[] = "ImgBg/ScrolSeedSel";
constexpr Vec2 kAway{0, -1000};
constexpr float kSlideSeconds = 0.2f;

} // namespace

void CultivateSeedTemplate::Bind() {
    OnClick("", [this] { CallIfSet(m_onClick); });
    // The signal tells of whichever flower changed, so each cell picks out its own.
    FlowerSeedlingMgr::Inst().seedlingNumChanged.Add(*this, [this](int flowerId) {
        if (flowerId == m_nItemId)
            RefreshSeedlingNum();
    });
}

void CultivateSeedTemplate::InitData(int flowerId, Action onClick) {
    m_nItemId = flowerId;
    m_onClick = std::move(onClick);
    Obj().SetName(fmt::format("SeedItem{}", flowerId));
    SetSprite("ImgSeedIcon", ItemRow(flowerId).IconSmall);
    SetText("TextName", ItemRow(flowerId).GetName());
    Child<FlowerStars>("").ShowFlower(flowerId);
    RefreshSeedlingNum();
}

void CultivateSeedTemplate::RefreshSeedlingNum() const {
    SetText("TextHaveNum", FlowerSeedlingMgr::Inst().GetFlowerSeedingAllNumByFlowerId(m_nItemId));
}

void CultivateSeedSelContent::Bind() {
    OnClick(kOutside, [this] { HideContent(); });
    Child<PassMouseEvent>(kOutside).SetEnable(true);
}

void CultivateSeedSelContent::RefreshDataShow() {
    m_pItemArr.Show(Child<ScrollView>(kList).Content(), FlowerUnlockAndStarMgr::Inst().GetCanBeSeededUnlockFlowerIds(),
                    [this](CultivateSeedTemplate& cell, int flowerId) {
                        // The choice is reported before the drawer goes, and sowing itself is left
                        // to the listener.
                        cell.InitData(flowerId, [this, flowerId] {
                            seedChosen(flowerId);
                            HideContent();
                        });
                    });
    PutAway();
}

void CultivateSeedSelContent::ShowContent() {
    // A repeated call while the drawer is up or on its way would only restart the slide and lose
    // the scroll position.
    if (std::exchange(m_bIsWanted, true))
        return;
    Child<ScrollView>(kList).ScrollToStart();
    Object& drawer = Child("ImgBg");
    KillTweens(drawer);
    drawer.Show();
    // The area that catches taps outside comes up only once the drawer is fully in.
    Animate(drawer).MoveTo({0, 0}, kSlideSeconds, Ease::Linear).Call([this] { SetShown(kOutside, true); });
}

void CultivateSeedSelContent::HideContent() {
    if (!std::exchange(m_bIsWanted, false))
        return;
    // Goes at once, while the drawer itself stays visible until it has slid off.
    SetShown(kOutside, false);
    Object& drawer = Child("ImgBg");
    KillTweens(drawer);
    Animate(drawer).MoveTo(kAway, kSlideSeconds, Ease::Linear).Call([this] { SetShown("ImgBg", false); });
}

// Whatever the drawer was doing when the form last closed, a slide that still runs included.
void CultivateSeedSelContent::PutAway() {
    // Without this reset, a drawer left open at the last closing would still count as wanted, and
    // ShowContent would return without showing it.
    m_bIsWanted = false;
    SetShown(kOutside, false);
    Object& drawer = Child("ImgBg");
    KillTweens(drawer);
    drawer.SetPosition(kAway);
    drawer.Hide();
}

} // namespace posy
