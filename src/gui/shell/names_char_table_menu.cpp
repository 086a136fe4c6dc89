/*
 * Adds a checkable pop-up to the View menu that picks the character set the open file's names are
 * read in. Its first entry, code 0, means the set the file declares, and each other entry is one
 * of the known sets. A choice asks the document commands to read the names in that set, then calls
 * Update. Update sets the menu's enabling, the check and the first entry's text from the document,
 * and must run again after each change of the database.
 */
#include "shell/names_char_table_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "core/document/tavrino_doc.h"
#include "core/names/char_table.h"
#include "document/document_commands.h"

NamesCharTableMenu::NamesCharTableMenu(QMenu& viewMenu, const CTavrinoDoc& doc, CDocumentCommands& commands,
                                       QObject* parent)
    : QObject(parent), m_doc(doc), m_commands(commands) {
    m_pMenu = viewMenu.addMenu(tr("&Names' Character Set"));
    m_pMenu->setObjectName(QStringLiteral("menuNamesCharacterSet"));
    m_pMenu->setAccessibleName(tr("Names' Character Set"));
    m_pMenu->menuAction()->setStatusTip(
        tr("Read the names of this file in another character set, for a file whose names were written in another set "
           "than it declares"));
    // Because every choice joins this group, checking one entry unchecks the others, so at most
    // one check shows.
    m_pChoices = new QActionGroup(m_pMenu);
    auto add = [&](int code, const QString& text, const QString& objectName) {
        QAction* action = m_pMenu->addAction(text);
        action->setObjectName(objectName);
        action->setData(code);
        action->setCheckable(true);
        m_pChoices->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] {
            m_commands.ReadNamesInCharTable(code);
            Update();
        });
    };
    // The empty text is filled in by Update from the document's state; Update takes the group's
    // first action as this entry, so it must be added before any other.
    add(0, QString(), QStringLiteral("actionNamesAsDeclared"));
    m_pMenu->addSeparator();
    for (const int code : kKnownCharTables)
        add(code, QString::fromStdString(CharTableTitle(code)), QStringLiteral("actionNamesCharTable%1").arg(code));
    Update();
}

void NamesCharTableMenu::Update() {
    m_pMenu->setEnabled(m_commands.CanChooseNamesCharTable());
    const QList<QAction*> choices = m_pChoices->actions();
    // The entry whose code equals the document's override gets the check, so an override of 0
    // checks the first entry.
    for (QAction* action : choices) action->setChecked(action->data().toInt() == m_doc.nCharTableOverride);
    const auto title = [](int code) { return QString::fromStdString(CharTableTitle(code)); };
    const int declared = m_doc.nDeclaredCharTable;
    // Without a database the entry reads plainly; with a declared set it names that set; with none
    // declared it names the set of the system's language, which the names are then read in.
    choices.front()->setText(!m_doc.bDataLoaded ? tr("As the File &Declares")
                             : declared != 0    ? tr("As the File &Declares: %1").arg(title(declared))
                                                : tr("As the File &Declares (None: the System Language's %1)")
                                                   .arg(title(LangIdToCharTable(SystemLangId()))));
}
