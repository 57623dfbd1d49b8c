#include "game/components/components.h"
#include "hud/settings/game_language_sel_form.h"
#include "hud/settings/game_set_form.h"

namespace posy {

void RegisterHudComponents(Layouts& layouts) {
    layouts.Register<GameSetForm, GameLanguageSelForm>();
}

} // namespace posy
