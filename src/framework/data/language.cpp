/*
 * Settles which language the game speaks and looks texts up in it. The start takes the saved
 * number or else the device's language, a later pick is saved as well, and both go through Use,
 * which keeps the scene layouts on the same language. Lookups by id follow that choice, except
 * TextBeforeTheTables, which reads the asset table itself and goes by the locale it is given.
 */
#include "framework/data/language.h"

#include "framework/data/save_data_mgr.h"
#include "runtime/core/resources.h"
#include "runtime/scene/layout.h"

namespace posy {
namespace {

// The saved numbers are the reverse of the enumeration's.
constexpr int kSavedChinese = 1;
constexpr int kSavedEnglish = 2;

} // namespace

UseLanguageTypes LanguageOfDevice(std::string_view locale) {
    // Only the start is compared, so "zh_CN" and "zh_TW" both give Chinese; any other locale, an
    // empty one too, gives English.
    return locale.starts_with("zh") ? UseLanguageTypes::Zh : UseLanguageTypes::En;
}

void LanguageMgr::InitGameLanguageData() {
    const int deviceDefault =
        LanguageOfDevice(Context::Env().locale) == UseLanguageTypes::Zh ? kSavedChinese : kSavedEnglish;
    const int saved = SaveDataMgr::Inst().GetIntSaveData(SaveDataDefine::DS_GameLanguageType, deviceDefault);
    // A saved number that is neither of the two, such as 3, leaves the language as it was.
    if (saved == kSavedChinese)
        Use(UseLanguageTypes::Zh);
    else if (saved == kSavedEnglish)
        Use(UseLanguageTypes::En);
}

void LanguageMgr::SetCurLanguageType(UseLanguageTypes language) {
    Use(language);
    SaveDataMgr::Inst().SetIntSaveData(SaveDataDefine::DS_GameLanguageType,
                                       language == UseLanguageTypes::En ? kSavedEnglish : kSavedChinese);
}

std::string LanguageMgr::GetLanguageImageSuf(UseLanguageTypes language) {
    switch (language) {
    case UseLanguageTypes::En: return "_en";
    case UseLanguageTypes::Zh: return "_zh";
    default: return "";
    }
}

void LanguageMgr::Use(UseLanguageTypes language) {
    m_eCurLanguageType = language;
    Layouts::Inst().SetLanguageIndex(language == UseLanguageTypes::Zh ? 1 : 0);
}

// Returns a reference to one of its arguments, so both must outlive the use of the result.
const std::string& ByLanguage(const std::string& chinese, const std::string& english) {
    return LanguageMgr::Inst().CurLanguageType() == UseLanguageTypes::Zh ? chinese : english;
}

std::string TextBeforeTheTables(int languageId, std::string_view locale, const std::filesystem::path& assets) {
    std::string text;
    // The rows are read to the end, so the last of two rows with the same id wins.
    Resources(assets).ReadRows(kLanguageTable, [&](const Fields& fields) {
        LanguageData row;
        row.Read(fields);
        if (row.LanguageID == languageId)
            text = LanguageOfDevice(locale) == UseLanguageTypes::Zh ? row.Chinese : row.English;
    });
    return text;
}

std::string LanguageConfigMgr::GetStringByLanguageId(int languageId) const {
    return GetStringByLanguageIdAndLanguageType(languageId, LanguageMgr::Inst().CurLanguageType());
}

std::string LanguageConfigMgr::GetStringByLanguageIdAndLanguageType(int languageId, UseLanguageTypes language) const {
    const LanguageData* row = m_table.Find(languageId);
    if (!row || language == UseLanguageTypes::Non)
        return "";
    return language == UseLanguageTypes::Zh ? row->Chinese : row->English;
}

} // namespace posy
