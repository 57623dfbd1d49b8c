#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"
#include "runtime/core/strings.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace posy {

enum class UseLanguageTypes { Non = 0, En = 1, Zh = 2 };

/// The language that the game speaks on a device whose own is `locale` ("zh_CN", "en"), until the player picks one.
UseLanguageTypes LanguageOfDevice(std::string_view locale);

/// The language that the game speaks. Nothing is told of a change: the scene is reloaded instead.
class LanguageMgr : public Singleton<LanguageMgr> {
public:
    /// Takes the saved language, or the device's when none was ever picked.
    void InitGameLanguageData();
    UseLanguageTypes CurLanguageType() const { return m_eCurLanguageType; }
    /// Saves it at once.
    void SetCurLanguageType(UseLanguageTypes language);
    /// What ends the name of a picture drawn for one language: "_en", "_zh", or "" for none.
    static std::string GetLanguageImageSuf(UseLanguageTypes language);

private:
    void Use(UseLanguageTypes language);

    UseLanguageTypes m_eCurLanguageType = UseLanguageTypes::En;
};

/// Picks from a row's pair of columns.
const std::string& ByLanguage(const std::string& chinese, const std::string& english);

struct LanguageData {
    int LanguageID = 0;
    std::string Chinese;
    std::string English;

    void Read(const Fields& row) { row("LanguageID", LanguageID)("Chinese", Chinese)("English", English); }
};

inline constexpr std::string_view kLanguageTable = "Config/Language";

/// The text of a language id in the language of the device, read from the assets' table alone: for what is said
/// before the tables are read, outside any context, as a refused start is. "" for an id without a row.
std::string TextBeforeTheTables(int languageId, std::string_view locale, const std::filesystem::path& assets);

class LanguageConfigMgr : public Singleton<LanguageConfigMgr> {
public:
    void SetLanguageDataList(std::vector<LanguageData> rows) { m_table.Assign(std::move(rows)); }
    const std::vector<LanguageData>& GetLanguageDataList() const { return m_table.Rows(); }
    const LanguageData* GetLanguageDataInListById(int id) const { return m_table.Find(id); }

    /// "" for an id without a row.
    std::string GetStringByLanguageId(int languageId) const;
    std::string GetStringByLanguageIdAndLanguageType(int languageId, UseLanguageTypes language) const;

private:
    ConfigTable<LanguageData, &LanguageData::LanguageID> m_table;
};

/// The text of a language id, with its "{0}" placeholders filled in.
template <class... Args> std::string Tr(int languageId, const Args&... args) {
    return Format(LanguageConfigMgr::Inst().GetStringByLanguageId(languageId), args...);
}

} // namespace posy
