/*
 * Tracks whether the user has arranged the channel list's header, and keeps that arrangement in
 * the user's settings. Checkable entries built by FillMenu, for the header's own menu or another,
 * call ShowColumn or ShowFavouriteColumns, which will not hide the last shown columns. Header
 * moves and resizes and these calls set the arranged flag through MarkArranged, unless
 * SetAdjusting marks the change as the list's own. Save writes the header state when arranged and
 * otherwise removes the key, Load restores it, and Forget clears the flag for Reset Columns.
 */
#include "channels/list_columns.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>

#include "common/app_identity.h"
#include "core/listing/channel_listing.h"

namespace {

// A new settings object on each call, under the application's organisation and name.
QSettings userSettings() { return QSettings(kSettingsOrganisation, kSettingsApplication); }
}  // namespace

ChannelListColumns::ChannelListColumns(QHeaderView& header, QObject* parent) : QObject(parent), m_header(header) {
    m_header.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_header, &QHeaderView::customContextMenuRequested, this, &ChannelListColumns::ShowHeaderMenu);
    connect(&m_header, &QHeaderView::sectionMoved, this, &ChannelListColumns::MarkArranged);
    connect(&m_header, &QHeaderView::sectionResized, this, &ChannelListColumns::MarkArranged);
}

void ChannelListColumns::MarkArranged() {
    // While the list adjusts its own columns, a change is not taken as the user's.
    if (!m_bAdjusting) m_bArranged = true;
}

int ChannelListColumns::ShownCount() const { return m_header.count() - m_header.hiddenSectionCount(); }

void ChannelListColumns::ShowColumn(int column, bool shown) {
    // An out-of-range column, or a request that matches the current state, changes nothing and
    // does not mark the arrangement.
    if (column < 0 || column >= m_header.count() || m_header.isSectionHidden(column) == !shown) return;
    // With one column shown, hiding it returns here before setSectionHidden.
    if (!shown && ShownCount() <= 1) return;
    m_header.setSectionHidden(column, !shown);
    MarkArranged();
}

void ChannelListColumns::ShowFavouriteColumns(bool shown) {
    bool otherShown = false;
    // One shown column before kFirstFavColumn is enough to let the FAV group hide.
    for (int column = 0; column < kFirstFavColumn; ++column) otherShown |= !m_header.isSectionHidden(column);
    if (!shown && !otherShown) return;
    // Every column from kFirstFavColumn to the end switches together.
    for (int column = kFirstFavColumn; column < m_header.count(); ++column) m_header.setSectionHidden(column, !shown);
    MarkArranged();
}

void ChannelListColumns::FillMenu(QMenu& menu) {
    const QAbstractItemModel* model = m_header.model();
    if (!model) return;
    const auto entry = [&](QMenu& to, int column) {
        QAction* action = to.addAction(model->headerData(column, Qt::Horizontal).toString());
        action->setObjectName(QStringLiteral("columnEntry%1").arg(column));
        action->setCheckable(true);
        action->setChecked(!m_header.isSectionHidden(column));
        // The last shown column stays.
        action->setEnabled(m_header.isSectionHidden(column) || ShownCount() > 1);
        connect(action, &QAction::toggled, this, [this, column](bool on) { ShowColumn(column, on); });
    };
    for (int column = 0; column < kFirstFavColumn; ++column) entry(menu, column);
    menu.addSeparator();
    bool allFav = true;
    // The group is checked only when every FAV column is shown; with no FAV columns it stays true.
    for (int column = kFirstFavColumn; column < m_header.count(); ++column) allFav &= !m_header.isSectionHidden(column);
    QAction* group = menu.addAction(tr("FAV Columns"));
    group->setObjectName(QStringLiteral("columnEntryFavourites"));
    group->setCheckable(true);
    group->setChecked(allFav);
    connect(group, &QAction::toggled, this, &ChannelListColumns::ShowFavouriteColumns);
    QMenu* each = menu.addMenu(tr("FAV Group Columns"));
    each->setObjectName(QStringLiteral("menuFavouriteColumns"));
    for (int column = kFirstFavColumn; column < m_header.count(); ++column) entry(*each, column);
}

void ChannelListColumns::ShowHeaderMenu(const QPoint& pos) {
    QMenu menu(&m_header);
    menu.setObjectName(QStringLiteral("columnsMenu"));
    menu.setAccessibleName(tr("Columns"));
    FillMenu(menu);
    menu.addSeparator();
    QAction* reset = menu.addAction(tr("Reset Columns"));
    reset->setObjectName(QStringLiteral("columnsMenuReset"));
    // The reset is only signalled; the list that owns the header does the resetting.
    connect(reset, &QAction::triggered, this, &ChannelListColumns::resetRequested);
    menu.exec(m_header.viewport()->mapToGlobal(pos));
}

QByteArray ChannelListColumns::SaveState() const { return m_header.saveState(); }

bool ChannelListColumns::RestoreState(const QByteArray& state) {
    if (state.isEmpty()) return false;
    m_bAdjusting = true;
    // A state for a header with another column count is taken as not fitting; m_bAdjusting keeps
    // the restore's own moves and resizes from marking the arrangement.
    const bool restored = m_header.restoreState(state) && m_header.count() == kChannelColumnCount;
    m_bAdjusting = false;
    // A restored arrangement counts as the user's, so the next Save keeps it.
    if (restored) m_bArranged = true;
    return restored;
}

void ChannelListColumns::Save() const {
    QSettings settings = userSettings();
    // Without an arrangement the key is removed, so the next run starts with the list's own
    // layout.
    if (m_bArranged) settings.setValue(QString::fromLatin1(kSettingsKey), SaveState());
    else settings.remove(QString::fromLatin1(kSettingsKey));
}

bool ChannelListColumns::Load() {
    // A missing key gives an empty array, and RestoreState returns false for it.
    return RestoreState(userSettings().value(QString::fromLatin1(kSettingsKey)).toByteArray());
}

// Only the flag is cleared; laying the columns out again is left to the list.
void ChannelListColumns::Forget() { m_bArranged = false; }
