/*
 * Sends log messages to a coloured console on standard error and, while a LogCapture exists, also
 * into the newest one. The named log methods differ only in the level they give to Write, which
 * does both. Captures form a chain through outer_ with activeCapture at its head, so they must be
 * destroyed in the reverse order of their creation.
 */
#include "platform/core/Debug.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

LogCapture* activeCapture = nullptr;

spdlog::logger& Console() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        // The _st logger takes no lock, so logging belongs on one thread.
        auto created = spdlog::stderr_color_st("engine");
        created->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // Each LogLevel maps to info or higher, so this threshold lets them all through.
        created->set_level(spdlog::level::info);
        return created;
    }();
    return *logger;
}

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

}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
    if (activeCapture != nullptr) {
        activeCapture->entries_.push_back({level, std::string(message)});
    }
    // The message is an argument and not the format string, so braces in it are printed as they
    // are.
    Console().log(ToSpdlog(level), "{}", message);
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

LogCapture::LogCapture() : outer_(activeCapture) {
    activeCapture = this;
}

LogCapture::~LogCapture() {
    activeCapture = outer_;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message.find(fragment) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const LogEntry& entry) { return entry.level == level; });
}

}  // namespace engine
