#pragma once

#include <string>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Opens a list of named windows, in list order (for a button).
class WindowOpener : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(WindowOpener);

    void OpenAll();

    std::vector<std::string> windowNames;
};

}  // namespace brenloch
