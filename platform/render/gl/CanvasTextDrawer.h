#pragma once

#include <memory>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/text/GlyphAtlas.h"

namespace engine {

class Component;
class FontAsset;
class FontFace;
class GlCanvasBatch;
class Graphic;
class GlGlyphAtlas;
class InputFieldBase;
class TMP_Text;
struct TMP_CharacterInfo;
struct TMP_TextInfo;

// Draws texts as their layout places them, glyph by glyph from glyph atlases made on demand (one per
// font face and pixel size, kept between frames), each character in its colour, at its size and in its
// styles: bold in the font's bold typeface (emboldened where it has none), italic slanted, underline and
// strikethrough lines run under and through its advance. A character is drawn at the pixel size it covers on
// the screen, its glyph set on whole pixels where the canvas is in pixels: the glyph shaping chose for it (a
// joined form of a right-to-left script; a ligature's characters each in their own glyph), else the font's
// glyph for the character. A font of metrics alone is drawn with the default font's glyphs.
//
// An input field (the text engine's or the legacy one) that has the focus adds, behind its text, its
// selection in the selection colour or its caret in the caret colour: from the line's descender to its
// ascender, before the character at the caret (after the last one at the end of the text).
class CanvasTextDrawer {
public:
    CanvasTextDrawer();
    ~CanvasTextDrawer();
    CanvasTextDrawer(const CanvasTextDrawer&) = delete;
    CanvasTextDrawer& operator=(const CanvasTextDrawer&) = delete;

    // Whether the component is one this drawer draws: a text (the text engine's or the legacy one) or an
    // input field.
    static bool Draws(const Component& component);
    // Adds the component's quads to the batch, its colours times `alpha` (the canvas groups' alpha),
    // `toCanvas` taking the component's space to the batch's.
    void Draw(const Component& component, float alpha, const Matrix4x4& toCanvas, GlCanvasBatch& batch);

private:
    // Where a text is drawn: its space to the batch's, its screen pixels per local unit and the alpha of
    // the canvas groups above it.
    struct Placement {
        Matrix4x4 toCanvas;
        float pixelsPerUnit = 1.0f;
        float alpha = 1.0f;
    };
    // A rectangle of a text's local space.
    struct Area {
        float left;
        float bottom;
        float right;
        float top;
    };
    // A character's atlas (none for a character of no size) and glyph (none for a blank one), and
    // whether it is bold in a font without a bold typeface.
    struct Shown {
        GlGlyphAtlas* atlas = nullptr;
        const GlyphAtlas::Glyph* glyph = nullptr;
        bool embolden = false;
    };

    static Placement PlacementOf(const Component& text, float alpha, const Matrix4x4& toCanvas);
    // The characters of a text's layout in `font`.
    void DrawLaidOut(const FontAsset& font, const TMP_TextInfo& info, const Placement& placement,
                     GlCanvasBatch& batch);
    // Finds each character's glyph before any of its quads, so that every atlas is on the device,
    // complete, when they sample it.
    void FindGlyphs(const std::vector<TMP_CharacterInfo>& characters, const FontAsset& font,
                    const Placement& placement, GlCanvasBatch& batch);
    static void Refresh(GlGlyphAtlas& atlas, GlCanvasBatch& batch);
    static void AddCharacter(const TMP_CharacterInfo& character, const Shown& shown, const FontFace& face,
                             const Placement& placement, GlCanvasBatch& batch);
    static void AddGlyph(const TMP_CharacterInfo& character, const Shown& shown, const Placement& placement,
                         float shiftX, GlCanvasBatch& batch);
    static void AddLines(const TMP_CharacterInfo& character, const Shown& shown, const FontFace& face,
                         const Placement& placement, GlCanvasBatch& batch);
    // In one colour, from the texel of full coverage of the atlas's page.
    static void AddRectangle(const Area& area, const Color& color, const GlGlyphAtlas& atlas, int page,
                             const Placement& placement, GlCanvasBatch& batch);

    // A field's text component, as its caret and selection need it.
    struct FieldText {
        const Graphic* graphic = nullptr;
        const FontAsset* font = nullptr;
        float fontSize = 0.0f;
        const TMP_TextInfo* info = nullptr;
    };

    // The field's text component, with no graphic when it has none that is active and enabled.
    static FieldText TextOf(const InputFieldBase& field);
    void DrawField(const InputFieldBase& field, float alpha, const Matrix4x4& toCanvas, GlCanvasBatch& batch);
    static void AddSelection(const InputFieldBase& field, const TMP_TextInfo& info, const GlGlyphAtlas& atlas,
                             const Placement& placement, GlCanvasBatch& batch);
    static void AddCaret(const InputFieldBase& field, const FieldText& text, const GlGlyphAtlas& atlas,
                         const Placement& placement, GlCanvasBatch& batch);
    // The caret's line at the position, as a rectangle of no width.
    static Area CaretArea(int position, const FieldText& text);

    GlGlyphAtlas& Atlas(const std::shared_ptr<const FontFace>& face, int pixelSize);
    static int PixelSize(float pointSize, const Placement& placement);
    // The face a text's glyphs come from; none when not even the default font could be read.
    static const std::shared_ptr<const FontFace>& FaceOf(const FontAsset& font);

    std::vector<std::unique_ptr<GlGlyphAtlas>> atlases_;
    std::vector<Shown> shown_;
};

}  // namespace engine
