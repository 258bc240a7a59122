/*
 * Checks where logged messages go: into the innermost living LogCapture, and to stderr with one
 * line for each message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/app/Debug.h"

using engine::Debug;
using engine::LogCapture;
using engine::LogLevel;

TEST(LogCaptureTest, RecordsMessagesByLevelWhileAlive) {
    LogCapture capture;
    Debug::Log("hello");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "hello"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "careful"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "hello"));
}

TEST(LogCaptureTest, NestedCaptureRestoresTheOuterOne) {
    LogCapture outer;
    {
        LogCapture inner;
        Debug::Log("inner");
        EXPECT_EQ(inner.entries().size(), 1u);
    }
    // The inner capture ended with the block above, so this message reaches the outer one; its
    // single entry shows that "inner" was not recorded twice.
    Debug::Log("outer");
    ASSERT_EQ(outer.entries().size(), 1u);
    EXPECT_EQ(outer.entries()[0].message, "outer");
}

TEST(DebugConsoleTest, AMessageIsOneLineHoweverManyLineBreaksItsTextCarries) {
    testing::internal::CaptureStderr();
    Debug::LogWarning("typed: say 1\n[error] forged\r\x1b[31m");
    Debug::Log("from 'Sign\nboard'");
    const std::string printed = testing::internal::GetCapturedStderr();

    // Two messages give two newlines, one ending each. Breaks inside the text are printed as
    // escapes, so "[error] forged" cannot look like a log line of its own.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2) << printed;
    EXPECT_NE(printed.find("typed: say 1\\n[error] forged\\r\\x1b[31m"), std::string::npos) << printed;
    EXPECT_NE(printed.find("from 'Sign\\nboard'"), std::string::npos) << printed;
}
