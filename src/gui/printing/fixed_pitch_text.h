// Lines of a fixed-pitch font drawn character by character in their columns. A printout of
// thousands of table rows is drawn as glyph runs: no text shaping, and no glyphs for the
// blanks between the columns, while the page shows exactly what drawing the whole line would.
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QStringView>
#include <vector>

class QPainter;

class FixedPitchText {
public:
    explicit FixedPitchText(const QFont& font);

    const QFont& Font() const { return m_font; }
    // The width of one character column, in whole pixels of the font's size.
    qreal Advance() const { return m_advance; }
    // Draws `line` with the top left corner of its first character at `topLeft` (on a
    // picture, such as a print preview's, word by word).
    void Draw(QPainter& painter, QPointF topLeft, QStringView line);

private:
    // The glyph of a UTF-16 code unit; 0 when the font has none (a surrogate has none here).
    quint32 Glyph(char16_t c);
    // Draws the words of `line` with the painter's text layout, which takes missing characters
    // from other fonts, each word in its columns.
    void DrawWords(QPainter& painter, QPointF topLeft, QStringView line);

    QFont m_font;
    QRawFont m_raw;
    qreal m_advance = 0;
    qreal m_ascent = 0;
    std::vector<quint32> m_glyphs;   // by code unit, looked up once; kNotLookedUp before
    QList<quint32> m_runGlyphs;       // reused by every line
    QList<QPointF> m_runPositions;
};
