// Texts shaped once and kept, and drawn as the style draws an item's text: a view repaints
// the same texts again and again (after every edit, scroll and selection change), and
// shaping is most of what painting them costs.
#pragma once

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTransform>
#include <QtMath>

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
    static constexpr qsizetype kMaxShaped = 8192;
    QFont m_font;
    QHash<QString, QStaticText> m_shaped;
};

// Width of a shaped text in whole pixels.
inline int ShapedWidth(const QStaticText& shaped) { return qCeil(shaped.size().width()); }

// Draws an item's shaped text in `textRect` in the colour and place the style gives it.
inline void DrawShapedText(QPainter* painter, const QStyleOptionViewItem& opt, const QStaticText& shaped,
                           const QRect& textRect) {
    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    // The line's place in whole pixels, as the style rounds it.
    const QRect lineRect = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                               QSize(ShapedWidth(shaped), opt.fontMetrics.height()), textRect);
    painter->drawStaticText(lineRect.topLeft(), shaped);
}
