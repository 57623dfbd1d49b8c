/*
 * Reads an item id and a count from two input fields, checks them and adds that many to what the
 * player has. The first check that fails ends the attempt. Confirm neither closes the form nor
 * clears the fields, so a second click grants the same again.
 */
#include "economy/screens/test_form.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/ui/toast.h"
#include "runtime/ui/input_field.h"
#include "tasks/rules/features/system_type.h"

namespace posy {
namespace {

constexpr char kIdField[] = "ObjContent/InputFieldType";
constexpr char kCountField[] = "ObjContent/InputFieldNum";
constexpr char kAskForId[] = "请输入道具id";
constexpr char kAskForCount[] = "请输入道具数量";
constexpr char kUnknownId[] = "请输入道具id错误";

// Gold, diamonds, energy, experience and hearts are kept by PlayerMgr, so each needs its own case
// here; the default counts the id as an ordinary item in ItemMgr.
void Grant(int itemId, int count) {
    PlayerMgr& player = PlayerMgr::Inst();
    switch (itemId) {
    case CommonMgr::GoldItemId: return player.AddPlayerGoldCount(count, SystemTypeEnum::None, true);
    case CommonMgr::DiamondItemId: return player.AddPlayerDiamondCount(count, true);
    case CommonMgr::EnergyItemId: return player.AddPlayerEnergyCount(count, true);
    case CommonMgr::ExpItemId: return player.AddPlyerExp(count, true);
    case CommonMgr::HeartItemId: return player.AddPlayerHeartCount(count, true);
    default: ItemMgr::Inst().AddItemHaveCountByItemId(itemId, count);
    }
}

} // namespace

void TestForm::Bind() {
    OnClick("ObjContent/BtnConfim", [this] { Confirm(); });
    CloseOnClick("ObjContent/BtnExit");
}

void TestForm::RefreshUIShow() {
    Child<InputField>(kIdField).Set("");
    Child<InputField>(kCountField).Set("");
}

void TestForm::Confirm() const {
    const std::string idText = Typed(kIdField);
    const std::string countText = Typed(kCountField);
    // With both fields empty, the id is asked for first.
    if (idText.empty() || countText.empty())
        return ShowToast(idText.empty() ? kAskForId : kAskForCount);
    const std::optional<int> itemId = ParseInt(idText);
    const std::optional<int> count = ParseInt(countText);
    // Text that does not parse as a number ends here without a toast.
    if (!itemId || !count)
        return;
    // The order matters to Grant, which checks nothing itself: it gets only a positive count and
    // an id that has a config row.
    if (*itemId <= 0)
        ShowToast(kAskForId);
    else if (*count <= 0)
        ShowToast(kAskForCount);
    else if (!ItemConfigMgr::Inst().GetItemDataById(*itemId))
        ShowToast(kUnknownId);
    else
        Grant(*itemId, *count);
}

std::string TestForm::Typed(std::string_view path) const {
    std::string text = Child<InputField>(path).Get();
    // Spaces go from the middle too, so "1 000" reads as 1000, and a field of spaces alone counts
    // as empty.
    std::erase(text, ' ');
    return text;
}

} // namespace posy
