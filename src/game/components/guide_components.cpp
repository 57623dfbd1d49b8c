/*
 * Hands the component classes for story plots, system-opening notices and the beginner's guide to
 * the given Layouts, as type arguments and without passing any object.
 */
#include "game/components/components.h"
#include "tasks/screens/features/system_advance_notice_tip.h"
#include "tasks/screens/features/system_open_anim_form.h"
#include "tasks/screens/guide/guide_overlay.h"
#include "tasks/screens/guide/planting_lesson.h"
#include "tasks/screens/guide/sprog_guide_dialog.h"
#include "tasks/screens/guide/sprog_guide_form.h"
#include "tasks/screens/guide/sprog_guide_hole_img.h"
#include "tasks/screens/story/plot_form.h"

namespace posy {

void RegisterGuideComponents(Layouts& layouts) {
    layouts.Register<PlotForm, PlotPortrait, SystemOpenAnimForm, SystemAdvanceNoticeTip>();
    // SprogGuideHandTouchAnim and SprogGuideHandMove have no header named after them; they arrive
    // through the guide headers above.
    layouts.Register<SprogGuideForm, GuideOverlay, PlantingLesson, SprogGuideDialog, SprogGuideHoleImg,
                     SprogGuideHandTouchAnim, SprogGuideHandMove>();
}

} // namespace posy
