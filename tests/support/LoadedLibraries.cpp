/*
 * Lists the process's shared libraries through the dynamic linker and pins those missing from an
 * earlier list, so a caller takes the list before the step that loads more.
 */
#include "tests/support/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace brenloch::test {

std::set<std::string> LoadedLibraries() {
    std::set<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            // The main program is reported with an empty name and is left out.
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
                static_cast<std::set<std::string>*>(found)->insert(info->dlpi_name);
            // A value other than zero would end the walk early.
            return 0;
        },
        &paths);
    return paths;
}

void KeepLoadedSince(const std::set<std::string>& before) {
    // RTLD_NOLOAD makes dlopen find a library already in the process rather than load one again,
    // so this just adds the flag to it.
    for (const std::string& path : LoadedLibraries()) {
        // The handle is never closed: RTLD_NODELETE keeps the library past every dlclose.
        if (!before.contains(path))
            dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace brenloch::test
