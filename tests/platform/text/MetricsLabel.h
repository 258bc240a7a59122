#pragma once

#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/RectTransform.h"
#include "tests/support/EngineWorld.h"

namespace brenloch::test {

// A text in a 100 x 50 rectangle around its pivot (x from -50 to 50, top at y = 25), at size 10 of the
// built-in font: every character 5 wide, ascender 8, descender -2, a line 12 below the one above, so four
// lines fit the rectangle and a fifth reaches below it.
class MetricsLabel : public testing::Test {
protected:
    MetricsLabel() {
        auto object = engine::GameObject::Create("Label");
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 50.0f});
        label_ = object->AddComponent<engine::TextMeshProUGUI>();
        label_->SetFont(engine::FontAsset::Metrics());
        label_->SetFontSize(10.0f);
    }

    EngineWorld world_;
    engine::Ref<engine::TextMeshProUGUI> label_;
};

}  // namespace brenloch::test
