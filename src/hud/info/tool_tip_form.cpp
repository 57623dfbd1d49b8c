/*
 * Fills and shows the tooltip for an item or for a flower's seedling. ShowForm looks up the item,
 * writes its name and description, and picks a name color and background by type and quality
 * through StyleOf. Bind makes the form reachable through UIMgr and ties both ways of closing it to
 * Hide. One form serves all items, so whatever ShowForm does not set remains from the item before.
 */
#include "hud/info/tool_tip_form.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/language.h"
#include "framework/ui/widgets/pointer_relays.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"

namespace posy {
namespace {

constexpr int kTextSeedlingDescription = 2018048;
constexpr char kPanel[] = "ObjContent/ObjSimpleTooltip/ImgPanel";

// The background sprite and the name color that go together for one quality.
struct QualityStyle {
    const char* cell;
    Color name;
};

constexpr QualityStyle kStyles[] = {{"UIWareHouseItemBg_1", {0.48f, 0.27f, 0.15f, 1}},
                                    {"UIWareHouseItemBg_2", {0.17f, 0.44f, 0.23f, 1}},
                                    {"UIWareHouseItemBg_3", {0.13f, 0.38f, 0.68f, 1}},
                                    {"UIWareHouseItemBg_4", {0.34f, 0.23f, 0.62f, 1}},
                                    {"UIWareHouseItemBg_5", {0.67f, 0.21f, 0.38f, 1}}};

/// Only props, flowers, vases and vase goods have a quality look; any other item keeps the look of the one before.
const QualityStyle* StyleOf(const ItemData& item) {
    // Counts from the lowest quality of the type, so the same number can look different: quality 3
    // is the fourth style for a prop, whose range starts at 0, but the third for a flower, which
    // starts at 1. For a flower of quality 6 the index 5 is cut to 4, the last style. Outside the
    // range there is no style.
    const auto among = [&item](int lowest, int highest) -> const QualityStyle* {
        if (item.Quality < lowest || item.Quality > highest)
            return nullptr;
        return &kStyles[std::min(item.Quality - lowest, static_cast<int>(std::size(kStyles)) - 1)];
    };
    switch (item.Type) {
    case ItemTypeEnum::NormalType: return among(0, 4);
    case ItemTypeEnum::FlowerType:
    case ItemTypeEnum::VaseType: return among(1, 6); // The top two qualities look alike.
    case ItemTypeEnum::VaseGoodType: return among(1, 5);
    default: return nullptr;
    }
}

} // namespace

void ToolTipForm::Bind() {
    // Without this, callers could not reach the form through UIMgr::Shared.
    UIMgr::Share(*this);
    // Lets the tap that closes the tooltip also reach what lies beneath it.
    Child<PassMouseEvent>("ImgBackShadow").SetEnable(true);
    OnClick("ImgBackShadow", [this] { Hide(); });
    OnClick("ObjContent/BtnExit", [this] { Hide(); });
}

void ToolTipForm::ShowForm(ToolTipItemType kind, int itemId) {
    const ItemData* item = ItemConfigMgr::Inst().GetItemDataById(itemId);
    // An unknown id changes nothing: a tooltip already open keeps its content.
    if (!item)
        return;
    const bool isSeedling = kind == ToolTipItemType::TypeFlowerSeeding;
    Object& panel = Child(kPanel);
    Text& name = panel.Child<Text>("TextName");
    name.Set(isSeedling ? item->GetName() + ByLanguage("花苗", " Seedling") : item->GetName());
    panel.Child<Text>("TextDes").Set(isSeedling ? Tr(kTextSeedlingDescription) : item->GetDes());
    if (const QualityStyle* style = StyleOf(*item)) {
        name.SetColor(style->name);
        panel.Child<Image>("ImgIconbg").SetSprite(style->cell);
    }
    // A seedling shows its flower's icon, as itemId is the flower's; only the name and description
    // differ.
    panel.Child<Image>("ImgIconbg/ImgIcon").SetSprite(ObjSprites::GetIconSpriteByItemTypeAndItemId(itemId));
    // Comes after the filling, so the form does not open with the previous item's texts.
    Show();
    PlaySound(SoundType::buy);
}

} // namespace posy
