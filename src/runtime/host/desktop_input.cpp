/*
 * Translates SDL events into calls on the game's Input and on the text field that has the focus.
 * ForwardInput takes one event at a time, with the pointer and the back key ahead of typing, and
 * converts window positions to world ones. FollowTextFocus is called each frame, after the stage
 * has run, to switch SDL's text input on or off to match the focus.
 */
#include "runtime/host/desktop_input.h"

#include "runtime/host/desktop_window.h"
#include "runtime/scene/component.h"
#include "runtime/ui/input.h"

namespace posy {
namespace {

void ForwardKey(SDL_Keycode key, TextHandler& field) {
    using enum TextHandler::Key;
    // Other keys are dropped here, as the characters they type arrive separately as SDL_TEXTINPUT.
    switch (key) {
    case SDLK_BACKSPACE: return field.OnKey(Backspace);
    case SDLK_DELETE: return field.OnKey(Delete);
    case SDLK_LEFT: return field.OnKey(Left);
    case SDLK_RIGHT: return field.OnKey(Right);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return field.OnKey(Enter);
    }
}

void ForwardTyping(const SDL_Event& event, TextHandler& field) {
    switch (event.type) {
    case SDL_KEYDOWN: return ForwardKey(event.key.keysym.sym, field);
    case SDL_TEXTINPUT: return field.OnText(event.text.text);
    case SDL_TEXTEDITING: return field.OnComposition(event.edit.text);
    }
}

void ForwardButton(const SDL_MouseButtonEvent& event, const DesktopWindow& window) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    // A release carries no position: Input gets the pointer's place only from the press and the
    // moves.
    if (event.state == SDL_PRESSED)
        Input::Inst().Press(window.ToWorld(event.x, event.y));
    else
        Input::Inst().Release();
}

void ForwardWheel(const SDL_MouseWheelEvent& event, const DesktopWindow& window) {
    // The position is asked of SDL, which gives the pointer's last known place in the window.
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    Input::Inst().Scroll(window.ToWorld(x, y), {event.preciseX, event.preciseY});
}

} // namespace

// The order of the branches matters: a mouse event or the first Escape never reaches the text
// field. Motion counts only while the left button is held, so hovering is not forwarded, and an
// Escape that repeats falls through to the field, where ForwardKey drops it.
void ForwardInput(const SDL_Event& event, const DesktopWindow& window) {
    Input& input = Input::Inst();
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
        ForwardButton(event.button, window);
    else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK))
        input.Move(window.ToWorld(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEWHEEL)
        ForwardWheel(event.wheel, window);
    else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
        input.PressBackKey();
    else if (TextHandler* field = input.Focus())
        ForwardTyping(event, *field);
}

void FollowTextFocus(const DesktopWindow& window) {
    // The cast gives null both when nothing has the focus and when the handler is not a Component,
    // which has no rectangle to show SDL.
    const auto* field = dynamic_cast<Component*>(Input::Inst().Focus());
    if (!field) {
        if (SDL_IsTextInputActive())
            SDL_StopTextInput();
        return;
    }
    // Called every frame, so input that is already active is left alone rather than started again.
    if (SDL_IsTextInputActive())
        return;
    const Rect points = window.ToPoints(field->Obj().WorldRect());
    const glm::ivec2 corner = points.min;
    const glm::ivec2 size = points.Size();
    // Tells the system's input method where the field is, so that it can place its list of
    // candidates beside it.
    SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

} // namespace posy
