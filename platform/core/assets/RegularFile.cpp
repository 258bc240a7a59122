/*
 * Matches the file type bits of a stat mode against one type after another; permissions play no
 * part, so octal 0010644 gives "it is a pipe".
 */
#include "platform/core/assets/RegularFile.h"

#include <sys/stat.h>

namespace engine {

std::optional<std::string> RegularFile::RefusalOf(unsigned mode) {
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return "it is a directory";
    if (S_ISFIFO(mode))
        return "it is a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device";
    if (S_ISSOCK(mode))
        return "it is a socket";
    return "it is not a regular file";
}

}  // namespace engine
