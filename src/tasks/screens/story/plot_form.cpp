/*
 * Plays a story scene by scene and line by line: characters slide in, the words type out, and the
 * next button moves on. Events in the animator's clips load a scene, start it, or run the action
 * stored in m_fAfterAnim. Between two lines the words are hidden, characters who must make way
 * leave, new ones enter, and then the text starts. The steps share one scene index and one line
 * index, which can stand past the end while a scene or the story is being left.
 */
#include "tasks/screens/story/plot_form.h"

#include "framework/app/ui_mgr.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/tween.h"
#include "runtime/render/text.h"
#include "tasks/rules/story/plot_config.h"
#include "tasks/rules/story/plot_mgr.h"

namespace posy {
namespace {

constexpr char kBackground[] = "ObjContent/ImgBg";
constexpr char kBtnNext[] = "ObjContent/ObjDialogContent/BtnNext";
constexpr char kBtnNextAnywhere[] = "ObjContent/ObjDialogContent/BtnNext1";
constexpr char kStopTouch[] = "ObjContent/ImgStopTouch";

/// A story's first characters come in slowly; every later entrance, a new scene's too, is quick.
constexpr float kFirstEntranceSeconds = 1;
// The count restarts at zero after each character, and a frame reveals at most one. At 60 frames a
// second, one frame's 0.0167 falls short, so a character comes every second frame.
constexpr float kSecondsPerCharacter = 0.02f;

// Compared with a line's TalkNpcTag; with a value other than these, neither portrait performs as
// the speaker.
enum Speaker { Left = 1, Right = 2, Both = 3 };

PlotRole LeftOf(const PlotDialogData& line) {
    return {line.NpcId1, line.NpcEmoTag1};
}

PlotRole RightOf(const PlotDialogData& line) {
    return {line.NpcId2, line.NpcEmoTag2};
}

/// The scenes of a story that have something to show.
std::vector<const PlotSceneData*> ScenesOf(int plotId) {
    std::vector<const PlotSceneData*> scenes;
    if (const PlotData* plot = PlotConfigMgr::Inst().GetPlotDataInListById(plotId)) {
        for (const int id : plot->PlotSceneIdArr)
            scenes.push_back(PlotSceneConfigMgr::Inst().GetPlotSceneDataInListById(id));
    }
    // LoadScene and CurLine index the scenes and their lines unchecked, so a scene without a row
    // or without lines must not get through.
    std::erase_if(scenes, [](const PlotSceneData* scene) { return !scene || scene->TalkIDArr.empty(); });
    return scenes;
}

} // namespace

void PlotForm::Bind() {
    Object& dialog = Child("ObjContent/ObjDialogContent");
    m_pLeft = dialog.Child<PlotPortrait>("ImgNpcTag1");
    m_pRight = dialog.Child<PlotPortrait>("ImgNpcTag2");
    m_pLeft->SetNamePlate(dialog.Child("NpcNameBg1"));
    m_pRight->SetNamePlate(dialog.Child("NpcNameBg2"));
    m_pTextDialog = dialog.Child<Text>("TextDialog");

    OnClick(kBtnNext, [this] { OnBtnNextClick(); });
    OnClick(kBtnNextAnywhere, [this] { OnBtnNextClick(); });
    CloseOnClick("ObjContent/BtnSkip");

    Animator& animator = Child<Animator>("");
    // RefreshUIShow has already loaded the first scene, so this event just starts it. A later
    // scene is loaded and started by the next two events.
    animator.OnEvent(*this, "AfterBorderAnim", [this] { StartScene(kFirstEntranceSeconds); });
    animator.OnEvent(*this, "ChangeSceneAnimMidCall", [this] { LoadScene(); });
    animator.OnEvent(*this, "AfterChangeSceneAnim", [this] { StartScene(PlotPortrait::kSlideSeconds); });
    animator.OnEvent(*this, "AfterHidePlotAnimCall", [this] { CallIfSet(m_fAfterAnim); });
}

void PlotForm::OnShow(const std::string&) {
    m_pScenes = ScenesOf(PlotMgr::Inst().CurPlotId());
    if (m_pScenes.empty()) {
        PlotMgr::Inst().EndCurPlot();
        Close();
    }
}

void PlotForm::RefreshUIShow() {
    SetShown(kStopTouch, true);
    HideDialogContent();
    m_pLeft->Clear();
    m_pRight->Clear();
    // LoadScene reads this index, so it is reset first.
    m_nCurPlotSceneTag = 0;
    LoadScene();
}

void PlotForm::PlayOpenAnim(Action done) {
    // Runs at the end of StartScene, after the entrance and the start of the words, not when the
    // clip ends.
    m_fAfterAnim = std::move(done);
    Child<Animator>("").Play("ObjPlotShowSceneAnim");
}

void PlotForm::PlayCloseAnim(Action done) {
    LeaveScene("ObjPlotHideSceneAnim", std::move(done));
}

void PlotForm::AfterHideAnim() {
    PlotMgr::Inst().EndCurPlot(); // Before the release, so that a guide which this starts waits for queued forms.
}

void PlotForm::LoadScene() {
    const std::string& picture = m_pScenes[m_nCurPlotSceneTag]->BackgroundPic;
    // The word "null" in the row means that the scene has no picture.
    const bool hasPicture = picture != "null";
    SetShown(kBackground, hasPicture);
    if (hasPicture)
        SetSprite(kBackground, picture);
    m_nCurDialogTag = 0;
}

void PlotForm::StartScene(float entranceSeconds) {
    SetShown(kStopTouch, false);
    // BringIn runs while the chain is being built: it starts the entrance at once and gives the
    // wait its length.
    Schedule(*this)
        .Wait(BringIn(CurLine(), entranceSeconds))
        .Call([this] { ShowDialogContent(); })
        .Wait(0.1f)
        .Call(m_fAfterAnim);
}

void PlotForm::OnBtnNextClick() {
    // With scenes of 3 and 1 lines, the third tap raises the line index to 3 and goes on to the
    // second scene, where LoadScene sets it back to 0. The fourth tap raises the scene index to 2
    // and closes the form.
    if (++m_nCurDialogTag < m_pScenes[m_nCurPlotSceneTag]->TalkIDArr.size())
        ShowNextDialogShow();
    else if (++m_nCurPlotSceneTag < m_pScenes.size())
        ShowChangeSceneAnim();
    else
        Close();
}

void PlotForm::ShowNextDialogShow() {
    HideDialogContent();
    // Each side has one portrait for both the old and the new character, so the leaving slide must
    // end before the entrance begins.
    Delay(*this, MakeWayFor(CurLine()),
          [this] { Delay(*this, BringIn(CurLine(), PlotPortrait::kSlideSeconds), [this] { ShowDialogContent(); }); });
}

void PlotForm::ShowChangeSceneAnim() {
    UIMgr::Inst().IsDoUIShowOrHide = true;
    // The flag stays up until the end of StartScene, when the new scene's first words have begun.
    LeaveScene("ObjPlotChangeSceneAnim", [] { UIMgr::Inst().IsDoUIShowOrHide = false; });
}

void PlotForm::LeaveScene(const char* clip, Action afterClip) {
    // The skip button can cut into a line, and an entrance or text still waiting would otherwise
    // go on while the scene is being left.
    KillTweens(*this);
    m_fAfterAnim = std::move(afterClip);
    SetShown(kStopTouch, true);
    HideDialogContent();
    // A blank line makes both sides give way. CurLine would not do here, since after the last line
    // the indices are past the end.
    Delay(*this, MakeWayFor({}), [this, clip] { Child<Animator>("").Play(clip); });
}

void PlotForm::ShowDialogContent() {
    const PlotDialogData& line = CurLine();
    m_pLeft->Perform(LeftOf(line), line.TalkNpcTag == Left || line.TalkNpcTag == Both);
    m_pRight->Perform(RightOf(line), line.TalkNpcTag == Right || line.TalkNpcTag == Both);

    const auto* words = PlotConversationConfigMgr::Inst().GetPlotConversationDataInListById(line.ConversationID);
    // Without words there is no typing whose end would bring the next buttons, so they must come
    // now or the story would stand still.
    if (!words) {
        SetNextShown(true);
        return;
    }
    m_pTextDialog->Set(words->GetText());
    // Emptied before it is shown, so that the whole line does not flash up.
    m_pTextDialog->Reveal(0);
    m_pTextDialog->Show();
    m_nContentShowCharCount = 0;
    m_fContentUpdateCurDis = 0;
    m_bShouldUpdateContent = true;
    PlaySound(SoundType::Reward_ShowUp);
}

void PlotForm::OnUpdate(float seconds) {
    if (!m_bShouldUpdateContent)
        return;
    m_fContentUpdateCurDis += seconds;
    if (m_fContentUpdateCurDis < kSecondsPerCharacter)
        return;
    m_fContentUpdateCurDis = 0;
    m_pTextDialog->Reveal(++m_nContentShowCharCount);
    // The count is raised first, so an empty text also ends, on its first step.
    if (m_nContentShowCharCount >= m_pTextDialog->CharacterCount()) {
        m_bShouldUpdateContent = false;
        SetNextShown(true);
    }
}

void PlotForm::HideDialogContent() {
    // Typing that ran on would bring the next buttons back in the middle of a change.
    m_bShouldUpdateContent = false;
    m_pTextDialog->Hide();
    SetNextShown(false);
}

void PlotForm::SetNextShown(bool shown) const {
    SetShown(kBtnNext, shown);
    SetShown(kBtnNextAnywhere, shown);
}

const PlotDialogData& PlotForm::CurLine() const {
    // Static because a reference to it is returned. A line id without a row gives this blank line,
    // and the story goes on.
    static constexpr PlotDialogData kEmptyLine;
    const int id = m_pScenes[m_nCurPlotSceneTag]->TalkIDArr[m_nCurDialogTag];
    const PlotDialogData* line = PlotDialogConfigMgr::Inst().GetPlotDialogDataInListById(id);
    return line ? *line : kEmptyLine;
}

float PlotForm::MakeWayFor(const PlotDialogData& line) const {
    // Both sides are called before the test: within the ||, a moving left side would keep the
    // right one from being called.
    const bool leftMoves = m_pLeft->MakeWayFor(LeftOf(line));
    const bool rightMoves = m_pRight->MakeWayFor(RightOf(line));
    return leftMoves || rightMoves ? PlotPortrait::kSlideSeconds : 0;
}

// Gives back the whole time if either side moves, and 0 if neither does, so the words then follow
// without a wait.
float PlotForm::BringIn(const PlotDialogData& line, float seconds) const {
    const bool leftMoves = m_pLeft->Enter(LeftOf(line), seconds);
    const bool rightMoves = m_pRight->Enter(RightOf(line), seconds);
    return leftMoves || rightMoves ? seconds : 0;
}

} // namespace posy
