// File > Export CSV... and File > Import CSV...: the programs of the kind that View shows (TV or
// radio) as a CSV file for a spreadsheet, and such a file read back, after a preview of what it
// changes, as one step that Edit > Undo takes back.
#pragma once

#include <QObject>
#include <QString>

class CTavrinoDoc;
class CTavrinoView;
class Prompter;
class QWidget;

// The commands' own messages.
inline constexpr char kMsgCsvNotImported[] = QT_TRANSLATE_NOOP("Messages", "The file was not imported: nothing changed.");
inline constexpr char kMsgCsvChangesNothing[] = QT_TRANSLATE_NOOP("Messages", "The file changes nothing in the %1 channels.");

class CCsvCommands : public QObject {
    Q_OBJECT
public:
    // `dialogParent`: the window the preview belongs to.
    CCsvCommands(CTavrinoDoc& doc, Prompter& prompter, CTavrinoView& list, QWidget* dialogParent,
                 QObject* parent = nullptr);

    void OnExportCsv();
    void OnImportCsv();

private:
    QString StartFolder() const;

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    CTavrinoView& m_list;
    QWidget* m_pDialogParent;
};
