#include "tasks/screens/features/system_open_anim_form.h"

#include "framework/app/ui_mgr.h"
#include "framework/data/language.h"
#include "land/screens/land_scene.h"
#include "tasks/rules/features/system_open_config.h"
#include "tasks/rules/features/system_open_mgr.h"

#include <algorithm>
#include <cstdlib>

namespace posy {
namespace {

using enum SystemTypeEnum;
constexpr SystemTypeEnum kAnnouncedFeatures[] = {BrachTask, FlowerOrder, MarketOrder,     Laboratory, Cultivate,
                                                 VaseGood,  PetExplore,  CultivateManual, WanliWell};

} // namespace

void SystemOpenAnimForm::Bind() {
    CloseOnClick("ObjContent/BtnForm");
    const bool isChinese = LanguageMgr::Inst().CurLanguageType() == UseLanguageTypes::Zh;
    SetShown("ObjContent/RawImgTitle_Cn", isChinese);
    SetShown("ObjContent/RawImgTitle_En", !isChinese);
}

void SystemOpenAnimForm::OnShow(const std::string& paraStr) {
    m_pShowSystemType = static_cast<SystemTypeEnum>(std::atoi(paraStr.c_str()));
    if (std::ranges::count(kAnnouncedFeatures, m_pShowSystemType) == 0) {
        SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(m_pShowSystemType);
        Close();
    }
}

void SystemOpenAnimForm::RefreshUIShow() {
    SetShown("RawImgStopTouch", true);
    if (const auto* row = SystemOpenConfigMgr::Inst().GetMainSystemOpenDataBySystemType(m_pShowSystemType)) {
        SetSprite("ObjContent/ImgSystemTag", row->OpenIcon);
        SetText("ObjContent/RawImgTitleBg/TextSystemName", row->GetName());
    }
}

void SystemOpenAnimForm::AfterShowAnim() {
    SetShown("RawImgStopTouch", false);
}

// The form stays the current one until the pan is over, so the next popup and the feature's guide wait for it.
void SystemOpenAnimForm::PlayCloseAnim(Action done) {
    StandardForm::PlayCloseAnim([this, done = std::move(done)] {
        SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(m_pShowSystemType);
        const Ref<LandScene> scene = UIMgr::Shared<LandScene>();
        if (!scene || !scene->ShowBuild(m_pShowSystemType, done))
            done();
    });
}

} // namespace posy
