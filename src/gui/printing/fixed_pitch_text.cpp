/*
 * Draws fixed-pitch text lines by placing each non-blank character at its index times a
 * whole-pixel advance. Glyph indexes for all 65536 UTF-16 code units are cached in a table filled
 * as characters are met. Draw builds one glyph run per line in reused buffers; it falls back to
 * DrawWords, which draws each word as text at its column, when painting into a picture or when a
 * character has no glyph.
 */
#include "printing/fixed_pitch_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <limits>

namespace {
// The largest value marks an entry not yet looked up, since 0 already means the font has no glyph.
constexpr quint32 kNotLookedUp = std::numeric_limits<quint32>::max();
}  // namespace

FixedPitchText::FixedPitchText(const QFont& font)
    : m_font(font), m_raw(QRawFont::fromFont(font)), m_glyphs(size_t(1) << 16, kNotLookedUp) {
    // Whole pixels from one column to the next, as a printer's own fixed-pitch fonts step.
    const quint32 zero = Glyph(u'0');
    // The advance of "0" is rounded, so 7.6 becomes 8, and is at least 1 so columns never
    // collapse; the font's metrics stand in when the raw font has no glyph for "0".
    m_advance = qMax(1, qRound(zero != 0 ? m_raw.advancesForGlyphIndexes(QList<quint32>{zero}).value(0).x()
                                         : QFontMetricsF(font).horizontalAdvance(u'0')));
    m_ascent = m_raw.isValid() ? m_raw.ascent() : QFontMetricsF(font).ascent();
}

quint32 FixedPitchText::Glyph(char16_t c) {
    quint32& glyph = m_glyphs[c];
    if (glyph == kNotLookedUp) {
        // Zero is stored before the lookup, so a failed or skipped lookup is remembered as no
        // glyph and never repeated.
        glyph = 0;
        const QChar ch(c);
        int count = 1;
        // A lone surrogate cannot map to a glyph by itself, so it keeps 0 and its line goes to
        // DrawWords.
        if (m_raw.isValid() && !ch.isSurrogate() && !m_raw.glyphIndexesForChars(&ch, 1, &glyph, &count)) glyph = 0;
    }
    return glyph;
}

void FixedPitchText::Draw(QPainter& painter, QPointF topLeft, QStringView line) {
    // A print preview records its pages as pictures, which keep a glyph run as the outlines
    // of its glyphs: words as text make a picture many times smaller and quicker to record.
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Picture) {
        DrawWords(painter, topLeft, line);
        return;
    }
    m_runGlyphs.clear();
    m_runPositions.clear();
    const qreal baseline = topLeft.y() + m_ascent;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        // A blank adds no glyph but still takes its column, since positions come from the index.
        if (c == u' ') continue;
        const quint32 glyph = Glyph(c);
        // One missing glyph sends the whole line to DrawWords, so a line is never drawn half as a
        // run and half as text.
        if (glyph == 0) {
            DrawWords(painter, topLeft, line);
            return;
        }
        m_runGlyphs.append(glyph);
        // With an advance of 8, the character at index 5 sits 40 to the right of the line's start,
        // on the shared baseline.
        m_runPositions.append(QPointF(topLeft.x() + qreal(i) * m_advance, baseline));
    }
    if (m_runGlyphs.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(m_raw);
    run.setGlyphIndexes(m_runGlyphs);
    run.setPositions(m_runPositions);
    // The positions are absolute page coordinates, so the run is drawn at the origin.
    painter.drawGlyphRun(QPointF(0, 0), run);
}

void FixedPitchText::DrawWords(QPainter& painter, QPointF topLeft, QStringView line) {
    painter.setFont(m_font);
    const qreal baseline = topLeft.y() + m_ascent;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == u' ') ++i;
        const qsizetype start = i;
        while (i < line.size() && line[i] != u' ') ++i;
        // Each word starts at its first character's column, so the columns line up with lines
        // drawn as glyph runs.
        if (i > start)
            painter.drawText(QPointF(topLeft.x() + qreal(start) * m_advance, baseline),
                             line.mid(start, i - start).toString());
    }
}
