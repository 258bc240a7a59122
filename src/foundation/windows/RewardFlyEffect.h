#pragma once

#include <deque>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "src/foundation/windows/FlyRequest.h"
#include "src/foundation/windows/FlyingIcon.h"

namespace engine {
class Camera;
}

namespace brenloch {

// The reward icons of one resource: copies of its counter icon that fly between a world position (as
// seen on screen) and the counter, on the fly layer next to the window manager's canvas. Positions are
// screen positions. Icons are parked in a pool when they land and reused.
class RewardFlyEffect {
public:
    static constexpr int kMaxIcons = 10;
    static constexpr float kIconSpacing = 0.1f;
    // A spending's icons leave the counter a moment after the call.
    static constexpr float kSpendDelay = 0.4f;
    static constexpr float kPixelsPerSecond = 2000.0f;

    // Queues ceil(min(|amount|, 10)) icons; nothing without a counter icon or a main camera.
    void Spawn(const engine::Ref<engine::GameObject>& counterIcon, float amount,
               const engine::Vector3& worldPosition);
    // Launches the icons whose start time has come and moves the flying ones on by deltaSeconds.
    void Update(const engine::Ref<engine::GameObject>& counterIcon, float deltaSeconds);

    const std::deque<FlyRequest>& pending() const { return pending_; }
    const std::vector<FlyingIcon>& flights() const { return flights_; }
    const std::deque<engine::Ref<engine::Image>>& iconPool() const { return iconPool_; }

private:
    void LaunchDue(const engine::Ref<engine::GameObject>& counterIcon, engine::Camera& camera);
    void Launch(const FlyRequest& request, engine::GameObject& counterIcon, engine::Camera& camera,
                engine::Transform& layer);
    void Fly(float deltaSeconds);
    void Park(const engine::Ref<engine::Image>& icon);
    engine::Ref<engine::Image> GetIcon(engine::Transform& layer, engine::GameObject& counterIcon);

    std::deque<engine::Ref<engine::Image>> iconPool_;
    std::deque<FlyRequest> pending_;
    std::vector<FlyingIcon> flights_;
};

}  // namespace brenloch
