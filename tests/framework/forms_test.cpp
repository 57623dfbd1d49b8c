/*
 * Drives two noting forms through the form manager with taps, back key presses and waits, and
 * compares the notes with the expected order of events. A request shows a form, its opening and
 * closing take time, and closing it lets the next request show or reports that all are closed. The
 * forms, the button beneath them and the manager's event write to the same list, so the order
 * between them is checked as well.
 */
#include "framework/ui/standard_form.h"
#include "framework/widget_fixture.h"
#include "runtime/ui/button.h"

namespace posy {
namespace {

/// Notes what happens to it. Its one button pays and closes.
class NotingForm : public StandardForm {
public:
    NotingForm(std::string_view name, Words& notes) : StandardForm(name), m_notes(notes) {}

private:
    // The order matters: the payment is noted first, then the same click closes the form.
    void Bind() override {
        OnClick("ObjContent", [this] { m_notes.emplace_back("paid"); });
        CloseOnClick("ObjContent");
    }
    // Two of the parameters make the form act while it is still being shown: one asks for the same
    // form again, the other closes it at once.
    void OnShow(const std::string& paraStr) override {
        m_notes.push_back(std::string(GetFormName()) + paraStr);
        if (paraStr == " twice")
            FormMgr::Inst().ShowSecondForm(GetFormName(), " again");
        else if (paraStr == " refused")
            Close();
    }
    void AfterHideAnim() override { m_notes.emplace_back("closed"); }

    // Refers to the fixture's list, which must outlive the form.
    Words& m_notes;
};

class FormsTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // At 900 wide this button reaches beyond the forms' content of 400, so a tap at x = 400
        // misses the content but would hit the button if the form let it through.
        Build(R"({"size": 900, "button": true})").Get<Button>().clicked.Add(Root(), Note("beneath"));
        for (const char* name : {"A", "B"}) {
            Object& form = Build(R"({"active": false, "stretch": true, "children": [{"use": "Kit/Backdrop"},
                                     {"name": "ObjContent", "size": 400, "button": true}]})");
            form.Add<NotingForm>(name, notes).InitUI();
        }
        Form::RegisterAll(Root());
        Forms().allFormsClosed.Add(Root(), Note("all closed"));
    }

    static FormMgr& Forms() { return FormMgr::Inst(); }
    void Back() {
        Input::Inst().PressBackKey();
        Frame();
    }
};

TEST_F(FormsTest, RequestsShowInTurnEvenWhenMadeFromInsideTheFormOrRefused) {
    Forms().ShowSecondForm("A", " twice");
    Forms().ShowSecondForm("B", " refused");
    Forms().ShowSecondForm("B");
    // Three presses serve four requests, since the refused form closes itself; it leaves no
    // "closed" note.
    for (int form = 0; form < 3; ++form) {
        Wait(1);
        Back();
    }
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("A twice", "closed", "A again", "closed", "B refused", "B", "closed", "all closed"));
    EXPECT_FALSE(UIMgr::Inst().IsDoUIShowOrHide);
}

// Popups of the game's own wait while a form is asked for, shown or not, until every form has closed; a scene that
// goes takes its forms along, and leaves nothing to wait for.
TEST_F(FormsTest, AnyRequestCountsAsAFormUntilEveryFormHasClosedOrTheScreenIsCleared) {
    // No form has this name, yet the request counts. It must not hold up the request for A, nor
    // keep the count up after A has closed.
    Forms().ShowSecondForm("Unknown");
    EXPECT_TRUE(Forms().IsShowForm());
    Forms().ShowSecondForm("A");
    Wait(1);
    Back();
    Wait(1);
    EXPECT_FALSE(Forms().IsShowForm());
    Forms().ShowSecondForm("A");
    Forms().ClearSecondForms();
    EXPECT_FALSE(Forms().IsShowForm());
}

TEST_F(FormsTest, AClosingFormFinishesItsTapThenBlocksButAnswersNothing) {
    Forms().ShowSecondForm("A");
    // Added after the form's own handlers, so it runs when the form has already been told to
    // close; the tap must still reach it.
    Forms().GetForm("A")->GetFormObj().Child<Button>("ObjContent").clicked.Add(Root(), Note("guide told"));
    Wait(1);
    Tap({0, 0});
    // While the form closes, a second tap on the content does not pay again, a tap beside it does
    // not reach the button beneath, and the back key does not close it twice. Only the tap after
    // the wait gets through.
    Tap({0, 0});
    Tap({400, 0});
    Back();
    Wait(1);
    Tap({0, 0});
    EXPECT_THAT(notes, ElementsAre("A", "paid", "guide told", "closed", "all closed", "beneath"));
}

TEST_F(FormsTest, AFormToldToCloseWhileItOpensAndAfterwardsClosesOnce) {
    auto& form = dynamic_cast<StandardForm&>(*Forms().GetForm("A"));
    Forms().ShowSecondForm("A");
    Forms().ShowSecondForm("B");
    Wait(0.1);
    form.Close();
    form.Close();
    Wait(1);
    // A has closed and B is in front by now, so this late call must neither note a second close
    // nor disturb B.
    form.Close();
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("A", "closed", "B"));
    EXPECT_FALSE(UIMgr::Inst().IsDoUIShowOrHide);
    EXPECT_EQ(UIMgr::Inst().GetFrontShowUIName(), "B");
    Back();
    Wait(1);
    Tap({0, 0});
    EXPECT_THAT(notes, ElementsAre("A", "closed", "B", "closed", "all closed", "beneath"));
}

TEST_F(FormsTest, OnlyTheContentMovesWhileAFormOpensAndCloses) {
    auto& form = dynamic_cast<StandardForm&>(*Forms().GetForm("A"));
    const Object& backdrop = form.GetFormObj().Child("Backdrop");
    const Object& content = form.GetFormObj().Child("ObjContent");
    Forms().ShowSecondForm("A");
    Wait(0.1);
    EXPECT_LT(content.Scale().y, 1);
    EXPECT_EQ(backdrop.Alpha(), 1);
    Wait(1);
    form.Close();
    Wait(0.1);
    EXPECT_LT(content.Scale().x, 1);
    EXPECT_EQ(backdrop.Alpha(), 1);
}

/// Closes at once, so that the scene is in front again within the frame of the key press.
class InstantForm : public StandardForm {
public:
    InstantForm() : StandardForm("Instant") {}

private:
    // Calls done before returning, so no frame passes between the request and its end.
    void PlayOpenAnim(Action done) override { done(); }
    void PlayCloseAnim(Action done) override { done(); }
};

TEST_F(FormsTest, OnePressOfTheBackKeyHasOneEffect) {
    UIMgr::Inst().AddShowUIName("Scene");
    FormMgr::Inst().AddForm(Build(R"({"active": false})").Add<InstantForm>());
    // This runs during the key press that closed the form. That press is already used up, so
    // TakeBackKey must refuse it although the scene is in front again; otherwise one press would
    // also leave the game.
    Forms().allFormsClosed.Add(Root(), [this] {
        if (UIMgr::Inst().TakeBackKey("Scene"))
            notes.emplace_back("left the game");
    });
    Forms().ShowSecondForm("Instant");
    Wait(0.1);
    Back();
    EXPECT_THAT(notes, ElementsAre("all closed"));
    EXPECT_EQ(UIMgr::Inst().GetFrontShowUIName(), "Scene");
}

} // namespace
} // namespace posy
