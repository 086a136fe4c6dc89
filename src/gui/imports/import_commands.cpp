/*
 * Runs the three imports of satellites from outside lists. Each command asks for its source
 * through the prompter and reads it with a core reader. Scan tables and satellites.xml go through
 * ImportLists: PlanImport, the preview dialog, then ApplyImport, and finally the first satellite
 * touched is revealed in the tree. The listing page is imported by ImportSatellitesFromHtml under
 * a progress dialog, and ShowPageImport reports the result. Messages go through the prompter, and
 * the summaries built by the two helpers go out through the statusMessage signal.
 */
#include "imports/import_commands.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "common/app_identity.h"
#include "common/command_ids.h"
#include "common/message_text.h"
#include "common/native_path.h"
#include "common/prompter.h"
#include "core/base/progress.h"
#include "core/document/orbital_position.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/satellite_commands.h"
#include "core/edits/transponder_commands.h"
#include "core/imports/import_apply.h"
#include "core/imports/listing_page_import.h"
#include "core/imports/satellites_xml.h"
#include "core/imports/scan_table.h"
#include "imports/satellite_choice_dlg.h"
#include "imports/transponder_import_dlg.h"
#include "tree/navigation_tree_model.h"
#include "tree/tree_selection.h"

namespace {

// Formats a position with the core's formatter for the dialogs' Position column.
QString position(const OrbitalPosition& p) { return QString::fromStdString(FormatOrbitalPosition(p)); }

// What an import of transponder lists did, for the status bar: "Added 1 satellite and 40
// transponders, kept 12 (3 updated)", and how many no-longer-listed transponders it deleted.
QString listSummary(const ImportPlan& plan, bool deleted) {
    // Sums over the per-satellite plans: two satellites keeping 5 and 7 transponders, with 1 and 2
    // of them updated, give "kept 12 (3 updated)".
    int kept = 0, updated = 0;
    for (const SatelliteImportPlan& p : plan.satellites) {
        kept += int(p.kept.size());
        updated += p.Updated();
    }
    QString summary = CImportCommands::tr("Added %1 and %2, kept %3 (%4 updated)")
                          .arg(CImportCommands::tr("%n satellite(s)", nullptr, plan.NewSatellites()),
                               CImportCommands::tr("%n transponder(s)", nullptr, plan.TranspondersAdded()))
                          .arg(kept)
                          .arg(updated);
    // The deleted part appears only when the user chose deletion and the plan lists such
    // transponders; deletion chosen with none listed adds nothing.
    if (deleted && !plan.NoLongerListed().empty())
        summary += CImportCommands::tr(", deleted %1 no longer listed").arg(plan.NoLongerListed().size());
    return summary;
}

// What a listing page added, for the status bar: "Added 2 satellites with 57 transponders".
QString pageSummary(const HtmlImportResult& result) {
    QString summary = CImportCommands::tr("Added %1 with %2")
                          .arg(CImportCommands::tr("%n satellite(s)", nullptr, result.SatellitesAdded()),
                               CImportCommands::tr("%n transponder(s)", nullptr, result.TranspondersAdded()));
    int skipped = 0;
    // Rows that gave no transponder count as skipped: a pass of 60 rows with 57 transponders adds
    // 3. The note is added only when the total is positive.
    for (const ImportPass& pass : result.passes) skipped += pass.rows - pass.transponders;
    if (skipped > 0)
        summary += CImportCommands::tr(" (%n row(s) skipped: the transponder table is full)", nullptr, skipped);
    return summary;
}

}  // namespace

CImportCommands::CImportCommands(CTavrinoDoc& doc, Prompter& prompter, TreeSelection& tree, QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter), m_tree(tree) {}

// Built once, on the first call, as a function-local static; its order is the menu's order. Each
// row's label is a function, so the text is translated when it is asked for and not when the table
// is made. `run` is a member pointer and is called on an instance.
const std::vector<ImportCommand>& CImportCommands::Commands() {
    static const std::vector<ImportCommand> commands = {
        {cmd::kLoadSatelliteHtml, "actionLoadSatelliteHtml",
         [] {
             // Only this entry's label carries the listing site's host.
             return CImportCommands::tr("Load Satellite from html file of %1...")
                 .arg(QString::fromLatin1(kListingSiteHost));
         },
         &CImportCommands::OnLoadSatelliteHtml},
        {cmd::kLoadScanTables, "actionLoadScanTables", [] { return MessageText(kMenuLoadScanTables); },
         &CImportCommands::OnLoadFromScanTables},
        {cmd::kLoadSatellitesXml, "actionLoadSatellitesXml", [] { return MessageText(kMenuLoadSatellitesXml); },
         &CImportCommands::OnLoadFromSatellitesXml},
    };
    return commands;
}

QString CImportCommands::ScanTableFolder() {
    // Reads the setting through a fresh QSettings on each call, falling back to the built-in
    // folder when the key is absent.
    return QSettings(kSettingsOrganisation, kSettingsApplication)
        .value(QString::fromLatin1(kScanTableFolderKey), QString::fromLatin1(kScanTableFolder))
        .toString();
}

// ---- the listing page ----------------------------------------------------------------------

// A page saved long ago may carry a Latin-1 degree sign (the byte 0xB0) in its name, which is
// no UTF-8: Qt lists no such file, so the user types its name, and the typed name is UTF-8.
// When the path does not exist as chosen, the file name's Latin-1 bytes are tried as well.
std::string CImportCommands::ImportPathBytes(const QString& path) {
    const std::string native = ToNativePath(path);
    std::error_code ignored;
    // The path as chosen wins when it exists; an error from exists counts as not existing.
    if (std::filesystem::exists(native, ignored)) return native;
    const QFileInfo info(path);
    const QString name = info.fileName();
    // A name with any character above 0xFF has no Latin-1 form, so the native path is kept.
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; })) return native;
    // Only the file name is converted to Latin-1; the folder part stays native. When this variant
    // does not exist either, the native path is returned, so the reader reports the file as
    // chosen.
    const std::string latin1 = ToNativePath(info.path()) + "/" + name.toLatin1().toStdString();
    return std::filesystem::exists(latin1, ignored) ? latin1 : native;
}

void CImportCommands::OnLoadSatelliteHtml() {
    Prompter::FileRequest request;
    request.title = tr("Select saved html file from %1 ").arg(QString::fromLatin1(kListingSiteHost));
    request.filter = tr("HTM Files (*.htm);;All Files (*.*)");
    const QString path = m_prompter.fileName(request);
    // An empty path means the dialog was cancelled, and nothing happens.
    if (path.isEmpty()) return;

    // A large page takes a while: Cancel adds nothing. The progress dialog goes before any
    // message.
    HtmlImportResult result;
    {
        const std::unique_ptr<Progress> progress =
            m_prompter.progress(QString::fromLatin1(kAppTitle), MessageText(kProgressImport));
        // ImportPathBytes lets an old page whose name has Latin-1 bytes still be found.
        result = ImportSatellitesFromHtml(m_doc, ImportPathBytes(path), progress.get());
    }
    // A cancelled import shows nothing: no message, no tree change, no status text.
    if (!result.cancelled) ShowPageImport(result, path);
}

void CImportCommands::ShowPageImport(const HtmlImportResult& result, const QString& path) {
    // Each pass reports its own failure, so a page with several passes can show several messages;
    // only the cannot-open case carries the error text.
    for (const ImportPass& pass : result.passes) {
        if (pass.outcome == ImportPass::Outcome::SatellitesFull)
            m_prompter.message(kAppTitle, MessageText(kMsgSatellitesFull), Prompter::Icon::None);
        else if (pass.outcome == ImportPass::Outcome::CannotOpen)
            m_prompter.message(kAppTitle, MessageText(kMsgCannotOpenImportFile), Prompter::Icon::Error,
                               ShownText(result.error));
    }
    if (result.noFreeId) m_prompter.message(kAppTitle, MessageText(kMsgNoFreeTransponderId), Prompter::Icon::Error);
    if (result.noTransponder)
        m_prompter.message(kAppTitle, MessageText(kMsgNoTransponderInPage), Prompter::Icon::Information,
                           tr("Nothing was added from %1.").arg(ShownPath(path)));
    // With no satellite added, the messages above are all the user gets: the tree and the status
    // bar stay as they are.
    if (result.SatellitesAdded() == 0) return;
    // The new satellites at the end of the tree, unfolded and at the top of the pane, the first
    // of them selected: the user sees what came and can go on from there.
    std::vector<QModelIndex> nodes;
    for (const ImportPass& pass : result.passes)
        if (pass.satellite >= 0) nodes.push_back(m_tree.TreeModel().SatelliteIndex(pass.satellite));
    m_tree.RevealNodes(nodes);
    emit statusMessage(pageSummary(result));
}

// ---- transponder lists -----------------------------------------------------------------------

void CImportCommands::RefuseSource(const QString& detail) {
    // The fixed text, a blank line, then the detail.
    m_prompter.message(kAppTitle, MessageText(kMsgTransponderListUnreadable) + QStringLiteral("\n\n") + detail,
                       Prompter::Icon::Error);
}

void CImportCommands::OnLoadFromScanTables() {
    const QString folder = ScanTableFolder();
    const std::vector<ScanTableEntry> tables = ListScanTables(ToNativePath(folder));
    // With no tables, the message names the folder searched and the install command, and no dialog
    // opens.
    if (tables.empty()) {
        m_prompter.message(kAppTitle,
                           tr("No DVB-S scan tables are installed in %1.\n\nInstall them with:\n    %2")
                               .arg(ShownPath(folder), QString::fromLatin1(kScanTableInstallCommand)),
                           Prompter::Icon::Information);
        return;
    }
    std::vector<QStringList> rows;
    // One row per table, in the order ListScanTables returned; the dialog's indexes refer to this
    // order and are used on `tables` below.
    for (const ScanTableEntry& table : tables)
        rows.push_back({QString::fromStdString(table.name.name), position(table.name.position),
                        ShownPath(FromNativePath(table.fileName))});
    const auto chosen = CSatelliteChoiceDlg::Run(
        m_tree.DialogParent(), m_prompter, tr("Load Satellites from Scan Tables"),
        {tr("Satellite"), tr("Position"), tr("Table")}, rows);
    if (!chosen) return;

    // Every table chosen is read before anything changes: one that is not correct stops all.
    ImportSource source;
    for (const int i : *chosen) {
        const ScanTableEntry& table = tables[size_t(i)];
        std::string text, error;
        // The entry is added before reading. On a failure the return drops the whole source, so a
        // half-read entry never reaches the planner.
        SourceSatellite& satellite = source.satellites.emplace_back();
        // RefuseSource returns void, so `return RefuseSource(...)` shows the message and ends the
        // command.
        if (!ReadTransponderSource(table.path, text, error)) return RefuseSource(ShownText(error));
        if (!ReadScanTable(table.fileName, text, satellite, error))
            return RefuseSource(ShownPath(FromNativePath(table.path)) + QStringLiteral(": ") + ShownText(error));
    }
    ImportLists(std::move(source));
}

void CImportCommands::OnLoadFromSatellitesXml() {
    Prompter::FileRequest request;
    request.title = tr("Select satellites.xml");
    request.filter = tr("satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)");
    const QString path = m_prompter.fileName(request);
    if (path.isEmpty()) return;

    std::string text, error;
    ImportSource source;
    if (!ReadTransponderSource(ToNativePath(path), text, error)) return RefuseSource(ShownText(error));
    // satellitesLeftOut receives the rows the reader could not use; they are shown only when no
    // satellite remains.
    if (!ReadSatellitesXml(text, source.satellites, source.satellitesLeftOut, error))
        return RefuseSource(ShownPath(path) + QStringLiteral(": ") + ShownText(error));
    // Merging by position and band can turn several entries into one, so the dialog's row indexes
    // refer to this merged list and not to the reader's.
    std::vector<SourceSatellite> satellites = MergeByPositionAndBand(std::move(source.satellites));
    if (satellites.empty()) {
        QStringList leftOut;
        // The left-out rows become the message's detail, one per line.
        for (const LeftOutRow& row : source.satellitesLeftOut) leftOut << ShownText(LeftOutRowText(row));
        m_prompter.message(kAppTitle, tr("%1 lists no satellite.").arg(ShownPath(path)), Prompter::Icon::Information,
                           leftOut.join(QLatin1Char('\n')));
        return;
    }

    std::vector<QStringList> rows;
    for (const SourceSatellite& satellite : satellites)
        rows.push_back({QString::fromStdString(satellite.name), position(satellite.position),
                        QString::number(satellite.transponders.size()), QString::number(satellite.LeftOut())});
    const auto rowsChosen = CSatelliteChoiceDlg::Run(
        m_tree.DialogParent(), m_prompter,
        tr("Load Satellites from %1").arg(QFileInfo(ShownPath(path)).fileName()),
        {tr("Satellite"), tr("Position"), tr("DVB-S"), tr("Left out")},
        rows);
    if (!rowsChosen) return;
    // source.satellites is refilled with only the chosen merged satellites, in row order;
    // satellitesLeftOut stays in the source.
    source.satellites.clear();
    for (const int i : *rowsChosen) source.satellites.push_back(std::move(satellites[size_t(i)]));
    ImportLists(std::move(source));
}

void CImportCommands::ImportLists(ImportSource source) {
    // Planned in Update mode against the current document. The dialog previews this plan and
    // returns whether to delete transponders that are no longer listed, or nothing on Cancel,
    // which ends the import.
    const ImportPlan plan = PlanImport(m_doc, std::move(source), ImportMode::Update);
    const auto deleteNoLongerListed = CTransponderImportDlg::Run(m_tree.DialogParent(), m_prompter, m_doc, plan);
    if (!deleteNoLongerListed) return;

    std::string error;
    ImportReport report;
    // The plan is applied as one step named kStepLoadSatellites. Any result but Ok shows the
    // refusal's message with the core's error text, and then neither the tree nor the status bar
    // changes.
    const ImportResult result = ApplyImport(m_doc, plan, *deleteNoLongerListed, kStepLoadSatellites, error, &report);
    if (result != ImportResult::Ok) {
        m_prompter.message(kAppTitle, MessageText(ImportRefusalMessage(result)), Prompter::Icon::Error,
                           ShownText(error));
        return;
    }
    // The first satellite the import made or changed, to show its channels and transponders.
    const auto shown = std::find_if(report.satellites.begin(), report.satellites.end(), [](int s) { return s >= 0; });
    if (shown != report.satellites.end()) m_tree.RevealNodes({m_tree.TreeModel().SatelliteIndex(*shown)});
    emit statusMessage(listSummary(plan, *deleteNoLongerListed));
}
