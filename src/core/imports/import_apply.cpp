/*
 * Checks an import plan against the room in the tables, then applies it as one undoable edit.
 * CheckImport refuses with a reason in `error` when satellites, transponders or free ids fall
 * short. ApplyImport runs that check first. Within one transaction it then rewrites the kept
 * transponders that changed, deletes the ones no longer listed, appends the new satellites, and
 * last appends the added transponders with the lowest free ids. ImportRefusalMessage turns a
 * refusal into its user message.
 */
#include "core/imports/import_apply.h"

#include <algorithm>

#include "core/base/counted_text.h"
#include "core/document/edit_transaction.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/satellite_commands.h"
#include "core/edits/transponder_commands.h"

ImportResult CheckImport(const CTavrinoDoc& doc, const ImportPlan& plan, bool deleteNoLongerListed,
                         std::string& error) {
    // A negative count in the header is taken as 0, so it cannot shrink the sums below.
    const int satellites = std::max<int>(doc.stSdxHeader.sSatNumber, 0);
    if (satellites + plan.NewSatellites() > kMaxSatellites) {
        error = "the import adds " + CountedText(plan.NewSatellites(), "satellite") + " to the " +
                std::to_string(satellites) + " there are; the table holds " + std::to_string(kMaxSatellites);
        return ImportResult::SatellitesFull;
    }
    // The no-longer-listed transponders free room only when the caller deletes them; otherwise all
    // of them stay counted.
    const int deleted = deleteNoLongerListed ? int(plan.NoLongerListed().size()) : 0;
    const int transponders = std::max<int>(doc.stSdxHeader.sTPNumber, 0);
    if (transponders - deleted + plan.TranspondersAdded() > kTransponderCapacity) {
        error = "the import adds " + CountedText(plan.TranspondersAdded(), "transponder") + " to the " +
                std::to_string(transponders - deleted) + " there are; the table holds " +
                std::to_string(kTransponderCapacity);
        return ImportResult::TranspondersFull;
    }
    // Ids of transponders that are about to be deleted count as free only when the deletion really
    // happens.
    const int freeIds = TransponderIds(doc, deleteNoLongerListed ? plan.NoLongerListed() : std::vector<int>{}).Free();
    if (plan.TranspondersAdded() > freeIds) {
        error = "the import adds " + CountedText(plan.TranspondersAdded(), "transponder") + "; " +
                std::to_string(freeIds) + " free ids are named by no channel";
        return ImportResult::NoFreeIds;
    }
    return ImportResult::Ok;
}

const char* ImportRefusalMessage(ImportResult result) {
    switch (result) {
        case ImportResult::SatellitesFull: return kMsgSatellitesFull;
        case ImportResult::TranspondersFull: return kMsgTransponderFull;
        case ImportResult::NoFreeIds: return kMsgNoFreeTransponderId;
        case ImportResult::Ok: break;
    }
    // Ok is no refusal, so it gets the empty string.
    return "";
}

ImportResult ApplyImport(CTavrinoDoc& doc, const ImportPlan& plan, bool deleteNoLongerListed,
                         const std::string& stepName, std::string& error, ImportReport* report) {
    const ImportResult room = CheckImport(doc, plan, deleteNoLongerListed, error);
    if (room != ImportResult::Ok) return room;

    ImportReport done;
    done.satellites.assign(plan.satellites.size(), -1);
    done.programsDeleted.assign(plan.satellites.size(), 0);
    // Every edit below goes into this transaction, so the whole import is undone as one step.
    EditTransaction tx(doc, stepName);
    for (const SatelliteImportPlan& p : plan.satellites)
        for (const SatelliteImportPlan::Kept& kept : p.kept) {
            if (!kept.changed) continue;
            TRANSPONDER_STRUCT& t = tx.Transponder(kept.index);
            t.usFreq = uint16_t(kept.values.frequency);
            t.usSymbolRate = uint16_t(kept.values.symbolRate);
            set_uiFEC(t, uint32_t(kept.values.fec));
        }
    // Deleting transponders moves no satellite: the plan's satellite positions stay right.
    if (deleteNoLongerListed) {
        // Program counts come from the cascade before DeleteTransponders runs, while the
        // transponders still exist. Satellites that keep their no-longer-listed rows report 0.
        for (size_t i = 0; i < plan.satellites.size(); ++i)
            if (!plan.satellites[i].keepsNoLongerListed && !plan.satellites[i].noLongerListed.empty())
                done.programsDeleted[i] = TransponderDeletionCascade(doc, plan.satellites[i].noLongerListed).Programs();
        DeleteTransponders(tx, plan.NoLongerListed());
    }

    for (size_t i = 0; i < plan.satellites.size(); ++i) {
        const SatelliteImportPlan& p = plan.satellites[i];
        if (p.AddsNothing()) continue;
        done.satellites[i] = p.satellite;
        if (p.IsNew()) {
            // A new satellite takes the position at the end of the table, read before it is
            // appended.
            done.satellites[i] = doc.stSdxHeader.sSatNumber;
            tx.Append(TableId::Satellites, &p.newSatellite);
        }
    }
    // Ids are collected after the deletions, so ids freed by them can be given to the new
    // transponders, lowest first.
    TransponderIds ids(doc);
    std::vector<TRANSPONDER_STRUCT> added;
    for (size_t i = 0; i < plan.satellites.size(); ++i)
        for (const SourceTransponder& row : plan.satellites[i].added) {
            TRANSPONDER_STRUCT t = NewTransponderRecord(done.satellites[i]);
            t.usFreq = uint16_t(row.frequency);
            t.usSymbolRate = uint16_t(row.symbolRate);
            set_uiPolar(t, uint32_t(row.polarisation));
            set_uiFEC(t, uint32_t(row.fec));
            set_uiTPId(t, uint32_t(ids.TakeLowestFree()));
            added.push_back(t);
        }
    // All added transponders of all satellites are appended in a single call.
    if (!added.empty()) tx.Append(TableId::Transponders, added.data(), int(added.size()));
    tx.Commit();
    // The report is written only when the import was applied.
    if (report) *report = std::move(done);
    return ImportResult::Ok;
}
