#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
    // Name of the object the message is about; empty when none was given.
    std::string context;
};

// The engine's console: every message goes to standard error through spdlog. A context object
// adds its name to the line, so a message can be traced to the object that caused it.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);

    static void Log(std::string_view message, const Object* context);
    static void LogWarning(std::string_view message, const Object* context);
    static void LogError(std::string_view message, const Object* context);
    static void LogException(std::string_view message, const Object* context);
    // The exception's message followed by the causes nested in it (see ExceptionText).
    static void LogException(const std::exception& error, const Object* context = nullptr);
    // Logs the exception held by `error`; anything not derived from std::exception is named as such.
    static void LogException(std::exception_ptr error, const Object* context = nullptr);
    static void LogException(std::exception_ptr error, std::string_view contextName);

    static void Write(LogLevel level, std::string_view message);
    static void Write(LogLevel level, std::string_view message, std::string_view contextName);
};

// Records every message logged while it is alive, for tests to read. Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view fragment) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend class Debug;
    std::vector<LogEntry> entries_;
    LogCapture* outer_;
};

}  // namespace engine
