// The channel list's columns as the user arranges them: which are shown (a menu on the header,
// and View > Columns, with the FAV columns also as one group), their order (dragged headers)
// and widths. The arrangement stays from listing to listing and, through the settings, from
// one run to the next, once the user changed it; Reset Columns brings back the list's own
// layout: every column, in its own order, at its default width.
#pragma once

#include <QByteArray>
#include <QObject>

class QHeaderView;
class QMenu;
class QPoint;

class ChannelListColumns : public QObject {
    Q_OBJECT
public:
    // The settings key of the arrangement, with the version of its form.
    static constexpr char kSettingsKey[] = "Window/ChannelListColumns.v1";

    explicit ChannelListColumns(QHeaderView& header, QObject* parent = nullptr);

    // True once the user moved, resized, hid or showed a column (or a former run's
    // arrangement was restored), until Reset Columns.
    bool IsArranged() const { return m_bArranged; }
    // Column changes the list makes itself (fitting, the default layout) do not count as the
    // user's while this is set.
    void SetAdjusting(bool adjusting) { m_bAdjusting = adjusting; }

    // One entry per column (the FAV columns in a sub-menu), and "FAV Columns" for all of them.
    // At least one column stays shown.
    void FillMenu(QMenu& menu);
    void ShowColumn(int column, bool shown);
    void ShowFavouriteColumns(bool shown);

    // The arrangement for the settings, and back; false (changing nothing) for one that does
    // not fit this list.
    QByteArray SaveState() const;
    bool RestoreState(const QByteArray& state);
    // Saves the arrangement in the user's settings, or removes it when the user has none.
    void Save() const;
    bool Load();
    // Forgets the arrangement (Reset Columns); the list lays its columns out again.
    void Forget();

signals:
    void resetRequested();

private:
    void ShowHeaderMenu(const QPoint& pos);
    int ShownCount() const;
    void MarkArranged();

    QHeaderView& m_header;
    bool m_bArranged = false;
    bool m_bAdjusting = false;
};
