/*
 * Registers the UI component types with the shared `Layouts` under their layout keys, so it has to
 * run before a layout that uses them is built.
 */
#include "runtime/ui/components.h"

#include "runtime/scene/layout.h"
#include "runtime/ui/button.h"
#include "runtime/ui/grid.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/scroll_view.h"
#include "runtime/ui/trigger.h"

namespace posy {

void RegisterUiComponents() {
    Layouts& layouts = Layouts::Inst();
    layouts.RegisterAs<Button>("button");
    layouts.RegisterAs<ScrollView>("scrollView");
    layouts.RegisterAs<Grid>("grid");
    layouts.RegisterAs<InputField>("inputField");
    layouts.RegisterAs<Trigger>("trigger");
}

} // namespace posy
