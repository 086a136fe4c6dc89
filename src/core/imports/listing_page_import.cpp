/*
 * Turns a saved listing page into new satellites. ImportSatellitesFromHtml reads the file and
 * passes its last path component and bytes to ImportSatellitesFromPage, which has ReadListingPage
 * parse them and hands the result to ImportListingPage. ImportListingPage fills the two passes (C,
 * then Ku) from the page's status and from the plan PlanImport makes in NewSatellitePerBand mode.
 * Only when that plan holds a new satellite does it call ApplyImport, once, and the counters then
 * read the filled passes.
 */
#include "core/imports/listing_page_import.h"

#include <algorithm>
#include <utility>

#include "core/document/tavrino_doc.h"
#include "core/imports/import_apply.h"

namespace {

// A result of nothing added: both passes, C then Ku.
HtmlImportResult nothingAdded() {
    HtmlImportResult result;
    result.passes[0].band = ImportBand::C;
    result.passes[1].band = ImportBand::Ku;
    return result;
}

// Only '/' separates components; a path without one is returned whole.
std::string_view lastComponent(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

int HtmlImportResult::SatellitesAdded() const {
    // A pass counts only when it is still Added and the apply step gave it a satellite position;
    // passes left at -1 after a cancel or an early return do not count.
    return int(std::count_if(std::begin(passes), std::end(passes),
                             [](const ImportPass& p) { return p.outcome == ImportPass::Outcome::Added && p.satellite >= 0; }));
}

int HtmlImportResult::TranspondersAdded() const { return passes[0].transponders + passes[1].transponders; }

HtmlImportResult ImportListingPage(CTavrinoDoc& doc, ListingPage page) {
    using Outcome = ImportPass::Outcome;
    using Status = ListingPage::Status;
    HtmlImportResult result = nothingAdded();
    // The passes stay Added with no satellite, so SatellitesAdded gives 0 and only the flag tells
    // the cancel apart.
    if (page.status == Status::Cancelled) {
        result.cancelled = true;
        return result;
    }
    // A full satellite table is told before what keeps the page from being read.
    if (page.status != Status::Read) {
        // A full table wins over the page's own status: a page that could not be opened, read into
        // a document with kMaxSatellites satellites, reports SatellitesFull on both passes.
        const Outcome outcome = doc.stSdxHeader.sSatNumber >= kMaxSatellites ? Outcome::SatellitesFull
                                : page.status == Status::CannotOpen         ? Outcome::CannotOpen
                                                                            : Outcome::NoPositionInName;
        for (ImportPass& pass : result.passes) pass.outcome = outcome;
        return result;
    }

    // Only page.source is moved into the planner; page.fromListing is still read in the loop
    // below.
    const ImportPlan plan = PlanImport(doc, std::move(page.source), ImportMode::NewSatellitePerBand);
    bool scanned = false;   // a pass could run
    // Plan satellites map to passes by index, the first to passes[0] and the second to passes[1];
    // any beyond two are not reported.
    for (size_t p = 0; p < plan.satellites.size() && p < 2; ++p) {
        const SatelliteImportPlan& planned = plan.satellites[p];
        ImportPass& pass = result.passes[p];
        if (planned.satelliteTableFull) {
            pass.outcome = Outcome::SatellitesFull;
            continue;
        }
        scanned = true;
        pass.rows = int(planned.source.transponders.size());
        pass.transponders = int(planned.added.size());
        pass.fromListing = page.fromListing[p];
        if (pass.rows == 0) pass.outcome = Outcome::NoRows;
    }
    // noTransponder is set only if some pass ran, so a page refused only because the table is full
    // does not claim it found no rows.
    if (plan.NewSatellites() == 0) {
        result.noTransponder = scanned;
        return result;
    }

    std::string error;
    ImportReport report;
    const ImportResult applied = ApplyImport(doc, plan, false, kStepLoadSatelliteHtml, error, &report);
    // On any failure the filled passes are dropped for a fresh result; only NoFreeIds is named,
    // other failures leave every flag false.
    if (applied != ImportResult::Ok) {
        HtmlImportResult none = nothingAdded();
        none.noFreeId = applied == ImportResult::NoFreeIds;
        return none;
    }
    // The positions the apply step reports become each pass's satellite, which SatellitesAdded
    // counts.
    for (size_t p = 0; p < report.satellites.size() && p < 2; ++p) result.passes[p].satellite = report.satellites[p];
    return result;
}

HtmlImportResult ImportSatellitesFromPage(CTavrinoDoc& doc, std::string_view fileName, const std::string* page,
                                          Progress* progress) {
    return ImportListingPage(doc, ReadListingPage(fileName, page, doc.CurrentCharTableCode(), progress));
}

HtmlImportResult ImportSatellitesFromHtml(CTavrinoDoc& doc, const std::string& path, Progress* progress) {
    std::string page, error;
    // On a failed read a null page goes on, and the reason is copied into result.error afterwards;
    // on success it stays empty.
    const bool read = ReadImportPage(path, page, error);
    HtmlImportResult result = ImportSatellitesFromPage(doc, lastComponent(path), read ? &page : nullptr, progress);
    result.error = error;
    return result;
}
