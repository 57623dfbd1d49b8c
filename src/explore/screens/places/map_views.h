#pragma once

#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"

namespace posy {

class ModelMapFindTeamTimer;
struct ExploreseedData;

/// One of the sixteen places: locked, opening, open, or taken by a team's tent.
class ModelMapPlaceTemplate : public Widget {
public:
    void SetPlace(const ExploreseedData& place);
    void RefreshModelMapPlaceShow();

private:
    void Bind() override;
    void ShowOpening();
    void ShowState(bool isOpen);
    void OnBtnPlaceClick();

    const ExploreseedData* m_pPlace = nullptr;
    Tween m_pBtnSequence; ///< The place button's rest after a tap.
};

/// A team's tent, which follows its timer.
class ObjModelFindTeamTemplate : public Widget {
public:
    void Follow(ModelMapFindTeamTimer& team);
    void RefreshOnStart() const;

private:
    void Bind() override;
    void Pitch() const;
    void RefreshCountdown() const;
    void OnTeamStartFindCall();
    void OnModelMapFindTeamOverCall();
    void OnBtnTeamClick();

    Ref<ModelMapFindTeamTimer> m_pTimer;
};

/// Lets one or two of the waves that are in view ripple, and others five seconds later.
class ObjModelFindMapBoLangParent : public Widget {
public:
    void RefreshOnStart();

private:
    void ShowBoLangAnim() const;
};

} // namespace posy
