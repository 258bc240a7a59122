#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Slider.h"
#include "src/foundation/loading/progress/LoadPhase.h"
#include "src/foundation/loading/progress/LoadProgress.h"

namespace brenloch {

// Shows a load's progress: a bar, a percentage, a status text and the downloaded, total and remaining
// sizes. Every part is optional; missing ones are skipped.
class DownloadProgressView : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kPreparingText = "Preparing...";
    static constexpr std::string_view kDownloadingText = "Downloading...";
    static constexpr std::string_view kLoadingText = "Loading...";
    // The scaled number, then the unit name.
    static constexpr std::string_view kSizeFormat = "{} {}";
    static constexpr std::array<std::string_view, 4> kUnitNames = {"B", "KB", "MB", "GB"};
    static constexpr std::string_view kSizeSeparator = " / ";

    ENGINE_REFLECTED(DownloadProgressView);

    void Show(const LoadProgress& progress);
    // Activates or deactivates the view's object, and the bar's object with it (it may live elsewhere).
    void SetVisible(bool shown);

    // The phase's own text, unless the record carries a message outside the Downloading phase.
    static std::string GetStatusText(const LoadProgress& progress);
    // Empty for a value outside the three phases.
    static std::string PhaseText(LoadPhase phase);
    // In bytes, kibibytes, mebibytes or gibibytes: the largest unit that keeps the number at 1 or more,
    // up to gibibytes however large ("1.5 KB").
    static std::string FormatBytes(std::int64_t bytes);

    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Text> sizeText;
    engine::Ref<engine::Text> remainingText;

private:
    static void SetText(const engine::Ref<engine::Text>& target, std::string text);
};

}  // namespace brenloch
