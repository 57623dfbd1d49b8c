#include "framework/data/save_data_mgr.h"

#include "runtime/host/preference_store.h"

#include <algorithm>

namespace posy {
namespace {

PreferenceStore& Store() {
    return Context::Env().store;
}

} // namespace

template <class T> const T* SaveDataMgr::Find(const std::string& key) {
    const PreferenceStore::Value* value = Store().Find(key);
    const T* typed = std::get_if<T>(value);
    if (value && !typed)
        Reject(key, "it is of the wrong kind");
    return typed;
}

int SaveDataMgr::GetIntSaveData(const std::string& key, int defaultValue, int min, int max) {
    const auto* value = Find<std::int64_t>(key);
    if (!value)
        return defaultValue;
    if (*value >= min && *value <= max)
        return static_cast<int>(*value);
    Reject(key, fmt::format("{} is not from {} to {}", *value, min, max));
    return defaultValue;
}

float SaveDataMgr::GetFloatSaveData(const std::string& key, float defaultValue) {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : defaultValue;
}

std::string SaveDataMgr::GetStringSaveData(const std::string& key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool SaveDataMgr::Read(const std::string& key, std::string_view defaultValue,
                       const std::function<void(SavedString&)>& parse) {
    const bool wasWritten = Store().Find(key) != nullptr;
    try {
        const std::string text = GetStringSaveData(key, defaultValue);
        const bool wrongKind = wasWritten && !Store().Find(key);
        SavedString saved(text);
        parse(saved);
        return !wrongKind;
    } catch (const BadSavedEntry& error) {
        Reject(key, error.what());
    }
    SavedString fresh(defaultValue);
    parse(fresh);
    return false;
}

std::vector<int> SaveDataMgr::ReadIdList(const std::string& key, const std::function<bool(int)>& isKnown) {
    std::vector<int> ids;
    Read(key, "0", [&](SavedString& saved) {
        ids = saved.Whole() == "0" ? std::vector<int>() : saved.Ints();
        SavedString::Require(std::ranges::all_of(ids, isKnown), "it has an id that the tables lack");
    });
    return ids;
}

void SaveDataMgr::Reject(const std::string& key, std::string_view reason) {
    m_bHaveSaveData = true;
    Store().Reject(key, reason);
}

void SaveDataMgr::SetIntSaveData(const std::string& key, int value) {
    m_bHaveSaveData = true;
    Store().Set(key, std::int64_t{value});
}

void SaveDataMgr::SetFloatSaveData(const std::string& key, float value) {
    m_bHaveSaveData = true;
    Store().Set(key, double{value});
}

void SaveDataMgr::SetStringSaveData(const std::string& key, std::string value) {
    m_bHaveSaveData = true;
    Store().Set(key, std::move(value));
}

void SaveDataMgr::SaveIdList(const std::string& key, const std::vector<int>& ids) {
    SetStringSaveData(key, ids.empty() ? "0" : fmt::to_string(fmt::join(ids, "_")));
}

void SaveDataMgr::SaveDataToDisk() {
    if (m_bHaveSaveData)
        m_bHaveSaveData = !Store().Save();
}

} // namespace posy
