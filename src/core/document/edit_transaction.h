// Builds one edit step by doing it: every change goes through the transaction, which keeps
// what Undo needs, and Commit makes the whole of it one step of the history. A transaction
// that is not committed takes back everything it did.
//
//   EditTransaction tx(doc, "Rename FAV Group Name");
//   std::memcpy(tx.FavName(g), name, kFavNameLength);
//   tx.Commit();
//
// Records changed in place (Touch and the typed accessors) keep their bytes from before the
// first change; their new bytes are taken when the step ends, or earlier when records of the
// same table are inserted, removed or moved, so that every position stays right.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/document/edit_step.h"
#include "core/document/table_change.h"
#include "core/records/records.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;

class EditTransaction {
public:
    EditTransaction(CTavrinoDoc& doc, std::string text);
    ~EditTransaction();
    EditTransaction(const EditTransaction&) = delete;
    EditTransaction& operator=(const EditTransaction&) = delete;

    CTavrinoDoc& Doc() { return m_doc; }

    // A record to change in place.
    uint8_t* Touch(TableId table, int index);
    // Room for the bytes before of `records` more records of `table` to be touched (memory
    // only: a command that knows how many it changes saves the copies of a growing buffer).
    void ReserveTouches(TableId table, int records);
    SATELLITE_STRUCT& Satellite(int index);
    TRANSPONDER_STRUCT& Transponder(int index);
    PROGRAM_STRUCT& Program(TableKind kind, int index);
    FAV_LIST_STRUCT& FavList(int group);
    char* FavName(int group);   // the group's 16-byte name field

    // `records` (positions.size() records, in the order of the positions) come in so that
    // each ends at its position (ascending, each at most the count at that point). False,
    // changing nothing, when the table has no room for them.
    bool Insert(TableId table, std::vector<int> positions, const void* records);
    bool Append(TableId table, const void* records, int n = 1);
    // The records at `positions` (ascending, below the count) leave the table.
    void Remove(TableId table, std::vector<int> positions);
    // The record at from[i] moves to positions[i]; `positions` ascending, `from` the same
    // positions in another order.
    void Permute(TableId table, std::vector<int> positions, std::vector<int> from);

    // The favourite-list operations of favourites.h, with the list kept for Undo.
    int AddToFav(int nFav, uint32_t key, TableKind kind);
    int RemoveFromFav(int nFav, uint32_t key, TableKind kind);

    // Nothing changed so far.
    bool Empty() const;
    // Makes everything done one step of the history, also when it changed nothing (the
    // command was given: the document counts as changed after every command), and tells the
    // document's observers.
    void Commit();
    // Takes back everything done so far; the transaction can go on from there.
    void Rollback();

private:
    struct Touched {
        std::vector<int> positions;
        std::vector<uint8_t> before;
        std::vector<uint8_t> seen;   // one flag per record of the table, made on first use
    };

    void Seal(TableId table);
    void SealAll();
    void Add(std::unique_ptr<EditPrimitive> primitive);

    CTavrinoDoc& m_doc;
    std::unique_ptr<EditStep> m_step;
    std::vector<TableChange> m_changes;
    std::array<Touched, kTableIdCount> m_touched;
    bool m_committed = false;
};
