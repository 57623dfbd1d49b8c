#include "playtest/layout_check.h"

#include "playtest/object_paths.h"
#include "runtime/render/text.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/button.h"
#include "runtime/ui/scroll_view.h"

namespace posy {
namespace {

/// What lies on the map or in a list can be scrolled into view.
bool CanScroll(const Object& object) {
    return object.FindAbove<ScrollView>() != nullptr;
}

bool LeavesScreen(const Object& object) {
    constexpr float kSlack = 1;
    const Rect screen = Stage::Inst().Root().LocalRect();
    const Rect allowed{screen.min - kSlack, screen.max + kSlack};
    const Rect rect = object.WorldRect();
    const bool isBackdrop = rect.Contains(screen.min + kSlack) && rect.Contains(screen.max - kSlack);
    return !isBackdrop && !CanScroll(object) && !(allowed.Contains(rect.min) && allowed.Contains(rect.max));
}

} // namespace

std::vector<std::string> FindLayoutFaults() {
    std::vector<std::string> faults;
    for (const Object* object : Descendants(Stage::Inst().Root(), Among::Shown)) {
        const Text* text = object->TryGet<Text>();
        if (text && text->Overflows())
            faults.push_back(fmt::format("{}: \"{}\" leaves its box", object->Path(), text->Get()));
        if ((object->TryGet<Button>() || (text && !text->Get().empty())) && LeavesScreen(*object))
            faults.push_back(object->Path() + " leaves the screen");
    }
    return faults;
}

} // namespace posy
