// Loaded into another game's process (LD_PRELOAD), it writes a line for each frame that the game shows: the wall's and
// the process's CPU time in milliseconds, to the file named by SWAP_CLOCK_FILE. bench/versus reads it.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>

namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void Note() {
    static std::FILE* file = [] {
        const char* name = std::getenv("SWAP_CLOCK_FILE");
        return std::fopen(name != nullptr ? name : "/dev/null", "w");
    }();
    if (file != nullptr) {
        std::fprintf(file, "%.3f %.3f\n", Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID));
        std::fflush(file);
    }
}

}  // namespace

/// The older SDL's call, which that game makes once a frame.
extern "C" void SDL_GL_SwapBuffers() {
    using Swap = void (*)();
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers"));
    swap();
    Note();
}
