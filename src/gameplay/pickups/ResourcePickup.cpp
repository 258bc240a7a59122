/*
 * Collect pays the amount into the bank, plays the sound, records the pickup if it is to be
 * remembered and destroys its object. On a later visit Start looks up that record and switches the
 * object off. The two meet only through the progress key, so pickups with the same identifier
 * share one record.
 */
#include "src/gameplay/pickups/ResourcePickup.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/save/SaveStore.h"

namespace brenloch {

void ResourcePickup::Start() {
    if (rememberCollected && IsCollected())
        gameObject().SetActive(false);
}

void ResourcePickup::Collect() {
    auto bank = ResourceBank::Instance();
    // Checked first, so that a pickup is never recorded as collected or destroyed without having
    // been paid out.
    if (bank == nullptr) {
        engine::Debug::LogError("Pickup '" + identifier + "' found no resource bank to pay into");
        return;
    }
    const engine::Vector3 position = transform().position();
    bank->AddAt(resourceId, static_cast<float>(amount), position);
    PlaySoundAt(sound, position);
    if (rememberCollected)
        SaveStore::SaveProgressEntry(ProgressEntry{progressKey(), true});
    engine::Object::Destroy(gameObject());
}

bool ResourcePickup::IsCollected() const {
    // A missing entry and an entry that is not done both count as not collected.
    const auto entry = SaveStore::FindProgressEntry(progressKey());
    return entry.has_value() && entry->done;
}

void ResourcePickup::Reflect(engine::TypeBuilder<ResourcePickup>& type) {
    type.Field("identifier", &ResourcePickup::identifier)
        .Field("resourceId", &ResourcePickup::resourceId)
        .Field("sound", &ResourcePickup::sound)
        .Field("amount", &ResourcePickup::amount)
        .Field("rememberCollected", &ResourcePickup::rememberCollected)
        .Method("Collect", &ResourcePickup::Collect);
}
ENGINE_REFLECTION(ResourcePickup);

}  // namespace brenloch
