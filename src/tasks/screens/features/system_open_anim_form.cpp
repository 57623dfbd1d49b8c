/*
 * Opens a feature, with or without an announcement. OnShow reads the feature from the parameter
 * and decides which. A listed one gets its picture, name and sound, opens once the closing
 * animation is over, and then has the map pan to its building. Any other is opened right in
 * OnShow, and the form closes itself a moment later.
 */
#include "tasks/screens/features/system_open_anim_form.h"

#include "framework/app/ui_mgr.h"
#include "framework/data/language.h"
#include "land/screens/land_scene.h"
#include "runtime/anim/tween.h"
#include "tasks/rules/features/system_open_config.h"
#include "tasks/rules/features/system_open_mgr.h"

#include <algorithm>
#include <cstdlib>

namespace posy {
namespace {

using enum SystemTypeEnum;
constexpr SystemTypeEnum kAnnouncedFeatures[] = {BrachTask, FlowerOrder, MarketOrder,     Laboratory, Cultivate,
                                                 VaseGood,  PetExplore,  CultivateManual, WanliWell};
/// How long a feature that is not announced holds the screen while it opens.
constexpr float kBlockerSeconds = 0.05f;

} // namespace

void SystemOpenAnimForm::Bind() {
    CloseOnClick("ObjContent/BtnForm");
    const bool isChinese = LanguageMgr::Inst().CurLanguageType() == UseLanguageTypes::Zh;
    SetShown("ObjContent/RawImgTitle_Cn", isChinese);
    SetShown("ObjContent/RawImgTitle_En", !isChinese);
}

void SystemOpenAnimForm::OnShow(const std::string& paraStr) {
    // The parameter is the number of the enum value, written as text.
    m_pShowSystemType = static_cast<SystemTypeEnum>(std::atoi(paraStr.c_str()));
    m_bShouldOpenSystem = std::ranges::count(kAnnouncedFeatures, m_pShowSystemType) > 0;
    if (!m_bShouldOpenSystem)
        SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(m_pShowSystemType);
}

void SystemOpenAnimForm::RefreshUIShow() {
    // Stays up while the form animates in, so that a tap cannot close it early. AfterShowAnim
    // takes it away.
    SetShown("RawImgStopTouch", true);
    SetShown("RawImgShadow", m_bShouldOpenSystem);
    Content().SetActive(m_bShouldOpenSystem);
    if (!m_bShouldOpenSystem)
        return;
    if (const auto* row = SystemOpenConfigMgr::Inst().GetMainSystemOpenDataBySystemType(m_pShowSystemType)) {
        SetSprite("ObjContent/ImgSystemTag", row->OpenIcon);
        SetText("ObjContent/RawImgTitleBg/TextSystemName", row->GetName());
    }
}

void SystemOpenAnimForm::PlayOpenAnim(Action done) {
    if (!m_bShouldOpenSystem) {
        // There is nothing to animate, so the form goes straight on to closing after 0.05 seconds
        // and leaves the callback unused.
        Delay(*this, kBlockerSeconds, [this] { Close(); });
        return;
    }
    PlaySound(SoundType::SystemOpen);
    StandardForm::PlayOpenAnim(std::move(done));
}

void SystemOpenAnimForm::AfterShowAnim() {
    SetShown("RawImgStopTouch", false);
}

// The form stays the current one until the pan is over, so the next popup and the feature's guide wait for it.
void SystemOpenAnimForm::PlayCloseAnim(Action done) {
    // OnShow has opened this feature already, so there is neither an animation nor a pan to wait
    // for.
    if (!m_bShouldOpenSystem) {
        done();
        return;
    }
    StandardForm::PlayCloseAnim([this, done = std::move(done)] {
        SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(m_pShowSystemType);
        const Ref<LandScene> scene = UIMgr::Shared<LandScene>();
        // The scene takes over the callback when ShowBuild returns true, and calling it here as
        // well would end the closing before the pan does. Without a scene, or when ShowBuild
        // returns false, nobody else would call it and the form would stay the current one.
        if (!scene || !scene->ShowBuild(m_pShowSystemType, done))
            done();
    });
}

} // namespace posy
