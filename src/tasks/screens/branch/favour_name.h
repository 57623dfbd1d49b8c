#pragma once

#include "framework/ui/widget.h"

namespace posy {

class TaskItemClass;

/// A favour's name, with what the favour is about under it, so that words such as "these" point at something. A
/// name with nothing under it stands between the two lines.
///
/// Layout: the children "TextTaskTitle" and "TextTaskItemName", where each stands when both show.
class FavourName : public Widget {
public:
    void Show(const TaskItemClass& task) const;

private:
    void Bind() override;

    Vec2 m_titleAboveItem{0};
    Vec2 m_titleAlone{0};
};

} // namespace posy
