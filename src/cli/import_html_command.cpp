/*
 * Imports the satellites of a saved listing page into an open database and reports on each pass.
 * Problems go to `err`, while added satellites and bands with no rows go to `out`. Returns whether
 * any satellite was added.
 */
#include "import_html_command.h"

#include <cstring>
#include <ostream>

#include "html_import.h"
#include "name_bytes.h"
#include "satellite_commands.h"
#include "tavrino_doc.h"
#include "translate.h"
#include "transponder_commands.h"

bool ImportHtmlPage(CTavrinoDoc& doc, const std::string& pagePath, std::ostream& out, std::ostream& err) {
    const HtmlImportResult result = ImportSatellitesFromHtml(doc, pagePath);
    // Satellite names are printed through the database's current character table.
    const int code = doc.CurrentCharTableCode();
    for (const ImportPass& pass : result.passes) {
        switch (pass.outcome) {
            case ImportPass::Outcome::SatellitesFull: err << TavrinoTr("Messages", kMsgSatellitesFull) << "\n"; break;
            case ImportPass::Outcome::CannotOpen: err << TavrinoTr("Messages", kMsgCannotOpenImportFile) << "\n" << result.error << "\n"; break;
            case ImportPass::Outcome::NoPositionInName:
                err << FillIn(TavrinoTr("Cli", "%1 band: the file's name has no \" at \" before the position: nothing added"),
                              {pass.band == ImportBand::C ? "C" : "Ku"})
                    << "\n";
                break;
            case ImportPass::Outcome::NoRows:
                // A page without any row says so once, below.
                if (!result.noTransponder)
                    out << FillIn(TavrinoTr("Cli", "no %1-band rows in the page: no satellite added"),
                              {pass.band == ImportBand::C ? "C" : "Ku"})
                    << "\n";
                break;
            case ImportPass::Outcome::Added:
                if (pass.satellite < 0) break;
                const SATELLITE_STRUCT& satellite = doc.astSatellite[pass.satellite];
                // Satellite numbers print from 1, and the count given to TavrinoTr fills %n.
                out << FillIn(TavrinoTr("Cli", "added satellite %1 \"%2\" with %n transponder(s)", nullptr, pass.transponders),
                              {std::to_string(pass.satellite + 1),
                               NameToUtf8(satellite.acSatName, sizeof satellite.acSatName, code)});
                // Fewer transponders than rows means the table filled up: 40 rows with 32
                // transponders prints "8 rows skipped".
                if (pass.transponders < pass.rows)
                    out << FillIn(TavrinoTr("Cli", " (%1 rows skipped: the table is full)"),
                                  {std::to_string(pass.rows - pass.transponders)});
                out << "\n";
                break;
        }
    }
    // Problems that concern the whole page are printed once, after all the passes.
    if (result.noTransponder) err << TavrinoTr("Messages", kMsgNoTransponderInPage) << "\n";
    if (result.noFreeId) err << TavrinoTr("Messages", kMsgNoFreeTransponderId) << "\n";
    return result.SatellitesAdded() > 0;
}
