#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// The card of one of the dog's maps: its price, the countdown while he is there, or a cover while he is elsewhere.
class PetExploreMapItem : public Widget {
public:
    void SetMapTag(int mapTag, Action onClick);
    void SetSelMapTag(bool exploring, int selMapTag) const;

private:
    int m_nMapTag = 0;
};

} // namespace posy
