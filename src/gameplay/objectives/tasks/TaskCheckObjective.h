#pragma once

#include <vector>

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"

namespace brenloch {

class TaskZone;

// An objective that completes once a set of task zones is done: it checks when it begins and, while it
// is current, whenever the saved task records change (listening only while enabled).
class TaskCheckObjective : public Objective {
public:
    ENGINE_REFLECTED(TaskCheckObjective);

    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;

protected:
    // Whether every zone of the set is done; the first that is not ends the check.
    virtual bool ZonesDone() = 0;
    // True when every listed zone is done; a missing zone is skipped with a warning.
    bool AllDone(const std::vector<engine::Ref<TaskZone>>& zones) const;

private:
    void Check();
    void OnTaskRecordsChanged();

    engine::MulticastEvent<>::HandlerId recordsHandler_ = 0;
};

}  // namespace brenloch
