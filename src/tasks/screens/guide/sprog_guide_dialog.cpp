#include "tasks/screens/guide/sprog_guide_dialog.h"

namespace posy {

void SprogGuideDialog::ShowObjSprotGuideTalk(std::string contentInfo, int posTag) {
    constexpr const char* kPlaces[] = {"ObjTop", "ObjCenter", "ObjBottom"};
    Object& bubble = Child("ImgDialogBg");
    SetText("ImgDialogBg/TextContent", std::move(contentInfo));
    if (posTag >= 1 && posTag <= std::ssize(kPlaces))
        bubble.SetPosition(Child(kPlaces[posTag - 1]).Position());
    Show();
}

} // namespace posy
