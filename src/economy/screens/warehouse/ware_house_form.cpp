/*
 * Lists the player's items on three shelves and shows the details of the selected one. A refresh
 * takes a snapshot of all the shelves, and switching between them only redraws from it. ShowShelf
 * sets the shelf, fills the cells and then selects the first item, while a click on a cell goes
 * straight to Select. The cells stand in the same order as the entries of the shelf on show, and
 * selection relies on that.
 */
#include "economy/screens/warehouse/ware_house_form.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/item_mgr.h"
#include "runtime/anim/tween.h"
#include "runtime/ui/grid.h"
#include "runtime/ui/scroll_view.h"

namespace posy {
namespace {

constexpr float kOpenDelay = 0.1f;

struct Shelf {
    ItemTypeEnum type;
    const char* button;
    const char* selectedTab;
};

// The position in this table is the shelf's number everywhere, including its place in m_shelves,
// so the two must have the same length and order.
constexpr Shelf kShelves[] = {
    {ItemTypeEnum::FlowerType, "ObjContent/TypeSelOjb/BtnFlower", "ObjContent/TypeSelOjb/ImgFlower"},
    {ItemTypeEnum::VaseGoodType, "ObjContent/TypeSelOjb/BtnFlowerArt", "ObjContent/TypeSelOjb/ImgFlowerArt"},
    {ItemTypeEnum::NormalType, "ObjContent/TypeSelOjb/BtnProp", "ObjContent/TypeSelOjb/ImgProp"}};

// Items with a count of 0 are left out; the rest keep the order of the config's id list.
std::vector<WareItemStruct> OwnedItems(ItemTypeEnum type) {
    std::vector<WareItemStruct> items;
    for (const int itemId : ItemConfigMgr::Inst().GetItemInWareIds(type)) {
        if (const int count = ItemMgr::Inst().GetItemHaveCountByItemId(itemId); count > 0)
            items.push_back({itemId, count});
    }
    return items;
}

} // namespace

void WareHouseForm::Bind() {
    for (std::size_t shelf = 0; shelf < m_shelves.size(); ++shelf)
        OnClick(kShelves[shelf].button, [this, shelf] { ShowShelf(shelf); });
    CloseOnClick("ObjContent/BtnExit");
}

void WareHouseForm::RefreshUIShow() {
    // Each entry's type is projected out and handed to OwnedItems. The output has no bound of its
    // own, so an entry added to kShelves needs room in m_shelves.
    std::ranges::transform(kShelves, m_shelves.begin(), OwnedItems, &Shelf::type);
    ShowShelf(0);
}

void WareHouseForm::PlayOpenAnim(Action done) {
    // The frame that fills the shelves is a long one, and would swallow the start of the animation.
    Content().SetScale(0);
    // The wait belongs to the form, so that OnHide can cancel it; otherwise a form hidden within
    // 0.1 seconds would still play the sound and the animation. The constructor turns the standard
    // sound off because it is played here, together with the animation.
    Delay(*this, kOpenDelay, [this, done] {
        PlaySound(SoundType::tankuang_pop);
        StandardForm::PlayOpenAnim(done);
    });
}

void WareHouseForm::OnHide() {
    KillTweens(*this);
}

void WareHouseForm::ShowShelf(std::size_t shelf) {
    m_nShowShelf = shelf;
    for (const Shelf& tab : kShelves) {
        // Entries are compared by address. The chosen shelf shows its tab picture in place of its
        // button.
        SetShown(tab.button, &tab != &kShelves[shelf]);
        SetShown(tab.selectedTab, &tab == &kShelves[shelf]);
    }
    RefreshScrolShow();
    const std::vector<WareItemStruct>& items = m_shelves[shelf];
    // This must follow the filling of the cells, since Select marks them by position. An empty
    // shelf selects 0, which clears the details.
    Select(items.empty() ? 0 : items.front().ItemId);
}

void WareHouseForm::RefreshScrolShow() {
    auto& view = Child<ScrollView>("ObjContent/ScrollItems");
    m_pShowItemArr.Show(view.Content(), m_shelves[m_nShowShelf],
                        [this](WareItemTemplate& cell, const WareItemStruct& item) {
                            // The id is copied, so the callback does not depend on the item
                            // reference. Clicking the selected cell again does nothing, which
                            // keeps its pop from replaying.
                            cell.SetItem(item, [this, itemId = item.ItemId] {
                                if (itemId != m_nSelItemId)
                                    Select(itemId);
                            });
                        });
    view.Content().Get<Grid>().Arrange();
    view.ScrollToStart();
}

void WareHouseForm::Select(int itemId) {
    m_nSelItemId = itemId;
    for (std::size_t i = 0; i < m_pShowItemArr.size(); ++i)
        m_pShowItemArr[i].OnItemSelCall(m_shelves[m_nShowShelf][i].ItemId == itemId);
    Child<WareHouseSeelItemInfo>("ObjContent/SelItemInfo").SetSelItemId(itemId);
}

} // namespace posy
