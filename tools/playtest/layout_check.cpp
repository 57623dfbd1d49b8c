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

/// A map fills the screen, where a list only shows through its window.
bool IsOnMap(const Object& object) {
    const auto* view = object.FindAbove<ScrollView>();
    const Rect screen = Stage::Inst().Root().LocalRect();
    const Rect window = view ? view->Viewport().WorldRect() : Rect{};
    return view && window.Contains(screen.min + 1.f) && window.Contains(screen.max - 1.f);
}

bool IsSeen(const Object& object) {
    for (const Object* each = &object; each; each = each->Parent()) {
        if (each->Alpha() <= 0)
            return false;
    }
    return true;
}

/// What can be scrolled may lie off the screen. The letters of a text on a map may not lie across the edge while
/// their middle is on it, unless the text has faded away.
bool LeavesScreen(const Object& object, const Text* text) {
    constexpr float kSlack = 1;
    const Rect screen = Stage::Inst().Root().LocalRect();
    const Rect allowed{screen.min - kSlack, screen.max + kSlack};
    const bool isOnMap = text && IsOnMap(object);
    const Rect rect = isOnMap ? object.WorldTransform() * text->InkRect() : object.WorldRect();
    const bool isBackdrop = rect.Contains(screen.min + kSlack) && rect.Contains(screen.max - kSlack);
    const bool isChecked = !CanScroll(object) || (isOnMap && IsSeen(object) && screen.Contains(rect.Center()));
    return !isBackdrop && isChecked && !(allowed.Contains(rect.min) && allowed.Contains(rect.max));
}

} // namespace

std::vector<std::string> FindLayoutFaults() {
    std::vector<std::string> faults;
    for (const Object* object : Descendants(Stage::Inst().Root(), Among::Shown)) {
        const Text* text = object->TryGet<Text>();
        if (text && text->Overflows())
            faults.push_back(fmt::format("{}: \"{}\" leaves its box", object->Path(), text->Get()));
        const bool isText = text && !text->Get().empty();
        if ((object->TryGet<Button>() || isText) && LeavesScreen(*object, isText ? text : nullptr))
            faults.push_back(object->Path() + " leaves the screen");
    }
    return faults;
}

} // namespace posy
