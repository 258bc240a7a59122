/*
 * Checks how a level from 1 to 8 picks digits and writes them over a template text. Apply does the
 * writing, and WrittenIndex tells where a level's digit for a group lands, so the tests can look
 * up single characters.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "src/foundation/save/store/CheckTextRule.h"

namespace brenloch {
namespace {

// Thirty-six letters: four groups of eight and a tail of four that must stay as it is. There is no
// digit among them, so every digit written shows as a change.
const std::string kTemplate = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij";

TEST(CheckTextRuleTest, EachLevelWritesOneCharacterIntoEachOfTheFirstFourGroups) {
    for (int level = 1; level <= 8; ++level) {
        const std::string text = CheckTextRule::Apply(kTemplate, level, "0123456789");
        ASSERT_EQ(text.size(), kTemplate.size());
        for (int group = 0; group < 4; ++group) {
            int changed = 0;
            for (std::size_t i = group * 8; i < group * 8 + 8u; ++i) {
                changed += text[i] != kTemplate[i] ? 1 : 0;
            }
            EXPECT_EQ(changed, 1) << "level " << level << " group " << group;
        }
        EXPECT_EQ(text.substr(32), kTemplate.substr(32));
    }
}

TEST(CheckTextRuleTest, PositionsCountFromTheStartOrTheEndOfTheDigits) {
    // Level 1 takes digits 0, 1, last and second to last.
    const std::string text = CheckTextRule::Apply(kTemplate, 1, "9876");
    EXPECT_EQ(text[CheckTextRule::WrittenIndex(1, 0)], '9');
    EXPECT_EQ(text[CheckTextRule::WrittenIndex(1, 1)], '8');
    EXPECT_EQ(text[CheckTextRule::WrittenIndex(1, 2)], '6');
    EXPECT_EQ(text[CheckTextRule::WrittenIndex(1, 3)], '7');
}

TEST(CheckTextRuleTest, LevelsWriteAtDifferentPlaces) {
    std::set<std::size_t> firstPlaces;
    for (int level = 1; level <= 8; ++level) {
        firstPlaces.insert(CheckTextRule::WrittenIndex(level, 0));
    }
    // Eight distinct places for eight levels: no two levels share one in the first group.
    EXPECT_EQ(firstPlaces.size(), 8u);
}

TEST(CheckTextRuleTest, BadLevelShortTemplateOrShortDigitsIsAnError) {
    EXPECT_THROW(CheckTextRule::Apply(kTemplate, 0, "123456"), std::invalid_argument);
    EXPECT_THROW(CheckTextRule::Apply(kTemplate, 9, "123456"), std::invalid_argument);
    // Twenty characters do not hold the four groups of eight, and below, two digits are too few
    // for the level's positions.
    EXPECT_THROW(CheckTextRule::Apply(kTemplate.substr(0, 20), 8, "123456"), std::invalid_argument);
    EXPECT_THROW(CheckTextRule::Apply(kTemplate, 8, "12"), std::invalid_argument);
}

}  // namespace
}  // namespace brenloch
