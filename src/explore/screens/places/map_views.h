#pragma once

#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"

namespace posy {

class ModelMapFindTeamTimer;
class ObjModelMapBg;
struct ExploreseedData;

/// One of the sixteen places: locked, opening, open, or taken by a team's tent.
class ModelMapPlaceTemplate : public Widget {
public:
    void SetParentObj(ObjModelMapBg& map);
    void SetPlace(const ExploreseedData& place);
    const ExploreseedData& GetPlace() const { return *m_pPlace; }
    int GetMapPlaceId() const;
    void RefreshModelMapPlaceShow();
    void StopNormalSelAnim() const { SetShown("ObjNormalSelAnim", false); }

private:
    void Bind() override;
    void ShowOpening();
    void ShowState(bool isOpen);
    void OnBtnPlaceClick();

    Ref<ObjModelMapBg> m_pParentObj;
    const ExploreseedData* m_pPlace = nullptr;
    Tween m_pBtnSequence; ///< The place button's rest after a tap.
};

/// A team's tent, which follows its timer.
class ObjModelFindTeamTemplate : public Widget {
public:
    void SetParentObj(ObjModelMapBg& map);
    void Follow(ModelMapFindTeamTimer& team);
    void RefreshOnStart() const;

private:
    void Bind() override;
    void Pitch() const;
    void RefreshCountdown() const;
    void OnTeamStartFindCall();
    void OnModelMapFindTeamOverCall();
    void OnBtnTeamClick();

    Ref<ObjModelMapBg> m_pParentObj;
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
