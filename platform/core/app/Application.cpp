/*
 * Keeps the application's settings and requests in one static struct behind static methods. The
 * setters only store values: Quit and OpenURL record the request and log it, and other code has to
 * read it and act. The exit cancellation token is the exception, as it comes from the Engine.
 */
#include "platform/core/app/Application.h"

#include <cstdlib>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Engine.h"

namespace engine {

namespace {

std::string DefaultPersistentDataPath() {
    // An empty variable counts as unset; otherwise the folder would land at the root of the file
    // system.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        return std::string(dataHome) + "/brenloch";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/brenloch";
    }
    // The last resort is relative to the working directory.
    return "brenloch-data";
}

// The initialisers are the start-up values that ResetState returns to, so a new field needs its
// default here.
struct ApplicationState {
    std::string version = "1.0";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int targetFrameRate = -1;
    ThreadPriority backgroundLoadingPriority = ThreadPriority::BelowNormal;
    // Worked out for each fresh state, so ResetState reads the environment again and drops a path
    // set earlier.
    std::string persistentDataPath = DefaultPersistentDataPath();
    bool quitRequested = false;
    int exitCode = 0;
    std::string lastOpenedUrl;
};

ApplicationState& CurrentApplicationState() {
    // Built on the first call, so it is ready even for code that runs before main.
    static ApplicationState state;
    return state;
}

}  // namespace

// The reference points into the shared state, so a later SetVersion or ResetState changes what it
// shows.
const std::string& Application::version() {
    return CurrentApplicationState().version;
}
void Application::SetVersion(std::string version) {
    CurrentApplicationState().version = std::move(version);
}

RuntimePlatform Application::platform() {
    return CurrentApplicationState().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    CurrentApplicationState().platform = platform;
}

bool Application::isMobilePlatform() {
    return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
}

int Application::targetFrameRate() {
    return CurrentApplicationState().targetFrameRate;
}

// For example, 60 is stored as 60, while 0 and -30 both become -1.
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates all mean "the platform's default", as -1 does.
    CurrentApplicationState().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

ThreadPriority Application::backgroundLoadingPriority() {
    return CurrentApplicationState().backgroundLoadingPriority;
}
void Application::SetBackgroundLoadingPriority(ThreadPriority priority) {
    CurrentApplicationState().backgroundLoadingPriority = priority;
}

const std::string& Application::persistentDataPath() {
    return CurrentApplicationState().persistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    CurrentApplicationState().persistentDataPath = std::move(path);
}

// Returns to the caller as usual; when called again, the last exit code wins.
void Application::Quit(int exitCode) {
    CurrentApplicationState().quitRequested = true;
    CurrentApplicationState().exitCode = exitCode;
    Debug::Log("Application quit requested (exit code " + std::to_string(exitCode) + ")");
}

bool Application::quitRequested() {
    return CurrentApplicationState().quitRequested;
}
int Application::exitCode() {
    return CurrentApplicationState().exitCode;
}

CancellationToken Application::exitCancellationToken() {
    // Not part of the state above, so ResetState does not touch it.
    return Engine::Get().exitCancellationToken();
}

void Application::OpenURL(std::string_view url) {
    // An empty address leaves lastOpenedUrl as it was.
    if (url.empty()) {
        Debug::LogWarning("Application.OpenURL called with an empty address; ignored");
        return;
    }
    CurrentApplicationState().lastOpenedUrl = url;
    Debug::Log("Open URL: " + std::string(url));
}

const std::string& Application::lastOpenedUrl() {
    return CurrentApplicationState().lastOpenedUrl;
}

void Application::ResetState() {
    // This also withdraws a pending quit request.
    CurrentApplicationState() = ApplicationState{};
}

}  // namespace engine
