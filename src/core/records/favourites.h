// The shared operations on a database's tables: removing the programs of a transponder and a
// transponder record, and keeping the 26 favourite lists in step with the favourite bits of
// the programs. They work in place and keep no undo record; the commands reach the ones they
// need through an EditTransaction, which keeps what Undo needs.
//
// Results are the receiver's own: 1 success; -1 a group number above 25; -2 the list is full
// (AddToFav, ValidateFav) or the key is not in it (FindInFav, RemoveFromFav). Group numbers
// are 0 to 25; the TV kind works on the TV entries and programs, the radio kind on the radio ones. A TV key
// is compared only with TV entries and TV programs, a radio key only with radio ones.
//
// (DeleteTransponder here removes one record; the tree's Delete Transponder command, with its
// programs and as one undoable step, is DeleteTransponder(CTavrinoDoc&, int) of
// transponder_commands.h.)
#pragma once

#include <cstdint>
#include <functional>

#include "core/records/table_kind.h"

struct DatabaseTables;
struct FAV_LIST_STRUCT;

// Removes every TV and radio program on transponder nTPId, the others keeping their order;
// returns how many went. The favourite lists are left as they are.
int DeleteProgramsOfTP(DatabaseTables& db, int nTPId);
// Removes transponder record nIndex (below sTPNumber); the later ones move down. Always 1.
int DeleteTransponder(DatabaseTables& db, int nIndex);

// Appends the key to group nFav's entries of the kind (no test for a key already there).
int AddToFav(DatabaseTables& db, int nFav, int nKey, TableKind kind);
// Removes the first entry of the key; the others keep their order.
int RemoveFromFav(DatabaseTables& db, int nFav, int nKey, TableKind kind);
// The position of the first entry of the key among the group's entries of the kind.
int FindInFav(const DatabaseTables& db, int nFav, int nKey, TableKind kind);
// Drops the entries of the kind whose key no program of the kind holds with the group's bit;
// returns how many went. A list of 400 entries is left as it is (-2).
int ValidateFav(DatabaseTables& db, int nFav, TableKind kind);
// After a load: each list holds, per kind, exactly one entry for each program key of that
// kind with the group's bit (within 400 entries): entries of programs without the bit, of
// programs that are gone and repeated keys are dropped, and members without an entry are
// appended in table order. Always 1.
int RebuildFavLists(DatabaseTables& db);

// Keeps the list's entries of one kind whose key `keep` approves, in their order; the places
// freed at the end are marked empty (0xFFFFFFFF), and bFavChanged is set when any went. A list
// from which nothing goes is left byte for byte as it was. Returns how many went.
int KeepFavEntries(FAV_LIST_STRUCT& list, TableKind kind, const std::function<bool(uint32_t key)>& keep);
