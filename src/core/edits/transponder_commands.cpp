/*
 * Transponder commands and the id bookkeeping they rely on. Transponders are addressed by
 * position, but programs and favourite keys refer to them by uiTPId, so adding takes the lowest id
 * no staying transponder or program uses (TransponderIds), and deleting gathers the ids at the
 * doomed positions and removes every program and favourite entry carrying them before the
 * transponders. Helpers taking an EditTransaction change records without committing; the document
 * overloads open their own captioned transaction and commit only on Ok. TransponderListSession
 * keeps one transaction open for a whole dialog and commits in Finish only after a successful
 * change.
 */
#include "core/edits/transponder_commands.h"

#include <algorithm>
#include <cstring>

#include "core/base/translate.h"
#include "core/document/tavrino_doc.h"
#include "core/listing/channel_listing.h"
#include "core/records/favourites.h"

namespace {

int transponderCount(const CTavrinoDoc& doc) {
    return std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
}

// Duplicates share satellite, frequency, symbol rate and polarisation, plus FEC under WithFec; the
// transponder id is not compared.
bool sameTransponder(const TRANSPONDER_STRUCT& a, const TRANSPONDER_STRUCT& b, DuplicateTest test) {
    return uiSatIndex(a) == uiSatIndex(b) && a.usFreq == b.usFreq && a.usSymbolRate == b.usSymbolRate &&
           uiPolar(a) == uiPolar(b) && (test == DuplicateTest::WithoutFec || uiFEC(a) == uiFEC(b));
}

// One flag per transponder id: the ids of the transponders at `positions`.
std::vector<bool> idsAt(const CTavrinoDoc& doc, const std::vector<int>& positions) {
    std::vector<bool> ids(kTPIdRange, false);
    for (int t : positions) ids[uiTPId(doc.astTransponder[t])] = true;
    return ids;
}

// Positions of the programs of one table whose transponder id is flagged.
std::vector<int> programsOn(const PROGRAM_STRUCT* table, int count, const std::vector<bool>& ids) {
    std::vector<int> positions;
    for (int i = 0; i < count; ++i)
        if (table[i].usTPId < ids.size() && ids[table[i].usTPId]) positions.push_back(i);
    return positions;
}

}  // namespace

// Defaults: 11747, symbol rate 27500, FEC 3, polarisation 1; usMagic and the id stay zero, and the
// satellite index keeps only its low 8 bits, so 256 stores 0.
TRANSPONDER_STRUCT NewListTransponderRecord(int satellite) {
    TRANSPONDER_STRUCT t;
    std::memset(&t, 0, sizeof t);
    set_uiSatIndex(t, uint32_t(satellite) & 0xFF);
    t.usFreq = 11747;
    t.usSymbolRate = 27500;
    set_uiFEC(t, 3);
    set_uiPolar(t, 1);
    return t;
}

TRANSPONDER_STRUCT NewTransponderRecord(int satellite) {
    TRANSPONDER_STRUCT t = NewListTransponderRecord(satellite);
    // Only this variant sets usMagic.
    t.usMagic = kTransponderMagic;
    return t;
}

bool IsDuplicateTransponder(const CTavrinoDoc& doc, const TRANSPONDER_STRUCT& record, DuplicateTest test) {
    const int count = transponderCount(doc);
    for (int t = 0; t < count; ++t)
        if (sameTransponder(doc.astTransponder[t], record, test)) return true;
    return false;
}

TransponderIds::TransponderIds(const CTavrinoDoc& doc, const std::vector<int>& leaving) : m_used(kTPIdRange, false) {
    // Every program on a leaving transponder's id leaves with it.
    const std::vector<bool> leavingIds = idsAt(doc, leaving);
    // Ids stay taken if a staying transponder holds them or any program in any table names them,
    // unless that program sits on a leaving id. Example: deleting the only transponder with id 7
    // frees 7, its programs leaving with it; a program on id 9 with no transponder keeps 9 taken.
    std::vector<bool> stays(size_t(transponderCount(doc)), true);
    for (int t : leaving) stays[size_t(t)] = false;
    for (size_t t = 0; t < stays.size(); ++t)
        if (stays[t]) m_used[uiTPId(doc.astTransponder[t])] = true;
    for (const TableKind kind : kTableKinds) {
        const PROGRAM_STRUCT* table = ProgramTable(doc, kind);
        for (int p = 0, count = ProgramCount(doc, kind); p < count; ++p)
            if (const uint16_t id = table[p].usTPId; id < kTPIdRange && !leavingIds[id]) m_used[id] = true;
    }
    // Only ids below kTransponderCapacity are counted free or ever handed out.
    m_free = int(std::count(m_used.begin(), m_used.begin() + kTransponderCapacity, false));
}

int TransponderIds::TakeLowestFree() {
    while (m_lowest < kTransponderCapacity && m_used[size_t(m_lowest)]) ++m_lowest;
    if (m_lowest < kTransponderCapacity) {
        m_used[size_t(m_lowest)] = true;
        --m_free;
    }
    // kTransponderCapacity comes back when no id is free; callers test for it.
    return m_lowest;
}

const char* TransponderRefusalMessage(TransponderResult result) {
    switch (result) {
        case TransponderResult::Full: return kMsgTransponderFull;
        case TransponderResult::Duplicate: return kMsgTransponderExists;
        case TransponderResult::NoFreeId: return kMsgNoFreeTransponderId;
        case TransponderResult::Ok: break;
    }
    // Ok has no message and yields an empty string.
    return "";
}

// A fresh tally each call, so two calls with no append between them return the same id.
int LowestFreeTPId(const CTavrinoDoc& doc) { return TransponderIds(doc).TakeLowestFree(); }

TransponderResult AppendTransponder(EditTransaction& tx, TRANSPONDER_STRUCT record, DuplicateTest test, int* index) {
    CTavrinoDoc& doc = tx.Doc();
    // Checks run as capacity, duplicate, free id; the first failing one decides the result, and
    // nothing is written before the append.
    if (doc.stSdxHeader.sTPNumber >= kTransponderCapacity) return TransponderResult::Full;
    if (IsDuplicateTransponder(doc, record, test)) return TransponderResult::Duplicate;
    const int id = LowestFreeTPId(doc);
    if (id >= kTransponderCapacity) return TransponderResult::NoFreeId;
    // The record is a copy, so the id goes only into what is appended; the new position is the
    // count before appending.
    set_uiTPId(record, uint32_t(id));
    const int position = transponderCount(doc);
    // An append the transaction refuses is also reported as Full.
    if (!tx.Append(TableId::Transponders, &record)) return TransponderResult::Full;
    if (index) *index = position;
    return TransponderResult::Ok;
}

TransponderResult AddTransponder(CTavrinoDoc& doc, const TRANSPONDER_STRUCT& record) {
    EditTransaction tx(doc, kCaptionAddTransponder);
    const TransponderResult result = AppendTransponder(tx, record, DuplicateTest::WithFec);
    // On a refusal the transaction is left uncommitted.
    if (result == TransponderResult::Ok) tx.Commit();
    return result;
}

TransponderResult StoreEditedTransponder(EditTransaction& tx, int t, const TRANSPONDER_STRUCT& record) {
    // t must be a valid position; it is not checked here.
    if (IsDuplicateTransponder(tx.Doc(), record, DuplicateTest::WithFec)) return TransponderResult::Duplicate;
    tx.Transponder(t) = record;
    return TransponderResult::Ok;
}

TransponderResult StoreEditedTransponder(CTavrinoDoc& doc, int t, const TRANSPONDER_STRUCT& record) {
    EditTransaction tx(doc, kCaptionEditTransponder);
    const TransponderResult result = StoreEditedTransponder(tx, t, record);
    if (result == TransponderResult::Ok) tx.Commit();
    return result;
}

DeletionCascade TransponderDeletionCascade(const CTavrinoDoc& doc, const std::vector<int>& positions) {
    const std::vector<bool> ids = idsAt(doc, positions);
    DeletionCascade cascade;
    cascade.transponders = int(positions.size());
    // Negative header counts read as zero; this only counts and changes nothing.
    cascade.tvPrograms = int(programsOn(doc.astTVProgram, std::max<int>(doc.stSdxHeader.sTVNumber, 0), ids).size());
    cascade.radioPrograms =
        int(programsOn(doc.astRadioProgram, std::max<int>(doc.stSdxHeader.sRadioNumber, 0), ids).size());
    return cascade;
}

void DeleteTransponders(EditTransaction& tx, const std::vector<int>& positions) {
    if (positions.empty()) return;
    CTavrinoDoc& doc = tx.Doc();
    // Every program whose transponder id is one of theirs goes, in both tables.
    const std::vector<bool> ids = idsAt(doc, positions);
    // Ids are gathered before anything is removed, since positions refer to the tables as they
    // stand; programs go before their transponders.
    tx.Remove(TableId::TVPrograms, programsOn(doc.astTVProgram, std::max<int>(doc.stSdxHeader.sTVNumber, 0), ids));
    tx.Remove(TableId::RadioPrograms,
              programsOn(doc.astRadioProgram, std::max<int>(doc.stSdxHeader.sRadioNumber, 0), ids));
    // So do their favourite entries, in this same step, so that Undo brings both back. A key
    // holds its program's transponder id, and no program is left on those transponders: every
    // entry with one of their ids goes. (Lists that keep all their entries stay out of the step.)
    const auto keep = [&ids](uint32_t key) { return (key >> 16) >= ids.size() || !ids[key >> 16]; };
    for (int g = 0; g < kFavGroupCount; ++g)
        for (TableKind kind : {TableKind::TV, TableKind::Radio}) KeepFavEntries(tx.FavList(g), kind, keep);
    // The transponders go last; their ids were already read above.
    tx.Remove(TableId::Transponders, positions);
}

void DeleteTransponder(CTavrinoDoc& doc, int t) {
    EditTransaction tx(doc, TAVRINO_TRANSLATE_NOOP("Messages", "Delete Transponder"));
    // A single position, with the same program and favourite cascade as a batch.
    DeleteTransponders(tx, {t});
    tx.Commit();
}

// ---- the transponder-list dialog -----------------------------------------------------------

TransponderListSession::TransponderListSession(CTavrinoDoc& doc, int satellite)
    : m_doc(doc), m_tx(doc, "Modify Transponders"), m_satellite(satellite) {}

// Recomputed on every call because adds and deletes in the session shift positions.
std::vector<int> TransponderListSession::Transponders() const {
    std::vector<int> positions;
    const int count = transponderCount(m_doc);
    for (int t = 0; t < count; ++t)
        if (int(uiSatIndex(m_doc.astTransponder[t])) == m_satellite) positions.push_back(t);
    return positions;
}

TransponderResult TransponderListSession::Add(const TRANSPONDER_STRUCT& record, int* index) {
    // The dialog's duplicate test ignores FEC, unlike AddTransponder, so records differing only in
    // FEC count as the same; a refusal leaves m_changed as it was.
    const TransponderResult result = AppendTransponder(m_tx, record, DuplicateTest::WithoutFec, index);
    if (result == TransponderResult::Ok) m_changed = true;
    return result;
}

TransponderResult TransponderListSession::Edit(int t, const TRANSPONDER_STRUCT& record) {
    const TransponderResult result = StoreEditedTransponder(m_tx, t, record);
    if (result == TransponderResult::Ok) m_changed = true;
    return result;
}

void TransponderListSession::Delete(std::vector<int> positions) {
    // Sorted and deduplicated so each position reaches DeleteTransponders once, in ascending
    // order.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.empty()) return;
    DeleteTransponders(m_tx, positions);
    m_changed = true;
}

void TransponderListSession::Finish() {
    // Commits only if an add, edit or delete succeeded; otherwise the transaction is left
    // uncommitted.
    if (m_changed) m_tx.Commit();
}
