// The least that a game can do on launch: open a phone-sized window and a context, and show one colour.

#include <cstdlib>

#include <GLES3/gl3.h>
#include <SDL.h>

int main() {
    constexpr int Width = 540;
    constexpr int Height = 1170;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        SDL_Log("%s", SDL_GetError());
        return EXIT_FAILURE;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
