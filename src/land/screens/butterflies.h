#pragma once

#include "framework/ui/widget.h"
#include "runtime/core/random.h"

namespace posy {

/// One butterfly. It flies a path across the map and goes back to the pool.
class ObjHuDieTemplate : public Widget {
public:
    void Fly(const std::string& path);
    /// The path that it flies, or flew last.
    const std::string& GetPlayAnimName() const { return m_sPlayAnimName; }

private:
    void Bind() override;

    std::string m_sPlayAnimName;
};

/// Sends a butterfly across the map now and then, on a path that no other is flying.
class ObjHuDieBase : public Widget {
public:
    void OnStarted() override { AddHuDie(); }

private:
    void AddHuDie();
    std::string GetRandomAnimName();

    Random m_random; ///< Its own, so that decoration never changes what the rules draw.
};

} // namespace posy
