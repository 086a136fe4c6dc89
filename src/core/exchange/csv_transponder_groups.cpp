/*
 * Gives each distinct satellite and each distinct transponder of the database a small id, based on
 * the cells a CSV row shows, so that imported rows can be matched against the database. The
 * constructor first interns satellites by position and name: the table's satellites, then
 * terrestrial, cable and an empty "no satellite". It then packs each transponder into a 64-bit
 * key, sorts the keys, and numbers the distinct ones, so transponders with equal cells become one
 * group. FindSatellite and FindTransponder binary-search the sorted tables. GroupOf maps a
 * program's transponder id to its group, and ids without a transponder map to OrphanGroup, one
 * past the last group.
 */
#include "core/exchange/csv_transponder_groups.h"

#include <algorithm>

#include "core/document/tavrino_doc.h"
#include "core/exchange/channel_csv.h"

namespace {

// satellite id, symbol rate, polarisation, frequency: one number that sorts by satellite.
uint64_t groupKey(int satellite, uint32_t frequency, uint32_t polar, uint32_t symbolRate) {
    // The satellite sits from bit 34, the symbol rate in 16 bits from bit 18, the polarisation in
    // 2 bits from bit 16, and the frequency in the low 16 bits. Satellite 2 with 11836 H 27500
    // gives (2 << 34) | (27500 << 18) | (0 << 16) | 11836, so keys sort by satellite, then symbol
    // rate, polarisation and frequency.
    return uint64_t(uint32_t(satellite)) << 34 | uint64_t(symbolRate & 0xFFFFu) << 18 | uint64_t(polar & 3u) << 16 |
           (frequency & 0xFFFFu);
}

// A NUL between the two parts keeps ("1", "2x") and ("12", "x") apart.
std::string satelliteKey(std::string_view position, std::string_view name) {
    std::string key(position);
    key += '\0';
    key += name;
    return key;
}

}  // namespace

CsvTransponderGroups::CsvTransponderGroups(const CTavrinoDoc& doc, int charTableCode) {
    // A linear search, because m_satelliteByKey is sorted only after the last satellite is added.
    // Equal cells return the id already given.
    const auto addSatellite = [&](std::array<std::string, 2> cells) {
        std::string key = satelliteKey(cells[0], cells[1]);
        const auto it = std::find_if(m_satelliteByKey.begin(), m_satelliteByKey.end(),
                                     [&](const auto& entry) { return entry.first == key; });
        if (it != m_satelliteByKey.end()) return it->second;
        m_satellites.push_back(std::move(cells));
        m_satelliteByKey.emplace_back(std::move(key), int(m_satellites.size()) - 1);
        return int(m_satellites.size()) - 1;
    };
    const int satellites = std::clamp<int>(doc.stSdxHeader.sSatNumber, 0, kSatelliteCapacity);
    for (int s = 0; s < satellites; ++s)
        m_satelliteOfPosition.push_back(addSatellite(CsvSatelliteCells(doc, uint32_t(s), charTableCode)));
    m_terrestrial = addSatellite(CsvSatelliteCells(doc, kSatIndexTerrestrial, charTableCode));
    m_cable = addSatellite(CsvSatelliteCells(doc, kSatIndexCable, charTableCode));
    // Empty cells stand for any satellite index past the table.
    m_none = addSatellite({});
    // The sort moves only the entries, and each carries its id, so ids stay as given while
    // lower_bound can now search the table.
    std::sort(m_satelliteByKey.begin(), m_satelliteByKey.end());

    // The transponders sorted by their keys: equal keys are one group, numbered in key order.
    const int transponders = std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    std::vector<std::pair<uint64_t, int>> byKey(static_cast<size_t>(transponders));
    for (int i = 0; i < transponders; ++i) {
        const TRANSPONDER_STRUCT& t = doc.astTransponder[i];
        byKey[size_t(i)] = {groupKey(SatelliteOfIndex(uiSatIndex(t)), t.usFreq, uiPolar(t), t.usSymbolRate), i};
    }
    std::sort(byKey.begin(), byKey.end());
    std::vector<int> groupOfIndex(byKey.size());
    for (const auto& [key, index] : byKey) {
        // After the sort, equal keys are adjacent, so each new key opens the next group. A group's
        // number is therefore its place in m_groupKeys, which FindTransponder relies on.
        if (m_groupKeys.empty() || m_groupKeys.back() != key) m_groupKeys.push_back(key);
        groupOfIndex[size_t(index)] = int(m_groupKeys.size()) - 1;
    }
    // A program's transponder is the first with its id.
    m_groupOfId.assign(kTPIdRange, OrphanGroup());
    // Runs backwards so that, where several transponders share an id, the first one's group is the
    // one left.
    for (int i = transponders - 1; i >= 0; --i) m_groupOfId[uiTPId(doc.astTransponder[i])] = groupOfIndex[size_t(i)];
}

int CsvTransponderGroups::SatelliteOfIndex(uint32_t satIndex) const {
    if (satIndex == kSatIndexTerrestrial) return m_terrestrial;
    if (satIndex == kSatIndexCable) return m_cable;
    // A satellite index past the table maps to "no satellite".
    return satIndex < m_satelliteOfPosition.size() ? m_satelliteOfPosition[satIndex] : m_none;
}

int CsvTransponderGroups::FindSatellite(std::string_view position, std::string_view name) const {
    const std::string key = satelliteKey(position, name);
    const auto it = std::lower_bound(m_satelliteByKey.begin(), m_satelliteByKey.end(), key,
                                     [](const auto& entry, const std::string& k) { return entry.first < k; });
    return it != m_satelliteByKey.end() && it->first == key ? it->second : -1;
}

int CsvTransponderGroups::FindTransponder(int satellite, uint32_t frequency, uint32_t polar, uint32_t symbolRate) const {
    const uint64_t key = groupKey(satellite, frequency, polar, symbolRate);
    const auto it = std::lower_bound(m_groupKeys.begin(), m_groupKeys.end(), key);
    return it != m_groupKeys.end() && *it == key ? int(it - m_groupKeys.begin()) : -1;
}

int CsvTransponderGroups::GroupOf(const PROGRAM_STRUCT& program) const {
    return program.usTPId < kTPIdRange ? m_groupOfId[program.usTPId] : OrphanGroup();
}

std::string CsvTransponderGroups::DescribeSatellite(int satellite) const {
    const auto& [position, name] = m_satellites[size_t(satellite)];
    if (position.empty()) return name.empty() ? "no satellite" : "\"" + name + "\"";
    return name.empty() ? position : position + " \"" + name + "\"";
}

std::string CsvTransponderGroups::DescribeGroup(int group) const {
    if (group < 0 || group >= OrphanGroup()) return "no transponder";
    const uint64_t key = m_groupKeys[size_t(group)];
    // Unpacks the key as groupKey packed it: satellite 2, frequency 11836, polarisation 0 and
    // symbol rate 27500 give the satellite, then "11836 H 27500".
    return DescribeSatellite(int(key >> 34)) + ", " + std::to_string(key & 0xFFFF) + " " +
           CsvPolarisationLetter(uint32_t(key >> 16) & 3u) + " " + std::to_string((key >> 18) & 0xFFFF);
}
