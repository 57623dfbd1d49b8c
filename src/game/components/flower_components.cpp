/*
 * Registers the component types of the flower screens, from the greenhouse, the lab and the
 * manual, with the layouts passed in.
 */
#include "flowers/screens/flower_bubbles.h"
#include "flowers/screens/flower_needs.h"
#include "flowers/screens/flower_stars.h"
#include "flowers/screens/greenhouse/cultivate_form.h"
#include "flowers/screens/greenhouse/cultivate_pen_item.h"
#include "flowers/screens/greenhouse/cultivate_seed_sel_content.h"
#include "flowers/screens/greenhouse/cultivate_unlock_pen_form.h"
#include "flowers/screens/greenhouse/menu_btn_cultivate_tip.h"
#include "flowers/screens/lab/gene_lab_form.h"
#include "flowers/screens/manual/cultivate_manual_form.h"
#include "flowers/screens/manual/flower_figures.h"
#include "flowers/screens/manual/flower_star_up_form.h"
#include "game/components/components.h"

namespace posy {

void RegisterFlowerComponents(Layouts& layouts) {
    layouts.Register<FlowerNeeds, FlowerStars>();
    // The parts of a screen are named beside its form, since a call covers just the types in its
    // list. A new item or tip has to be added here too.
    layouts.Register<CultivateForm, CultivatePenItem, CultivateSeedSelContent, CultivateSeedTemplate,
                     CultivateUnlockPenForm, CultivateCompTip, MenuBtnCultivateTip>();
    layouts.Register<GeneLabForm, GeneLabUnlockSeedTemplate, GeneLabHaveUnlockSeedTip>();
    layouts.Register<CultivateManualForm, CultiManualItemTemplate, MenuBtnCultivateManual>();
    layouts.Register<FlowerStarUpForm, FlowerStarUpItemTempalte, FlowerFigures>();
}

} // namespace posy
