#pragma once

#include "framework/data/language.h"
#include "runtime/scene/object.h"

namespace posy {

/// Of the two titles below `parent`, each lettered for its own language, shows the one that the player reads.
inline void ShowTitleOfLanguage(Object& parent) {
    const bool isChinese = LanguageMgr::Inst().CurLanguageType() == UseLanguageTypes::Zh;
    parent.Child("ImgTitleCn").SetActive(isChinese);
    parent.Child("ImgTitleEn").SetActive(!isChinese);
}

} // namespace posy
