// A searchable list of satellites to choose several from (scan tables installed on the
// system, the satellites of a satellites.xml): a check box on each row, a search box that
// shows the rows holding its text, and buttons that check every row shown or none. The
// dialog takes the rows and gives the positions of the rows checked.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

class QLabel;
class Prompter;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CSatelliteChoiceDlg : public QDialog {
    Q_OBJECT
public:
    // On OK the positions of the rows checked, in the rows given, ascending; else nothing.
    static std::optional<std::vector<int>> Run(QWidget* parent, Prompter& prompter, const QString& title,
                                               const QStringList& columns, const std::vector<QStringList>& rows);

    // `columns` names the columns; each row gives their texts.
    CSatelliteChoiceDlg(const QString& title, const QStringList& columns, const std::vector<QStringList>& rows,
                        QWidget* parent = nullptr);

    // Refused (and disabled) while no row is checked.
    void accept() override;
    // The rows checked at OK: positions in the rows given, ascending.
    const std::vector<int>& Chosen() const { return m_chosen; }

    // The search: rows holding `text` (in any column, any case) show, the others hide.
    void Search(const QString& text);
    // Checks every row shown, or unchecks every row.
    void CheckShown();
    void UncheckAll();

private:
    std::vector<int> Checked() const;
    void UpdateControls();

    std::vector<int> m_chosen;
    QLineEdit* m_pSearch;
    QTreeWidget* m_pList;
    QLabel* m_pCount;
    QPushButton* m_pOk;
};
