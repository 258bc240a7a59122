/*
 * Numbers the kinds of UI event and pairs each number with its text name. Reflected data can thus
 * store an event as a word, while code compares enum values. EnumNames hands the table out as a
 * span.
 */
#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// The UI events an EventTrigger entry can listen to, with the engine's numeric values.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16
};

// Each enum value needs its own row here, as nothing ties the two lists together: a value added
// above without a row would simply be absent from the table.
inline constexpr EnumName<EventTriggerType> kEventTriggerTypeNames[] = {
    {EventTriggerType::PointerEnter, "PointerEnter"},
    {EventTriggerType::PointerExit, "PointerExit"},
    {EventTriggerType::PointerDown, "PointerDown"},
    {EventTriggerType::PointerUp, "PointerUp"},
    {EventTriggerType::PointerClick, "PointerClick"},
    {EventTriggerType::Drag, "Drag"},
    {EventTriggerType::Drop, "Drop"},
    {EventTriggerType::Scroll, "Scroll"},
    {EventTriggerType::UpdateSelected, "UpdateSelected"},
    {EventTriggerType::Select, "Select"},
    {EventTriggerType::Deselect, "Deselect"},
    {EventTriggerType::Move, "Move"},
    {EventTriggerType::InitializePotentialDrag, "InitializePotentialDrag"},
    {EventTriggerType::BeginDrag, "BeginDrag"},
    {EventTriggerType::EndDrag, "EndDrag"},
    {EventTriggerType::Submit, "Submit"},
    {EventTriggerType::Cancel, "Cancel"}};
// The unnamed argument picks this overload by its type and its value is ignored. The span stays
// valid because the table has static storage.
constexpr std::span<const EnumName<EventTriggerType>> EnumNames(EventTriggerType) {
    return kEventTriggerTypeNames;
}

}  // namespace engine
