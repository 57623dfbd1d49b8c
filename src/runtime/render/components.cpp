/*
 * Registers the render components with the one shared `Layouts`, each under the name that is
 * looked up there, so renaming one breaks whatever uses the old name.
 */
#include "runtime/render/components.h"

#include "runtime/render/hole_backdrop.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"
#include "runtime/render/textures/preload.h"
#include "runtime/scene/layout.h"

namespace posy {

void RegisterRenderComponents() {
    Layouts& layouts = Layouts::Inst();
    layouts.RegisterAs<Image>("image");
    layouts.RegisterAs<Text>("text");
    layouts.RegisterAs<HoleBackdrop>("holeBackdrop");
    layouts.RegisterAs<Preload>("preload");
}

} // namespace posy
