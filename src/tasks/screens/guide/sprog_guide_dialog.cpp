#include "tasks/screens/guide/sprog_guide_dialog.h"

#include "framework/app/ui_mgr.h"
#include "framework/ui/clearance.h"
#include "framework/ui/form_mgr.h"
#include "hud/menus/obj_menues.h"

namespace posy {
namespace {

constexpr float kHudMargin = 8;

/// Whether the popup that shows dims the screen, the HUD and all, so that the HUD lies wholly under it.
bool IsHudDimmed() {
    const IDCBaseForm* form = FormMgr::Inst().GetCurShowSecondForm();
    const Object* backdrop = form ? form->GetFormObj().Find("Backdrop") : nullptr;
    return backdrop && backdrop->IsActiveInTree();
}

} // namespace

void SprogGuideDialog::ShowObjSprotGuideTalk(std::string contentInfo, int posTag) {
    constexpr const char* kPlaces[] = {"ObjTop", "ObjCenter", "ObjBottom"};
    Object& bubble = Child("ImgDialogBg");
    SetText("ImgDialogBg/TextContent", std::move(contentInfo));
    if (posTag >= 1 && posTag <= std::ssize(kPlaces))
        bubble.SetPosition(Child(kPlaces[posTag - 1]).Position());
    Show();
    SlideClearOfTheHud(bubble);
}

void SprogGuideDialog::SlideClearOfTheHud(Object& bubble) const {
    const auto hud = UIMgr::Shared<ObjMenues>();
    if (!hud || IsHudDimmed())
        return;
    const Rect talk = DrawnBounds(bubble); // Gran stands up out of the bubble.
    const Rect screen = Obj().WorldRect();
    const float rise =
        ClearingRise(talk, DrawnRects(hud->Obj()), kHudMargin, screen.min.y - talk.min.y, screen.max.y - talk.max.y);
    bubble.SetWorldPosition(bubble.WorldPosition() + Vec2{0, rise});
}

} // namespace posy
