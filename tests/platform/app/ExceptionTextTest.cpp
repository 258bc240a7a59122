/*
 * Checks that ExceptionText::Describe turns an exception pointer into one text: the outer message,
 * then "Cause:" and the message of each nested exception down to the innermost.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/app/ExceptionText.h"
#include "tests/support/NestedError.h"

namespace brenloch::test {
namespace {

using engine::ExceptionText;

// Gives the error as a pointer without a throw in the test, so that the table can nest one inside
// another.
std::exception_ptr Error(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

TEST(ExceptionTextTest, FollowsTheMessageWithEveryNestedCause) {
    // A thrown int carries no message, so it reads as "unknown exception" both alone and as a
    // cause.
    const struct {
        const char* what;
        std::exception_ptr error;
        const char* text;
    } cases[] = {
        {"alone", Error("Loading failed."), "Loading failed."},
        {"one cause", NestedError("Loading failed.", Error("the bundle is a pipe")),
         "Loading failed. Cause: the bundle is a pipe"},
        {"a chain",
         NestedError("Loading failed.", NestedError("the bundle cannot be read", Error("no such file"))),
         "Loading failed. Cause: the bundle cannot be read Cause: no such file"},
        {"a cause of another kind", NestedError("Loading failed.", std::make_exception_ptr(42)),
         "Loading failed. Cause: unknown exception"},
        {"not a std::exception", std::make_exception_ptr(42), "unknown exception"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExceptionText::Describe(c.error), c.text) << c.what;
}

}  // namespace
}  // namespace brenloch::test
