// Gives the canvas UI's components the names scenes and prefabs use for them, and registers the loader of
// sprites, when the platform library is loaded.
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/canvas/GraphicRaycaster.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TMP_Dropdown.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/masks/Mask.h"
#include "platform/ui/masks/RectMask2D.h"

namespace engine {
namespace {

// The lambda runs once, while this file's statics are initialised; the constant is only there to
// trigger it. Nothing can refer to the constant from another file, so a linker may leave this
// object file out of a static library's users unless told to keep it, and then none of these
// registrations would happen. The order against statics of other source files is not fixed, so
// their initialisers cannot count on these names.
const bool uiTypesRegistered = [] {
    // The string is what stored data has to match, not the C++ name: a class can be renamed freely
    // if its string stays, while a changed string no longer matches existing scenes and prefabs.
    RegisterType<Canvas>("Canvas");
    RegisterType<CanvasScaler>("CanvasScaler");
    RegisterType<CanvasGroup>("CanvasGroup");
    RegisterType<RectTransform>("RectTransform");
    RegisterType<Image>("Image");
    RegisterType<RawImage>("RawImage");
    RegisterType<Text>("Text");
    RegisterType<Button>("Button");
    RegisterType<Slider>("Slider");
    RegisterType<Toggle>("Toggle");
    RegisterType<ToggleGroup>("ToggleGroup");
    RegisterType<ScrollRect>("ScrollRect");
    RegisterType<LayoutElement>("LayoutElement");
    RegisterType<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterType<Dropdown>("Dropdown");
    RegisterType<TMP_Dropdown>("TMP_Dropdown");
    RegisterType<TMP_InputField>("TMP_InputField");
    RegisterType<InputField>("InputField");
    RegisterType<EventSystem>("EventSystem");
    RegisterType<GraphicRaycaster>("GraphicRaycaster");
    RegisterType<EventTrigger>("EventTrigger");
    RegisterType<Mask>("Mask");
    RegisterType<RectMask2D>("RectMask2D");
    RegisterType<SpriteSettings>("SpriteSettings");
    // Sprite goes to the asset registry with Sprite::Load as its loader, unlike the entries above,
    // which are registered as types under a name.
    AssetRegistry::RegisterObject<Sprite>(Sprite::Load);
    return true;
}();

}  // namespace
}  // namespace engine
