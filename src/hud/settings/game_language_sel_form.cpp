/*
 * Marks the current language and offers a button for the other; a pick stores the language and
 * enters the current scene again. Both the clicks and the marks come from `kRows`.
 */
#include "hud/settings/game_language_sel_form.h"

#include "framework/app/ui_mgr.h"

namespace posy {
namespace {

struct LanguageRow {
    std::string path;
    UseLanguageTypes language;
};

const LanguageRow kRows[] = {{"ObjContent/ImgLanguSelBg1", UseLanguageTypes::Zh},
                             {"ObjContent/ImgLanguSelBg2", UseLanguageTypes::En}};

} // namespace

void GameLanguageSelForm::Bind() {
    for (const LanguageRow& row : kRows)
        OnClick(row.path + "/BtnSel", [this, &row] { OnBtnLanguageSelClick(row.language); });
    CloseOnClick("ObjContent/BtnExit");
}

void GameLanguageSelForm::RefreshUIShow() {
    for (const LanguageRow& row : kRows) {
        const bool isCurrent = row.language == LanguageMgr::Inst().CurLanguageType();
        // The tag and the button exclude each other, so the current language cannot be picked
        // again.
        SetShown(row.path + "/ImageSelTag", isCurrent);
        SetShown(row.path + "/BtnSel", !isCurrent);
    }
}

void GameLanguageSelForm::OnBtnLanguageSelClick(UseLanguageTypes language) {
    LanguageMgr::Inst().SetCurLanguageType(language);
    RefreshUIShow();
    Obj().SetInputLocked(true); // The form never closes: it goes with its scene.
    UIMgr::Inst().CurBaseScene->GoToOtherScene(UIMgr::Inst().CurSceneTag);
}

} // namespace posy
