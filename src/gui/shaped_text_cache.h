// Texts shaped once and kept: a view repaints the same labels again and again (after every
// edit, scroll and selection change), and shaping is most of what painting a label costs.
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QTransform>

class ShapedTextCache {
public:
    // The text shaped in `font`; a new font, or more texts than a few screens hold, starts
    // the cache afresh.
    const QStaticText& Shaped(const QString& text, const QFont& font) {
        if (font != m_font || m_shaped.size() > kMaxShaped) {
            m_shaped.clear();
            m_font = font;
        }
        auto it = m_shaped.find(text);
        if (it == m_shaped.end()) {
            QStaticText shaped(text);
            shaped.setTextFormat(Qt::PlainText);
            shaped.prepare(QTransform(), font);
            it = m_shaped.insert(text, shaped);
        }
        return *it;
    }

private:
    static constexpr qsizetype kMaxShaped = 4096;
    QFont m_font;
    QHash<QString, QStaticText> m_shaped;
};
