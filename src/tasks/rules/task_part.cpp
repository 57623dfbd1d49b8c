#include "tasks/rules/task_part.h"

#include "economy/rules/item_config_mgr.h"

namespace posy {
namespace {

std::vector<int> ReadList(SavedString& saved) {
    SavedString list = saved.Fields('+');
    return list.Whole().empty() ? std::vector<int>{} : list.Ints();
}

} // namespace

void TaskPart::InitData(std::string_view saveStr) {
    m_bIsEnable = saveStr != "null";
    if (!m_bIsEnable)
        return;
    SavedString saved(saveStr, '-');
    ReadFields(saved);
    SavedString::Require(saved.AtEnd(), "a part of it has too many fields");
}

int TaskPart::RequireItem(int itemId) {
    SavedString::Require(ItemConfigMgr::Inst().GetItemDataById(itemId), "it names an item that does not exist");
    return itemId;
}

std::vector<int> TaskPart::ReadItemIds(SavedString& saved) {
    std::vector<int> ids = ReadList(saved);
    for (int id : ids)
        RequireItem(id);
    return ids;
}

std::vector<int> TaskPart::ReadListFor(const std::vector<int>& ids, SavedString& saved) {
    std::vector<int> values = ReadList(saved);
    SavedString::Require(values.size() == ids.size(), "its lists differ in length");
    return values;
}

} // namespace posy
