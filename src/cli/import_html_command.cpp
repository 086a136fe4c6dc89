#include "import_html_command.h"

#include <cstring>
#include <ostream>

#include "html_import.h"
#include "name_bytes.h"
#include "satellite_commands.h"
#include "tavrino_doc.h"

bool ImportHtmlPage(CTavrinoDoc& doc, const std::string& pagePath, std::ostream& out, std::ostream& err) {
    const HtmlImportResult result = ImportSatellitesFromHtml(doc, pagePath);
    const int code = doc.CurrentCharTableCode();
    for (const ImportPass& pass : result.passes) {
        switch (pass.outcome) {
            case ImportPass::Outcome::SatellitesFull: err << kMsgSatellitesFull << "\n"; break;
            case ImportPass::Outcome::CannotOpen: err << kMsgCannotOpenImportFile << "\n" << result.error << "\n"; break;
            case ImportPass::Outcome::NoPositionInName:
                err << (pass.band == ImportBand::C ? "C" : "Ku")
                    << " band: the file's name has no \" at \" before the position: nothing added\n";
                break;
            case ImportPass::Outcome::NoRows:
                // A page without any row says so once, below.
                if (!result.noTransponder)
                    out << "no " << (pass.band == ImportBand::C ? "C" : "Ku") << "-band rows in the page: no satellite added\n";
                break;
            case ImportPass::Outcome::Added:
                if (pass.satellite < 0) break;
                const SATELLITE_STRUCT& satellite = doc.astSatellite[pass.satellite];
                out << "added satellite " << pass.satellite + 1 << " \""
                    << NameToUtf8(satellite.acSatName, sizeof satellite.acSatName, code) << "\" with "
                    << pass.transponders << " transponder" << (pass.transponders == 1 ? "" : "s");
                if (pass.transponders < pass.rows) out << " (" << pass.rows - pass.transponders << " rows skipped: the table is full)";
                out << "\n";
                break;
        }
    }
    if (result.noTransponder) err << kMsgNoTransponderInPage << "\n";
    return result.SatellitesAdded() > 0;
}
