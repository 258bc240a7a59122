/*
 * Indexes the listed entries by name once, then looks up a clip by the chosen option's text each
 * time a play is asked for. Start builds clipsByName_ and must run before PlaySelected, which
 * finds nothing in an empty map. Entries changed after Start take effect only when it runs again.
 */
#include "src/ui/widgets/DropdownClipPreview.h"

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void DropdownClipEntry::Reflect(engine::TypeBuilder<DropdownClipEntry>& type) {
    type.Field("name", &DropdownClipEntry::name).Field("clip", &DropdownClipEntry::clip);
}
ENGINE_REFLECTION(DropdownClipEntry);

void DropdownClipPreview::Reflect(engine::TypeBuilder<DropdownClipPreview>& type) {
    type.Field("richDropdown", &DropdownClipPreview::richDropdown)
        .Field("dropdown", &DropdownClipPreview::dropdown)
        .Field("entries", &DropdownClipPreview::entries)
        .Field("audioSource", &DropdownClipPreview::audioSource)
        .Method("PlaySelected", &DropdownClipPreview::PlaySelected);
}
ENGINE_REFLECTION(DropdownClipPreview);

namespace {

std::string ChosenOptionText(const engine::DropdownBase& choice) {
    const auto& options = choice.options();
    const int value = choice.value();
    // A value outside the options gives an empty text: with 3 options, 0 to 2 are read and -1 or 3
    // are not.
    return value >= 0 && value < static_cast<int>(options.size())
               ? options[static_cast<std::size_t>(value)].text
               : std::string();
}

}  // namespace

void DropdownClipPreview::Start() {
    clipsByName_.clear();
    for (const DropdownClipEntry& entry : entries) {
        // emplace leaves an existing key as it is, which is what keeps the first clip.
        if (!clipsByName_.emplace(entry.name, entry.clip).second)
            engine::Debug::LogWarning("The clip list names \"" + entry.name + "\" twice; the first is kept.",
                                      this);
    }
}

void DropdownClipPreview::PlaySelected() {
    const auto found = clipsByName_.find(SelectedText());
    if (found == clipsByName_.end() || audioSource == nullptr)
        return;
    audioSource->SetClip(found->second);
    audioSource->Play();
}

std::string DropdownClipPreview::SelectedText() const {
    // A set rich dropdown decides alone: the plain one is not asked even when the rich one yields
    // no text.
    if (richDropdown != nullptr)
        return ChosenOptionText(*richDropdown);
    if (dropdown != nullptr)
        return ChosenOptionText(*dropdown);
    return {};
}

}  // namespace brenloch
