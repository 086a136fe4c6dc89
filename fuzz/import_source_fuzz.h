// What the fuzz targets of the list readers check on whatever a reader accepted: every row
// kept is a transponder a satellite can have (2000 to 20,000 MHz, 501 to 45,000 kS/s), every
// row and <sat> left out for its values says where and why, and the import into a database
// through the one planner and apply step adds only what its plan says and is taken back whole
// by Undo.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/document/edit_history.h"
#include "core/document/tavrino_doc.h"
#include "core/imports/import_apply.h"

inline void CheckAndImportSources(ImportSource source) {
    for (const SourceSatellite& satellite : source.satellites)
        for (const SourceTransponder& row : satellite.transponders)
            if (row.frequency < 2000 || row.frequency > 20000 || row.symbolRate < 501 || row.symbolRate > 45000 ||
                row.polarisation < 0 || row.polarisation > 3 || row.fec < 0 || row.fec > 6)
                std::abort();
    for (const SourceSatellite& satellite : source.satellites)
        for (const LeftOutRow& row : satellite.leftOutForValues)
            if (row.line < 1 || row.reason.empty()) std::abort();
    for (const LeftOutRow& row : source.satellitesLeftOut)
        if (row.line < 1 || row.reason.empty()) std::abort();

    static const std::unique_ptr<CTavrinoDoc> doc = [] {
        auto d = std::make_unique<CTavrinoDoc>();
        d->NewDatabase("fuzz.sdx");
        d->nCharTableOverride = 1;
        return d;
    }();
    const SDX_HEADER before = doc->stSdxHeader;
    const ImportPlan plan = PlanImport(*doc, std::move(source));
    std::string error;
    if (ApplyImport(*doc, plan, true, kStepLoadSatellites, error) != ImportResult::Ok) {
        if (doc->stSdxHeader.sSatNumber != before.sSatNumber || doc->stSdxHeader.sTPNumber != before.sTPNumber)
            std::abort();
        return;
    }
    if (doc->stSdxHeader.sSatNumber != before.sSatNumber + plan.NewSatellites()) std::abort();
    if (doc->stSdxHeader.sTPNumber != before.sTPNumber + plan.TranspondersAdded()) std::abort();
    doc->History().Undo();
    if (doc->stSdxHeader.sSatNumber != before.sSatNumber || doc->stSdxHeader.sTPNumber != before.sTPNumber) std::abort();
    doc->History().Reset(false);
}
