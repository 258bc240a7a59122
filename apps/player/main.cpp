#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    void* game = dlopen("libBrenloch.so", RTLD_NOW);
    if (game == nullptr) {
        std::fprintf(stderr, "player: cannot load the game library: %s\n", dlerror());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
