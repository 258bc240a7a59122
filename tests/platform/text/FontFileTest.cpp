/*
 * Checks how a label lays out text with real font files: line metrics, kerning, ligatures, bold
 * faces, right-to-left order and joined Arabic letters. Most tests set a text on the fixture's one
 * label, read the laid out lines and characters back from textInfo and compare them with the
 * font's own units scaled to pixels. Because the label is shared within a test, each SetText
 * replaces what textInfo describes, so the order of measuring matters. Other tests write a font
 * into a temporary content folder and load it by its relative path, including files that are
 * broken or absent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/RectTransform.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

using engine::FontAsset;
using engine::TextMeshProUGUI;

namespace brenloch::test::font_file_test {
namespace {

// DejaVu Sans has 2048 units to the em, an ascender of 1901 and a descender of -483; at size 20 a unit
// is 20 / 2048 of a pixel.
constexpr float kSize = 20.0f;
constexpr float kUnit = kSize / 2048.0f;
constexpr const char* kMonoFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string.
std::string FileBytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A label of a wide, unwrapped line in the default font, with the content folder of the test.
class FontFileTest : public testing::Test {
protected:
    // The old root is read in the initialiser, before the body switches folders. The destructor's
    // body puts it back before the members are destroyed, so the root no longer points into
    // content_ when that goes.
    FontFileTest() : previousContent_(engine::ContentFolder::root()) {
        engine::ContentFolder::Use(content_.path());
        auto object = engine::GameObject::Create("Label");
        // With the pivot in the middle the rectangle reaches from -500 to 500 across and from -50
        // to 50 in height; the expected positions below count from these edges.
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({1000.0f, 100.0f});
        label_ = object->AddComponent<TextMeshProUGUI>();
        label_->SetFontSize(kSize);
        label_->SetEnableWordWrapping(false);
    }
    ~FontFileTest() override { engine::ContentFolder::Use(previousContent_); }

    // The advance of `text` alone on a line, in pixels.
    float Width(const std::string& text) {
        // This replaces the label's text, so afterwards textInfo describes the text that was
        // measured last.
        label_->SetText(text);
        return label_->textInfo().lineInfo.at(0).width;
    }

    std::shared_ptr<FontAsset> LoadFromContent(const std::string& relativePath, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the whole file is written
        // before the registry reads it.
        std::ofstream(content_.path() / relativePath, std::ios::binary) << bytes;
        return engine::AssetRegistry::Load<FontAsset>(engine::AssetAddress::Path(relativePath));
    }

    EngineWorld world_;
    TempFolder content_;
    std::filesystem::path previousContent_;
    engine::Ref<TextMeshProUGUI> label_;
};

TEST_F(FontFileTest, TheLinesTakeTheFontsOwnMetrics) {
    label_->SetText("Hg\nHg");

    const auto& info = label_->textInfo();

    ASSERT_EQ(info.lineCount, 2);
    EXPECT_FLOAT_EQ(info.lineInfo[0].ascender, 50.0f) << "the top of the 100 high rectangle";
    // 1901 units are about 18.56 pixels, which puts the baseline near 31.44. The distance between
    // the two lines is 1901 + 483 = 2384 units, about 23.28 pixels.
    EXPECT_NEAR(info.lineInfo[0].baseline, 50.0f - 1901.0f * kUnit, 1e-3f);
    EXPECT_NEAR(info.lineInfo[0].descender, 50.0f - (1901.0f + 483.0f) * kUnit, 1e-3f);
    EXPECT_NEAR(info.lineInfo[0].baseline - info.lineInfo[1].baseline, 2384.0f * kUnit, 1e-3f)
        << "the font's line gap";
}

TEST_F(FontFileTest, KerningPullsAPairTogether) {
    const float a = Width("A");
    const float v = Width("V");

    // This must come right before the next check, which reads the record of the A in the "AV" laid
    // out here. The difference of half a pixel keeps rounding from passing as kerning.
    EXPECT_LT(Width("AV"), a + v - 0.5f) << "DejaVu Sans kerns A and V";
    EXPECT_LT(label_->textInfo().characterInfo[0].advance, a) << "the A before a V takes less room";
    EXPECT_NE(Width("i"), Width("W")) << "proportional advances";
}

TEST_F(FontFileTest, ALigaturesCharactersShareItsAdvance) {
    const float f = Width("f");
    const float i = Width("i");
    // The nine characters shown are "fi and fi", with pairs at 0 and 7. The first pair has a
    // closing tag between its letters and must form a ligature all the same. Indexes count the
    // source text: the opening tag takes 0 to 14, so f is at 15, and the closing tag takes 16 to
    // 23, so i is at 24.
    label_->SetText("<color=#FF0000>f</color>i and fi");

    const auto& info = label_->textInfo();

    ASSERT_EQ(info.characterCount, 9) << "one record per character, the ligature's too";
    EXPECT_EQ(info.characterInfo[0].index, 15);
    EXPECT_EQ(info.characterInfo[1].index, 24);
    // If both letters were equally wide, equal advances in the loop would say nothing about a
    // ligature.
    ASSERT_NE(f, i) << "f and i alone are of different widths";
    for (const int first : {0, 7}) {
        const auto& ligatureF = info.characterInfo[first];
        const auto& ligatureI = info.characterInfo[first + 1];
        EXPECT_EQ(ligatureF.character, U'f');
        EXPECT_EQ(ligatureI.character, U'i');
        EXPECT_FLOAT_EQ(ligatureF.advance, ligatureI.advance) << first;
        EXPECT_FLOAT_EQ(ligatureI.origin.x, ligatureF.origin.x + ligatureF.advance)
            << "the second half of the ligature " << first;
    }
}

TEST_F(FontFileTest, TheMonoFontGivesEveryCharacterOneAdvance) {
    label_->SetFont(FontAsset::Mono());
    label_->SetText("iW. fi");

    // 1233 units are about 12.04 pixels at size 20. The text mixes narrow and wide letters, a
    // point, a space and the pair fi, which must not take another width either.
    for (const auto& character : label_->textInfo().characterInfo)
        EXPECT_NEAR(character.advance, 1233.0f * kUnit, 1e-3f) << static_cast<char>(character.character);
}

TEST_F(FontFileTest, AFontFileOfTheContentFolderLoadsAsAFont) {
    const auto font = LoadFromContent("Code.ttf", FileBytes(kMonoFile));

    EXPECT_NE(font->face, nullptr);
    EXPECT_FLOAT_EQ(font->unitsPerEm, 2048.0f);
    EXPECT_EQ(font->address().text, "Code.ttf");
}

TEST_F(FontFileTest, BoldCharactersTakeTheBoldTypefacesAdvances) {
    const float regular = Width("Wide");
    const float bold = Width("<b>Wide</b>");
    // The bold typeface set as the label's own font gives the reference width for plain text. Both
    // widths in the default font have to be measured before this.
    label_->SetFont(FontAsset::Sans()->boldTypeface);
    const float typeface = Width("Wide");

    EXPECT_GT(bold, regular + 1.0f);
    EXPECT_FLOAT_EQ(bold, typeface) << "DejaVu Sans Bold's own advances, no bold spacing";
}

TEST_F(FontFileTest, AFontWithoutABoldTypefaceGivesBoldCharactersTheBoldSpacing) {
    // A font loaded from a single file has no bold typeface, so a bold character keeps the regular
    // advance and gets 0.07 em more: 1.4 pixels at size 20, or about 13.44 in all. The b after the
    // closing tag shows that the room is not added to plain characters.
    label_->SetFont(LoadFromContent("Code.ttf", FileBytes(kMonoFile)));
    label_->SetText("<b>a</b>b");

    const auto& info = label_->textInfo();

    ASSERT_EQ(info.characterCount, 2);
    EXPECT_NEAR(info.characterInfo[0].advance, 1233.0f * kUnit + 0.07f * kSize, 1e-3f);
    EXPECT_NEAR(info.characterInfo[1].advance, 1233.0f * kUnit, 1e-3f);
}

struct RightToLeft {
    const char* name;
    const char* text;
};

// GoogleTest finds this by its name and prints the row's name in messages in place of its raw
// contents.
void PrintTo(const RightToLeft& row, std::ostream* out) {
    *out << row.name;
}

class RightToLeftTest : public FontFileTest, public testing::WithParamInterface<RightToLeft> {};

// The first character of the text stands at the right end of the line, each next one to the left of the
// one before, with a record each in the order of the text.
TEST_P(RightToLeftTest, TheFirstCharacterStandsAtTheRightEnd) {
    label_->SetIsRightToLeftText(true);
    label_->SetText(GetParam().text);

    const auto& info = label_->textInfo();

    ASSERT_EQ(info.characterCount, 4);
    const auto& first = info.characterInfo[0];
    // The line still starts at the left edge, -500, so its right end is at -500 plus its width,
    // and the right edge of the first character must meet it.
    EXPECT_NEAR(first.origin.x + first.advance, -500.0f + info.lineInfo[0].width, 1e-3f)
        << "a left-aligned line, read from its right end";
    for (std::size_t i = 1; i < 4; ++i) {
        const auto& character = info.characterInfo[i];
        // The right edge of each character meets the left edge of the one before, so there is
        // neither a gap nor an overlap.
        EXPECT_NEAR(character.origin.x + character.advance, info.characterInfo[i - 1].origin.x, 1e-3f) << i;
        // The letters take two bytes each in UTF-8, so an index equal to i shows that characters
        // are counted, not bytes.
        EXPECT_EQ(character.index, static_cast<int>(i));
    }
}

// Each text must have four letters, as the test expects four records. The Arabic one has a lam
// before an alef, a pair that fonts usually draw as one ligature, and it still needs a record for
// each letter.
const RightToLeft kRightToLeft[] = {
    {"Hebrew", "\u05E9\u05DC\u05D5\u05DD"},
    {"Arabic", "\u0633\u0644\u0627\u0645"},
};

INSTANTIATE_TEST_SUITE_P(Lines, RightToLeftTest, testing::ValuesIn(kRightToLeft),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontFileTest, ArabicLettersTakeTheirJoinedForms) {
    label_->SetIsRightToLeftText(true);
    // Returns the glyph index by value, since the next call lays out another text in the same
    // label.
    const auto glyphOf = [&](const char* text, std::size_t at) {
        label_->SetText(text);
        return label_->textInfo().characterInfo.at(at).glyphIndex;
    };

    const auto seenAlone = glyphOf("\u0633", 0);
    const auto seenStarting = glyphOf("\u0633\u0644\u0627\u0645", 0);
    // Without the alef, lam stands between two letters that join it and is not part of a lam-alef
    // ligature.
    const auto lamBetween = glyphOf("\u0633\u0644\u0645", 1);
    const auto lamAlone = glyphOf("\u0644", 0);

    // Glyph 0 is a font's sign for a missing character, so this shows that the font really has the
    // letter.
    EXPECT_NE(seenAlone, 0u);
    EXPECT_NE(seenStarting, seenAlone) << "the initial form of seen";
    EXPECT_NE(lamBetween, lamAlone) << "the medial form of lam";
}

TEST_F(FontFileTest, AnUnreadableFontLogsOneErrorAndFallsBackToTheDefaultFont) {
    // The first name is a file that exists but holds no font; the second is never written, so its
    // load finds nothing.
    for (const char* name : {"Broken.ttf", "Missing.otf"}) {
        world_.log().Clear();
        const auto font = name == std::string("Missing.otf")
                              ? engine::AssetRegistry::Load<FontAsset>(engine::AssetAddress::Path(name))
                              : LoadFromContent(name, "not a font");

        EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u) << name;
        EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, name)) << name;
        // The fallback borrows the default font's face but keeps the address it was asked for.
        EXPECT_EQ(font->face, FontAsset::Sans()->face) << name;
        EXPECT_EQ(font->address().text, name) << name;
        EXPECT_EQ(FontAsset::Default()->address().text, "") << "the shared default keeps no address";
    }
}

}  // namespace
}  // namespace brenloch::test::font_file_test
