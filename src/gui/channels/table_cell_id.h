// The internal id of a cell of the channel list's models.
//
// Qt hashes a model index as (row << 4) + column + internal id. With one id for every cell,
// as a plain table model gives them, the cells of a table wider than 16 columns hash alike by
// the thousand, and the model's table of persistent indexes degenerates into a list: every
// row inserted or removed then costs a pass over that list for each persistent index. An
// accessibility client that has read the list's cells holds one persistent index per cell,
// so that deleting two channels of a list of a few hundred took minutes. An id of its own for
// each cell, spread over the whole word, keeps that table a hash.
#pragma once

#include <QtGlobal>
#include <cstdint>

inline quintptr TableCellId(int row, int column) {
    // The finaliser of splitmix64 over row and column: every bit of the id depends on both.
    uint64_t z = (uint64_t(uint32_t(row)) << 32 | uint32_t(column)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return quintptr(z ^ (z >> 31));
}
