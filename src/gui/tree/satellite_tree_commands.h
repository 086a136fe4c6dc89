// The tree's commands on satellites and transponders: Add, Edit, Move, Swap and Delete
// Antenna, Add, Edit and Delete Transponder, Modify Transponders, and the import of a saved
// listing page, each on the node selected in the tree. Each command asks through its dialogs,
// hands the values to one core command (one undoable step) and then selects what the tree is
// to show; the tree's nodes and the channel list follow the change by themselves.
#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "tree/navigation_tree_model.h"

class CTavrinoDoc;
class Prompter;
class TreeSelection;
struct DeletionCascade;
struct HtmlImportResult;

// Label of the import's progress dialog.
inline constexpr char kProgressImport[] = QT_TRANSLATE_NOOP("Messages", "Reading the saved listing page...");
// The names of the "Antenna" root's imports from transponder lists.
inline constexpr char kMenuLoadScanTables[] = QT_TRANSLATE_NOOP("Messages", "Load Satellites from Scan Tables...");
inline constexpr char kMenuLoadSatellitesXml[] = QT_TRANSLATE_NOOP("Messages", "Load Satellites from satellites.xml...");

class CSatelliteTreeCommands : public QObject {
    Q_OBJECT
public:
    using Node = NavigationTreeModel::Node;

    CSatelliteTreeCommands(CTavrinoDoc& doc, Prompter& prompter, TreeSelection& tree, QObject* parent = nullptr);

    // Satellites (the selected satellite node's).
    void OnAddAntenna();
    void OnEditAntenna();
    // The satellite dialog on a copy of satellite s; stores it on OK. 1 after OK, 0 after Cancel.
    int EditSatelliteRecord(int s);
    void OnMoveAntenna();
    void OnSwapAntenna();
    void OnDeleteAntenna();
    // Transponders (the selected transponder node's, or the selected satellite's).
    void OnAddTransponder();
    void OnEditTransponder();
    void OnDeleteTransponder();
    void OnModifyTransponders();
    // Import from a saved listing page: its file dialog, then both passes, with a progress
    // dialog whose Cancel adds nothing. The new satellites show unfolded, the first of them
    // selected, and the status bar says what was added.
    void OnLoadSatelliteHtml();

    // The file-system bytes of a path chosen in the file dialog (see the definition).
    static std::string ImportPathBytes(const QString& path);
    // The line below a delete question: what goes with the satellite or transponder.
    static QString CascadeDetail(const DeletionCascade& cascade, bool withTransponders);
    // What an import added, for the status bar: "Added 2 satellites with 57 transponders".
    static QString ImportSummary(const HtmlImportResult& result);

    // The "To" value the next Move Antenna proposes.
    int NextMoveTarget() const { return m_nNextMoveTarget; }

signals:
    // A short report of what a command did, for the status bar.
    void statusMessage(const QString& text);

private:
    Node Selected() const;
    int SatelliteCount() const;
    void SelectSatellite(int s);
    void ShowImported(const HtmlImportResult& result);

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    TreeSelection& m_tree;
    int m_nNextMoveTarget = 1;
};
