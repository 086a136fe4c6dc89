// The transponder commands without their dialogs: the records new transponders start from,
// the duplicate tests, the lowest free id, and adding, storing and deleting transponders
// (with the programs on them), from the tree and from the transponder-list dialog.
#pragma once

#include <vector>

#include "core/base/translate.h"
#include "core/document/edit_transaction.h"
#include "core/records/records.h"

class CTavrinoDoc;

inline constexpr char kMsgTransponderFull[] = TAVRINO_TRANSLATE_NOOP("Messages", "Transponder are full");
inline constexpr char kMsgTransponderExists[] = TAVRINO_TRANSLATE_NOOP("Messages", "Tp is already exist");
inline constexpr char kCaptionAddTransponder[] = TAVRINO_TRANSLATE_NOOP("Messages", "Add Transponder");
inline constexpr char kCaptionEditTransponder[] = TAVRINO_TRANSLATE_NOOP("Messages", "Edit Transponder");
inline constexpr char kMsgNoFreeTransponderId[] = TAVRINO_TRANSLATE_NOOP(
    "Messages", "Every free transponder id is named by a channel whose transponder is missing: nothing was added. "
                "Delete those channels first.");

// The tree's Add Transponder (and the HTML import): marker 0xAAAA, 11747 MHz, vertical,
// 27500 kS/s, FEC 3/4, on satellite s; everything else zero.
TRANSPONDER_STRUCT NewTransponderRecord(int satellite);
// The transponder-list dialog's Add: the same values without the marker (usMagic 0).
TRANSPONDER_STRUCT NewListTransponderRecord(int satellite);

// Which fields make two transponders the same: satellite, frequency, symbol rate and
// polarisation always; the FEC for the tree's commands and every edit, not for the list
// dialog's Add.
enum class DuplicateTest { WithFec, WithoutFec };
bool IsDuplicateTransponder(const CTavrinoDoc& doc, const TRANSPONDER_STRUCT& record,
                            DuplicateTest test = DuplicateTest::WithFec);

// The lowest id in 0..7999 that neither a transponder nor a program names; 8000 when there is
// none. A program whose transponder is missing keeps naming its id: a new transponder with that
// id would take the program (onto its satellite), and `delete --where orphan` would no longer
// find it.
int LowestFreeTPId(const CTavrinoDoc& doc);

// The free ids of the tables, to hand out the lowest one again and again as records are
// appended. The transponders at `leaving` (table positions), which a command deletes with
// every program on their ids before it adds, name none.
class TransponderIds {
public:
    explicit TransponderIds(const CTavrinoDoc& doc, const std::vector<int>& leaving = {});
    // The lowest free id, from then on taken; kTransponderCapacity when none is left.
    int TakeLowestFree();
    // How many ids are still free.
    int Free() const { return m_free; }

private:
    std::vector<bool> m_used;
    int m_lowest = 0;   // no id below it is free
    int m_free = 0;
};

// NoFreeId: the table has room, but every free id is named by a program (kMsgNoFreeTransponderId).
enum class TransponderResult { Ok, Full, Duplicate, NoFreeId };
// The program's message for a refused Add or Edit Transponder.
const char* TransponderRefusalMessage(TransponderResult result);

// Appends `record` with the lowest free id (the other bits of its word kept) after the
// checks of the table's room and of duplicates. `index` gets its table position.
TransponderResult AppendTransponder(EditTransaction& tx, TRANSPONDER_STRUCT record, DuplicateTest test,
                                    int* index = nullptr);
// Add Transponder from the tree: one step when it succeeds.
TransponderResult AddTransponder(CTavrinoDoc& doc, const TRANSPONDER_STRUCT& record);

// Edit Transponder: transponder t becomes `record` unless that duplicates a transponder of
// the table as it is, t's unedited values included (an OK without a change is refused).
TransponderResult StoreEditedTransponder(EditTransaction& tx, int t, const TRANSPONDER_STRUCT& record);
TransponderResult StoreEditedTransponder(CTavrinoDoc& doc, int t, const TRANSPONDER_STRUCT& record);

// What deleting transponders takes with it.
struct DeletionCascade {
    int transponders = 0;
    int tvPrograms = 0;
    int radioPrograms = 0;
    int Programs() const { return tvPrograms + radioPrograms; }
};
// The transponders at `positions` and the TV and radio programs on them.
DeletionCascade TransponderDeletionCascade(const CTavrinoDoc& doc, const std::vector<int>& positions);

// The transponders at `positions` (ascending) leave the table with every TV and radio
// program on them, and every favourite entry of those programs (every entry whose key holds
// one of their ids) leaves its list.
void DeleteTransponders(EditTransaction& tx, const std::vector<int>& positions);
// Delete Transponder from the tree: one step.
void DeleteTransponder(CTavrinoDoc& doc, int t);

// The transponder-list dialog's work on one satellite's transponders: its adds, edits and
// deletes go to the tables as they are made, and together become one step when it ends.
class TransponderListSession {
public:
    TransponderListSession(CTavrinoDoc& doc, int satellite);

    const CTavrinoDoc& Doc() const { return m_doc; }
    int Satellite() const { return m_satellite; }
    // Table positions of the satellite's transponders, in table order.
    std::vector<int> Transponders() const;

    // Appends `record` (duplicates: without the FEC). `index` gets its table position.
    TransponderResult Add(const TRANSPONDER_STRUCT& record, int* index = nullptr);
    // Transponder t becomes `record` (duplicates: with the FEC, t's unedited values included).
    TransponderResult Edit(int t, const TRANSPONDER_STRUCT& record);
    // The transponders at `positions` go with their programs.
    void Delete(std::vector<int> positions);

    // Something was written to the tables.
    bool Changed() const { return m_changed; }
    // Makes every change one step of the history (nothing when nothing changed). Without
    // Finish everything is taken back when the session ends.
    void Finish();

private:
    CTavrinoDoc& m_doc;
    EditTransaction m_tx;
    int m_satellite;
    bool m_changed = false;
};
