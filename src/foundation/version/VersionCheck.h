#pragma once

#include <memory>

#include "platform/core/async/Task.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/version/VersionCheckSettings.h"
#include "src/foundation/version/VersionChecker.h"
#include "src/foundation/windows/DialogPopup.h"
#include "src/foundation/windows/IDialogAnswerHandler.h"

namespace brenloch {

// Asks the backend for the current version before the game goes on. A newer mandatory version shows a
// one-button dialog and stops the start; a newer optional one shows a two-button dialog and lets the
// start go on once it is closed. Confirming opens the store page.
class VersionCheck : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(VersionCheck);

    void Awake() override;
    void OnDestroy() override;

    // True when the start may continue.
    engine::Task<bool> CheckAsync();

    // Raised before the update dialog is shown.
    engine::MulticastEvent<>& UpdateRequired() { return updateRequired_; }

    engine::Ref<DialogPopup> dialog;
    VersionCheckSettings settings;
    std::shared_ptr<VersionChecker> checker;
    std::shared_ptr<IDialogAnswerHandler> answerHandler;

private:
    engine::Task<bool> ShowAndWaitForClose(VersionRecord record);

    engine::MulticastEvent<> updateRequired_;
    engine::MulticastEvent<>::HandlerId answerHandle_ = 0;
};

}  // namespace brenloch
