/*
 * Turns a transponder list on disk into an import of satellites. Each of the two commands reads
 * its source: the scan tables found in a folder, or a satellites.xml file the user picks. It then
 * lets the user choose rows in CSatelliteChoiceDlg and passes the chosen SourceSatellite values to
 * ImportSources. ImportSources plans the import against m_doc, shows the plan in
 * CTransponderImportDlg and applies it as one step named kStepName. It then reveals the first
 * satellite it touched and emits statusMessage with Summary's text. A source that cannot be read
 * stops the command through RefuseSource before the document is touched.
 */
#include "scan/scan_import_commands.h"

#include <QFileInfo>
#include <QSettings>

#include "common/app_identity.h"
#include "common/message_text.h"
#include "common/native_path.h"
#include "counted_text.h"
#include "tree/navigation_tree_model.h"
#include "tree/tree_selection.h"
#include "orbital_position.h"
#include "common/prompter.h"
#include "satellite_commands.h"
#include "satellites_xml.h"
#include "scan/satellite_choice_dlg.h"
#include "scan/transponder_import_dlg.h"
#include "scan_table.h"
#include "tavrino_doc.h"
#include "transponder_commands.h"
#include "transponder_import.h"

namespace {


// The undo step's name stays untranslated here, since QT_TRANSLATE_NOOP only marks it in the
// "Messages" context; the Undo menu entry translates it when it shows the step.
constexpr char kStepName[] = QT_TRANSLATE_NOOP("Messages", "Load Satellites");

QString position(const OrbitalPosition& p) { return QString::fromStdString(FormatOrbitalPosition(p)); }

}  // namespace

CScanImportCommands::CScanImportCommands(CTavrinoDoc& doc, Prompter& prompter, TreeSelection& tree, QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter), m_tree(tree) {}

QString CScanImportCommands::ScanTableFolder() {
    // A fresh QSettings on each call, so a changed ScanTables/Folder value is seen by the next
    // command; without the key the built-in kScanTableFolder is returned.
    return QSettings(kSettingsOrganisation, kSettingsApplication)
        .value(QString::fromLatin1(kScanTableFolderKey), QString::fromLatin1(kScanTableFolder))
        .toString();
}

void CScanImportCommands::RefuseSource(const QString& detail) {
    // The fixed text saying the list is unreadable, a blank line, then the detail, shown as an
    // error box.
    m_prompter.message(kAppTitle, MessageText(kMsgTransponderListUnreadable) + QStringLiteral("\n\n") + detail,
                       Prompter::Icon::Error);
}

void CScanImportCommands::OnLoadFromScanTables() {
    const QString folder = ScanTableFolder();
    const std::vector<ScanTableEntry> tables = ListScanTables(ToNativePath(folder));
    // With no table found, only a message naming the folder and kScanTableInstallCommand shows,
    // and nothing is imported.
    if (tables.empty()) {
        m_prompter.message(kAppTitle,
                           tr("No DVB-S scan tables are installed in %1.\n\nInstall them with:\n    %2")
                               .arg(ShownPath(folder), QString::fromLatin1(kScanTableInstallCommand)),
                           Prompter::Icon::Information);
        return;
    }
    // One row per table in the order of `tables`, so a chosen row number is also an index into
    // `tables`.
    std::vector<QStringList> rows;
    for (const ScanTableEntry& table : tables)
        rows.push_back({QString::fromStdString(table.name.name), position(table.name.position),
                        ShownPath(FromNativePath(table.fileName))});
    const auto chosen = CSatelliteChoiceDlg::Run(
        m_tree.DialogParent(), m_prompter, tr("Load Satellites from Scan Tables"),
        {tr("Satellite"), tr("Position"), tr("Table")}, rows);
    // An empty optional means the dialog was cancelled.
    if (!chosen) return;

    // Every table chosen is read before anything changes: one that is not correct stops all.
    std::vector<SourceSatellite> sources;
    // Each chosen index reads its table's file into `text` and parses it into a new element of
    // `sources`; the first failure returns with its message, so ImportSources is reached only when
    // every chosen table parsed.
    for (const int i : *chosen) {
        const ScanTableEntry& table = tables[size_t(i)];
        std::string text, error;
        SourceSatellite& source = sources.emplace_back();
        if (!ReadTransponderSource(table.path, text, error)) return RefuseSource(ShownText(error));
        // ReadScanTable gets the file name as well as the text; a parse error is shown after the
        // table's shown path.
        if (!ReadScanTable(table.fileName, text, source, error))
            return RefuseSource(ShownPath(FromNativePath(table.path)) + QStringLiteral(": ") + ShownText(error));
    }
    ImportSources(std::move(sources));
}

void CScanImportCommands::OnLoadFromSatellitesXml() {
    Prompter::FileRequest request;
    request.title = tr("Select satellites.xml");
    request.filter = tr("satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)");
    const QString path = m_prompter.fileName(request);
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) return;

    std::string text, error;
    std::vector<SourceSatellite> satellites;
    std::vector<LeftOutRow> satellitesLeftOut;
    // Reading and parsing fail separately: a read error shows alone, a parse error after the
    // file's shown path; rows the parser drops collect in satellitesLeftOut.
    if (!ReadTransponderSource(ToNativePath(path), text, error)) return RefuseSource(ShownText(error));
    if (!ReadSatellitesXml(text, satellites, satellitesLeftOut, error))
        return RefuseSource(ShownPath(path) + QStringLiteral(": ") + ShownText(error));
    // Merging happens before the rows are built, so the dialog's row numbers index the merged
    // vector.
    satellites = MergeByPositionAndBand(std::move(satellites));
    // When nothing remains, the left-out rows become the message's details in place of an empty
    // choice dialog.
    if (satellites.empty()) {
        QStringList leftOut;
        for (const LeftOutRow& row : satellitesLeftOut) leftOut << ShownText(LeftOutRowText(row));
        m_prompter.message(kAppTitle, tr("%1 lists no satellite.").arg(ShownPath(path)), Prompter::Icon::Information,
                           leftOut.join(QLatin1Char('\n')));
        return;
    }

    std::vector<QStringList> rows;
    // Columns: name, position, the count of transponders to import and the count left out.
    for (const SourceSatellite& satellite : satellites)
        rows.push_back({QString::fromStdString(satellite.name), position(satellite.position),
                        QString::number(satellite.transponders.size()), QString::number(satellite.LeftOut())});
    const auto rowsChosen = CSatelliteChoiceDlg::Run(
        m_tree.DialogParent(), m_prompter,
        tr("Load Satellites from %1").arg(QFileInfo(ShownPath(path)).fileName()),
        {tr("Satellite"), tr("Position"), tr("DVB-S"), tr("Left out")},
        rows);
    if (!rowsChosen) return;
    std::vector<SourceSatellite> chosen;
    // The chosen satellites are moved out of `satellites`, which is not read afterwards.
    for (const int i : *rowsChosen) chosen.push_back(std::move(satellites[size_t(i)]));
    // The left-out rows travel with the choice so that the preview can list them.
    ImportSources(std::move(chosen), std::move(satellitesLeftOut));
}

void CScanImportCommands::ImportSources(std::vector<SourceSatellite> sources, std::vector<LeftOutRow> satellitesLeftOut) {
    // Nothing changes yet: the plan is computed from m_doc and handed to the preview.
    const TransponderImportPlan plan = PlanTransponderImport(m_doc, std::move(sources), std::move(satellitesLeftOut));
    const auto deleteNoLongerListed = CTransponderImportDlg::Run(m_tree.DialogParent(), m_prompter, m_doc, plan);
    // An empty optional is a cancelled preview; otherwise its value is the state of the
    // delete-no-longer-listed choice.
    if (!deleteNoLongerListed) return;

    // Taken before applying: it is the first index that new satellites are counted from below.
    const int satellitesBefore = m_doc.stSdxHeader.sSatNumber;
    std::string error;
    const TransponderImportResult result =
        ApplyTransponderImport(m_doc, plan, *deleteNoLongerListed, kStepName, error);
    // Any result but Ok shows that result's refusal message with `error` as details; nothing is
    // revealed or reported then.
    if (result != TransponderImportResult::Ok) {
        m_prompter.message(kAppTitle,
                           MessageText(TransponderImportRefusalMessage(result)),
                           Prompter::Icon::Error, ShownText(error));
        return;
    }
    // The first satellite the import made or changed, to show its channels and transponders.
    int shown = -1, next = satellitesBefore;
    // Example: with 5 satellites before and plans [existing #2 adding nothing, new, existing #3],
    // the first plan is skipped and the new one takes index 5 (next becomes 6), so shown is 5.
    // Plans that add nothing use up no index.
    for (const SatelliteImportPlan& p : plan.satellites) {
        if (p.AddsNothing()) continue;
        const int s = p.IsNew() ? next++ : p.satellite;
        if (shown < 0) shown = s;
    }
    // When no plan adds anything, the tree's selection stays as it was.
    if (shown >= 0) m_tree.RevealNodes({m_tree.TreeModel().SatelliteIndex(shown)});
    emit statusMessage(Summary(plan, *deleteNoLongerListed));
}

QString CScanImportCommands::Summary(const TransponderImportPlan& plan, bool deleted) {
    // kept sums every plan's kept transponders, and updated sums those of them that changed.
    int kept = 0, updated = 0;
    for (const SatelliteImportPlan& p : plan.satellites) {
        kept += int(p.kept.size());
        updated += p.Updated();
    }
    // The %n forms choose singular or plural from the count: 1 new satellite and 40 added
    // transponders give "Added 1 satellite and 40 transponders".
    QString summary = tr("Added %1 and %2, kept %3 (%4 updated)")
                          .arg(tr("%n satellite(s)", nullptr, plan.NewSatellites()), tr("%n transponder(s)", nullptr, plan.TranspondersAdded()))
                          .arg(kept)
                          .arg(updated);
    // The deletion is mentioned only when the user chose it and there was something to delete.
    if (deleted && !plan.NoLongerListed().empty())
        summary += tr(", deleted %1 no longer listed").arg(plan.NoLongerListed().size());
    return summary;
}
