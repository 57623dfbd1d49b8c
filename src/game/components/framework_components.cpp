/*
 * Registers the framework's scenes, loading effects and widgets with the layouts passed in.
 */
#include "framework/app/canvas_load_effect.h"
#include "framework/app/first_scenes.h"
#include "framework/ui/widgets/button_feedback.h"
#include "framework/ui/widgets/countdown_text.h"
#include "framework/ui/widgets/cycle_scroll.h"
#include "framework/ui/widgets/hint_motion.h"
#include "framework/ui/widgets/language_lists.h"
#include "framework/ui/widgets/move_up_tips.h"
#include "framework/ui/widgets/page_view.h"
#include "framework/ui/widgets/pointer_relays.h"
#include "framework/ui/widgets/sort_by_height.h"
#include "framework/ui/widgets/stay_on_screen.h"
#include "framework/ui/widgets/touch_marks.h"
#include "game/components/components.h"

namespace posy {

// Only types that can be created are listed. MoveUpTip and ILanguageMessageHandler are bases, one
// with a protected constructor and the other with a pure virtual method, so their derived types
// stand here instead.
void RegisterFrameworkComponents(Layouts& layouts) {
    layouts.Register<GameStartLoadScene, HomeScene, GameLoadScene, CanvasLoadEffect, LoadEffectItem>();
    layouts.Register<ButtonChangeScale, ButtonChangeObj, ButtonChangeColor, ButtonAudioHelp>();
    layouts
        .Register<ObjMoveUpTips, ObjTextMoveUpTipTemplate, ImgMoveUpTipTemplate, ObjTouchShow, TouchShowItemTemplate>();
    // SortMoveObj needs its own entry though it derives from SortStaticObj: the name in the layout
    // decides whether the order is refreshed in every frame.
    layouts.Register<CountdownText, PaoPaoShakeAnim, Bobbing, StayOnScreen, SortStaticObj, SortMoveObj>();
    layouts.Register<EventTriggerListener, PassMouseEvent, PageView, PageVerticalView>();
    layouts.Register<CycleScaleFadeScroll, LanguageSpriteListHelp, LanguageAtlasListHelp, LanguageTextListHelp>();
}

} // namespace posy
