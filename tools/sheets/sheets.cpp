// Writes contact sheets of every skeleton animation and particle effect: a row for each, at a few moments.

#include "runtime/anim/components.h"
#include "runtime/anim/particles.h"
#include "runtime/anim/skeleton.h"
#include "runtime/core/resources.h"
#include "runtime/host/simulated_device.h"
#include "runtime/render/components.h"
#include "runtime/render/screen.h"
#include "runtime/render/sprite.h"
#include "runtime/render/text.h"
#include "runtime/scene/layout.h"
#include "runtime/scene/stage.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <set>

namespace posy {
namespace {

/// Fractions of the whole length, chosen not to fall in step with a cycle.
constexpr std::array kMoments{0.04f, 0.14f, 0.26f, 0.4f, 0.56f, 0.72f, 0.86f, 0.99f};
constexpr std::size_t kRowsPerSheet = 9;
constexpr float kCell = 210;
// Eight moments by nine rows, at 210 for a cell, make 1680 by 1890.
constexpr Vec2 kSheetSize = Vec2{kMoments.size(), kRowsPerSheet} * kCell;
constexpr auto kStep = static_cast<float>(kFrameSeconds);

struct Row {
    std::string label;
    float length;
    /// Puts the subject under `parent` as it is at a time, and returns what it covers.
    std::function<Rect(Object& parent, float time)> show;
};

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Builds an object from a layout written in code. The layout's text is also its resource path, so
// equal layouts share an entry and different ones cannot overwrite each other.
Object& Add(Object& parent, const Json& layout) {
    const std::string path = "Templates/" + layout.dump();
    Resources::Inst().Override(path, layout.dump());
    return Instantiate(path, parent);
}

// Names come without their extension. A directory is listed in no fixed order, so the sorted set
// keeps the rows in the same order from run to run.
std::set<std::string> NamesIn(const char* folder) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(Context::Env().assets / folder))
        names.insert(file.path().stem());
    return names;
}

Rect ShowSkeleton(const SkeletonData& data, const std::string& animation, Object& parent, float time) {
    auto& skeleton = Add(parent, {{"skeleton", data.path}}).Get<Skeleton>();
    // With no picture in any slot there would be nothing to see, so each slot is then given the
    // same one to make the motion visible.
    const bool isEmpty = std::ranges::none_of(data.slots, &SkeletonData::Slot::picture);
    skeleton.Play(animation);
    skeleton.OnUpdate(time);
    Rect covered;
    for (const SkeletonData::Slot& slot : data.slots) {
        if (isEmpty)
            skeleton.SetSlotPicture(slot.name, "fx_blossom");
        if (const Sprite* picture = Sprites::Inst().Find(skeleton.SlotPicture(slot.name)))
            covered = Union(covered, skeleton.SlotTransform(slot.name) * picture->trimmed);
    }
    return covered;
}

Rect ShowEffect(const std::string& name, Object& parent, float time) {
    constexpr float kTrailSpeed = 900;
    constexpr Vec2 kParticleSize{120};
    auto& particles = Add(parent, {{"particles", name}}).Get<Particles>();
    const bool isTrail = name.find("Trail") != std::string::npos;
    // Plays the effect from its start up to the wanted time, one frame per step.
    for (float left = time; left > 0; left -= kStep) {
        // A trail is drawn by movement. For a time of 0.5 s it starts at x = -450 and ends within
        // one frame's travel of 0, moved each time before the particles update.
        if (isTrail)
            particles.Obj().SetPosition(Vec2{-left * kTrailSpeed, 0});
        particles.OnUpdate(kStep);
        particles.OnLateUpdate();
    }
    Rect covered;
    for (const Vec2 position : particles.WorldPositions())
        covered = Union(covered, Rect::Around(parent.ToLocal(position), kParticleSize));
    return covered;
}

std::vector<Row> SkeletonRows() {
    std::vector<Row> rows;
    for (const std::string& name : NamesIn("Skeletons")) {
        const SkeletonData& data = AssetCache<SkeletonData>::Inst().Get("Skeletons/" + name);
        // The row refers to the cached skeleton, which must outlive it; the animation's key is
        // copied.
        for (const auto& [key, animation] : data.animations)
            rows.push_back({name + ' ' + key, animation.length, std::bind_front(ShowSkeleton, std::cref(data), key)});
    }
    return rows;
}

std::vector<Row> EffectRows() {
    std::vector<Row> rows;
    for (const std::string& name : NamesIn("Effects")) {
        const Json effect = Resources::Inst().Load("Effects/" + name);
        // A list gives its last element and a single number gives itself: [1, 3] yields 3, and 2
        // yields 2.
        const float life = effect.value("life", Json(1)).back();
        // With both values absent the length is 1 + 0.7 = 1.7 s, so the last moment, at 99%, falls
        // about 1.68 s in: after the duration, but before a whole life has followed it.
        rows.push_back({name, effect.value("duration", 1.f) + life * 0.7f, std::bind_front(ShowEffect, name)});
    }
    return rows;
}

void AddRow(const Row& row, float y, Object& sheet) {
    // Particles stay where they were born, so the row is measured first and then made anew in its place.
    Object& trial = sheet.AddChild("Trial");
    Rect covered;
    for (const float moment : kMoments)
        covered = Union(covered, row.show(trial, moment * row.length));
    // The trial stays in the tree, so it has to be hidden to keep it out of the picture.
    trial.Hide();
    // One scale serves the whole row, so sizes can be compared between cells. A subject 378 wide
    // gets 189 / 378 = 0.5; one 100 wide would get 1.89 and stays at 1.
    const float scale = std::min(1.f, 0.9f * kCell / std::max(covered.Size().x, covered.Size().y));

    for (std::size_t i = 0; i < kMoments.size(); ++i) {
        // Positions count from the sheet's centre: the first cell is at 105 - 840 = -735, the last
        // at 735.
        const float x = (static_cast<float>(i) + 0.5f) * kCell - kSheetSize.x / 2;
        const float time = kMoments[i] * row.length;
        const Json ground{{"fit", "solid"}, {"color", i % 2 == 0 ? "#8fbf68" : "#55485a"}};
        Object& cell = Add(sheet, {{"at", {x, y}}, {"size", kCell - 2}, {"clip", true}, {"image", ground}});
        Object& subject = cell.AddChild("Subject");
        subject.SetScale(scale);
        // The shift is scaled as well: a centre at 100 under a scale of 0.5 moves by -50.
        subject.SetPosition(-covered.Center() * scale);
        row.show(subject, time);
        const Json text{{"fontSize", 16}, {"color", "#ffffff"}, {"outline", "#000000"}, {"valign", "top"}};
        Add(cell, {{"size", kCell - 6}, {"text", text}})
            .Get<Text>()
            .Set(i == 0 ? row.label : fmt::format("{:.2f} s, {:.0f}%", time, scale * 100));
    }
}

void WriteSheets(const std::vector<Row>& rows, const std::filesystem::path& stem, Screen& screen) {
    Object& root = Stage::Inst().Root();
    // Twenty rows give three sheets, 01 to 03, the last with two rows; an empty list writes no
    // file.
    for (std::size_t first = 0; first < rows.size(); first += kRowsPerSheet) {
        Object& sheet = root.AddChild("Sheet");
        for (std::size_t i = 0; i < kRowsPerSheet && first + i < rows.size(); ++i)
            AddRow(rows[first + i], kSheetSize.y / 2 - (static_cast<float>(i) + 0.5f) * kCell, sheet);
        const std::string file = fmt::format("{}-{:02}.png", stem.string(), first / kRowsPerSheet + 1);
        screen.Draw(root);
        screen.SavePng(file);
        fmt::print("{}\n", file);
        // The next sheet hangs from the same root and would otherwise be drawn together with this
        // one.
        sheet.Hide();
    }
}

void WriteAllSheets(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Screen screen(static_cast<int>(kSheetSize.x), static_cast<int>(kSheetSize.y));
    SimulatedDevice device;
    // Comes before the stage is sized and the rows are gathered; the components are registered
    // before a layout asks for them.
    device.Boot();
    RegisterRenderComponents();
    RegisterAnimComponents();
    Stage::Inst().Root().SetSize(kSheetSize);
    WriteSheets(SkeletonRows(), folder / "skeletons", screen);
    WriteSheets(EffectRows(), folder / "effects", screen);
}

} // namespace
} // namespace posy

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: sheets OUT_DIR\n", stderr);
        return 2;
    }
    try {
        posy::WriteAllSheets(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
