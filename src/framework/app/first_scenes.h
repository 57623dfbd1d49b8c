#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// The first scene: it loads the tables behind a progress bar.
class GameStartLoadScene : public Widget {
public:
    void OnStarted() override;
};

/// The title scene.
class HomeScene : public Widget {
public:
    void OnStarted() override;

private:
    void Bind() override;
    void ShowLogo();
    void ShowStartButton() const;
    void OnBtnStartClick() const;
};

/// Every change of scene passes through this one. The first time, it starts the managers from the save.
class GameLoadScene : public Widget {
public:
    void OnStarted() override;

private:
    void Bind() override;
    static void ReleaseFrontScene();
    void LoadNextScene() const;
};

} // namespace posy
