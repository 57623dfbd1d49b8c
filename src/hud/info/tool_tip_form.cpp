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

struct QualityStyle {
    const char* cell;
    Color name;
};

constexpr QualityStyle kStyles[] = {{"UIWareHouseItemBg_1", {0.48f, 0.27f, 0.15f, 1}},
                                    {"UIWareHouseItemBg_2", {0.17f, 0.44f, 0.23f, 1}},
                                    {"UIWareHouseItemBg_3", {0.13f, 0.38f, 0.68f, 1}},
                                    {"UIWareHouseItemBg_4", {0.34f, 0.23f, 0.62f, 1}},
                                    {"UIWareHouseItemBg_5", {0.67f, 0.21f, 0.38f, 1}}};

const QualityStyle& StyleOf(const ItemData& item) {
    const int lowestQuality = item.Type == ItemTypeEnum::NormalType ? 0 : 1;
    return kStyles[std::clamp(item.Quality - lowestQuality, 0, static_cast<int>(std::size(kStyles)) - 1)];
}

} // namespace

void ToolTipForm::Bind() {
    UIMgr::Share(*this);
    Child<PassMouseEvent>("ImgBackShadow").SetEnable(true);
    OnClick("ImgBackShadow", [this] { Hide(); });
    OnClick("ObjContent/BtnExit", [this] { Hide(); });
}

void ToolTipForm::ShowForm(ToolTipItemType kind, int itemId) {
    const ItemData* item = ItemConfigMgr::Inst().GetItemDataById(itemId);
    if (!item)
        return;
    const bool isSeedling = kind == ToolTipItemType::TypeFlowerSeeding;
    const QualityStyle& style = StyleOf(*item);
    Object& panel = Child(kPanel);
    Text& name = panel.Child<Text>("TextName");
    name.Set(isSeedling ? item->GetName() + ByLanguage("花苗", " Seedling") : item->GetName());
    name.SetColor(style.name);
    panel.Child<Text>("TextDes").Set(isSeedling ? Tr(kTextSeedlingDescription) : item->GetDes());
    panel.Child<Image>("ImgIconbg").SetSprite(style.cell);
    panel.Child<Image>("ImgIconbg/ImgIcon").SetSprite(ObjSprites::GetIconSpriteByItemTypeAndItemId(itemId));
    Show();
    PlaySound(SoundType::buy);
}

} // namespace posy
