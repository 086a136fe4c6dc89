/*
 * Puts a line edit and a count label above the channel list and wires them to the list view. Each
 * text change goes to CTavrinoView::SetFilterText. Each shownRowsChanged from the view updates the
 * count label and brings the edit's text back in line with the view's. An event filter on the edit
 * turns Escape, Enter, Return and Down into moves back to the list.
 */
#include "channels/channel_find_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "channels/tavrino_view.h"
#include "common/shown_locale.h"

QString ShownOfTotalText(int shown, int total) {
    // Numbers as the editor's language writes them ("1,234" in English).
    const QLocale locale = ShownLocale();
    // tr's third argument chooses the plural form from total, while both numbers are formatted by
    // the locale before they are put in.
    return ChannelFindBar::tr("%1 of %2 channel(s)", nullptr, total).arg(locale.toString(shown), locale.toString(total));
}

ChannelFindBar::ChannelFindBar(CTavrinoView& list, QWidget* parent)
    : QWidget(parent), m_list(list), m_pEdit(new QLineEdit(this)), m_pCount(new QLabel(this)) {
    setObjectName(QStringLiteral("channelFindBar"));
    setAccessibleName(tr("Find channels"));
    auto* label = new QLabel(tr("Find:"), this);
    label->setObjectName(QStringLiteral("channelFindLabel"));
    // The buddy ties the label to the edit, so it names the edit for assistive tools.
    label->setBuddy(m_pEdit);
    m_pEdit->setObjectName(QStringLiteral("channelFindEdit"));
    m_pEdit->setAccessibleName(tr("Find channels"));
    m_pEdit->setAccessibleDescription(tr("Shows the channels whose name contains the text, or whose "
                                                     "service id or a PID is the number typed"));
    m_pEdit->setPlaceholderText(tr("Name, service id or PID (Ctrl+F)"));
    m_pEdit->setClearButtonEnabled(true);
    // Key presses in the edit reach eventFilter before the edit handles them.
    m_pEdit->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(label);
    layout->addWidget(m_pEdit, 1);

    m_pCount->setObjectName(QStringLiteral("filterCountPane"));
    m_pCount->setAccessibleName(tr("Channels shown"));
    // The label stays hidden until UpdateCount sees the list filtering.
    m_pCount->hide();

    connect(m_pEdit, &QLineEdit::textChanged, &m_list, &CTavrinoView::SetFilterText);
    connect(&m_list, &CTavrinoView::shownRowsChanged, this, &ChannelFindBar::UpdateCount);
}

void ChannelFindBar::Activate() {
    m_pEdit->setFocus(Qt::ShortcutFocusReason);
    m_pEdit->selectAll();
}

void ChannelFindBar::UpdateCount() {
    // The list's text may be set by a command (the tools show the whole table): the box follows.
    if (m_pEdit->text() != m_list.FilterText()) m_pEdit->setText(m_list.FilterText());
    m_pCount->setVisible(m_list.IsFiltering());
    // The label shows whenever the list filters, including by program filter with an empty text.
    // The counts are the shown rows against all of the listing's rows.
    m_pCount->setText(m_list.IsFiltering() ? ShownOfTotalText(m_list.rowCountShown(), m_list.rowCountListed())
                                           : QString());
}

bool ChannelFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pEdit && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Escape:
                // clear empties the text, which through textChanged removes the text narrowing.
                m_pEdit->clear();
                m_list.setFocus(Qt::OtherFocusReason);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Down:
                // The first row found is the one to go on with: a second Enter edits it, Down
                // goes to the next.
                m_list.setFocus(Qt::OtherFocusReason);
                // ListingRow(0) turns the first shown row into the listing row that SelectRow
                // takes. When no row is shown, only the focus moves.
                if (m_list.rowCountShown() > 0) m_list.SelectRow(m_list.ListingRow(0));
                return true;
            default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
