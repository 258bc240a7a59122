/*
 * Turns the catalogue's JSON text into lists of bundles and addressable entries and answers
 * lookups by name or key. Load reads the file and passes its text to Parse, which reads both lists
 * entry by entry and then indexes them. Each entry parser is told where its entry stands, as in
 * "source: bundles[2]", so that an AssetError points at it. The indexes hold positions in the
 * lists, not pointers, so they stay right when a catalogue is copied or moved.
 */
#include "platform/content/ContentCatalog.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/ContainedPath.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/scene/SceneCatalog.h"

namespace engine {
namespace {

using nlohmann::json;

// A missing member, a value of another type and an empty text all fail with the same message.
std::string RequireText(const json& entry, const char* member, const std::string& where) {
    const auto found = entry.find(member);
    if (found == entry.end() || !found->is_string() || found->get<std::string>().empty())
        throw AssetError(where + ": \"" + member + "\" must be a non-empty text");
    return found->get<std::string>();
}

// A name that stays one file in the cache folder and one plain segment of the download address.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == '-';
    });
}

bool IsSha256Hex(const std::string& text) {
    return text.size() == 64 && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
}

// Relies on bundle.remote being set already. A member that is not given leaves the entry's -1 or
// empty text, which MismatchOf takes as nothing to compare; one given as null counts as present
// and fails its type check.
void ReadIntegrity(const json& entry, BundleEntry& bundle, const std::string& where) {
    const bool hasSize = entry.contains("size");
    const bool hasHash = entry.contains("sha256");
    if (bundle.remote && (!hasSize || !hasHash))
        throw AssetError(where + ": a remote bundle needs \"size\" and \"sha256\"");
    if (hasSize) {
        // The type is tested before the value is read: 5120.0 is a JSON float and is refused,
        // while 0 passes.
        if (!entry["size"].is_number_integer() || entry["size"].get<std::int64_t>() < 0)
            throw AssetError(where + ": \"size\" must be a whole number of bytes");
        bundle.size = entry["size"].get<std::int64_t>();
    }
    if (hasHash) {
        const auto hash = entry["sha256"];
        if (!hash.is_string() || !IsSha256Hex(hash.get<std::string>()))
            throw AssetError(where + ": \"sha256\" must be 64 hex digits");
        bundle.sha256 = hash.get<std::string>();
        // MismatchOf compares hashes as plain text, where "AB" and "ab" would differ, so the entry
        // keeps its hash in lower case.
        std::ranges::transform(bundle.sha256, bundle.sha256.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
}

BundleEntry ParseBundle(const json& entry, const std::string& where) {
    if (!entry.is_object())
        throw AssetError(where + ": expected {\"name\", \"file\", \"remote\", \"size\", \"sha256\"}");
    BundleEntry bundle{.name = RequireText(entry, "name", where), .file = RequireText(entry, "file", where)};
    // The fallback to false applies only when the member is missing; null or the text "true" comes
    // back as it stands and is refused below.
    const auto remote = entry.value("remote", json(false));
    if (!remote.is_boolean())
        throw AssetError(where + ": \"remote\" must be a boolean");
    bundle.remote = remote.get<bool>();
    // Which rule the file must meet depends on remote, so that is read first. For a remote bundle
    // "bundles/coast.json" is refused for its slash and ".coast" for its leading dot; a local file
    // has to resolve through ContentFolder.
    if (bundle.remote ? !IsPlainFileName(bundle.file) : !ContentFolder::Resolve(bundle.file))
        throw AssetError(where + ": \"" + bundle.file + "\" is not " +
                         (bundle.remote ? "a plain file name" : "a path inside the content folder"));
    ReadIntegrity(entry, bundle, where);
    return bundle;
}

ContentSceneEntry ParseScene(const json& entry, const std::string& where) {
    if (!entry.is_object())
        throw AssetError(where + ": expected {\"key\", \"bundle\", \"path\", \"type\"}");
    ContentSceneEntry parsed{RequireText(entry, "key", where), RequireText(entry, "bundle", where),
                             RequireText(entry, "path", where)};
    // Without this member the entry keeps its default type, "Scene". A given type must match one
    // of the two names exactly, so "scene" is refused.
    if (entry.contains("type")) {
        parsed.type = RequireText(entry, "type", where);
        if (parsed.type != ContentSceneEntry::kSceneType && parsed.type != ContentSceneEntry::kPrefabType)
            throw AssetError(where + ": \"type\" must be \"Scene\" or \"GameObject\"");
    }
    return parsed;
}

// Calls parse for each element in list order. A missing list gives an empty vector, while null or
// any other value that is not an array is an error. The first bad entry ends the reading, because
// parse throws.
template <class Entry, class ParseEntry>
std::vector<Entry> ParseList(const json& document, const char* member, const std::string& source,
                             ParseEntry parse) {
    // Read where it stands: a copy of a long list would cost more than reading it.
    const auto found = document.find(member);
    if (found == document.end())
        return {};
    if (!found->is_array())
        throw AssetError(source + ": \"" + member + "\" must be a list");
    std::vector<Entry> entries;
    entries.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i)
        entries.push_back(parse((*found)[i], source + ": " + member + "[" + std::to_string(i) + "]"));
    return entries;
}

}  // namespace

ContentCatalog ContentCatalog::Load(const std::filesystem::path& contentFolder) {
    // The path is checked against the folder before anything is read, and then names the source in
    // the messages of Parse.
    const auto file = ContainedPath::Require(contentFolder, SceneCatalog::kFileName, "content");
    return Parse(InputFile::Read(file, InputFileLimit::kData), file.string());
}

ContentCatalog ContentCatalog::Parse(std::string_view text, const std::string& source) {
    const auto parsed = JsonText::TryParse(text);
    if (!parsed.value)
        throw AssetError(source + ": not a JSON object (" + parsed.error + ")");
    const json& document = *parsed.value;
    if (!document.is_object())
        throw AssetError(source + ": not a JSON object");
    ContentCatalog catalog;
    catalog.bundles_ = ParseList<BundleEntry>(document, "bundles", source, ParseBundle);
    catalog.scenes_ = ParseList<ContentSceneEntry>(document, "addressables", source, ParseScene);
    catalog.IndexEntries(source);
    return catalog;
}

// Needs both lists complete, as it stores positions in them. Bundles are indexed first because the
// second loop finds each entry's bundle through FindBundle.
void ContentCatalog::IndexEntries(const std::string& source) {
    bundleByName_.reserve(bundles_.size());
    entryByKey_.reserve(scenes_.size());
    for (std::size_t i = 0; i < bundles_.size(); ++i) {
        // emplace leaves an existing name alone and returns false in second, which is how a repeat
        // shows.
        if (!bundleByName_.emplace(bundles_[i].name, i).second)
            throw AssetError(source + ": bundle \"" + bundles_[i].name + "\" is listed twice");
    }
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        const ContentSceneEntry& scene = scenes_[i];
        // The index is by key alone, so a scene and a prefab cannot share a key either.
        if (!entryByKey_.emplace(scene.key, i).second)
            throw AssetError(source + ": key \"" + scene.key + "\" is listed twice");
        if (FindBundle(scene.bundle) == nullptr)
            throw AssetError(source + ": key \"" + scene.key + "\" names the unknown bundle \"" +
                             scene.bundle + "\"");
    }
}

// The key is looked up first and the type compared afterwards, so asking for a prefab's key as a
// scene gives nullptr, just like an unknown key. The pointer refers into scenes_ and is good only
// as long as this catalogue lives.
const ContentSceneEntry* ContentCatalog::FindEntry(std::string_view key, std::string_view type) const {
    const auto found = entryByKey_.find(std::string(key));
    if (found == entryByKey_.end() || scenes_[found->second].type != type)
        return nullptr;
    return &scenes_[found->second];
}

const ContentSceneEntry* ContentCatalog::FindScene(std::string_view key) const {
    return FindEntry(key, ContentSceneEntry::kSceneType);
}

const BundleEntry* ContentCatalog::FindBundle(std::string_view name) const {
    const auto found = bundleByName_.find(std::string(name));
    return found != bundleByName_.end() ? &bundles_[found->second] : nullptr;
}

}  // namespace engine
