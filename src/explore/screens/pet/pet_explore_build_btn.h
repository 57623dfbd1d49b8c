#pragma once

#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"

namespace posy {

class Skeleton;

/// The kennel: the dog plays, runs off, is away with a countdown, runs home, and barks beside what he has found.
class PetExploreBuildBtn : public Widget {
public:
    void OnStarted() override;

private:
    enum class Move { None, RunningOut, RunningHome };

    void Bind() override;
    void OnBuildBtnClick() const;
    void RefreshYard() const;

    void ShowIdle();
    void ShowRunningOut();
    void ShowRunningHome();
    void ShowRewardWaiting();
    /// Ends whatever the dog was doing.
    Skeleton& PlayDog(std::string_view animation, bool loop, Move move);

    Tween m_pGouAnimSeq;
    Move m_eMove = Move::None;
};

} // namespace posy
