/*
 * Keeps docs/audio.md in step with the code: the names in its parameter table must equal
 * MixerParameters::kAll in content and order, and its example mixer must parse and accept a value
 * for each name. The page is read once, and both helpers work on that list of lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "src/foundation/audio/MixerParameters.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ProjectPaths.h"

namespace brenloch {
namespace {

std::vector<std::string> AudioPageLines() {
    std::ifstream page(test::SourceDir() / "docs" / "audio.md");
    std::vector<std::string> lines;
    for (std::string line; std::getline(page, line);)
        lines.push_back(line);
    return lines;
}

// The first block of lines indented by four spaces: the page's example mixer.
std::string ExampleMixer(const std::vector<std::string>& lines) {
    std::string example;
    for (const std::string& line : lines) {
        // A blank line has no indent, so one inside the example would end it there.
        if (line.starts_with("    "))
            example += line + "\n";
        else if (!example.empty())
            break;
    }
    return example;
}

// The first cell of each row of the parameter table: "| `Name` | ...".
std::vector<std::string> TabledParameters(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        if (!line.starts_with("| `"))
            continue;
        // In "| `Name` | ..." the name starts at 3 and the closing backtick is at 7, so four
        // characters are taken.
        const std::size_t end = line.find('`', 3);
        names.push_back(line.substr(3, end - 3));
    }
    return names;
}

TEST(MixerParametersTest, TheAuthorsPageListsEveryParameterAndItsExampleExposesThem) {
    test::EngineWorld world;
    const std::vector<std::string> lines = AudioPageLines();
    // A page that cannot be opened gives no lines, so the test stops here.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(TabledParameters(lines),
              std::vector<std::string>(MixerParameters::kAll.begin(), MixerParameters::kAll.end()));

    const engine::Ref<engine::AudioMixer> mixer = engine::AudioMixer::Parse(ExampleMixer(lines), "Example");
    ASSERT_NE(mixer, nullptr);
    for (std::string_view parameter : MixerParameters::kAll)
        EXPECT_TRUE(mixer->SetFloat(parameter, -3.0f)) << parameter;
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch
