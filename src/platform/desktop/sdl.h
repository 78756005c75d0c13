/*
 * Gives SDL objects a `std::unique_ptr` owner that frees each with its matching SDL function,
 * named as a template argument; null is left alone.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

template <auto Free> struct FreedBy {
    template <class Kind> void operator()(Kind* thing) const { Free(thing); }
};

template <class Kind, auto Free> using Owned = std::unique_ptr<Kind, FreedBy<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

} // namespace platform
