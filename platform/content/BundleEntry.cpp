/*
 * Compares a bundle file, given as bytes or as a size and hash taken elsewhere, with what its
 * catalogue entry states, and words the first difference found.
 */
#include "platform/content/BundleEntry.h"

#include "platform/content/Sha256.h"

namespace engine {

std::optional<std::string> BundleEntry::MismatchIn(std::string_view bytes) const {
    // Hashing goes through all the bytes, so it is skipped when the entry has no hash to compare
    // with.
    return MismatchOf(static_cast<std::int64_t>(bytes.size()),
                      sha256.empty() ? std::string() : Sha256::Of(bytes));
}

std::optional<std::string> BundleEntry::MismatchOf(std::int64_t actualSize,
                                                   const std::string& actualSha256) const {
    if (size >= 0 && actualSize != size)
        return "it has " + std::to_string(actualSize) + " bytes, the catalogue says " + std::to_string(size);
    if (!sha256.empty() && actualSha256 != sha256)
        return "its SHA-256 differs from the catalogue's";
    return std::nullopt;
}

}  // namespace engine
