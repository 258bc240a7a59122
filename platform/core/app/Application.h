#pragma once

#include <string>
#include <string_view>

#include "platform/core/app/RuntimePlatform.h"
#include "platform/core/async/CancellationToken.h"

namespace engine {

// Priority of background loading threads, with the engine's numeric values.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// Process-wide facts and requests about the running application. Plain state: the player and a
// window backend drive it, the frame loop reads quitRequested(), tests set what they need.
class Application {
public:
    static const std::string& version();
    static void SetVersion(std::string version);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();

    // -1 means the platform's default rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);

    // Folder for data kept between runs ($XDG_DATA_HOME/brenloch unless the player sets another).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // Asks the application to end after the current frame; the frame loop reads the flag.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();
    // Cancelled when the application quits or the engine is reset; work that should run for the whole
    // session (and no longer) waits on it.
    static CancellationToken exitCancellationToken();

    // Recorded and logged; a headless player has nothing to open the address with.
    static void OpenURL(std::string_view url);
    static const std::string& lastOpenedUrl();

    // Back to the start-up values (for tests and a restarting player).
    static void ResetState();
};

}  // namespace engine
