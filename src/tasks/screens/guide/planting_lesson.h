#pragma once

#include "framework/ui/widget.h"

namespace posy {

class GuideOverlay;

/// The guide step that teaches dragging a seed. It comes round again until the first three plots are planted, and
/// then tells the watering steps which of those plots is next.
class PlantingLesson : public Widget {
public:
    void ShowLandPlantSeedGuide();
    /// The water can of the first of the lesson's plots that is sown and dry; null once they are all watered.
    static Object* FindPlotToWater();
    /// Whether one of the lesson's plots is watered and not yet in bloom.
    static bool IsAnyPlotRipening();

    Signal<> finished;
    /// Something that it has to point at is not there.
    Signal<> failed;

private:
    void Bind() override;
    void ShowPlantSeedGuideSelSeed();
    void ShowSeedDrag(Object& seed);
    void AskForTapOnPlot(int landId, const char* button, int hintId, const Action& tapped);
    void AskForTap(Ref<Object> target, int hintId, const Action& tapped);
    /// Blocks the screen, and goes on after a pause.
    void Then(float seconds, Action next);

    Ref<GuideOverlay> m_pOverlay;
};

} // namespace posy
