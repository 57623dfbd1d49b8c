#pragma once

union SDL_Event;

namespace posy {

class DesktopWindow;

/// Hands an event of the mouse, the keyboard or the input method to `Input`. SDL reports a touch as the mouse.
void ForwardInput(const SDL_Event& event, const DesktopWindow& window);

/// Keeps the input method on only while a text field has the keyboard, with its candidates beside that field.
void FollowTextFocus(const DesktopWindow& window);

} // namespace posy
