#pragma once

#include "framework/ui/widget.h"
#include "runtime/core/random.h"

namespace posy {

/// One butterfly. It flies a path across the map and goes back to the pool.
class ObjHuDieTemplate : public Widget {
public:
    void Fly(std::string_view figure, const std::string& path);
    bool IsFlying(const std::string& path) const;

private:
    void Bind() override;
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
