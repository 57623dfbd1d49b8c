/*
 * Plays taps, slides, the back key and typing against small scenes built from JSON, and checks who
 * receives them. Buttons, listeners and input fields write what reaches them into the notes of the
 * fixture, in order, and a test compares those with what it expects. Taking the notes empties
 * them, so each step starts from a clean list. The input field is also driven directly through its
 * key, text and composition handlers, after a tap has given it the focus.
 */
#include "runtime/render/text.h"
#include "runtime/scene_fixture.h"
#include "runtime/ui/button.h"
#include "runtime/ui/components.h"
#include "runtime/ui/input_field.h"

namespace posy {
namespace {

// Writes each pointer hook down as the object's name and the hook, such as "A enter". The list is
// held by reference and belongs to the fixture, so what an object noted can still be read after it
// is destroyed.
struct Listener : Component, PointerHandler {
    explicit Listener(Words& notes) : notes(notes) {}
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void Note(const std::string& hook) const { notes.push_back(Obj().Name() + ' ' + hook); }
    Words& notes;
};

class InputTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterUiComponents();
    }

    /// The name of the button that a tap clicks, or "".
    std::string Clicked(Vec2 position) {
        // The first note is taken for this tap's click, so none may be left over from before.
        Tap(position);
        return notes.empty() ? "" : TakeNotes().at(0);
    }

    // Walks the whole tree below the object. Calling it twice on one tree would note every click
    // twice.
    void NoteClicks(const Object& object) {
        if (auto* button = object.TryGet<Button>())
            button->clicked.Add(object, Note(object.Name()));
        for (const Object* child : object.Children())
            NoteClicks(*child);
    }
};

TEST_F(InputTest, ATapGoesToTheFrontMostShapeAndBubblesToTheNearestButton) {
    // Back lies behind most of the others and spans 500 to each side, so a tap that misses a shape
    // in front of it shows up as Back. Flat and Hidden would cover everything if a scale of zero
    // or an inactive object could be hit.
    Object& page = Build(R"({"children": [
        {"name": "Back", "size": 1000, "button": true, "children": [{"at": [0, 600], "size": 50, "hit": "rect"}]},
        {"name": "Ordered", "at": [-300, 0], "size": 100, "order": 1, "button": true},
        {"name": "Later", "at": [-300, 0], "size": 100, "button": true},
        {"name": "Plot", "size": [200, 100], "hit": "diamond", "button": true},
        {"at": [300, 0], "size": 100, "clip": true, "children": [{"name": "Clipped", "size": 300, "button": true}]},
        {"at": [0, -300], "size": 100, "hit": "rect"},
        {"sortingGroup": true, "children": [
            {"name": "High", "at": [300, 300], "size": 100, "order": 5, "button": true},
            {"name": "Low", "at": [300, 300], "size": 100, "order": 2, "button": true}]},
        {"name": "OverGroup", "at": [300, 300], "size": 60, "order": 1, "button": true},
        {"name": "Flat", "size": 2000, "scale": 0, "button": true},
        {"name": "Hidden", "size": 2000, "active": false, "button": true}]})");
    NoteClicks(page);
    // At (80, 40) the diamond is missed, as 80/100 + 40/50 is more than 1. At (400, 0) the tap is
    // within Clipped but outside its parent's clip, which ends at 350. At (0, -300) a shape
    // without a button takes the tap and Back gets nothing. High has order 5 only within its
    // group, so OverGroup with order 1 lies above it.
    const std::pair<Vec2, const char*> cases[] = {{{0, 600}, "Back"}, {{-300, 0}, "Ordered"},    {{80, 0}, "Plot"},
                                                  {{80, 40}, "Back"}, {{300, 0}, "Clipped"},     {{400, 0}, "Back"},
                                                  {{0, -300}, ""},    {{300, 300}, "OverGroup"}, {{340, 300}, "High"}};
    for (const auto& [position, name] : cases)
        EXPECT_EQ(Clicked(position), name) << position.x << ", " << position.y;
    // Raising beats even the higher order of Ordered.
    page.Child("Later").SetRaised(true);
    EXPECT_EQ(Clicked({-300, 0}), "Later");
}

TEST_F(InputTest, AButtonThatIsLockedOrNotInteractableStillBlocks) {
    Object& page = Build(R"({"name": "Back", "size": 500, "button": true, "children": [
        {"name": "Form", "children": [{"name": "Ok", "size": 100, "button": {"interactable": false}}]}]})");
    NoteClicks(page);
    EXPECT_EQ(Clicked({0, 0}), "");
    page.Child<Button>("Form/Ok").SetInteractable(true);
    EXPECT_EQ(Clicked({0, 0}), "Ok");
    Press({0, 0});
    // The lock comes between press and release. A click from that release would still be in the
    // notes, so the next expectation covers it too.
    page.Child("Form").SetInputLocked(true);
    Release();
    EXPECT_EQ(Clicked({0, 0}), "");
}

TEST_F(InputTest, UpGoesToThePressedObjectAndOnlyAReleaseOnItClicks) {
    Build(R"({"name": "A", "size": 100, "hit": "rect"})").Add<Listener>(notes);
    Object& b = Build(R"({"name": "B", "at": [200, 0], "size": 100, "hit": "rect"})");
    b.Add<Listener>(notes);
    Tap({0, 0});
    EXPECT_THAT(TakeNotes(), ElementsAre("A enter", "A down", "A up", "A click", "A exit"));
    Press({0, 0});
    Slide({200, 0});
    Release();
    // B was not pressed, so it gets neither the up nor a click, although the release is over it.
    EXPECT_THAT(TakeNotes(), ElementsAre("A enter", "A down", "A exit", "B enter", "A up", "B exit"));

    Press({0, 0});
    Input::Inst().Cancel();
    Frame();
    EXPECT_THAT(TakeNotes(), ElementsAre("A enter", "A down", "A up", "A exit"));
    Press({200, 0});
    // The pressed object is gone before the release, which then has nobody to tell: no up and no
    // exit follow.
    b.Destroy();
    Frame();
    Release();
    EXPECT_THAT(TakeNotes(), ElementsAre("B enter", "B down"));
}

TEST_F(InputTest, TheBackKeyHasOneReaderAndLastsOneFrame) {
    Input& input = Input::Inst();
    input.PressBackKey();
    EXPECT_TRUE(input.TakeBackKey());
    EXPECT_FALSE(input.TakeBackKey());
    input.PressBackKey();
    // A press that nobody takes is dropped with the frame, rather than kept for a later reader.
    Frame();
    EXPECT_FALSE(input.TakeBackKey());
}

TEST_F(InputTest, AnInputFieldEditsByCharactersWithinItsLimit) {
    Layouts::Inst().RegisterAs<Text>("text");
    Object& object = Build(R"({"size": [400, 80], "inputField": {"limit": 4}, "children": [
        {"name": "Text", "size": [400, 80], "text": ""}, {"name": "Placeholder"}]})");
    InputField& field = object.Get<InputField>();
    field.changed.Add(field, [this](const std::string& text) { notes.push_back(text); });
    field.submitted.Add(field, Note("submitted"));
    // Setting the text from code does not count as a change, so the notes expected below do not
    // begin with it.
    field.Set("花b");
    Tap({190, 0});
    ASSERT_TRUE(field.HasFocus());
    EXPECT_FALSE(object.Child("Placeholder").IsActive());

    field.OnKey(TextHandler::Key::Left);
    field.OnComposition("xiang");
    // While a composition is open, this key leaves both it and the text before it alone.
    field.OnKey(TextHandler::Key::Backspace);
    EXPECT_EQ(object.Child<Text>("Text").Get(), "花xiangb");
    // The text replaces the composition at the caret, between 花 and b. The line break and the
    // flower are dropped, and 里 would be a fifth character, so 花巷子b remains. The limit counts
    // characters, not bytes.
    field.OnText("巷\n🌷子里");
    field.OnText("x");
    field.OnKey(TextHandler::Key::Backspace);
    field.OnKey(TextHandler::Key::Delete);
    // The caret is at the end by now, so nothing is deleted and no change is told, as with the x
    // typed at the limit.
    field.OnKey(TextHandler::Key::Delete);
    field.OnKey(TextHandler::Key::Enter);
    EXPECT_THAT(notes, ElementsAre("花巷子b", "花巷b", "花巷", "submitted"));
    EXPECT_FALSE(field.HasFocus());

    Tap({0, 0});
    field.OnComposition("x");
    // A tap elsewhere takes the focus away and discards the unfinished composition.
    Tap({0, 500});
    EXPECT_FALSE(field.HasFocus());
    EXPECT_EQ(object.Child<Text>("Text").Get(), "花巷");
}

TEST_F(InputTest, WhatIsTypedIsShownAsTypedAndNeverAsATag) {
    Layouts::Inst().RegisterAs<Text>("text");
    Object& object = Build(R"({"size": [900, 80], "inputField": {},
        "children": [{"name": "Text", "size": [900, 80], "text": ""}]})");
    Tap({0, 0});
    constexpr std::string_view kTyped = "<color=#ff0000>I<3</color>";
    object.Get<InputField>().OnText(kTyped);
    const Text& text = object.Child<Text>("Text");
    EXPECT_EQ(text.Get(), kTyped);
    // All of it is ASCII, so bytes and characters agree at 26. Read as markup, only the three of
    // I<3 would be left.
    EXPECT_EQ(text.CharacterCount(), std::ssize(kTyped));
}

} // namespace
} // namespace posy
