#pragma once

#include "framework/ui/standard_form.h"
#include "tasks/screens/story/plot_portrait.h"

namespace posy {

class Text;
struct PlotDialogData;
struct PlotSceneData;

/// Tells the oldest waiting story, scene by scene and line by line. A skipped story counts as told.
class PlotForm : public StandardForm {
public:
    PlotForm() : StandardForm(FormNames::FormName_PlotForm, {.sound = SoundType::zhangpeng_drop}) {}

    void OnUpdate(float seconds) override;

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;
    void PlayOpenAnim(Action done) override;
    void PlayCloseAnim(Action done) override;
    void AfterHideAnim() override;

    void LoadScene();
    void StartScene(float entranceSeconds);
    void OnBtnNextClick();
    void ShowNextDialogShow();
    void ShowChangeSceneAnim();
    /// Blocks the screen, sends the characters off, and plays the clip.
    void LeaveScene(const char* clip, Action afterClip);
    void ShowDialogContent();
    void HideDialogContent();
    void SetNextShown(bool shown) const;

    const PlotDialogData& CurLine() const;
    // Each answers the seconds that it takes.
    float MakeWayFor(const PlotDialogData& line) const;
    float BringIn(const PlotDialogData& line, float seconds) const;

    Ref<PlotPortrait> m_pLeft, m_pRight;
    Ref<Text> m_pTextDialog;

    std::vector<const PlotSceneData*> m_pScenes;
    std::size_t m_nCurPlotSceneTag = 0;
    std::size_t m_nCurDialogTag = 0;
    /// What ends the opening, the change of scene or the closing that is under way.
    Action m_fAfterAnim;

    bool m_bShouldUpdateContent = false;
    int m_nContentShowCharCount = 0;
    float m_fContentUpdateCurDis = 0;
};

} // namespace posy
