#include "playtest/layout_check.h"

#include "framework/ui/form_mgr.h"
#include "framework/ui/widgets/pointer_relays.h"
#include "hud/menus/corner_menu.h"
#include "playtest/object_paths.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"
#include "runtime/scene/draw_order.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/button.h"
#include "runtime/ui/scroll_view.h"

#include <algorithm>
#include <array>
#include <set>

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

/// A backdrop, which may stretch past the screen's edges.
bool IsFullScreen(const Rect& rect) {
    constexpr float kSlack = 1;
    const Rect screen = Stage::Inst().Root().LocalRect();
    return rect.Contains(screen.min + kSlack) && rect.Contains(screen.max - kSlack);
}

/// What can be scrolled may lie off the screen. The letters of a text on a map may not lie across the edge while
/// their middle is on it, unless the text has faded away.
bool LeavesScreen(const Object& object, const Text* text) {
    constexpr float kSlack = 1;
    const Rect screen = Stage::Inst().Root().LocalRect();
    const Rect allowed{screen.min - kSlack, screen.max + kSlack};
    const bool isOnMap = text && IsOnMap(object);
    const Rect rect = isOnMap ? object.WorldTransform() * text->InkRect() : object.WorldRect();
    const bool isChecked = !CanScroll(object) || (isOnMap && IsSeen(object) && screen.Contains(rect.Center()));
    return !IsFullScreen(rect) && isChecked && !(allowed.Contains(rect.min) && allowed.Contains(rect.max));
}

/// The popup form, or the guide's, which lies over them and holds the object; null when there is none.
const Object* FormOf(const Object& object) {
    for (const Object* each = &object; each; each = each->Parent()) {
        for (const auto& component : each->Components()) {
            if (dynamic_cast<const IDCBaseForm*>(component.get()) ||
                dynamic_cast<const IDSprogGuideForm*>(component.get()))
                return each;
        }
    }
    return nullptr;
}

bool IsInForm(const Object& object) {
    return FormOf(object) != nullptr;
}

/// Whether it shows a picture or a text.
bool Draws(const Object& object) {
    const auto* picture = object.TryGet<Image>();
    const auto* letters = object.TryGet<Text>();
    return (picture && !picture->SpriteName().empty()) || (letters && !letters->Get().empty());
}

/// The HUD, of the garden or the island, stays in reach under everything but the forms, which lie in front of it while
/// they are open.
std::vector<std::string> FindCoveredHudTexts() {
    std::vector<std::string> faults;
    DrawOrder order;
    const auto items = order.Collect(Stage::Inst().Root());
    for (auto text = items.begin(); text != items.end(); ++text) {
        const auto* letters = text->object->TryGet<Text>();
        const auto* hud = text->object->FindAbove<CornerMenu>();
        if (!hud || !letters || letters->Get().empty() || text->alpha <= 0)
            continue;
        const Rect ink = text->transform * letters->InkRect();
        const auto cover = std::find_if(text + 1, items.end(), [&](const DrawOrder::Item& item) {
            const Rect rect = item.transform * item.object->LocalRect();
            const Rect shared = rect.Intersection(ink);
            return item.object->TryGet<Image>() && item.alpha > 0 && !item.object->IsAtOrBelow(hud->Obj()) &&
                   !IsInForm(*item.object) && !IsFullScreen(rect) && shared.Size().x > 1 && shared.Size().y > 1;
        });
        if (cover != items.end())
            faults.push_back(
                fmt::format("{}: \"{}\" lies under {}", text->object->Path(), letters->Get(), cover->object->Path()));
    }
    return faults;
}

/// A backdrop dims all that lies under its form, the HUD too: no corner of it may draw in front of one.
std::vector<std::string> FindHudOverBackdrops() {
    DrawOrder order;
    const auto items = order.Collect(Stage::Inst().Root());
    const auto backdrop = std::ranges::find_if(
        items, [](const DrawOrder::Item& item) { return item.alpha > 0 && item.object->Name() == "Backdrop"; });
    const auto hud = std::find_if(backdrop, items.end(), [](const DrawOrder::Item& item) {
        return item.alpha > 0 && item.object->FindAbove<CornerMenu>() && item.object->TryGet<Image>();
    });
    if (hud == items.end())
        return {};
    return {fmt::format("{} draws over {}", hud->object->Path(), backdrop->object->Path())};
}

/// Whether it keeps touches from what lies beneath: a backdrop that passes its presses on does not.
bool IsBlocker(const Object& object) {
    const auto* pass = object.TryGet<PassMouseEvent>();
    return object.GetHitShape() != HitShape::None && !(pass && pass->IsEnable());
}

/// A form that leaves the rest of the screen to be touched lies over the HUD as a card. A part of the HUD that one of
/// its pictures touches lies wholly under one of them, so that nothing of the HUD shows by halves beside it. A picture
/// smaller than the part both ways, such as the card's tail, points at it rather than covering it.
std::vector<std::string> FindHudHalfUnderCards() {
    std::vector<std::string> faults;
    DrawOrder order;
    const auto items = order.Collect(Stage::Inst().Root());
    std::set<const Object*> blocking;
    for (const DrawOrder::Item& item : items) {
        const Rect rect = item.transform * item.object->LocalRect();
        if (IsBlocker(*item.object) && IsFullScreen(rect))
            blocking.insert(FormOf(*item.object));
    }
    for (auto hud = items.begin(); hud != items.end(); ++hud) {
        const auto* letters = hud->object->TryGet<Text>();
        if (!Draws(*hud->object) || hud->alpha <= 0 || !hud->object->FindAbove<CornerMenu>())
            continue;
        const Rect rect = hud->transform * (letters ? letters->InkRect() : hud->object->LocalRect());
        const DrawOrder::Item* cut = nullptr;
        bool isWhollyUnder = false;
        for (auto card = hud + 1; card != items.end() && !isWhollyUnder; ++card) {
            const Object* form = FormOf(*card->object);
            if (!card->object->TryGet<Image>() || card->alpha <= 0 || !form || blocking.contains(form))
                continue;
            const Rect cover = card->transform * card->object->LocalRect();
            const Rect shared = cover.Intersection(rect);
            const bool points = cover.Size().x < rect.Size().x && cover.Size().y < rect.Size().y;
            if (shared.Size().x <= 1 || shared.Size().y <= 1 || points)
                continue;
            isWhollyUnder = IsFullScreen(cover) || (cover.Contains(rect.min + 1.f) && cover.Contains(rect.max - 1.f));
            cut = cut ? cut : &*card;
        }
        if (cut && !isWhollyUnder)
            faults.push_back(fmt::format("{} lies half under {}", hud->object->Path(), cut->object->Path()));
    }
    return faults;
}

/// The kit's plates, rings and cells, which are drawn to hold an icon or a label, in any of their tints.
bool IsFrame(std::string_view picture) {
    constexpr std::array kPlain{"ui_round", "ui_card", "ui_inset", "ui_panel", "ui_pill"};
    constexpr std::array kTinted{"ui_cell", "ui_button", "ui_tab", "ui_tag", "UIWareHouseItemBg"};
    const auto tinted = [&](std::string_view frame) {
        return picture == frame || (picture.starts_with(frame) && picture.substr(frame.size()).starts_with('_'));
    };
    return std::ranges::find(kPlain, picture) != kPlain.end() || std::ranges::any_of(kTinted, tinted);
}

/// A button that takes a tap but is drawn as an empty frame: nothing drawn after it, and smaller than it, stands in
/// its middle.
std::vector<std::string> FindEmptyFrames() {
    std::vector<std::string> faults;
    DrawOrder order;
    const auto items = order.Collect(Stage::Inst().Root());
    for (auto frame = items.begin(); frame != items.end(); ++frame) {
        const auto* button = frame->object->TryGet<Button>();
        const auto* plate = frame->object->TryGet<Image>();
        if (!button || !button->IsInteractable() || !plate || !IsFrame(plate->SpriteName()) || frame->alpha <= 0)
            continue;
        const Rect rect = frame->transform * frame->object->LocalRect();
        const Rect middle{rect.min + rect.Size() / 4.f, rect.max - rect.Size() / 4.f};
        const bool holds = std::any_of(frame + 1, items.end(), [&](const DrawOrder::Item& item) {
            const Rect drawn = item.transform * item.object->LocalRect();
            return Draws(*item.object) && item.alpha > 0 && middle.Contains(drawn.Center()) &&
                   drawn.Size().x <= rect.Size().x && drawn.Size().y <= rect.Size().y;
        });
        if (!holds)
            faults.push_back(
                fmt::format("{} takes a tap, but its {} holds nothing", frame->object->Path(), plate->SpriteName()));
    }
    return faults;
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
    std::ranges::move(FindCoveredHudTexts(), std::back_inserter(faults));
    std::ranges::move(FindHudOverBackdrops(), std::back_inserter(faults));
    std::ranges::move(FindHudHalfUnderCards(), std::back_inserter(faults));
    std::ranges::move(FindEmptyFrames(), std::back_inserter(faults));
    return faults;
}

} // namespace posy
