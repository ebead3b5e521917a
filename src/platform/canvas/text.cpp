/*
 * Lays out a string and draws it over its optional shadow and outline. The layout is made when
 * first needed and then shared by measuring, font preparation and painting. After a change of text
 * the width is fitted before the letters are prepared, because fitting can change the rectangle
 * and with it the layout.
 */
#include "platform/canvas/text.h"

#include "platform/canvas/canvas_painter.h"
#include "platform/canvas/font.h"
#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(Text);

void TextBacking::Describe(Fields& fields) {
    fields.Add("color", color).Required();
    fields.Add("width", width).AtLeast(0);
    fields.Add("offset", offset);
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", text_);
    fields.Add("font", style.font).Required();
    fields.Add("size", style.size).AtLeast(1);
    fields.Add("lineSpacing", style.lineSpacing).AtLeast(0);
    fields.Add("align", style.align);
    fields.Add("verticalAlign", style.verticalAlign);
    fields.Add("wrap", style.wrap);
    fields.Add("shrink", style.shrink);
    fields.Add("evenDigits", style.evenDigits);
    fields.Add("fitWidth", fitWidth);
    fields.Add("shadow", shadow);
    fields.Add("outline", outline);
}

void Text::OnCreate() {
    Fit();
    PrepareLetters();
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The check in layout() compares only rectangles, so a new text has to drop the old layout
    // here.
    cachedLayout.reset();
    Fit();
    PrepareLetters();
}

void Text::PrepareLetters() const {
    if (!style.font) return;
    for (const TextLayout::Letter& letter : layout().letters) style.font->Prepare(letter.code);
}

void Text::Fit() {
    // This measures in the old rectangle. If the width changes, the next call of layout() sees it
    // and lays the text out again.
    if (fitWidth) rectTransform().setWidth(preferredWidth());
}

const TextLayout& Text::layout() const {
    const Rect area = rectTransform().area();
    // A mere move counts too, as the letters' origins include the place of the area.
    if (!cachedLayout || area.min != cachedArea.min || area.size != cachedArea.size) {
        cachedLayout = TextLayout::Of(text_, style, area);
        cachedArea = area;
    }
    return *cachedLayout;
}

void Text::Paint(CanvasPainter& painter) const {
    if (!style.font) return;
    if (shadow) PaintBacking(painter, *shadow);
    if (outline) PaintBacking(painter, *outline);
    painter.Letters(layout(), *style.font, color());
}

void Text::PaintBacking(CanvasPainter& painter, const TextBacking& backing) const {
    // Only the alpha of the text's colour is taken over, so backings fade with the letters: 0.8
    // under a text at 0.5 is drawn at 0.4.
    painter.Letters(layout(), *style.font, backing.color * kWhite.WithAlpha(color().a), backing.offset, backing.width);
}

} // namespace velk
