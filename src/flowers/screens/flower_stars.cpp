#include "flowers/screens/flower_stars.h"

#include "flowers/rules/cultivate_config_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/screens/flower_rows.h"

namespace posy {

void FlowerStars::ShowFlower(int flowerId) const {
    constexpr float kPitch = 100;
    const FlowerUnlockAndStarMgr& flowers = FlowerUnlockAndStarMgr::Inst();
    const int maxLv = FlowerRow(flowerId).MaxLv;
    Obj().SetActive(flowers.IsFlowerUnlocked(flowerId));
    for (int star = 1; star <= kMaxFlowerStarLv; ++star) {
        Object& place = Place(star);
        place.SetActive(star <= maxLv);
        place.SetPosition({static_cast<float>(2 * star - maxLv - 1) * kPitch / 2, 0});
        place.Child("ImgLightStar").SetActive(star <= flowers.GetFlowerStarLv(flowerId));
    }
}

Object& FlowerStars::Place(int star) const {
    return Child(fmt::format("ImgGrayStar{}", star));
}

} // namespace posy
