#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
}

namespace brenloch {

// Records, once per level, that the player reached it: the first entry of the player saves a level
// record for the active scene's level, and the flag stays hidden from then on.
class LevelDoneFlag : public engine::MonoBehaviour {
public:
    static constexpr const char* kDefaultRecordText = "done";

    ENGINE_REFLECTED(LevelDoneFlag);

    // Reads the level from the active scene's name (-1 when it holds none) and hides the flag when
    // that level has a record.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Saves the record (the upload is not awaited) and hides the flag.
    void MarkDone();

    int level() const { return level_; }

    std::string recordText = kDefaultRecordText;

private:
    int level_ = -1;
};

}  // namespace brenloch
