// A searchable list of satellites to choose several from (scan tables installed on the
// system, the satellites of a satellites.xml): a check box on each row, a search box that
// shows the rows holding its text, and buttons that check every row shown or none. The
// dialog takes the rows and gives the positions of the rows checked (m_chosen).
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CSatelliteChoiceDlg : public QDialog {
    Q_OBJECT
public:
    // `columns` names the columns; each row gives their texts.
    CSatelliteChoiceDlg(const QString& title, const QStringList& columns, const std::vector<QStringList>& rows,
                        QWidget* parent = nullptr);

    // Refused (and disabled) while no row is checked.
    void accept() override;

    std::vector<int> m_chosen;   // positions in the rows given, ascending

    // The search: rows holding `text` (in any column, any case) show, the others hide.
    void Search(const QString& text);
    // Checks every row shown, or unchecks every row.
    void CheckShown();
    void UncheckAll();

private:
    std::vector<int> Checked() const;
    void UpdateControls();

    QLineEdit* m_pSearch;
    QTreeWidget* m_pList;
    QLabel* m_pCount;
    QPushButton* m_pOk;
};
