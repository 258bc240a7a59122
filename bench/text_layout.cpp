// The layout of a 10,000-character paragraph in DejaVu Sans, wrapped in a 600 wide rectangle (the
// markup read, each character shaped, the lines broken and every character placed), against HarfBuzz
// shaping the same characters alone. Goal: the layout at most twice the shaping.
#include <benchmark/benchmark.h>
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <string>

#include "bench/RatioReporter.h"
#include "platform/text/FontAsset.h"
#include "platform/text/FontFace.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace {

constexpr std::size_t kCharacters = 10000;

std::u32string Paragraph() {
    constexpr std::u32string_view kWords = U"The quick fox finds a waffle, AVOW! To office we go. ";
    std::u32string text;
    while (text.size() < kCharacters)
        text += kWords;
    text.resize(kCharacters);
    return text;
}

void LayOutParagraph(benchmark::State& state) {
    const std::u32string text = Paragraph();
    const auto& font = engine::FontAsset::Sans();
    const engine::Rect rect(0.0f, 0.0f, 600.0f, 10000.0f);
    // Kept between layouts, as a text component keeps its layout.
    std::vector<engine::RichTextParser::Character> characters;
    engine::TMP_TextInfo info;
    for (auto _ : state) {
        engine::RichTextParser::Parse(text, true, {engine::Color::white(), 14.0f}, characters);
        engine::TextLayout::Build(characters, {font.get(), 14.0f, true}, rect, info);
        benchmark::DoNotOptimize(info.lineCount);
    }
}
BENCHMARK(LayOutParagraph)->Unit(benchmark::kMicrosecond)->Apply(brenloch::bench::FastestOfRepetitions);

void ShapeParagraphAlone(benchmark::State& state) {
    const std::u32string text = Paragraph();
    const auto& face = engine::FontAsset::Sans()->face;
    hb_font_t* font = hb_ft_font_create_referenced(face->face());
    const auto unitsPerEm = static_cast<int>(face->unitsPerEm());
    hb_font_set_scale(font, unitsPerEm, unitsPerEm);
    hb_ot_font_set_funcs(font);
    hb_buffer_t* buffer = hb_buffer_create();
    for (auto _ : state) {
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                            static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(font, buffer, nullptr, 0);
        benchmark::DoNotOptimize(hb_buffer_get_length(buffer));
    }
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
}
BENCHMARK(ShapeParagraphAlone)->Unit(benchmark::kMicrosecond)->Apply(brenloch::bench::FastestOfRepetitions);

}  // namespace

int main(int argc, char** argv) {
    return brenloch::bench::RunAndPrintFastestRatio(argc, argv, "LayOutParagraph", "ShapeParagraphAlone",
                                                    "text layout / shaping alone: %.2f (goal <= 2)\n");
}
