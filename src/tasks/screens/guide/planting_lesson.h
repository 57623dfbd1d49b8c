#pragma once

#include "framework/ui/widget.h"

namespace posy {

class GuideOverlay;

/// The guide step that teaches dragging a seed. It comes round again until the first three plots are planted.
class PlantingLesson : public Widget {
public:
    void ShowLandPlantSeedGuide();
    /// Goes on through watering and harvesting those plots. The chains teach that with ordinary steps instead.
    void ShowPlantSeedGuideWaterGuide();

    Signal<> finished;
    /// Something that it has to point at is not there.
    Signal<> failed;

private:
    void Bind() override;
    void ShowPlantSeedGuideSelSeed();
    void ShowSeedDrag(Object& seed);
    void ShowPlantSeedHavestGuide();
    void AskForTapOnPlot(int landId, const char* button, int hintId, const Action& tapped);
    void AskForTap(Ref<Object> target, int hintId, const Action& tapped);
    /// Blocks the screen, and goes on after a pause.
    void Then(float seconds, Action next);

    Ref<GuideOverlay> m_pOverlay;
};

} // namespace posy
