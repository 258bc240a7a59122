#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The game library is built beside the player.
std::filesystem::path GameLibraryPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libBrenloch.so";
}

}  // namespace

int main() {
    const auto library = GameLibraryPath();
    void* game = dlopen(library.c_str(), RTLD_NOW);
    if (game == nullptr) {
        std::fprintf(stderr, "player: cannot load the game library: %s\n", dlerror());
        return EXIT_FAILURE;
    }
    using RegisterTypes = void (*)();
    auto registerTypes = reinterpret_cast<RegisterTypes>(dlsym(game, "BrenlochRegisterTypes"));
    if (registerTypes == nullptr) {
        std::fprintf(stderr, "player: %s has no registration entry point\n", library.c_str());
        return EXIT_FAILURE;
    }
    registerTypes();
    return EXIT_SUCCESS;
}
