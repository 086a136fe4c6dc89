// Loading satellites from outside lists, from the "Antenna" node's menu: "Load Satellite from
// html file of ..." (a saved listing page), "Load Satellites from Scan Tables..." (the DVB-S
// tables installed on the system) and "Load Satellites from satellites.xml..." (a file). Each
// is a row of Commands(): its action and the command that asks which list, reads it with the
// core's reader and hands it to the one planner and apply step (import_plan.h,
// import_apply.h), as one undoable step.
//
// The transponder lists let the user choose satellites from a searchable list and show what
// the import will do before it does it; afterwards the first satellite it added or brought up
// to date is selected. The listing page is imported as the page's own mode of the planner
// (listing_page_import.h): a progress dialog whose Cancel adds nothing, and the new satellites
// shown unfolded, the first of them selected. Either way the status bar says what changed.
//
// The scan tables are looked for where Debian puts them, or in the folder that the setting
// ScanTables/Folder names.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "core/imports/import_plan.h"

class CTavrinoDoc;
class Prompter;
class TreeSelection;
struct HtmlImportResult;

inline constexpr char kScanTableFolderKey[] = "ScanTables/Folder";
// Label of the listing-page import's progress dialog.
inline constexpr char kProgressImport[] = QT_TRANSLATE_NOOP("Messages", "Reading the saved listing page...");
// The names of the "Antenna" root's imports from transponder lists.
inline constexpr char kMenuLoadScanTables[] = QT_TRANSLATE_NOOP("Messages", "Load Satellites from Scan Tables...");
inline constexpr char kMenuLoadSatellitesXml[] = QT_TRANSLATE_NOOP("Messages", "Load Satellites from satellites.xml...");

class CImportCommands;

// One import in the window: its action and its command.
struct ImportCommand {
    int id;                          // the command's number (common/command_ids.h)
    const char* objectName;          // the action's object name
    QString (*text)();               // the menu entry, in the user's language
    void (CImportCommands::*run)();
};

class CImportCommands : public QObject {
    Q_OBJECT
public:
    CImportCommands(CTavrinoDoc& doc, Prompter& prompter, TreeSelection& tree, QObject* parent = nullptr);

    // The imports, in the order of the "Antenna" node's menu.
    static const std::vector<ImportCommand>& Commands();

    void OnLoadSatelliteHtml();
    void OnLoadFromScanTables();
    void OnLoadFromSatellitesXml();

    // The folder of the scan tables: the setting, or where Debian installs them.
    static QString ScanTableFolder();
    // The file-system bytes of a path chosen in the file dialog (see the definition).
    static std::string ImportPathBytes(const QString& path);

signals:
    // What an import changed, for the status bar.
    void statusMessage(const QString& text);

private:
    // The preview, then the import of the lists read (one step) and the selection.
    void ImportLists(ImportSource source);
    // The message for a list that cannot be read: `detail` says which file, where and why.
    void RefuseSource(const QString& detail);
    // What a listing page's import did: its messages, and the new satellites shown.
    void ShowPageImport(const HtmlImportResult& result, const QString& path);

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    TreeSelection& m_tree;
};
