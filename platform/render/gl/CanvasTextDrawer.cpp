/*
 * Turns laid-out text, and the caret or selection of a focused input field, into textured quads in
 * a shared batch. Draw picks the path by component type: a text has its glyphs found in the
 * atlases first, then its quads added, while a field adds only plain rectangles sampled from a
 * solid texel. The atlases are shared by both paths and persist between calls; shown_ is scratch
 * for one text at a time. An atlas that has gained glyphs must be uploaded, after flushing the
 * pending quads, before new quads sample it.
 */
#include "platform/render/gl/CanvasTextDrawer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

#include "platform/core/object/Transform.h"
#include "platform/render/gl/GlCanvasBatch.h"
#include "platform/render/gl/GlGlyphAtlas.h"
#include "platform/render/gl/GlTriangleStream.h"
#include "platform/text/FontAsset.h"
#include "platform/text/FontFace.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/TMP_InputField.h"

namespace engine {
namespace {

// How far an italic glyph leans: its x shifts by this much of its height above the baseline.
constexpr float kItalicSlant = 0.2f;
// Glyphs larger on the screen are drawn scaled up from an atlas of this size.
constexpr int kLargestAtlasPixels = 256;
// Where a font gives no strikethrough, it runs at this much of the em above the baseline.
constexpr float kFallbackStrikeout = 0.3f;

// Space and the control characters below it, newline and tab among them; a no-break space (U+00A0)
// is not blank here and is looked up like a letter.
bool IsBlank(char32_t character) {
    return character <= U' ';
}

Color Faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

// The offset from the baseline and the thickness of a font's underline and strikethrough, in font units.
struct StrokeMetrics {
    float underlineCentre;
    float underlineThickness;
    float strikeoutCentre;
    float strikeoutThickness;
};

// Strikethrough starts from a fallback, 0.3 of the em at the underline's thickness, and the OS/2
// table replaces it only when its stroke size is positive. In a font of 1000 units per em the
// fallback centre is 300.
StrokeMetrics Strokes(const FontFace& face) {
    FT_Face ft = face.face();
    StrokeMetrics metrics{static_cast<float>(ft->underline_position),
                          static_cast<float>(ft->underline_thickness),
                          kFallbackStrikeout * static_cast<float>(ft->units_per_EM),
                          static_cast<float>(ft->underline_thickness)};
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    if (os2 != nullptr && os2->yStrikeoutSize > 0) {
        // The table gives the stroke's top.
        metrics.strikeoutThickness = static_cast<float>(os2->yStrikeoutSize);
        // Moves from the top of the stroke to its centre, which is how FreeType already reports
        // the underline: a top of 300 and a size of 50 give 275.
        metrics.strikeoutCentre =
            static_cast<float>(os2->yStrikeoutPosition) - metrics.strikeoutThickness / 2.0f;
    }
    return metrics;
}

}  // namespace

// Defined here rather than in the header, where GlGlyphAtlas is only declared: destroying the
// unique_ptrs needs the complete type.
CanvasTextDrawer::CanvasTextDrawer() = default;
CanvasTextDrawer::~CanvasTextDrawer() = default;

bool CanvasTextDrawer::Draws(const Component& component) {
    return dynamic_cast<const TMP_Text*>(&component) != nullptr ||
           dynamic_cast<const Text*>(&component) != nullptr ||
           dynamic_cast<const TMP_InputField*>(&component) != nullptr ||
           dynamic_cast<const InputField*>(&component) != nullptr;
}

void CanvasTextDrawer::Draw(const Component& component, float alpha, const Matrix4x4& toCanvas,
                            GlCanvasBatch& batch) {
    const Placement placement = PlacementOf(component, alpha, toCanvas);
    // Laying out on demand is the text's own cache of what it shows, not a change to it.
    if (const auto* text = dynamic_cast<const TMP_Text*>(&component))
        DrawLaidOut(*text->font(), const_cast<TMP_Text&>(*text).textInfo(), placement, batch);
    else if (const auto* legacy = dynamic_cast<const Text*>(&component))
        DrawLaidOut(*legacy->font(), const_cast<Text&>(*legacy).textInfo(), placement, batch);
    else if (const auto* field = dynamic_cast<const InputFieldBase*>(&component))
        DrawField(*field, alpha, toCanvas, batch);
}

CanvasTextDrawer::Placement CanvasTextDrawer::PlacementOf(const Component& text, float alpha,
                                                          const Matrix4x4& toCanvas) {
    // The x scale alone sets the resolution, and its absolute value keeps a mirrored text at a
    // positive pixel size.
    return {toCanvas, std::abs(text.transform().lossyScale().x), alpha};
}

void CanvasTextDrawer::DrawLaidOut(const FontAsset& font, const TMP_TextInfo& info,
                                   const Placement& placement, GlCanvasBatch& batch) {
    const std::shared_ptr<const FontFace>& face = FaceOf(font);
    // Written as a negated comparison so that NaN is turned away along with zero; AddLines and
    // AddCaret later divide by this scale.
    if (face == nullptr || !(placement.pixelsPerUnit > 0.0f))
        return;
    const std::vector<TMP_CharacterInfo>& characters = info.characterInfo;
    FindGlyphs(characters, font, placement, batch);
    // shown_ runs parallel to the characters, index by index, which is why FindGlyphs pushes an
    // entry even for a character it gives no atlas.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (shown_[i].atlas != nullptr)
            AddCharacter(characters[i], shown_[i], *face, placement, batch);
    }
}

void CanvasTextDrawer::FindGlyphs(const std::vector<TMP_CharacterInfo>& characters, const FontAsset& font,
                                  const Placement& placement, GlCanvasBatch& batch) {
    const std::shared_ptr<const FontFace>& regular = FaceOf(font);
    const bool hasBold = font.boldTypeface != nullptr && font.boldTypeface->face != nullptr;
    shown_.clear();
    for (const TMP_CharacterInfo& character : characters) {
        if (!(character.pointSize > 0.0f)) {
            shown_.push_back({});
            continue;
        }
        const bool bold = HasStyle(character.style, FontStyles::Bold);
        // The bold typeface is used when the font has one; otherwise the regular face is looked up
        // and the character marked for emboldening. The entries keep pointers to atlases and
        // glyphs while later characters are looked up, so neither may move in memory as more are
        // added.
        GlGlyphAtlas& atlas = Atlas(bold && hasBold ? font.boldTypeface->face : regular,
                                    PixelSize(character.pointSize, placement));
        // A blank keeps its atlas but has no glyph, so an underline still runs beneath a space.
        const GlyphAtlas::Glyph* glyph = nullptr;
        if (!IsBlank(character.character))
            glyph = character.glyphIndex != 0 ? &atlas.atlas().FindGlyph(character.glyphIndex)
                                              : &atlas.atlas().Find(character.character);
        shown_.push_back({&atlas, glyph, bold && !hasBold});
    }
    // One text can touch several atlases through its sizes and bold characters, so all of them are
    // checked once the lookups are done.
    for (const auto& atlas : atlases_)
        Refresh(*atlas, batch);
}

// An atlas that is not stale costs neither a flush nor an upload, so text whose glyphs are already
// there does not split the batch.
void CanvasTextDrawer::Refresh(GlGlyphAtlas& atlas, GlCanvasBatch& batch) {
    if (!atlas.stale())
        return;
    // The quads already added sample the atlas as it was.
    batch.Flush();
    atlas.Upload();
}

void CanvasTextDrawer::AddCharacter(const TMP_CharacterInfo& character, const Shown& shown,
                                    const FontFace& face, const Placement& placement, GlCanvasBatch& batch) {
    // An unseen character (a field's text under its coloured copy) adds nothing.
    if (!(character.color.a * placement.alpha > 0.0f))
        return;
    if (shown.glyph != nullptr && shown.glyph->width > 0) {
        AddGlyph(character, shown, placement, 0.0f, batch);
        if (shown.embolden) {
            // Emboldened: the glyph again, a little to the right.
            const float unit = character.pointSize / static_cast<float>(shown.atlas->pixelSize());
            // The shift is a 24th of the atlas size in whole pixels, at least one: 20 pixels give
            // 1, 72 give 3. Multiplying by unit takes it to local space, so at point size 36 in a
            // 72-pixel atlas the 3 pixels become 1.5 units.
            const float pixels =
                std::max(1.0f, std::round(static_cast<float>(shown.atlas->pixelSize()) / 24.0f));
            AddGlyph(character, shown, placement, pixels * unit, batch);
        }
    }
    AddLines(character, shown, face, placement, batch);
}

void CanvasTextDrawer::AddGlyph(const TMP_CharacterInfo& character, const Shown& shown,
                                const Placement& placement, float shiftX, GlCanvasBatch& batch) {
    const GlyphAtlas::Glyph& glyph = *shown.glyph;
    // Local units per atlas pixel. It also makes up for the capped atlas size: a character of 300
    // pixels at one pixel per unit comes from a 256-pixel atlas, and each atlas pixel then covers
    // about 1.17 units.
    const float unit = character.pointSize / static_cast<float>(shown.atlas->pixelSize());
    const float left = character.origin.x + static_cast<float>(glyph.left) * unit + shiftX;
    const float right = left + static_cast<float>(glyph.width) * unit;
    const float top = character.origin.y + static_cast<float>(glyph.top) * unit;
    const float bottom = top - static_cast<float>(glyph.height) * unit;
    const float slant = HasStyle(character.style, FontStyles::Italic) ? kItalicSlant : 0.0f;
    // The lean is measured from the baseline, so points on it stay put: an italic top 10 units
    // above moves right by 2, and a bottom 5 units below moves left by 1.
    const float topLean = (top - character.origin.y) * slant;
    const float bottomLean = (bottom - character.origin.y) * slant;
    Vector3 corners[4] = {placement.toCanvas.MultiplyPoint3x4({left + bottomLean, bottom, 0.0f}),
                          placement.toCanvas.MultiplyPoint3x4({left + topLean, top, 0.0f}),
                          placement.toCanvas.MultiplyPoint3x4({right + topLean, top, 0.0f}),
                          placement.toCanvas.MultiplyPoint3x4({right + bottomLean, bottom, 0.0f})};
    // One offset, taken from the top left corner, moves all four, so snapping shifts the glyph
    // without changing its size or slant.
    const Vector3 snap = batch.SnapOffset(corners[1]);
    for (Vector3& corner : corners)
        corner = corner + snap;
    Vector2 uvs[4];
    // The texture coordinates must come in the order of the corners: bottom left, top left, top
    // right, bottom right.
    shown.atlas->GlyphUvs(glyph, uvs);
    batch.Use(shown.atlas->texture(glyph.page));
    batch.stream().AddQuad(corners, Faded(character.color, placement.alpha), uvs);
}

void CanvasTextDrawer::AddLines(const TMP_CharacterInfo& character, const Shown& shown, const FontFace& face,
                                const Placement& placement, GlCanvasBatch& batch) {
    const bool underline = HasStyle(character.style, FontStyles::Underline);
    const bool strikethrough = HasStyle(character.style, FontStyles::Strikethrough);
    if ((!underline && !strikethrough) || character.character == U'\n')
        return;
    // The metrics come from the face passed in, the regular one even for bold characters, so lines
    // keep their height and thickness where the style changes within a text.
    const StrokeMetrics strokes = Strokes(face);
    const float scale = character.pointSize / face.unitsPerEm();
    const float onePixel = 1.0f / placement.pixelsPerUnit;
    const float left = character.origin.x;
    const float right = left + character.advance;
    const Color color = Faded(character.color, placement.alpha);
    // The glyph's own page, so that its lines join its draw.
    const int page = shown.glyph != nullptr ? shown.glyph->page : 0;
    const auto stroke = [&](float centre, float thickness) {
        // A line is never thinner than one screen pixel. A thickness of 50 in an em of 1000 is 1
        // unit at point size 20; at half a pixel per unit, one pixel is 2 units, so the line
        // becomes 2 units thick.
        const float half = std::max(thickness * scale, onePixel) / 2.0f;
        const float y = character.origin.y + centre * scale;
        AddRectangle({left, y - half, right, y + half}, color, *shown.atlas, page, placement, batch);
    };
    if (underline)
        stroke(strokes.underlineCentre, strokes.underlineThickness);
    if (strikethrough)
        stroke(strokes.strikeoutCentre, strokes.strikeoutThickness);
}

void CanvasTextDrawer::AddRectangle(const Area& area, const Color& color, const GlGlyphAtlas& atlas, int page,
                                    const Placement& placement, GlCanvasBatch& batch) {
    const Vector3 corners[4] = {placement.toCanvas.MultiplyPoint3x4({area.left, area.bottom, 0.0f}),
                                placement.toCanvas.MultiplyPoint3x4({area.left, area.top, 0.0f}),
                                placement.toCanvas.MultiplyPoint3x4({area.right, area.top, 0.0f}),
                                placement.toCanvas.MultiplyPoint3x4({area.right, area.bottom, 0.0f})};
    // All four corners share one texel, so the rectangle is a flat colour while using the same
    // texture as the glyphs of that page.
    const Vector2 solid = atlas.solidUv(page);
    const Vector2 uvs[4] = {solid, solid, solid, solid};
    batch.Use(atlas.texture(page));
    batch.stream().AddQuad(corners, color, uvs);
}

// The pointers in the result are borrowed from the text component; DrawField uses them within one
// call and does not keep them.
CanvasTextDrawer::FieldText CanvasTextDrawer::TextOf(const InputFieldBase& field) {
    // Laying out on demand is the text's own cache of what it shows, not a change to it.
    if (const auto* tmpField = dynamic_cast<const TMP_InputField*>(&field)) {
        TMP_Text* text = tmpField->textComponent().get();
        if (text != nullptr && text->isActiveAndEnabled())
            return {text, text->font().get(), text->fontSize(), &text->textInfo()};
    } else if (const auto* legacyField = dynamic_cast<const InputField*>(&field)) {
        Text* text = legacyField->textComponent().get();
        if (text != nullptr && text->isActiveAndEnabled())
            return {text, text->font().get(), static_cast<float>(text->fontSize()), &text->textInfo()};
    }
    return {};
}

void CanvasTextDrawer::DrawField(const InputFieldBase& field, float alpha, const Matrix4x4& toCanvas,
                                 GlCanvasBatch& batch) {
    if (!field.isFocused())
        return;
    // Only the caret or selection is added here; the text itself is a component of its own and
    // reaches Draw separately.
    const FieldText text = TextOf(field);
    if (text.graphic == nullptr)
        return;
    const std::shared_ptr<const FontFace>& face = FaceOf(*text.font);
    // The caret and the selection stand in the space of the field's text.
    const Placement placement = PlacementOf(
        *text.graphic, alpha,
        toCanvas * field.transform().worldToLocalMatrix() * text.graphic->transform().localToWorldMatrix());
    if (face == nullptr || !(placement.pixelsPerUnit > 0.0f))
        return;
    // Keyed by the regular face and the text's font size, as for its regular characters of that
    // size, so both share an atlas. This call may be the one that creates it, hence the refresh
    // before its solid texel is sampled.
    GlGlyphAtlas& atlas = Atlas(face, PixelSize(text.fontSize, placement));
    Refresh(atlas, batch);
    // A selection takes the caret's place: the caret shows only when anchor and focus coincide.
    if (field.selectionAnchorPosition() != field.selectionFocusPosition())
        AddSelection(field, *text.info, atlas, placement, batch);
    else if (field.caretVisible())
        AddCaret(field, text, atlas, placement, batch);
}

void CanvasTextDrawer::AddSelection(const InputFieldBase& field, const TMP_TextInfo& info,
                                    const GlGlyphAtlas& atlas, const Placement& placement,
                                    GlCanvasBatch& batch) {
    // The anchor may lie after the focus. The range excludes its end: an anchor of 5 and a focus
    // of 2 select the characters of index 2, 3 and 4.
    const int from = std::min(field.selectionAnchorPosition(), field.selectionFocusPosition());
    const int to = std::max(field.selectionAnchorPosition(), field.selectionFocusPosition());
    const Color color = Faded(field.selectionColor(), placement.alpha);
    for (const TMP_CharacterInfo& character : info.characterInfo) {
        if (character.index < from || character.index >= to)
            continue;
        const TMP_LineInfo& line = info.lineInfo[static_cast<std::size_t>(character.lineNumber)];
        // One rectangle per character, as tall as its line, so a selection over several lines
        // needs no splitting.
        AddRectangle(
            {character.origin.x, line.descender, character.origin.x + character.advance, line.ascender},
            color, atlas, 0, placement, batch);
    }
}

void CanvasTextDrawer::AddCaret(const InputFieldBase& field, const FieldText& text, const GlGlyphAtlas& atlas,
                                const Placement& placement, GlCanvasBatch& batch) {
    const Area at = CaretArea(field.caretPosition(), text);
    // The caret width is in screen pixels: 2 pixels at 4 pixels per unit are 0.5 units, added to
    // the right of the caret's position.
    const float width = static_cast<float>(field.caretWidth()) / placement.pixelsPerUnit;
    const Color color =
        Faded(field.customCaretColor() ? field.caretColor() : text.graphic->color(), placement.alpha);
    AddRectangle({at.left, at.bottom, at.left + width, at.top}, color, atlas, 0, placement, batch);
}

// Tries four cases in turn: no characters, a character at or after the position, a text ending in
// a newline, and the end of the last line.
CanvasTextDrawer::Area CanvasTextDrawer::CaretArea(int position, const FieldText& text) {
    const TMP_TextInfo& info = *text.info;
    const std::vector<TMP_CharacterInfo>& characters = info.characterInfo;
    // The first character at or past the position, which relies on the characters being in index
    // order. With indices 0, 1 and 4, position 2 puts the caret before index 4.
    const auto before =
        std::find_if(characters.begin(), characters.end(),
                     [&](const TMP_CharacterInfo& character) { return character.index >= position; });
    const RectTransform* area = text.graphic->rectTransform();
    const Rect rect = area != nullptr ? area->rect() : Rect();
    if (characters.empty()) {
        const FontAsset& font = *text.font;
        const float scale = text.fontSize / font.unitsPerEm;
        const float top = rect.y + rect.height;
        // With no line to measure, the caret is one line tall from the top left of the rectangle.
        // A top of 20, ascender 90, descender -20, 100 units per em and size 10 give a height of
        // 11, so the bottom is at 9.
        return {rect.x, top - (font.ascender - font.descender) * scale, rect.x, top};
    }
    if (before != characters.end()) {
        const TMP_LineInfo& line = info.lineInfo[static_cast<std::size_t>(before->lineNumber)];
        return {before->origin.x, line.descender, before->origin.x, line.ascender};
    }
    const TMP_CharacterInfo& last = characters.back();
    if (last.character == U'\n') {
        // After a closing newline the caret goes to the left edge on the layout's last line, not
        // behind the newline on its own line.
        const TMP_LineInfo& line = info.lineInfo.back();
        return {rect.x, line.descender, rect.x, line.ascender};
    }
    const TMP_LineInfo& line = info.lineInfo[static_cast<std::size_t>(last.lineNumber)];
    const float x = last.origin.x + last.advance;
    return {x, line.descender, x, line.ascender};
}

// Atlases are found by face address and exact pixel size, and none is removed while the drawer
// lives. PixelSize limits them to 256 per face. They are held by pointer, so a returned reference
// survives growth of the vector.
GlGlyphAtlas& CanvasTextDrawer::Atlas(const std::shared_ptr<const FontFace>& face, int pixelSize) {
    for (const auto& atlas : atlases_) {
        if (atlas->face() == face.get() && atlas->pixelSize() == pixelSize)
            return *atlas;
    }
    return *atlases_.emplace_back(std::make_unique<GlGlyphAtlas>(face, pixelSize));
}

int CanvasTextDrawer::PixelSize(float pointSize, const Placement& placement) {
    // Rounds to whole pixels so that nearby sizes share an atlas: 14.5 points at 2 pixels per unit
    // give 29, 0.3 pixels become 1, and 400 become 256.
    return std::clamp(static_cast<int>(std::lround(pointSize * placement.pixelsPerUnit)), 1,
                      kLargestAtlasPixels);
}

const std::shared_ptr<const FontFace>& CanvasTextDrawer::FaceOf(const FontAsset& font) {
    return font.face != nullptr ? font.face : FontAsset::Default()->face;
}

}  // namespace engine
