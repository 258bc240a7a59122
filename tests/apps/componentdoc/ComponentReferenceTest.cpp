// docs/components.md is the page the built componentdoc program writes from the type registry.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/ProjectPaths.h"
#include "tests/support/ShellCommand.h"

namespace {

TEST(ComponentReferenceTest, TheComponentPageIsTheOneTheRegistryWrites) {
    const auto written =
        brenloch::test::ShellCommand::Run("'" + brenloch::test::BuiltProgram("componentdoc").string() + "'");
    ASSERT_EQ(written.exitStatus, 0) << written.output;
    std::ifstream file(brenloch::test::SourceDir() / "docs/components.md");
    std::ostringstream page;
    page << file.rdbuf();
    // Compared as a bool, so a mismatch prints the command to run and not two whole pages. A page
    // file that cannot be opened leaves `page` empty, and the test then fails here unless the
    // program printed nothing either.
    EXPECT_TRUE(written.output == page.str())
        << "docs/components.md is out of date; write it again with build/debug/bin/componentdoc > "
           "docs/components.md";
}

}  // namespace
