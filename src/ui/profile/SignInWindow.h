#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/async/Coroutine.h"
#include "platform/core/async/Task.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/tween/Tween.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class CanvasGroup;
class TMP_InputField;
class TMP_Text;
}  // namespace engine

namespace brenloch {

// Asks for the two credentials and signs in through the web backend; a refusal shows the server's message
// (or a fixed one when the reply carries none). It opens itself when no signed-in profile is stored, and
// hands over to the home window when it closes.
class SignInWindow : public UiWindow {
public:
    ENGINE_REFLECTED(SignInWindow);

    static constexpr std::string_view kDefaultLinkAddress = "https://brenloch.example/account";
    // Shown when a refused sign-in's reply has no message to show.
    static constexpr std::string_view kFallbackMessage =
        "Signing in did not work. Check your details and try again.";
    static constexpr float kErrorFadeSeconds = 0.5f;

    SignInWindow();

    void OnEnable() override;
    void OnDisable() override;
    void Open() override;
    void Close() override;

    // Fire and forget.
    engine::Task<void> SignIn();
    void OpenLink();

    engine::Ref<engine::TMP_InputField> firstField;
    engine::Ref<engine::TMP_InputField> secondField;
    engine::Ref<engine::CanvasGroup> errorGroup;
    engine::Ref<engine::TMP_Text> errorLabel;
    engine::Ref<engine::Button> signInButton;
    engine::Ref<engine::Button> linkButton;
    std::string linkAddress;
    // Called after a successful sign-in; set by the owner.
    std::function<void()> onSignedIn;

private:
    void ShowError(std::string_view reply);
    void FadeErrorGroup(float alpha);
    // The error group's layout is laid out again once the message is in.
    engine::Coroutine ReenableErrorLayout();

    ListenerSet listeners_;
    engine::Tween errorFade_;
};

}  // namespace brenloch
