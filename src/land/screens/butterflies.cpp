/*
 * Launches a pooled butterfly every 20 seconds on a path that no sibling holds, and returns it to
 * the pool on an event of its own animation.
 */
#include "land/screens/butterflies.h"

#include "runtime/anim/animator.h"
#include "runtime/anim/skeleton.h"
#include "runtime/anim/tween.h"

namespace posy {
namespace {

constexpr int kPathCount = 8;
constexpr float kLaunchSeconds = 20;

} // namespace

void ObjHuDieTemplate::Bind() {
    Child<Animator>("").OnEvent(*this, "AfterPlayFlyAnim", [this] { ReturnToPool(); });
}

void ObjHuDieTemplate::Fly(const std::string& path) {
    Child<Skeleton>("Skeleton").Play("animation", true);
    m_sPlayAnimName = path;
    Child<Animator>("").Play(path);
}

void ObjHuDieBase::AddHuDie() {
    // It is taken before its path is chosen, so that it does not fly its last path again.
    auto& butterfly = TakePooled<ObjHuDieTemplate>(Obj());
    const std::string path = GetRandomAnimName();
    butterfly.Fly(path);
    // Each launch books the next, so the single call from OnStarted keeps the chain going.
    Delay(*this, kLaunchSeconds, [this] { AddHuDie(); });
}

std::string ObjHuDieBase::GetRandomAnimName() {
    std::vector<std::string> all;
    for (int number = 1; number <= kPathCount; ++number)
        all.push_back("LandHuDieAnim" + std::to_string(number));
    std::vector<std::string> free = all;
    for (const Object* butterfly : Obj().Children())
        std::erase(free, butterfly->Get<ObjHuDieTemplate>().GetPlayAnimName());
    // With all eight paths taken, the choice falls back to the full list and a path is shared.
    const std::vector<std::string>& choice = free.empty() ? all : free;
    // The bound passed is the size itself, so this relies on Int leaving it out.
    return choice[m_random.Int(0, static_cast<int>(choice.size()))];
}

} // namespace posy
