// The benchmark's yardstick: a bare SDL program that loads one full-screen picture and draws it, unthrottled.
// It prints a line when its first frame is out, and then its mean frame in seconds and its peak memory in kilobytes.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>

#include "Memory.h"

int main(int argc, char** argv) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1024, 768, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* picture = argc == 2 && renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (!picture) {
        std::fprintf(stderr, "bench-bare: needs a display and a picture: %s\n", SDL_GetError());
        return 1;
    }
    const auto frame = [&] {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    frame();
    std::puts("drawn");
    std::fflush(stdout);

    constexpr int kFrames = 300;
    const auto start = std::chrono::steady_clock::now();
    for (int drawn = 0; drawn < kFrames; ++drawn) frame();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::printf("%f %f\n", spent.count() / kFrames, kilobytes("VmHWM:"));
    SDL_Quit();
}
