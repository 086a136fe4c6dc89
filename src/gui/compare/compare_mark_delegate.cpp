/*
 * Overlays the comparison's marks on views of the edited database without touching their models.
 * Every cell asks the MarkOf callback for its mark; initStyleOption paints any mark other than
 * Same as a background colour and a sign before column 0's text, and helpEvent shows the mark's
 * meaning as the tool tip.
 */
#include "compare/compare_mark_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace {
// These views show the edited database, so an Only mark reads "Only in this database".
constexpr CompareMarks::Side kHere = CompareMarks::Side::Here;
}

CompareMarkDelegate::CompareMarkDelegate(MarkOf markOf, QObject* parent)
    : QStyledItemDelegate(parent), m_markOf(std::move(markOf)) {}

void CompareMarkDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base fills in the view's own text and look first; the mark is then laid over it, and the
    // sign is put before that text.
    QStyledItemDelegate::initStyleOption(option, index);
    const MarkAt at = m_markOf(index);
    if (at.mark == CompareMarks::Mark::Same) return;
    option->backgroundBrush = CompareMarks::MarkColour(at.mark);
    if (index.column() == 0) option->text = CompareMarks::MarkSign(at.mark) + option->text;
}

bool CompareMarkDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    if (event && event->type() == QEvent::ToolTip && index.isValid()) {
        const MarkAt at = m_markOf(index);
        if (at.mark != CompareMarks::Mark::Same) {
            QToolTip::showText(event->globalPos(), CompareMarks::MarkText(kHere, at.mark, at.fields), view);
            // Returning true keeps the base class from showing the model's own tool tip over this
            // one.
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
