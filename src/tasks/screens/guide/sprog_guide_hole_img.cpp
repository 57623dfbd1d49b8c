/*
 * Runs the hole and its rings as tweens of one widget, so that HideHoleAnim, which also begins
 * each new show, ends them together. Both methods go through the rings, so SetCoverImgs has to
 * come first.
 */
#include "tasks/screens/guide/sprog_guide_hole_img.h"

#include "runtime/anim/tween.h"
#include "runtime/render/hole_backdrop.h"

namespace posy {
namespace {

constexpr float kHoleStartScale = 5;
constexpr float kLaterRingStartScale = 3;
constexpr float kSecondsBetweenRings = 0.3f;

} // namespace

void SprogGuideHoleImg::ShowHoleAnim(Vec2 size, Vec2 position) {
    HideHoleAnim();
    Show();
    const auto narrow = [this, size, position](float progress) {
        // A hole 100 wide starts at 500 and narrows to 100. The radius is half the current width,
        // which makes a square size a circle.
        const Vec2 scaled = size * glm::mix(kHoleStartScale, 1.f, progress);
        Child<HoleBackdrop>("HoleImgBack").SetHole(Rect::Around(position, scaled), scaled.x / 2);
    };
    // Sets the wide hole at once, so that the last one does not show until the tween begins.
    narrow(0);
    Schedule(*this).Progress(0.5f, narrow, Ease::OutQuad);

    for (std::size_t i = 0; i < m_pCoverImgs.size(); ++i) {
        const Ref<Object> ring = m_pCoverImgs[i];
        const bool stays = i == 0;
        ring->SetSize(size);
        ring->SetWorldPosition(position);
        ring->SetScale(stays ? kHoleStartScale : kLaterRingStartScale);
        // The rings start at 0, 0.3 and 0.6 seconds and take 0.5 each. The first stays at scale
        // 1.2 as the hole's rim, and the others vanish.
        Schedule(*this)
            .On(*ring)
            .Wait(kSecondsBetweenRings * static_cast<float>(i))
            .Call([ring] { ring->Show(); })
            .ScaleTo(1.1f, 0.4f)
            .ScaleTo(1.2f, 0.1f)
            .Call([ring, stays] { ring->SetActive(stays); });
    }
}

void SprogGuideHoleImg::HideHoleAnim() {
    KillTweens(*this);
    Hide();
    for (const Ref<Object>& ring : m_pCoverImgs)
        ring->Hide();
}

} // namespace posy
