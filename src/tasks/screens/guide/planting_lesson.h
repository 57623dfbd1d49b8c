#pragma once

#include "framework/ui/widget.h"

namespace posy {

class GuideOverlay;

/// The guide step that teaches the first planting on the first three plots: dragging a seed over those that are
/// empty, watering those that are dry, and harvesting once they are all in bloom. Each part picks its plot where the
/// plots stand, so after a restart the lesson goes on where the player left off.
class PlantingLesson : public Widget {
public:
    void ShowLandPlantSeedGuide();

    Signal<> finished;
    /// Something that it has to point at is not there.
    Signal<> failed;

private:
    void Bind() override;
    void ShowPlantSeedGuideSelSeed();
    void ShowSeedDrag(Object& seed);
    void ShowPlantSeedGuideWaterGuide();
    void ShowPlantSeedHavestGuide();
    void ShowPlantSeedHavestGuide2();
    void AskForTapOnPlot(int landId, const char* button, int hintId, const Action& tapped);
    void AskForTap(Ref<Object> target, int hintId, const Action& tapped);
    /// Blocks the screen, and goes on after a pause.
    void Then(float seconds, Action next);

    Ref<GuideOverlay> m_pOverlay;
};

} // namespace posy
