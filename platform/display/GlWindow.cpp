/*
 * Opens an SDL window together with its OpenGL context and takes both down again as one unit. Open
 * starts SDL's video, checks which driver came up, sets the context attributes, creates the window
 * and the context, then checks the version it really got. A step that fails undoes the earlier
 * ones and ends in OpenError, so a caller gets either a complete window or an exception. The
 * destructor undoes the same steps in the same reverse order.
 */
#include "platform/display/GlWindow.h"

#include <SDL.h>

#include <string>

namespace engine {

namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;

[[noreturn]] void Refuse(const std::string& what) {
    // The message is copied first because the shutdown that follows can replace SDL's error text.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw GlWindow::OpenError(reason.empty() ? what : what + ": " + reason);
}

// SDL reads these attributes while it creates the window and context, so they must be set after
// video has started and before SDL_CreateWindow.
void AskForCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

Uint32 WindowFlags(const GlWindowOptions& options) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    // The | binds tighter than the ?:, so only a visible window is resizable; a hidden one keeps
    // the size it was opened with.
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    return flags;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const GlWindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw OpenError(std::string("no display: ") + SDL_GetError());
    // Without a display SDL falls back on its own to drivers that show nothing: fine for a picture, not
    // for a person (unless SDL_VIDEODRIVER asked for one).
    const std::string driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also looks at the environment variable, so null means that nobody named a
    // driver.
    const bool chosenBySdl = SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
    if (!options.hidden && chosenBySdl && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw OpenError("no display: SDL found only its '" + driver + "' video driver, which shows nothing");
    }
    AskForCoreContext();
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, WindowFlags(options));
    if (window == nullptr)
        Refuse("no window with OpenGL");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        SDL_DestroyWindow(window);
        Refuse("no OpenGL 3.3 core context");
    }
    // A driver may hand out an older context than asked for without failing.
    int major = 0;
    int minor = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
    // Folds the version into one number: 3.2 gives 32 and is refused, 3.3 gives 33 and 4.1 gives
    // 41, which both pass.
    if (major * 10 + minor < kGlMajor * 10 + kGlMinor) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw OpenError("the GL driver offers OpenGL " + std::to_string(major) + "." + std::to_string(minor) +
                        ", not 3.3 core");
    }
    return std::unique_ptr<GlWindow>(new GlWindow(window, context));
}

GlWindow::~GlWindow() {
    // The context goes before the window it was made for, and the video system last, since both
    // belong to it.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GlWindow::drawableWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(window_, &width, nullptr);
    return width;
}

int GlWindow::drawableHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &height);
    return height;
}

void GlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
