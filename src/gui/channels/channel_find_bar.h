// The find box above the channel list: what the user types narrows the list as it is typed
// (CTavrinoView::SetFilterText). Edit > Find (Ctrl+F) puts the focus in it; Escape clears it
// and gives the focus back to the list, Enter and Down go to the list keeping the text and
// select the first row shown. While
// a text is set, a label for the status bar tells how many channels of the listing show.
#pragma once

#include <QWidget>

class CTavrinoView;
class QLabel;
class QLineEdit;

// "1,234 of 15,000 channels": shown rows of the listing's rows.
QString ShownOfTotalText(int shown, int total);

class ChannelFindBar : public QWidget {
    Q_OBJECT
public:
    ChannelFindBar(CTavrinoView& list, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return m_pEdit; }
    // The status bar's count of the shown channels; empty and hidden while no text is set.
    QLabel* CountLabel() const { return m_pCount; }

    // Edit > Find: the focus in the box, its text selected.
    void Activate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateCount();

    CTavrinoView& m_list;
    QLineEdit* m_pEdit;
    QLabel* m_pCount;
};
