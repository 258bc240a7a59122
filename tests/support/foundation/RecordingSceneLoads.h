#pragma once

#include <string>
#include <vector>

#include "platform/core/async/TaskCompletionSource.h"
#include "src/foundation/loading/services/ISceneLoadingService.h"

namespace brenloch::test {

// A scene-loading service that records the keys it is asked to load; the loads never finish.
class RecordingSceneLoads : public ISceneLoadingService {
public:
    engine::Task<engine::SceneInstance> Load(std::string key, engine::LoadSceneMode, ProgressSink*,
                                             engine::CancellationToken) override {
        keys.push_back(std::move(key));
        return pending.emplace_back().task();
    }

    std::vector<std::string> keys;
    std::vector<engine::TaskCompletionSource<engine::SceneInstance>> pending;
};

}  // namespace brenloch::test
