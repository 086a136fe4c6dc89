// Loading satellites from the transponder lists Linux users have, from the "Antenna" node's
// menu: "Load Satellites from Scan Tables..." (the DVB-S tables installed on the system) and
// "Load Satellites from satellites.xml..." (a file). Each lets the user choose satellites
// from a searchable list, shows what the import will do, and does it as one undoable step;
// afterwards the first satellite it added or brought up to date is selected, and the status
// bar says what changed.
//
// The scan tables are looked for where Debian puts them, or in the folder that the setting
// ScanTables/Folder names.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "transponder_import.h"
#include "transponder_source.h"

class CTavrinoDoc;
class Prompter;
class TreeSelection;

inline constexpr char kScanTableFolderKey[] = "ScanTables/Folder";

class CScanImportCommands : public QObject {
    Q_OBJECT
public:
    CScanImportCommands(CTavrinoDoc& doc, Prompter& prompter, TreeSelection& tree, QObject* parent = nullptr);

    void OnLoadFromScanTables();
    void OnLoadFromSatellitesXml();

    // The folder of the scan tables: the setting, or where Debian installs them.
    static QString ScanTableFolder();
    // What an import did, for the status bar: "Added 1 satellite and 40 transponders, kept 12
    // (3 updated)", and how many no-longer-listed transponders it deleted.
    static QString Summary(const TransponderImportPlan& plan, bool deleted);

signals:
    // What an import changed, for the status bar.
    void statusMessage(const QString& text);

private:
    // The preview, then the import of `sources` (one step) and the selection; the preview lists
    // `satellitesLeftOut` with the rows left out for their values.
    void ImportSources(std::vector<SourceSatellite> sources, std::vector<LeftOutRow> satellitesLeftOut = {});
    // The message for a list that cannot be read: `detail` says which file, where and why.
    void RefuseSource(const QString& detail);

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    TreeSelection& m_tree;
};
