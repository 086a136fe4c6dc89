// The transponder list of one satellite: its transponders one line each, and "Add", "Edit"
// and "Del" for them, with the transponder dialog for each single record. The changes go to
// the document's tables as they are made, through the caller's TransponderListSession, and
// stay whichever button closes the dialog.
#pragma once

#include <QDialog>
#include <vector>

class Prompter;
class QListWidget;
class QPushButton;
class TransponderListSession;

class CModifyTPList : public QDialog {
    Q_OBJECT
public:
    enum ControlId { kIdList = 1004, kIdAdd = 1032, kIdEdit = 1034, kIdDelete = 1035 };

    CModifyTPList(TransponderListSession& session, Prompter& prompter, QWidget* parent = nullptr);

    // The satellite's transponders as lines again, each with its table position.
    void FillTransponderList();
    // The buttons.
    void OnAdd();
    void OnEdit();
    void OnDelete();

    int m_nSatellite;
    bool m_bModified = false;   // an add, edit or delete pass touched the list
    // The table position behind each line, and the number of lines.
    std::vector<int> m_anTransponderIndex;
    int m_nCount = 0;

private:
    void AppendLine(int t);
    std::vector<int> SelectedLines() const;

    TransponderListSession& m_session;
    Prompter& m_prompter;
    QListWidget* m_lbTransponders;
};
