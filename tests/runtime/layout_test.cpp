/*
 * Builds small objects from JSON layouts and checks what comes out: sizes, positions, component
 * fields, or the text of an error. The fixture puts two templates in place for the tests, and the
 * tests hand their own JSON to Build. Distances are measured from an object's pivot with y
 * pointing up, so a place below a top-left pivot has a negative y.
 */
#include "runtime/scene_fixture.h"

namespace posy {
namespace {

// A component whose two fields show what reached it after templates, parameters and overrides were
// applied.
struct Label : Component {
    void Configure(const Fields& settings) override {
        text = Layouts::Inst().Localized(settings, "value");
        settings("weight", weight);
    }
    std::string text;
    int weight = 0;
};

class LayoutTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Layouts::Inst().RegisterAs<Label>("label");
        // Children given where the template is used go into the object that "slot" names, so an
        // "Extra" given to card A is found at A/Body/Extra.
        SetFile("Templates/Card", R"({"name": "Card", "params": {"title": "?", "size": [100, 100]}, "size": "$size",
            "slot": "Body", "children": [{"name": "Title", "label": {"value": "$title", "weight": 1}},
                                         {"name": "Body"}]})");
        SetFile("Templates/Loop", R"({"children": [{"use": "Loop"}]})");
    }
};

TEST_F(LayoutTest, TemplatesNestPassParametersOnAndTakeOverrides) {
    // The heading passes through two templates: A gives it to WideCard, which hands it to Card as
    // the title.
    SetFile("Templates/WideCard", R"({"use": "Card", "params": {"heading": ""},
        "with": {"title": "$heading", "size": [300, 100]}})");
    // Index 1 picks the second text of a pair such as ["Rose", "玫瑰"].
    Layouts::Inst().SetLanguageIndex(1);
    Object& page = Build(R"({"children": [
        {"use": "WideCard", "name": "A", "with": {"heading": ["Rose", "玫瑰"]},
         "set": {"Title": {"at": [0, 40], "label": {"weight": 2}}}, "children": [{"name": "Extra"}]},
        {"use": "Card", "name": "B"},
        {"use": "Card", "name": "C", "set": {"Title": {"label": null}}}]})");
    EXPECT_THAT(page.Child("A").Size(), IsAt(300, 100));
    EXPECT_THAT(page.Child("A/Title").Position(), IsAt(0, 40));
    EXPECT_EQ(page.Child<Label>("A/Title").text, "玫瑰");
    // The override merges into the label: weight 2 replaces the template's 1, while the text from
    // "$title" stays.
    EXPECT_EQ(page.Child<Label>("A/Title").weight, 2);
    EXPECT_TRUE(page.Find("A/Body/Extra"));
    EXPECT_EQ(page.Child<Label>("B/Title").weight, 1);
    // A null in "set" takes the template's component away.
    EXPECT_FALSE(page.Find<Label>("C/Title"));
}

TEST_F(LayoutTest, AnchoredAndStretchedChildrenFollowTheirParentsSize) {
    Object& panel = Build(R"({"size": [400, 200], "pivot": "top-left", "children": [
        {"name": "Corner", "anchor": "bottom-right", "at": [-10, 10]},
        {"name": "Bar", "stretch": [20, null, 30, null], "size": [0, 8], "anchor": "top"}]})");
    panel.SetSize({600, 500});
    // The new bottom-right corner lies at (600, -500), and the offset (-10, 10) is added to it.
    EXPECT_THAT(panel.Child("Corner").Position(), IsAt(590, -490));
    // The stretch leaves 20 at the left and 30 at the right, so x runs from 20 to 600 - 30 = 570.
    // The nulls leave the height at 8, centred on the top edge.
    EXPECT_THAT(panel.Child("Bar").WorldRect().min, IsAt(20, -4));
    EXPECT_THAT(panel.Child("Bar").WorldRect().max, IsAt(570, 4));
}

// A card moved about the point that its tail marks: what is laid out on its edges goes with it, and the tail stays.
TEST_F(LayoutTest, AnchoredChildrenKeepTheirPlacesInTheRectangleWhenItsPivotMoves) {
    Object& card = Build(R"({"size": [400, 200], "pivot": [0, 0.25], "children": [
        {"name": "Title", "anchor": "top", "at": [0, -20]},
        {"name": "Tail", "at": [-6, 0]}]})");
    const Vec2 title = card.Child("Title").WorldPosition();
    // The pivot point stays where it is and the rectangle moves: its top was at 0.75 * 200 = 150
    // and is now at 0.25 * 200 = 50, so the title goes from 130 to 30.
    card.SetPivot({0, 0.75});
    EXPECT_THAT(card.WorldRect().max, IsAt(400, 50));
    EXPECT_THAT(card.Child("Title").WorldPosition(), IsAt(title.x, title.y - 100));
    EXPECT_THAT(card.Child("Title").WorldPosition(), IsAt(200, 30));
    // The tail names no anchor and keeps its distance from the pivot.
    EXPECT_THAT(card.Child("Tail").WorldPosition(), IsAt(-6, 0));
}

TEST_F(LayoutTest, MistakesAreErrorsThatSayWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "A", "children": [{"name": "B", "colour": 1}]})", R"(.json, A/B: "colour" is an unknown key)"},
        {R"({"name": "A", "label": {"wieght": 1}})", R"(A, label: "wieght" is an unknown key)"},
        {R"({"at": "here"})", R"("at" has the wrong type)"},
        {R"({"anchor": "middle"})", R"("anchor" cannot be "middle")"},
        {R"({"script": "Nobody"})", R"("Nobody" is an unknown key)"},
        {R"({"script": null})", R"("script" cannot be null)"},
        {R"({"label": ["Rose", ""]})", "each of the two languages"},
        {R"({"use": "Missing"})", "Templates/Missing.json: no such file"},
        {R"({"use": "Loop"})", "uses itself"},
        {R"({"use": "Card", "with": {"titel": "x"}})", "titel"},
        {R"({"use": "Card", "set": {"Title/None": {}}})", R"(no object "Title/None")"},
        {R"({"use": "Card", "set": {"Title": {"with": {"title": "x"}}}})", R"("with")"},
        {R"({"use": "Card", "set": {"Title": {"use": "Card"}}})", R"("use")"},
        {R"({"with": {"title": "x"}})", R"("with")"},
        {R"({"children": [{"params": {"title": "x"}}]})", R"("params")"},
        {R"({"name": )", ".json: "},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Build(mistake.first); }, FailsWith(mistake.second)) << mistake.first;
    // No failed build leaves an object behind, even where the mistake lies in a child.
    EXPECT_EQ(Root().ChildCount(), 0);
}

} // namespace
} // namespace posy
