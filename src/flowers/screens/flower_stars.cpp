/*
 * Spreads a flower's star places evenly about the row's centre and lights those it has earned,
 * wherever in the tree the lights hang.
 */
#include "flowers/screens/flower_stars.h"

#include "flowers/rules/cultivate_config_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/screens/flower_rows.h"

namespace posy {

void FlowerStars::ShowFlower(int flowerId) const {
    const FlowerUnlockAndStarMgr& flowers = FlowerUnlockAndStarMgr::Inst();
    const int placeCount = flowers.IsFlowerUnlocked(flowerId) ? FlowerRow(flowerId).MaxLv : 0;
    for (int star = 1; star <= kMaxFlowerStarLv; ++star) {
        Object& place = Child(fmt::format("ImgGrayStar{}", star));
        place.SetActive(star <= placeCount);
        // Three places at pitch 100 stand at -100, 0 and 100 from the centre, two at -50 and 50.
        place.SetPosition(m_centre + Vec2{static_cast<float>(2 * star - placeCount - 1) * m_fPitch / 2, 0});
        Object& light = LightStar(star);
        light.SetActive(place.IsActive() && star <= flowers.GetFlowerStarLv(flowerId));
        // A child moves with its place, but a sibling has to be moved along.
        if (light.Parent() != &place)
            light.SetPosition(place.Position());
    }
}

Object& FlowerStars::LightStar(int star) const {
    Object* sibling = Obj().Find(fmt::format("ImgLightStar{}", star));
    return sibling ? *sibling : Child(fmt::format("ImgGrayStar{}/ImgLightStar", star));
}

} // namespace posy
