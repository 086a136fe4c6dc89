/*
 * Gives an item view a paler selection while it lacks the keyboard focus. A SelectionLook object,
 * parented to the view so that it lives and dies with it, keeps the palette the view has with the
 * focus and filters the view's events. Focus in and out reapply either that palette or a copy with
 * blended highlight colours, and an application palette change first re-reads the focused palette
 * from the application.
 */
#include "common/selection_look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace {

// `share` of `over` laid on `under`.
QColor blend(const QColor& over, const QColor& under, double share) {
    // Channels are mixed linearly. With share 0.3, a highlight red of 1.0 over a base red of 0.0
    // gives 0.3.
    return QColor::fromRgbF(float(over.redF() * share + under.redF() * (1 - share)),
                            float(over.greenF() * share + under.greenF() * (1 - share)),
                            float(over.blueF() * share + under.blueF() * (1 - share)));
}

// Switches the view's highlight colours as the focus comes and goes.
class SelectionLook : public QObject {
public:
    // The palette at construction is taken as the focused look, and Update runs at once so the
    // current focus state shows before any event arrives.
    explicit SelectionLook(QAbstractItemView& view) : QObject(&view), m_view(view), m_focused(view.palette()) {
        view.installEventFilter(this);
        Update();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ApplicationPaletteChange:
                m_focused = QApplication::palette(&m_view);
                Update();
                break;
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                Update();
                break;
            default:
                break;
        }
        // False lets the view handle every event itself as well; the filter only watches.
        return false;
    }

private:
    void Update() {
        QPalette palette = m_focused;
        if (!m_view.hasFocus()) {
            // A pale tint of the highlight with the ordinary text: still plainly a selection.
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                palette.setColor(group, QPalette::Highlight,
                                 blend(m_focused.color(group, QPalette::Highlight), m_focused.color(group, QPalette::Base), 0.3));
                palette.setColor(group, QPalette::HighlightedText, m_focused.color(group, QPalette::Text));
            }
        }
        m_view.setPalette(palette);
    }

    QAbstractItemView& m_view;
    QPalette m_focused;   // the colours with the focus
};

}  // namespace

void ShowSelectionInactiveWithoutFocus(QAbstractItemView& view) { new SelectionLook(view); }
