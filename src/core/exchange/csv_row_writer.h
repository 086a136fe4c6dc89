// Writes the rows of a channel CSV file (channel_csv.h) for the programs of one table: what the
// export writes, and what the import compares a row with to see at once that it changed nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/records.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;

class CsvRowWriter {
public:
    // The most bytes WriteRowHead writes, and WriteAudioEntries.
    static constexpr size_t kMaxHeadSize = 8 + 2 + 28 * 3 * 2 + 1;
    static constexpr size_t kMaxAudioCellSize = 32 * 32;
    // The audio cell's text of `program` without its quotes ("*101:English:stereo;..."), from
    // `out` on; returns the end.
    static char* WriteAudioEntries(char* out, const PROGRAM_STRUCT& program);

    // The names in the character set `charTableCode`.
    CsvRowWriter(const CTavrinoDoc& doc, TableKind kind, int charTableCode);

    int Count() const { return m_count; }
    // The header row, with its line end.
    const std::string& Header() const { return m_header; }
    // The most bytes the row of program `index` can take.
    size_t MaxRowSize(int index) const;
    // Writes the row of program `index` (at most MaxRowSize bytes, without the line end) from
    // `out` on and returns the end.
    char* WriteRow(char* out, int index) const { return WriteRowTail(WriteRowHead(out, index), index); }
    // The same in two parts: its Position and Name cells with the comma after them, then the
    // rest (a row whose name changed is told at its head).
    char* WriteRowHead(char* out, int index) const;
    char* WriteRowTail(char* out, int index) const;

private:
    char* WriteName(char* out, const PROGRAM_STRUCT& program) const;
    std::string_view TransponderCells(const PROGRAM_STRUCT& program) const;

    const PROGRAM_STRUCT* m_table;
    int m_count;
    int m_code;
    std::string m_header;
    // The five satellite and transponder cells of each transponder id, joined and quoted: a
    // span of m_cellText (empty for an id no transponder has).
    struct Span {
        uint32_t start = 0;
        uint32_t size = 0;
    };
    std::string m_cellText;
    std::vector<Span> m_transponderCells;
    // Names of a single-byte set are written byte by byte: each byte's text in a quoted field
    // (a quote doubled).
    bool m_singleByte = false;
    std::array<std::array<char, 4>, 256> m_byteText{};
    std::array<uint8_t, 256> m_byteTextLength{};
};
