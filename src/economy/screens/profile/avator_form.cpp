/*
 * Connects the profile's controls to PlayerMgr, which holds the name, picture and frame. A choice
 * in a grid goes to PlayerMgr, and the preview is redrawn from there when profileChanged fires, so
 * the form keeps no copy of its own. Both grids are filled on each refresh, and the tabs only
 * switch which one is visible.
 */
#include "economy/screens/profile/avator_form.h"

#include "economy/rules/player_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "economy/screens/profile/portrait_grid.h"
#include "framework/data/language.h"
#include "framework/ui/toast.h"
#include "framework/ui/widgets/page_view.h"
#include "runtime/render/image.h"
#include "runtime/ui/input_field.h"

namespace posy {
namespace {

constexpr int kTextNotOpenYet = 2018008;
constexpr char kPictures[] = "ObjContent/ScrollShow1";
constexpr char kFrames[] = "ObjContent/ScrollShow2";
constexpr char kPicturesTab[] = "ObjContent/btn_touxiang";
constexpr char kFramesTab[] = "ObjContent/btn_touxiangkuang";
constexpr char kNameField[] = "ObjContent/ObjPlayer/InputFieldName";
constexpr char kEditButton[] = "ObjContent/ObjPlayer/BtnSetName";

} // namespace

void AvatorForm::Bind() {
    BindChoices();
    BindName();
    OnClick("ObjContent/BtnSetting", [] { FormMgr::Inst().ShowSecondForm(FormNames::FormName_GameSetForm); });
    OnClick("ObjContent/BtnInfo", [] { FormMgr::Inst().ShowSecondForm(FormNames::FormName_GameAllDescForm, "6"); });
    OnClick("ObjContent/BtnUserCount", [] { ShowToast(Tr(kTextNotOpenYet)); });
    // The settings and info buttons open another form and also close this one. BtnUserCount is
    // left out, so the profile stays open under its toast.
    for (const char* path : {"ObjContent/BtnSetting", "ObjContent/BtnInfo", "ObjContent/BtnExit"})
        CloseOnClick(path);
}

void AvatorForm::BindChoices() {
    OnClick(kPicturesTab, [this] { ShowTab(true); });
    OnClick(kFramesTab, [this] { ShowTab(false); });
    Child<PortraitGrid>(kPictures).chosen.Add(*this, [](const HeadFrameData& picture) {
        // Both values are needed: the texture draws the preview, and the id marks the chosen cell
        // the next time the grid is filled.
        PlayerMgr::Inst().SetPlayerHeadImg(picture.texture);
        PlayerMgr::Inst().SetSelectHeadFrame(picture.id);
    });
    // The same grid class serves the frames and its signal carries HeadFrameData, so HeadKuangData
    // has to stay compatible with that type.
    Child<PortraitGrid>(kFrames).chosen.Add(*this, [](const HeadKuangData& frame) {
        PlayerMgr::Inst().SetPlayerHeadKuangImg(frame.texture);
        PlayerMgr::Inst().SetSelectHeadKuangFrame(frame.id);
    });
    PlayerMgr::Inst().profileChanged.Add(*this, [this] { RefreshPreview(); });
}

void AvatorForm::BindName() {
    Child<InputField>(kNameField).editEnded.Add(*this, [](const std::string& name) {
        PlayerMgr::Inst().SetPlayerName(name);
    });
    // The pencil stands after the field, so it puts the caret at the end of the name.
    OnClick(kEditButton, [this] {
        Child<InputField>(kNameField).OnPointerDown({Child(kEditButton).WorldPosition(), Vec2{0}, nullptr});
    });
}

void AvatorForm::RefreshUIShow() {
    const PlayerMgr& player = PlayerMgr::Inst();
    RefreshPreview();
    // The name "default" stands for no name and leaves the field empty. A player who enters that
    // very word will see an empty field too.
    Child<InputField>(kNameField).Set(player.PlayerName() == "default" ? "" : player.PlayerName());
    SetText("ObjContent/ObjPlayer/TextLevel", player.PlayerLv());
    Child<PortraitGrid>(kPictures).ShowChoices(HeadFrameConfigMgr::Inst().GetRows(), player.SelectHeadFrame());
    Child<PortraitGrid>(kFrames).ShowChoices(HeadKuangConfigMgr::Inst().GetRows(), player.SelectHeadKuangFrame());
    // Every refresh goes back to the pictures, whichever tab was showing.
    ShowTab(true);
}

void AvatorForm::RefreshPreview() const {
    SetSprite("ObjContent/ObjPlayer/Img_current", ObjSprites::GetSpriteByName(PlayerMgr::Inst().PlayerHeadImg()));
    SetSprite("ObjContent/ObjPlayer/di_2", ObjSprites::GetSpriteByName(PlayerMgr::Inst().PlayerHeadKuangImg()));
}

// Page 1 becomes index 0 for the pager. This does not switch tabs, so the pictures turn even while
// the frames are showing.
void AvatorForm::ShowPage(int pageTagNum) const {
    Child<PageView>(kPictures).PageTo(pageTagNum - 1);
}

void AvatorForm::ShowTab(bool pictures) const {
    SetShown(kPictures, pictures);
    SetShown(kFrames, !pictures);
    // The chosen tab turns clear, and the lit plate behind it shows.
    Child<Image>(kPicturesTab).SetColor({1, 1, 1, pictures ? 0.f : 1.f});
    // The alphas are opposite to the other tab's: with pictures chosen, theirs is 0 and this one
    // is 1.
    Child<Image>(kFramesTab).SetColor({1, 1, 1, pictures ? 1.f : 0.f});
}

} // namespace posy
