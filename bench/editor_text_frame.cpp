// The code editor holding 200 lines of coloured code (its field's text, the coloured copy over it and the
// line-number gutter, on a screen-space canvas), drawn by the GL renderer through SDL's off-screen driver
// at 1280 x 720. BM_EditorTextFrame lays the three texts out again and draws the frame (glFinish
// included); BM_BareGlyphQuads draws the same glyph quads from the same atlas with one buffer fill and one
// draw per atlas. Prints the first's time over the second's (goal <= 1.5) and the allocations of a steady
// frame, one whose texts did not change (goal 0). Run it on two cores:
// taskset -c 0,1 build/release/bin/bench_editor_text_frame.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/RatioReporter.h"
#include "platform/core/app/Screen.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/display/GlWindow.h"
#include "platform/render/gl/GlGlyphAtlas.h"
#include "platform/render/gl/GlMatrix.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeEditor.h"

// Builds one editor scene and times two ways of putting its glyphs on the screen. MakeEditor
// leaves its three text components in `texts`; the frame benchmark lays them out again and draws
// them through `renderer`, while the bare benchmark reads their finished character layout and
// turns it into a flat vertex array. Window and renderer must exist before the scene is built and
// drawn, and the texts must be laid out before the bare quads are collected. The allocation count
// goes from the frame benchmark to the closing report through `steadyAllocations`.
extern "C" void BrenlochRegisterTypes();

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kLines = 200;
constexpr float kCodeSize = 14.0f;
// Tall enough for the 200 lines, most of them below the screen's edge.
constexpr float kEditorHeight = 3400.0f;
constexpr int kSteadyFrames = 20;
// Both names must equal the function names given to BENCHMARK, because the report looks its
// results up by them.
const char* const kEditorFrameName = "BM_EditorTextFrame";
const char* const kBareQuadsName = "BM_BareGlyphQuads";

std::unique_ptr<engine::GlWindow> window;
std::unique_ptr<engine::GlRenderer> renderer;
// Filled by AddText and walked by both benchmarks; main empties it before the renderer and window
// go.
std::vector<engine::Ref<engine::TMP_Text>> texts;
double steadyAllocations = 0.0;

// Cycles through the eight statements, 25 times for 200 lines. The last line gets no line feed, so
// the text has exactly kLines lines and no empty one after them.
std::string Program() {
    const char* const lines[] = {"say open the door",    "step 2",        "repeat 3",
                                 "set speed true",       "compute 4 + 5", "jump false",
                                 "say lift the barrier", "step 12"};
    std::string program;
    for (int line = 0; line < kLines; ++line)
        program += std::string(lines[line % 8]) + (line + 1 < kLines ? "\n" : "");
    return program;
}

// With both anchors and the pivot at zero, `position` is the offset of the area's lower-left
// corner from its parent's, and `size` is its full size, independent of the parent's.
engine::Ref<engine::GameObject> Area(const char* name, engine::GameObject& parent, engine::Vector2 position,
                                     engine::Vector2 size) {
    auto object = engine::GameObject::Create(name);
    auto& rect = engine::RectTransform::Require(*object);
    rect.SetParent(&parent.transform(), false);
    rect.SetAnchorMin(engine::Vector2::zero());
    rect.SetAnchorMax(engine::Vector2::zero());
    rect.SetPivot(engine::Vector2::zero());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::Ref<engine::TMP_Text> AddText(const char* name, engine::GameObject& parent, engine::Vector2 position,
                                      engine::Vector2 size, const engine::Color& color) {
    auto text = Area(name, parent, position, size)->AddComponent<engine::TextMeshProUGUI>();
    text->SetFontSize(kCodeSize);
    text->SetColor(color);
    texts.push_back(text);
    return text;
}

// Its top at the screen's top.
void MakeEditor() {
    auto canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The lower edge sits at 720 - 3400 = -2680, which puts the upper edge at 720. The gutter
    // takes the first 60 units of the width and the two code texts share the remaining 1140.
    auto editor = Area("Editor", *canvas, {40.0f, kHeight - kEditorHeight}, {1200.0f, kEditorHeight});
    auto field = editor->AddComponent<engine::TMP_InputField>();
    field->SetLineType(engine::InputFieldLineType::MultiLineNewline);
    field->SetTextComponent(
        AddText("Code", *editor, {60.0f, 0.0f}, {1140.0f, kEditorHeight}, engine::Color::black()));
    auto code = editor->AddComponent<brenloch::CodeEditor>();
    code->inputField = field;
    code->overlayText =
        AddText("Coloured", *editor, {60.0f, 0.0f}, {1140.0f, kEditorHeight}, engine::Color::black());
    code->lineNumbersText =
        AddText("Gutter", *editor, {0.0f, 0.0f}, {60.0f, kEditorHeight}, engine::Color::gray());
    // A frame runs before the program is set, so the new components have started by the time the
    // text reaches the field.
    engine::Engine::Get().loop().RunFrame();
    field->SetText(Program());
    field->ActivateInputField();
    engine::Canvas::ForceUpdateCanvases();
}

void BM_EditorTextFrame(benchmark::State& state) {
    // The first frame makes and fills the atlases; a steady frame finds every glyph in them.
    renderer->DrawFrame(kWidth, kHeight);
    glFinish();
    // This one traced frame stands outside the counted ones, so tracing cannot add to their
    // allocations.
    bench::TraceAllocations(true);
    renderer->DrawFrame(kWidth, kHeight);
    bench::TraceAllocations(false);
    const long long before = bench::allocationCount.load();
    for (int frame = 0; frame < kSteadyFrames; ++frame)
        renderer->DrawFrame(kWidth, kHeight);
    // The mean over the 20 frames: 40 allocations among them would give 2.0. Each call of this
    // function overwrites the value, so the report shows the last call's.
    steadyAllocations = static_cast<double>(bench::allocationCount.load() - before) / kSteadyFrames;
    for (auto _ : state) {
        // Without the forced update the texts would be unchanged and the loop would leave out
        // their layout.
        for (const auto& text : texts)
            text->ForceMeshUpdate();
        renderer->DrawFrame(kWidth, kHeight);
        glFinish();
    }
    state.counters["draws"] = renderer->drawCalls();
    state.counters["steady allocations"] = steadyAllocations;
}
BENCHMARK(BM_EditorTextFrame)->Unit(benchmark::kMillisecond);

// The glyph quads of the three texts as the drawer makes them (each visible character at its origin, in
// its colour, from the atlas of its face and pixel size), made once and then drawn every frame.
struct BareQuads {
    // Nine floats a vertex: x, y, z, then r, g, b, a, then u, v. A quad is six vertices, so 54
    // floats.
    std::vector<float> vertices;
    std::vector<std::unique_ptr<engine::GlGlyphAtlas>> atlases;
};

void AddBareQuad(BareQuads& quads, engine::GlGlyphAtlas& atlas, const engine::TMP_CharacterInfo& character,
                 const engine::Vector3& origin) {
    const engine::GlyphAtlas::Glyph& glyph = atlas.atlas().Find(character.character);
    if (glyph.width == 0)
        return;
    // The glyph's page has its device copy before its corners are read off it.
    if (atlas.stale())
        atlas.Upload();
    engine::Vector2 uvs[4];
    atlas.GlyphUvs(glyph, uvs);
    // The glyph's offsets are measured from the character's origin, y upwards. An origin of (100,
    // 700) with left 1, top 10, width 8 and height 12 gives x from 101 to 109 and y from 698 to
    // 710.
    const float left = origin.x + static_cast<float>(glyph.left);
    const float top = origin.y + static_cast<float>(glyph.top);
    const engine::Vector3 corners[4] = {
        {left, top - static_cast<float>(glyph.height), 0.0f},
        {left, top, 0.0f},
        {left + static_cast<float>(glyph.width), top, 0.0f},
        {left + static_cast<float>(glyph.width), top - static_cast<float>(glyph.height), 0.0f}};
    // Two triangles sharing the diagonal from corner 0 to corner 2, as the draw uses no index
    // buffer.
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        const auto& c = character.color;
        quads.vertices.insert(quads.vertices.end(), {corners[corner].x, corners[corner].y, 0.0f, c.r, c.g,
                                                     c.b, c.a, uvs[corner].x, uvs[corner].y});
    }
}

BareQuads MakeBareQuads() {
    BareQuads quads;
    for (const auto& text : texts) {
        const auto& face = text->font()->face;
        // Rounds to the nearest whole pixel: 14.0 + 0.5 is cut to 14.
        const int pixels = static_cast<int>(kCodeSize + 0.5f);
        engine::GlGlyphAtlas* atlas = nullptr;
        for (const auto& made : quads.atlases) {
            // The face alone identifies an atlas here, since every text has the same pixel size.
            if (made->face() == face.get())
                atlas = made.get();
        }
        if (atlas == nullptr)
            atlas = quads.atlases.emplace_back(std::make_unique<engine::GlGlyphAtlas>(face, pixels)).get();
        for (const auto& character : text->textInfo().characterInfo) {
            // Leaves out spaces, line feeds and other control characters, and characters that are
            // fully transparent.
            if (character.character > U' ' && character.color.a > 0.0f)
                AddBareQuad(quads, *atlas, character,
                            text->transform().TransformPoint({character.origin.x, character.origin.y, 0.0f}));
        }
        atlas->Upload();
    }
    return quads;
}

void BM_BareGlyphQuads(benchmark::State& state) {
    const BareQuads quads = MakeBareQuads();
    const engine::GlProgram program(engine::GlShaders::kUnlitVertex, engine::GlShaders::kUnlitFragment);
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto bytes = static_cast<GLsizeiptr>(quads.vertices.size() * sizeof(float));
    // Only reserves the storage; each timed frame then fills it with the same number of bytes.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    const GLsizei stride = 9 * sizeof(float);
    // Each entry is attribute, float count and offset in floats: position at byte 0, colour at
    // byte 12, texture coordinates at byte 28 of a 36-byte vertex. These must follow the order in
    // which AddBareQuad appends them.
    for (auto [attribute, floats, offset] : {std::tuple{0, 3, 0}, std::tuple{2, 4, 3}, std::tuple{3, 2, 7}}) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(
            attribute, floats, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset) * sizeof(float)));
    }
    // Maps one unit to one pixel with the origin at the lower left, matching the world positions
    // stored in the vertices.
    const engine::Matrix4x4 screen = engine::Matrix4x4::Ortho(0.0f, kWidth, 0.0f, kHeight, -1.0f, 1.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        program.Use();
        engine::GlMatrix::SetUniform(program.Uniform("uViewProjection"), screen);
        glBindTexture(GL_TEXTURE_2D, quads.atlases.front()->texture(0));
        glBindVertexArray(vertexArray);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, quads.vertices.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.vertices.size() / 9));
        // Waits for the drawing to finish, as the editor's loop does, so both times cover the same
        // span.
        glFinish();
    }
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}
BENCHMARK(BM_BareGlyphQuads)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BrenlochRegisterTypes();
    engine::Screen::SetResolution(kWidth, kHeight, false);
    engine::GlWindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    // Stays a failure if opening the window, building the scene or running the benchmarks throws.
    int status = EXIT_FAILURE;
    try {
        window = engine::GlWindow::Open(options);
        renderer = std::make_unique<engine::GlRenderer>();
        MakeEditor();
        status =
            brenloch::bench::RunAndReport(argc, argv, [](const brenloch::bench::RatioReporter& reporter) {
                // A run filtered down to one of the two benchmarks has no ratio, so nothing is
                // printed.
                if (reporter.Has(kEditorFrameName, kBareQuadsName))
                    std::printf(
                        "the code editor with %d lines of coloured code, laid out and drawn: %.2f of a bare "
                        "loop drawing its glyph quads (goal <= 1.5); %.1f allocations per steady frame "
                        "(goal 0)\n",
                        kLines, reporter.Ratio(kEditorFrameName, kBareQuadsName), steadyAllocations);
            });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot draw: %s\n", error.what());
    }
    // Released in reverse order of creation, while main still runs: the renderer goes before the
    // window it draws into. After a failed start the pointers may be null, and resetting them does
    // nothing.
    texts.clear();
    renderer.reset();
    window.reset();
    return status;
}
