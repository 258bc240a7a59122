#pragma once

#include <string>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/nav/NavMeshPath.h"

namespace engine {
class Transform;
}

namespace brenloch {

class IndicatorWidget;

// Something the player should go to, shown on the HUD while enabled. Its screen point is a guide point
// that follows the navigation mesh: every update interval it paths from the player to itself and aims
// 3 units above the first corner more than 20 units from the player, and the shown point eases toward it.
class IndicatorTarget : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(IndicatorTarget);
    static constexpr const char* kDefaultArea = "Walkable";
    static constexpr float kSnapDistance = 20.0f;
    static constexpr float kGuideCornerDistance = 20.0f;
    static constexpr float kGuideHeight = 3.0f;
    static constexpr float kGuideFollowRate = 10.0f;

    // Raised with true on enable and false on disable.
    static engine::MulticastEvent<engine::Ref<IndicatorTarget>, bool>& TargetChanged();

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    float GetDistance(const engine::Vector3& point) const;
    // The nearest mesh point within 20 units in this target's areas, else the point itself.
    engine::Vector3 SnapToNavMesh(const engine::Vector3& point) const;

    static bool HasClearLine(const engine::Vector3& from, const engine::Vector3& to);
    static std::vector<engine::Vector3> SimplifyPath(const std::vector<engine::Vector3>& corners);
    static std::vector<engine::Vector3> ResamplePath(const std::vector<engine::Vector3>& points,
                                                     float spacing);

    const engine::Color& colour() const { return colour_; }
    bool showOnScreen() const { return showOnScreen_; }
    bool showOffScreen() const { return showOffScreen_; }
    bool showDistance() const { return showDistance_; }
    int areaMask() const { return areaMask_; }
    const engine::Vector3& guidePoint() const { return guidePoint_; }
    void SetGuidePoint(const engine::Vector3& point) { guidePoint_ = point; }
    const engine::Vector3& secondPoint() const { return secondPoint_; }
    void SetSecondPoint(const engine::Vector3& point) { secondPoint_ = point; }
    engine::Ref<IndicatorWidget> widget() const { return widget_; }
    void SetWidget(engine::Ref<IndicatorWidget> widget) { widget_ = std::move(widget); }

private:
    void UpdateRawGuidePoint();

    engine::Color colour_{1.0f, 0.0f, 0.0f, 1.0f};
    bool showOnScreen_ = true;
    bool showOffScreen_ = true;
    bool showDistance_ = true;
    std::string areaName_ = kDefaultArea;
    float updateInterval_ = 0.25f;

    int areaMask_ = -1;
    engine::Ref<engine::Transform> player_;
    float nextUpdateTime_ = 0.0f;
    engine::NavMeshPath path_;
    engine::Vector3 rawGuidePoint_;
    engine::Vector3 guidePoint_;
    engine::Vector3 secondPoint_;
    engine::Ref<IndicatorWidget> widget_;
};

}  // namespace brenloch
