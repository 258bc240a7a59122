// Gives the canvas UI's components the names scenes and prefabs use for them, when the platform library
// is loaded.
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TMP_InputField.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

const bool registered = [] {
    RegisterType<Canvas>("Canvas");
    RegisterType<CanvasScaler>("CanvasScaler");
    RegisterType<CanvasGroup>("CanvasGroup");
    RegisterType<RectTransform>("RectTransform");
    RegisterType<Image>("Image");
    RegisterType<Text>("Text");
    RegisterType<Button>("Button");
    RegisterType<Slider>("Slider");
    RegisterType<TMP_InputField>("TMP_InputField");
    RegisterType<InputField>("InputField");
    RegisterType<EventSystem>("EventSystem");
    RegisterType<GraphicRaycaster>("GraphicRaycaster");
    RegisterType<EventTrigger>("EventTrigger");
    return true;
}();

}  // namespace
}  // namespace engine
