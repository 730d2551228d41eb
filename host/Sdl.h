#pragma once

#include <SDL.h>

#include <memory>

namespace host {

template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};

// Owns something that SDL made and `Free` releases.
template <class Resource, auto Free>
using Owned = std::unique_ptr<Resource, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

}  // namespace host
