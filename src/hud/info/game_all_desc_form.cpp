/*
 * Shows the guide book one page at a time and fades from one page to the next. The topic buttons
 * and the two page buttons all lead to ChangePage, which ignores topics out of range. m_nShowTopic
 * is the page chosen, even while the old one is still fading out, and m_pFadeSeq holds the running
 * fade. RefreshUIShow drops any fade and shows the chosen page at once.
 */
#include "hud/info/game_all_desc_form.h"

namespace posy {
namespace {

constexpr int kFirstTopic = static_cast<int>(GameDescType::TanSuo);
// Max stands one past the last topic, so the range is 1 to 6. The buttons and pages are found by
// these numbers, so reordering the enum changes which page a topic opens.
constexpr int kLastTopic = static_cast<int>(GameDescType::Max) - 1;
constexpr float kFadeSeconds = 0.4f;

bool IsTopic(int topic) {
    return topic >= kFirstTopic && topic <= kLastTopic;
}

std::string TopicButton(int topic) {
    return "ObjContent/ObjBtns/BtnInfo_" + std::to_string(topic);
}

} // namespace

void GameAllDescForm::Bind() {
    for (int topic = kFirstTopic; topic <= kLastTopic; ++topic) {
        OnClick(TopicButton(topic), [this, topic] {
            PlaySound(SoundType::book_fanye);
            ChangePage(topic);
        });
    }
    OnClick("ObjContent/BtnFrontPage", [this] { ChangePage(m_nShowTopic - 1); });
    OnClick("ObjContent/BtnNextPage", [this] { ChangePage(m_nShowTopic + 1); });
    CloseOnClick("ObjContent/BtnExit");
}

void GameAllDescForm::OnShow(const std::string& paraStr) {
    // Only the part before the first underscore counts: "3_7" and "3" both open page 3, while an
    // empty text or "9" falls back to page 1.
    const int topic = ParseInt(std::string_view(paraStr).substr(0, paraStr.find('_'))).value_or(0);
    m_nShowTopic = IsTopic(topic) ? topic : kFirstTopic;
}

void GameAllDescForm::RefreshUIShow() {
    // A fade left running would call back later and switch pages under the one shown here.
    m_pFadeSeq.Kill();
    ShowOnlyPage(m_nShowTopic, 1);
    RefreshTopicButtons();
    RefreshPageButtons();
}

void GameAllDescForm::ChangePage(int topic) {
    if (topic == m_nShowTopic || !IsTopic(topic))
        return;
    // Recorded before the fade, so a second quick tap on the next button at page 2 goes on from 3
    // to 4.
    const int oldTopic = std::exchange(m_nShowTopic, topic);
    RefreshTopicButtons();
    // Brings the old page back to full strength and hides the others, in case an earlier fade was
    // cut short.
    ShowOnlyPage(oldTopic, 1);
    m_pFadeSeq.Kill();
    // Halfway, after 0.4 seconds, the pages are swapped with the new one still transparent. The
    // page buttons change only then, the topic buttons at once.
    m_pFadeSeq = Animate(Page(oldTopic)).FadeTo(0, kFadeSeconds).Call([this, topic] {
        RefreshPageButtons();
        ShowOnlyPage(topic, 0);
    });
    // Continues the same sequence, so one Kill stops both halves.
    m_pFadeSeq.On(Page(topic)).FadeTo(1, kFadeSeconds);
}

void GameAllDescForm::ShowOnlyPage(int topic, float alpha) const {
    for (int other = kFirstTopic; other <= kLastTopic; ++other)
        Page(other).SetActive(other == topic);
    Page(topic).SetAlpha(alpha);
}

void GameAllDescForm::RefreshTopicButtons() const {
    for (int topic = kFirstTopic; topic <= kLastTopic; ++topic)
        SetButtonEnabled(TopicButton(topic), topic != m_nShowTopic);
}

void GameAllDescForm::RefreshPageButtons() const {
    SetShown("ObjContent/BtnFrontPage", m_nShowTopic > kFirstTopic);
    // On page 1 this writes 0, which stays unseen because the label lies inside the hidden button;
    // the same goes for 7 on page 6.
    SetText("ObjContent/BtnFrontPage/TextFrontPage", m_nShowTopic - 1);
    SetShown("ObjContent/BtnNextPage", m_nShowTopic < kLastTopic);
    SetText("ObjContent/BtnNextPage/TextNextPage", m_nShowTopic + 1);
}

Object& GameAllDescForm::Page(int topic) const {
    return Child("ObjContent/ObjInfos/ImgInfo_" + std::to_string(topic));
}

} // namespace posy
