/*
 * Gives the Layouts the component types of the HUD: its menus, the settings and tooltip forms, and
 * the forms that are there to be read.
 */
#include "game/components/components.h"
#include "hud/info/game_all_desc_form.h"
#include "hud/info/reading_forms.h"
#include "hud/info/tool_tip_form.h"
#include "hud/menus/menu_br_tip.h"
#include "hud/menus/obj_menu_bc.h"
#include "hud/menus/obj_menu_tr.h"
#include "hud/menus/obj_menues.h"
#include "hud/settings/game_language_sel_form.h"
#include "hud/settings/game_set_form.h"

namespace posy {

void RegisterHudComponents(Layouts& layouts) {
    layouts.Register<ObjMenues, CornerMenu, ObjMenuTC, ObjMenuTR, ObjMenuBC, FoldOutMenu, MenuBRTipsParent>();
    layouts.Register<GameSetForm, GameLanguageSelForm, ToolTipForm>();
    // The last three derive from ReadingForm, which is only their base and is not registered
    // itself.
    layouts.Register<GameAllDescForm, GameDescForm, GameNoticeForm, GameEmailForm>();
}

} // namespace posy
