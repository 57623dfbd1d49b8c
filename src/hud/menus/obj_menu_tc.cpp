/*
 * Draws the player's currencies, level and portrait, and opens the shops behind the currency
 * buttons. `OnStarted` subscribes to the signals of `PlayerMgr` and draws everything once; after
 * that each signal redraws its own part. The harvest tag is apart from this: one method shows it
 * after a delay, and the other hides it after a short linger.
 */
#include "hud/menus/obj_menu_tc.h"

#include "economy/rules/player_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/form_mgr.h"
#include "runtime/anim/tween.h"
#include "runtime/render/image.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

/// The level's star covers this much of the bar.
constexpr float kEmptyExpFill = 0.26f;
constexpr float kTagLingerSeconds = 0.5f;

// Serves both the first drawing and the later updates, so a currency listed here gets both.
constexpr std::pair<ItemTypeEnum, const char*> kCounters[] = {{ItemTypeEnum::Gem, "BtnDiamonds/TextDiamond"},
                                                              {ItemTypeEnum::Gold, "BtnGolds/TextGold"},
                                                              {ItemTypeEnum::Energy, "BtnEnergy/TextEnergy"}};

void OpenShop(SystemTypeEnum feature, std::string_view formName) {
    if (SystemOpenMgr::Inst().CheckOpenedOrToast(feature, FeatureEntry::MenuButton))
        FormMgr::Inst().ShowSecondForm(formName);
}

void SetSpriteIfKnown(Image& image, std::string_view name) {
    // A name without a sprite leaves the image with the picture it has.
    if (!ObjSprites::GetSpriteByName(name).empty())
        image.SetSprite(name);
}

} // namespace

void ObjMenuTC::Bind() {
    // This store opens without a feature check; the two shops below go through `OpenShop`, which
    // asks first.
    OnClick("BtnDiamonds", [] { FormMgr::Inst().ShowSecondForm(FormNames::FormName_StoreForm); });
    OnClick("BtnGolds", [] { OpenShop(SystemTypeEnum::GoldShop, FormNames::FormName_GoldShopForm); });
    OnClick("BtnEnergy", [] { OpenShop(SystemTypeEnum::EnergyShop, FormNames::FormName_EnergyShopForm); });
}

void ObjMenuTC::OnStarted() {
    PlayerMgr& player = PlayerMgr::Inst();
    player.wealthRefreshed.Add(*this, [this](ItemTypeEnum itemType) { RefreshWealth(itemType); });
    player.lvAndExpRefreshed.Add(*this, [this] { RefreshLvAndExp(); });
    player.profileChanged.Add(*this, [this] { RefreshPortrait(); });
    // Draws the current values at once, without waiting for a first signal.
    for (const auto& counter : kCounters)
        RefreshWealth(counter.first);
    RefreshLvAndExp();
    RefreshPortrait();
}

void ObjMenuTC::RefreshWealth(ItemTypeEnum itemType) const {
    for (const auto& [type, path] : kCounters) {
        // An item type that is not in the table changes nothing here.
        if (type == itemType)
            SetText(path, PlayerMgr::Inst().GetWealthText(type));
    }
}

void ObjMenuTC::RefreshLvAndExp() const {
    const PlayerMgr& player = PlayerMgr::Inst();
    SetText("ImgBgLv/TextLv", player.PlayerLv());
    SetText("ImgBgExp/TextExp", player.GetExpText());
    Child<Image>("ImgBgExp/ImgProgressExp").SetFill(player.GetExpFill(kEmptyExpFill));
}

void ObjMenuTC::RefreshPortrait() const {
    SetSpriteIfKnown(Child<Image>("BtnHead"), PlayerMgr::Inst().PlayerHeadImg());
    SetSpriteIfKnown(Child<Image>("BtnHead/ImgHeadMask"), PlayerMgr::Inst().PlayerHeadKuangImg());
}

void ObjMenuTC::SetImgWareHouseTagShowDelayTime(float delayTime) {
    // The delay belongs to the menu and not to the tag, so killing the tag's tweens in
    // `GetFlowerMoveToWareHouse` is not aimed at it.
    Delay(*this, delayTime, [this] {
        GetImgWareHouseTag().Show();
        AudioManager::Inst().PlayEffectSound(SoundType::buy, true);
    });
}

void ObjMenuTC::GetFlowerMoveToWareHouse() const {
    Object& tag = GetImgWareHouseTag();
    // Drops a hide still pending from an earlier arrival, so that the linger counts from the
    // latest one.
    KillTweens(tag);
    Delay(tag, kTagLingerSeconds, [&tag] { tag.Hide(); });
}

} // namespace posy
