#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "src/coding/checker/ValidationResult.h"

namespace brenloch {

// One row of a checker table: a program, whether to compute, and the whole expected result.
struct ProgramCase {
    std::string program;  // lines separated by line feeds
    bool evaluate;
    bool ok;
    std::string message;
    int line;
    std::string lineText;
    std::string output;
};

// GoogleTest finds this by argument-dependent lookup and shows the program when it prints a row.
inline void PrintTo(const ProgramCase& c, std::ostream* os) {
    *os << '"' << c.program << '"';
}

inline ProgramCase Passes(std::string program, std::string output, bool evaluate = true) {
    return {std::move(program), evaluate, true, "", 0, "", std::move(output)};
}

inline ProgramCase Fails(std::string program, std::string_view message, int line, std::string lineText,
                         bool evaluate = true) {
    return {std::move(program), evaluate, false, std::string(message), line, std::move(lineText), ""};
}

inline void ExpectResult(const ValidationResult& result, const ProgramCase& c) {
    // These expectations do not stop the test, so one run shows each field that differs.
    EXPECT_EQ(result.ok, c.ok) << c.program;
    EXPECT_EQ(result.message, c.message) << c.program;
    EXPECT_EQ(result.line, c.line) << c.program;
    EXPECT_EQ(result.lineText, c.lineText) << c.program;
    EXPECT_EQ(result.output, c.output) << c.program;
}

}  // namespace brenloch
