// The reference for launch time and memory: one cleared frame. Prints its peak memory in kilobytes.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>

int main() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  if (!SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, 640, 960, SDL_WINDOW_OPENGL))) return 1;
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%ld\n", usage.ru_maxrss);
  return std::fflush(stdout);
}
