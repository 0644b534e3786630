/* The least an SDL program does to show a window: open it with a renderer,
   present one cleared frame, close. What the app's start-up and quit are
   measured against, side by side. */
#include <SDL.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    const int w = argc > 2 ? atoi(argv[1]) : 540, h = argc > 2 ? atoi(argv[2]) : 960;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 40, 30, 20, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
