/*
 * Funnels the logging overloads into the three-argument Write, which first stores the raw message
 * in the innermost live LogCapture and then prints an escaped form through one spdlog logger. Live
 * captures form a stack linked by outer_ with activeCapture on top, so they must be destroyed in
 * the reverse order of their construction. Neither that pointer nor the logger takes a lock, so
 * logging calls must not overlap between threads.
 */
#include "platform/core/app/Debug.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/app/ExceptionText.h"
#include "platform/core/app/LogExcerpt.h"
#include "platform/core/object/Object.h"

namespace engine {
namespace {

// Top of the capture stack, not owned; null while no capture is alive.
LogCapture* activeCapture = nullptr;

spdlog::logger& Console() {
    // Built on the first call and kept for the process, because spdlog refuses to register a
    // second logger under the same name.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = spdlog::stderr_color_st("engine");
        created->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        created->set_level(spdlog::level::info);
        return created;
    }();
    return *logger;
}

// Exception ranks above Error here, so its console lines carry spdlog's "critical" label.
spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Exception:
            return spdlog::level::critical;
    }
    return spdlog::level::info;
}

// The text as the console prints it: most texts have nothing to escape and are printed as they stand,
// without a copy.
std::string_view Printed(std::string_view text, std::string& escaped) {
    // The result views either `text` or `escaped`, so the caller has to keep both alive until the
    // line is printed.
    if (!LogExcerpt::NeedsEscaping(text))
        return text;
    escaped = LogExcerpt::Escaped(text);
    return escaped;
}

std::string_view NameOf(const Object* context) {
    return context != nullptr ? std::string_view(context->name()) : std::string_view();
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
    Write(level, message, {});
}

void Debug::Write(LogLevel level, std::string_view message, std::string_view contextName) {
    // Recording comes before the level check, so a capture also sees messages the console filters
    // out. Just the innermost capture gets the entry; outer ones miss what is logged while it
    // lives.
    if (activeCapture != nullptr) {
        activeCapture->entries_.push_back({level, std::string(message), std::string(contextName)});
    }
    // Escaping costs as much as the rest of a busy caller's work: only a line written pays for it.
    if (!Console().should_log(ToSpdlog(level)))
        return;
    std::string escapedMessage;
    const std::string_view printedMessage = Printed(message, escapedMessage);
    if (contextName.empty()) {
        // The message is passed as an argument and not as the format string, so braces in it are
        // printed and not parsed.
        Console().log(ToSpdlog(level), "{}", printedMessage);
    } else {
        // Needs its own buffer: printedMessage may still be a view into escapedMessage.
        std::string escapedContext;
        Console().log(ToSpdlog(level), "{} (object '{}')", printedMessage,
                      Printed(contextName, escapedContext));
    }
}

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Debug::LogException(std::string_view message) {
    Write(LogLevel::Exception, message);
}

void Debug::Log(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, NameOf(context));
}
void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, NameOf(context));
}
void Debug::LogError(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, NameOf(context));
}
void Debug::LogException(std::string_view message, const Object* context) {
    Write(LogLevel::Exception, message, NameOf(context));
}
void Debug::LogException(const std::exception& error, const Object* context) {
    Write(LogLevel::Exception, ExceptionText::Describe(error), NameOf(context));
}
void Debug::LogException(std::exception_ptr error, const Object* context) {
    Write(LogLevel::Exception, ExceptionText::Describe(error), NameOf(context));
}
void Debug::LogException(std::exception_ptr error, std::string_view contextName) {
    Write(LogLevel::Exception, ExceptionText::Describe(error), contextName);
}

LogCapture::LogCapture() : outer_(activeCapture) {
    activeCapture = this;
}

LogCapture::~LogCapture() {
    activeCapture = outer_;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    // The search is a case-sensitive substring match, so an empty fragment matches any entry of
    // the level.
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message.find(fragment) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const LogEntry& entry) { return entry.level == level; });
}

}  // namespace engine
