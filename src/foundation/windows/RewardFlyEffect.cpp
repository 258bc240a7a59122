/*
 * Turns a change of a resource into icons that fly across the screen. Spawn queues timed requests;
 * Update launches the due ones and then moves the flights, so a new icon already moves in the call
 * that launched it. An icon comes from the pool or is a fresh copy, stays in flights_ while it
 * travels and goes to the pool when it lands. Without a main camera Update does nothing, and the
 * queue and the flights wait.
 */
#include "src/foundation/windows/RewardFlyEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/render/camera/Camera.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/windows/WindowManager.h"

namespace brenloch {
namespace {

// The window manager's canvas's fly layer; none without a window manager or its canvas.
engine::Transform* FlyLayer() {
    const auto manager = WindowManager::Instance();
    if (manager == nullptr || manager->canvas == nullptr) {
        return nullptr;
    }
    return &ResourceBank::GetFlyLayer(*manager->canvas);
}

float EaseOut(float progress) {
    // Fast at first, slow at the end: progress 0.5 gives 1 - 0.25 = 0.75 of the way.
    const float remaining = 1.0f - progress;
    return engine::Mathf::Clamp01(1.0f - remaining * remaining);
}

}  // namespace

void RewardFlyEffect::Spawn(const engine::Ref<engine::GameObject>& counterIcon, float amount,
                            const engine::Vector3& worldPosition) {
    const auto camera = engine::Camera::main();
    if (counterIcon == nullptr || camera == nullptr) {
        return;
    }
    // An amount of 2.3 gives 3 icons, -25 gives 10 and 0 gives none. The cap comes before the
    // cast, so a huge amount cannot overflow the int.
    const int count = static_cast<int>(std::ceil(std::min(std::fabs(amount), static_cast<float>(kMaxIcons))));
    const bool gain = amount >= 0.0f;
    // The end of a gain, or of a spending, is fixed here; the start is worked out only in Launch.
    const engine::Vector3 otherPoint =
        gain ? counterIcon->transform().position() : camera->WorldToScreenPoint(worldPosition);
    // Three icons of a spending at time 5.0 start at 5.4, 5.5 and 5.6; those of a gain at 5.0, 5.1
    // and 5.2.
    const float firstStart = engine::Time::time() + (gain ? 0.0f : kSpendDelay);
    for (int i = 0; i < count; ++i) {
        pending_.push_back(
            {worldPosition, otherPoint, gain, firstStart + static_cast<float>(i) * kIconSpacing});
    }
}

void RewardFlyEffect::Update(const engine::Ref<engine::GameObject>& counterIcon, float deltaSeconds) {
    if (pending_.empty() && flights_.empty()) {
        return;
    }
    const auto camera = engine::Camera::main();
    if (camera == nullptr) {
        return;
    }
    LaunchDue(counterIcon, *camera);
    Fly(deltaSeconds);
}

void RewardFlyEffect::LaunchDue(const engine::Ref<engine::GameObject>& counterIcon, engine::Camera& camera) {
    // Only the front is looked at, so a request waits for those queued before it, even if its own
    // start time is earlier.
    if (pending_.empty() || pending_.front().startTime > engine::Time::time()) {
        return;
    }
    engine::Transform* layer = FlyLayer();
    // Returns before anything is popped, so due requests stay queued and are tried again at the
    // next update.
    if (layer == nullptr || counterIcon == nullptr) {
        return;
    }
    while (!pending_.empty() && engine::Time::time() >= pending_.front().startTime) {
        // Copied, because pop_front destroys the element.
        const FlyRequest request = pending_.front();
        pending_.pop_front();
        Launch(request, *counterIcon, camera, *layer);
    }
}

void RewardFlyEffect::Launch(const FlyRequest& request, engine::GameObject& counterIcon,
                             engine::Camera& camera, engine::Transform& layer) {
    const engine::Ref<engine::Image> icon = GetIcon(layer, counterIcon);
    // The request has already left the queue, so without an icon it is dropped.
    if (icon == nullptr) {
        return;
    }
    const engine::Vector3 start =
        request.gain ? camera.WorldToScreenPoint(request.worldPosition) : counterIcon.transform().position();
    engine::Transform& place = icon->transform();
    place.SetPosition(start);
    place.SetLocalScale(engine::Vector3::one());
    // A distance of 500 pixels takes 500 / 2000 = 0.25 seconds.
    const float duration = engine::Vector3::Distance(start, request.otherPoint) / kPixelsPerSecond;
    // Fly divides by the duration, so a flight of no length must not get into flights_.
    if (duration > 0.0f) {
        flights_.push_back(
            {icon, engine::Ref<engine::Transform>(place), start, request.otherPoint, duration, 0.0f});
    } else {
        Park(icon);
    }
}

// From the last flight to the first, so a landed flight can take the last one's slot.
void RewardFlyEffect::Fly(float deltaSeconds) {
    for (std::size_t i = flights_.size(); i-- > 0;) {
        FlyingIcon& flight = flights_[i];
        // The icon was destroyed on its way; its slot is filled from the back and nothing goes to
        // the pool.
        if (flight.transform == nullptr) {
            flight = flights_.back();
            flights_.pop_back();
            continue;
        }
        // With a duration of 0.25, a step of 0.1 seconds adds 0.4; the cap makes the icon land
        // exactly on its end.
        flight.progress = std::min(1.0f, flight.progress + deltaSeconds / flight.duration);
        flight.transform->SetPosition(flight.start + (flight.end - flight.start) * EaseOut(flight.progress));
        if (flight.progress < 1.0f) {
            continue;
        }
        // flight refers to the slot that is overwritten next, so the image is saved first.
        const engine::Ref<engine::Image> landed = flight.image;
        flight = flights_.back();
        flights_.pop_back();
        Park(landed);
    }
}

void RewardFlyEffect::Park(const engine::Ref<engine::Image>& icon) {
    // Only the image is switched off; the object stays on the layer for GetIcon to reuse.
    icon->SetEnabled(false);
    iconPool_.push_back(icon);
}

engine::Ref<engine::Image> RewardFlyEffect::GetIcon(engine::Transform& layer,
                                                    engine::GameObject& counterIcon) {
    while (!iconPool_.empty()) {
        const engine::Ref<engine::Image> parked = iconPool_.front();
        iconPool_.pop_front();
        // Icons destroyed while parked are dropped from the pool here.
        if (parked == nullptr) {
            continue;
        }
        // The layer may differ from the one the icon was parked on.
        if (parked->transform().parent() != &layer) {
            parked->transform().SetParent(&layer, false);
        }
        parked->SetEnabled(true);
        return parked;
    }
    const auto copy = engine::Object::Instantiate(counterIcon, &layer);
    copy->SetActive(true);
    const auto image = copy->GetComponent<engine::Image>();
    if (image == nullptr) {
        engine::Debug::LogError("Reward icon: the counter icon '" + counterIcon.name() + "' has no image");
        engine::Object::Destroy(copy);
        return {};
    }
    image->SetEnabled(true);
    return image;
}

}  // namespace brenloch
