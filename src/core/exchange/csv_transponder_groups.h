// The satellites and transponders of a database as the rows of a channel CSV file name them
// (channel_csv.h): a satellite by its Satellite and Satellite Name cells, a transponder by its
// satellite and its frequency, polarisation and symbol rate. Satellites and transponders with
// the same cells are one for a row; a program belongs to its transponder's group, or to the
// group of the programs whose transponder does not exist.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/records.h"

class CTavrinoDoc;

class CsvTransponderGroups {
public:
    // The names in the character set `charTableCode`.
    CsvTransponderGroups(const CTavrinoDoc& doc, int charTableCode);

    // The satellite with these cells, the position as FormatOrbitalPosition writes it ("" for
    // a transponder without a satellite); -1 when the database has none such. Every satellite of
    // the table, the terrestrial and cable pseudo-satellites and "no satellite" are there.
    int FindSatellite(std::string_view position, std::string_view name) const;
    // The group of a transponder of satellite `satellite` with these values; -1 when none.
    int FindTransponder(int satellite, uint32_t frequency, uint32_t polar, uint32_t symbolRate) const;
    int GroupOf(const PROGRAM_STRUCT& program) const;
    int OrphanGroup() const { return int(m_groupKeys.size()); }

    // For messages: "19.2E "Astra 1"", "DVB-T", "no satellite".
    std::string DescribeSatellite(int satellite) const;
    // "19.2E "Astra 1", 11836 H 27500"; "no transponder" for the orphan group.
    std::string DescribeGroup(int group) const;

private:
    int SatelliteOfIndex(uint32_t satIndex) const;

    std::vector<std::array<std::string, 2>> m_satellites;          // cells, by satellite id
    std::vector<std::pair<std::string, int>> m_satelliteByKey;     // (position '\0' name, id), sorted
    std::vector<int> m_satelliteOfPosition;                        // by table position
    int m_terrestrial = -1, m_cable = -1, m_none = -1;
    std::vector<uint64_t> m_groupKeys;                             // sorted: a group's id is its place
    std::vector<int> m_groupOfId;                                  // by transponder id
};
