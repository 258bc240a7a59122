/*
 * Pairs one resource's record with its scene settings and keeps its labels in step. SettleDisplay
 * sets the opening state; after a change RestartDisplay marks where the animation begins, and
 * calls to UpdateDisplay each frame bring the label to the record's amount. The integer and second
 * last shown are remembered, so a frame that would write the same text leaves the label alone.
 */
#include "src/foundation/resources/ResourceEntry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/resources/WholeAmount.h"
#include "src/foundation/save/records/JsonValueFields.h"

namespace brenloch {
namespace {

// Nearest integer, halves to the even neighbour, kept within the int range.
std::string TwoDigits(int value) {
    // Room for the longest int, 11 characters with its sign, and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

void ResourceEntry::SettleDisplay() {
    displayValue = record.amount;
    displayProgress = 1.0f;
    shownValue = WholeAmount(std::nearbyint(record.amount));
    if (amountLabel) {
        amountLabel->SetText(std::to_string(shownValue));
    }
    // A running countdown is never negative, so -1 makes the next ShowCountdown write its text.
    shownSeconds = -1;
    fullShown = false;
}

void ResourceEntry::RestartDisplay() {
    // Taken from the displayed value, not the record, so a change in mid-animation continues
    // without a jump.
    displayFrom = displayValue;
    displayProgress = 0.0f;
}

void ResourceEntry::UpdateDisplay(float deltaSeconds) {
    if (displayProgress < 1.0f) {
        displayProgress += deltaSeconds;
    }
    float value = record.amount;
    if (displayProgress >= 1.0f) {
        displayProgress = 1.0f;
    } else {
        // Linear over one second: going from 10 to 20, a progress of 0.25 gives 12.5.
        value = displayFrom + (record.amount - displayFrom) * displayProgress;
    }
    displayValue = value;
    // nearbyint takes halves to the even neighbour in the default rounding mode, so 12.5 shows as
    // 12.
    const std::int64_t rounded = WholeAmount(std::nearbyint(value));
    if (rounded != shownValue) {
        shownValue = rounded;
        if (amountLabel) {
            amountLabel->SetText(std::to_string(rounded));
        }
    }
}

void ResourceEntry::ShowCountdown() {
    // The cast drops the fraction: 75.9 becomes 75 and is written as "15:01".
    const int seconds = static_cast<int>(regenTimer);
    if (seconds == shownSeconds) {
        return;
    }
    shownSeconds = seconds;
    if (timerLabel) {
        timerLabel->SetText(TwoDigits(seconds % 60) + kCountdownSeparator + TwoDigits(seconds / 60));
    }
}

void ResourceEntry::ShowFull() {
    if (fullShown) {
        return;
    }
    fullShown = true;
    if (timerLabel) {
        timerLabel->SetText(kFullText);
    }
}

void ResourceEntry::Reflect(engine::TypeBuilder<ResourceEntry>& type) {
    // In the scene the record carries its id and second value; the bank binds the stored record at start.
    type.Property(
            "id", [](const ResourceEntry& entry) { return entry.record.id.value_or(""); },
            [](ResourceEntry& entry, std::string id) { entry.record.id = std::move(id); })
        .Property(
            "secondValue", [](const ResourceEntry& entry) { return entry.record.secondValue; },
            [](ResourceEntry& entry, Json value) { entry.record.secondValue = std::move(value); })
        .Field("startingAmount", &ResourceEntry::startingAmount)
        .Field("regenerates", &ResourceEntry::regenerates)
        .Field("regenAmount", &ResourceEntry::regenAmount)
        .Field("regenCap", &ResourceEntry::regenCap)
        .Field("regenInterval", &ResourceEntry::regenInterval)
        .Field("timerLabel", &ResourceEntry::timerLabel)
        .Field("amountLabel", &ResourceEntry::amountLabel)
        .Field("counterIcon", &ResourceEntry::counterIcon)
        .Field("changed", &ResourceEntry::changed);
}
ENGINE_REFLECTION(ResourceEntry);

}  // namespace brenloch
