// View > Names' Character Set: the set the names of the open file are read in, "As the File
// Declares" (the default for every file) or one of the sets the receiver knows, for a file
// whose names were written in another set than it declares. A choice reads the file again
// (CDocumentCommands::ReadNamesInCharTable).
#pragma once

#include <QObject>

class CDocumentCommands;
class CTavrinoDoc;
class QActionGroup;
class QMenu;

class NamesCharTableMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenu to `viewMenu`.
    NamesCharTableMenu(QMenu& viewMenu, const CTavrinoDoc& doc, CDocumentCommands& commands, QObject* parent = nullptr);

    // The submenu's enabling, the set the file declares in the first entry's text and the
    // check on the set chosen, after a change of the database.
    void Update();

private:
    const CTavrinoDoc& m_doc;
    CDocumentCommands& m_commands;
    QMenu* m_pMenu;
    QActionGroup* m_pChoices;
};
