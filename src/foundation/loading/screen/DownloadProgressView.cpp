/*
 * Turns a progress record into the texts and bar value of a loading display. Show pushes one
 * record to each part; the static helpers pick the status text and format sizes, and SetText skips
 * parts that are not assigned. No record is kept, so each call rewrites everything from its
 * argument.
 */
#include "src/foundation/loading/screen/DownloadProgressView.h"

#include <fmt/format.h>

#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/windows/HoldProgressWidget.h"

namespace brenloch {

namespace {

// Up to two decimals, without trailing zeros ("1.5", "10240").
std::string FormatScaledNumber(double value) {
    std::string text = fmt::format("{:.2f}", value);
    // The fixed two decimals guarantee a point, which stops the trimming before the whole part:
    // "10240.00" becomes "10240." and then "10240", and "0.00" becomes "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

void DownloadProgressView::Reflect(engine::TypeBuilder<DownloadProgressView>& type) {
    type.Field("bar", &DownloadProgressView::bar)
        .Field("statusText", &DownloadProgressView::statusText)
        .Field("percentText", &DownloadProgressView::percentText)
        .Field("sizeText", &DownloadProgressView::sizeText)
        .Field("remainingText", &DownloadProgressView::remainingText)
        .Method("SetVisible", &DownloadProgressView::SetVisible);
}
ENGINE_REFLECTION(DownloadProgressView);

void DownloadProgressView::Show(const LoadProgress& progress) {
    if (bar != nullptr)
        bar->SetValue(progress.progress());
    SetText(percentText, HoldProgressWidget::FormatPercent(progress.progress()));
    SetText(statusText, GetStatusText(progress));
    const std::int64_t total = progress.totalBytes();
    // Records without a known total, such as those of the other phases, clear both size texts
    // instead of leaving old numbers on screen.
    const bool hasSize = total >= 1;
    SetText(sizeText, hasSize ? FormatBytes(progress.downloadedBytes()) + std::string(kSizeSeparator) +
                                    FormatBytes(total)
                              : std::string());
    SetText(remainingText, hasSize ? FormatBytes(total - progress.downloadedBytes()) : std::string());
}

void DownloadProgressView::SetVisible(bool shown) {
    gameObject().SetActive(shown);
    if (bar != nullptr)
        bar->gameObject().SetActive(shown);
}

std::string DownloadProgressView::GetStatusText(const LoadProgress& progress) {
    const auto& message = progress.message();
    // While downloading, the phase's text wins even over a message; a message that is present but
    // empty counts as none.
    if (!message.has_value() || message->empty() || progress.phase() == LoadPhase::Downloading)
        return PhaseText(progress.phase());
    return *message;
}

std::string DownloadProgressView::PhaseText(LoadPhase phase) {
    switch (phase) {
        case LoadPhase::Preparing:
            return std::string(kPreparingText);
        case LoadPhase::Downloading:
            return std::string(kDownloadingText);
        case LoadPhase::Loading:
            return std::string(kLoadingText);
    }
    // Reached only by a value outside the enumerators, which a cast could produce.
    return {};
}

std::string DownloadProgressView::FormatBytes(std::int64_t bytes) {
    constexpr double kUnitStep = 1024.0;
    double value = static_cast<double>(bytes);
    std::size_t unit = 0;
    // Stops at the last unit name, so the index stays in range: 1536 bytes become 1.5 KB, while
    // 1024 GB stays in GB.
    while (value >= kUnitStep && unit < kUnitNames.size() - 1) {
        value *= 1.0 / kUnitStep;
        ++unit;
    }
    return fmt::format(fmt::runtime(kSizeFormat), FormatScaledNumber(value), kUnitNames[unit]);
}

void DownloadProgressView::SetText(const engine::Ref<engine::Text>& target, std::string text) {
    if (target != nullptr)
        target->SetText(std::move(text));
}

}  // namespace brenloch
