#pragma once

// For the runtime's own source files.

#include "runtime/render/screen.h"

#include <SDL.h>

#include <memory>

namespace posy {

template <class T> using SdlOwned = std::unique_ptr<T, void (*)(T*)>;

/// Passes on what an SDL call made, or throws SDL's reason for its failure.
template <class T> T* Made(T* thing, const char* what) {
    if (!thing)
        throw ScreenUnavailable(std::string("cannot ") + what + ": " + SDL_GetError());
    return thing;
}

inline SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// A surface that borrows the bitmap's pixels.
inline SdlOwned<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    return {Made(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32,
                                                    bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
                 "make a surface"),
            SDL_FreeSurface};
}

} // namespace posy
