/*
 * Lowers a Light's intensity every frame from the value it had at Start, and applies the end
 * action once it reaches zero.
 */
#include "src/gameplay/demos/FadingLightDemo.h"

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/lighting/Light.h"

namespace brenloch {

void FadingLightDemo::Reflect(engine::TypeBuilder<FadingLightDemo>& type) {
    type.Field("life", &FadingLightDemo::life).Field("endAction", &FadingLightDemo::endAction);
}
ENGINE_REFLECTION(FadingLightDemo);

void FadingLightDemo::Start() {
    light_ = GetComponent<engine::Light>();
    if (light_ != nullptr)
        startIntensity_ = light_->intensity;
}

void FadingLightDemo::Update() {
    if (light_ == nullptr)
        return;
    // Scaling by the start intensity makes the fade linear: from 2 with life 0.2, a 0.02 s frame
    // takes off 0.2, so ten frames reach zero.
    light_->intensity -= engine::Time::deltaTime() / life * startIntensity_;
    if (light_->intensity <= 0.0f)
        End();
}

void FadingLightDemo::End() {
    if (endAction == kDisableLight)
        light_->SetEnabled(false);
    else if (endAction == kDestroyLight)
        Destroy(light_);
}

}  // namespace brenloch
