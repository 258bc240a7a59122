#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/windows/UiWindow.h"

namespace brenloch {

// The start and account screens' own window registry: opens and closes its windows by their key, and
// quits the application on Escape.
class PanelManager : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PanelManager);

    // The manager whose wake-up ran last.
    static engine::Ref<PanelManager> Instance();
    static void SetInstance(engine::Ref<PanelManager> manager);

    void Awake() override;
    void Update() override;

    // None for a name that is not registered.
    UiWindow* Get(std::string_view name) const;
    // An unregistered name is logged as an error, as the window manager logs it.
    void Open(std::string_view name);
    void Close(std::string_view name);

    std::vector<engine::Ref<UiWindow>> panels;

private:
    UiWindow* Require(std::string_view name) const;

    std::unordered_map<std::string, engine::Ref<UiWindow>> registry_;
};

}  // namespace brenloch
