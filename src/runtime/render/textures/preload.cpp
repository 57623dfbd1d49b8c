/*
 * Looks up its pictures when configured, then requests their pages from the last name to the
 * first.
 */
#include "runtime/render/textures/preload.h"

#include "runtime/core/fields.h"
#include "runtime/render/painter.h"

#include <utility>

namespace posy {

void Preload::Configure(const Fields& settings) {
    for (const std::string& name : settings.Need<std::vector<std::string>>("value"))
        m_waiting.push_back(&Sprites::Inst().Get(name));
}

void Preload::Draw(Painter& painter, const Affine&, Color) {
    // The first draw only sets the flag, so that frame requests no page.
    if (!std::exchange(m_wasDrawn, true) || m_waiting.empty())
        return;
    painter.LoadPageOf(*m_waiting.back());
    m_waiting.pop_back();
}

} // namespace posy
