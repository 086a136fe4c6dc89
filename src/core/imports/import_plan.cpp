#include "core/imports/import_plan.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "core/document/orbital_position.h"
#include "core/document/satellite_band.h"
#include "core/document/tavrino_doc.h"
#include "core/names/name_bytes.h"

namespace {

int satelliteCount(const CTavrinoDoc& doc) {
    return std::clamp<int>(doc.stSdxHeader.sSatNumber, 0, kSatelliteCapacity);
}
int transponderCount(const CTavrinoDoc& doc) {
    return std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
}

// The transponders of one database satellite, to be found by polarisation and frequency.
class SatelliteTransponders {
public:
    SatelliteTransponders(const CTavrinoDoc& doc, const std::vector<int>& positions) : m_doc(doc) {
        for (int t : positions) {
            const TRANSPONDER_STRUCT& record = doc.astTransponder[t];
            m_entries.push_back({int(uiPolar(record)), int(record.usFreq), t});
        }
        std::sort(m_entries.begin(), m_entries.end());
    }

    // The table position of the transponder that is the same as `row` (same polarisation,
    // frequency within 2 MHz) and not yet `taken`: the nearest frequency first, then the same
    // symbol rate, then table order. -1 when there is none.
    int Match(const SourceTransponder& row, const std::vector<bool>* taken) const {
        int best = -1;
        std::tuple<int, bool, int> bestKey{};
        for (auto it = lowerBound(row.polarisation, row.frequency - kSameTransponderMHz);
             it != m_entries.end() && it->polarisation == row.polarisation &&
             SameTransponderFrequency(it->frequency, row.frequency);
             ++it) {
            if (taken && (*taken)[size_t(it->position)]) continue;
            const TRANSPONDER_STRUCT& record = m_doc.astTransponder[it->position];
            const std::tuple<int, bool, int> key{std::abs(it->frequency - row.frequency),
                                                 record.usSymbolRate != row.symbolRate, it->position};
            if (best < 0 || key < bestKey) {
                best = it->position;
                bestKey = key;
            }
        }
        return best;
    }

    // How many of `rows` have a transponder of the satellite that is the same.
    int Shared(const std::vector<SourceTransponder>& rows) const {
        return int(std::count_if(rows.begin(), rows.end(), [this](const SourceTransponder& row) {
            return Match(row, nullptr) >= 0;
        }));
    }

private:
    struct Entry {
        int polarisation;
        int frequency;
        int position;
        auto operator<=>(const Entry&) const = default;
    };

    std::vector<Entry>::const_iterator lowerBound(int polarisation, int frequency) const {
        return std::lower_bound(m_entries.begin(), m_entries.end(), Entry{polarisation, frequency, -1});
    }

    const CTavrinoDoc& m_doc;
    std::vector<Entry> m_entries;
};

// The name of a new satellite, as its header says: the text and the short band mark ("C",
// "Ku", or none).
struct ShortName {
    std::string text;
    std::string band;
};

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "C-band", "Ku-band", "KA-BAND": one to three letters and "-band", in any case.
bool isBandWord(std::string_view word) {
    const size_t dash = word.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 3) return false;
    std::string rest(word.substr(dash));
    for (char& c : rest) c = char(std::tolower(static_cast<unsigned char>(c)));
    return rest == "-band" && std::all_of(word.begin(), word.begin() + std::ptrdiff_t(dash), isLetter);
}

// A name that ends in a C of its own: "Westsat C", "AMC10_C".
bool endsInCMark(std::string_view name) {
    return name.size() >= 2 && (name.back() == 'C' || name.back() == 'c') &&
           std::string_view(" _-").find(name[name.size() - 2]) != std::string_view::npos;
}

ShortName shortName(std::string_view name, std::optional<SatelliteBand> band) {
    auto dropFirstWord = [&name] {
        const size_t blank = name.find(' ');
        name = blank == std::string_view::npos ? std::string_view() : name.substr(blank + 1);
        name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    };
    ShortName result;
    if (ParseOrbitalPosition(name.substr(0, name.find(' ')))) dropFirstWord();
    if (const std::string_view word = name.substr(0, name.find(' ')); isBandWord(word)) {
        result.band = word.substr(0, word.size() - 5);
        dropFirstWord();
    } else if (band == SatelliteBand::C && !endsInCMark(name)) {
        result.band = "C";
    }
    result.text = std::string(name);
    return result;
}

// The satellite of a new source satellite: its name made to read well in the record, the LNB
// of its band.
SATELLITE_STRUCT newSatelliteRecord(const SourceSatellite& source, int charTableCode) {
    constexpr size_t kNameBytes = sizeof(SATELLITE_STRUCT::acSatName) - 1;
    const ShortName name = shortName(source.name, source.band);
    const size_t mark = name.band.empty() ? 0 : name.band.size() + 1;
    const std::string whole = NameBytesFromText(name.text, std::string::npos, charTableCode);
    std::string bytes(CutNameBytes(whole, kNameBytes - mark, charTableCode));
    if (bytes.size() < whole.size())
        while (!bytes.empty() && std::string_view(" /&-,+(").find(bytes.back()) != std::string_view::npos) bytes.pop_back();
    if (bytes.empty()) bytes = FormatOrbitalPosition(source.position);
    if (mark > 0) bytes += " " + name.band;
    return NewBandSatellite(source.band.value_or(SatelliteBand::Ku), bytes, source.position);
}

void planSatelliteUpdate(const CTavrinoDoc& doc, const std::vector<int>& positions,
                         const std::vector<SourceTransponder>& listedAtPosition, SatelliteImportPlan& plan) {
    const SatelliteTransponders existing(doc, positions);
    std::vector<bool> taken(size_t(transponderCount(doc)), false);
    for (const SourceTransponder& row : plan.source.transponders) {
        const int t = existing.Match(row, &taken);
        if (t < 0) {
            plan.added.push_back(row);
            continue;
        }
        taken[size_t(t)] = true;
        const TRANSPONDER_STRUCT& record = doc.astTransponder[t];
        SourceTransponder values = row;
        if (row.fec == 0) values.fec = int(uiFEC(record));   // Auto says nothing new
        const bool changed = record.usFreq != values.frequency || record.usSymbolRate != values.symbolRate ||
                             int(uiFEC(record)) != values.fec;
        plan.kept.push_back({t, values, changed});
    }
    // Transponders the sources of the position still list, if only among the rows the receiver
    // cannot tune or in another band, are not among the no-longer-listed ones.
    std::vector<bool>& stillListed = taken;
    for (const SourceTransponder& row : listedAtPosition)
        for (int t; (t = existing.Match(row, &stillListed)) >= 0;) stillListed[size_t(t)] = true;
    for (int t : positions)
        if (!stillListed[size_t(t)]) plan.noLongerListed.push_back(t);
}

// Update: the satellites matched by position and band, each brought up to date or new.
ImportPlan planUpdate(const CTavrinoDoc& doc, ImportSource source) {
    const int satellites = satelliteCount(doc);
    const std::vector<SatelliteBand> bands = SatelliteBands(doc);
    std::vector<std::vector<int>> transpondersOf(static_cast<size_t>(satellites));
    for (int t = 0; t < transponderCount(doc); ++t) {
        const uint32_t s = uiSatIndex(doc.astTransponder[t]);
        if (s < uint32_t(satellites)) transpondersOf[s].push_back(t);
    }

    ImportPlan plan;
    plan.satellitesLeftOut = std::move(source.satellitesLeftOut);
    for (SourceSatellite& satellite : MergeByPositionAndBand(std::move(source.satellites))) {
        SatelliteImportPlan& p = plan.satellites.emplace_back();
        p.source = std::move(satellite);
        int bestShared = -1;
        for (int s = 0; s < satellites && p.source.band; ++s) {
            if (SatellitePosition(doc.astSatellite[s]) != p.source.position || bands[size_t(s)] != *p.source.band)
                continue;
            const int shared = SatelliteTransponders(doc, transpondersOf[size_t(s)]).Shared(p.source.transponders);
            if (shared > bestShared) {
                bestShared = shared;
                p.satellite = s;
            }
        }
    }
    // What the sources of each position list, in every band, and whether rows of it were left
    // out for their values.
    std::map<OrbitalPosition, std::vector<SourceTransponder>> listed;
    std::set<OrbitalPosition> leftOutForValues;
    for (const SatelliteImportPlan& p : plan.satellites) {
        std::vector<SourceTransponder>& rows = listed[p.source.position];
        for (const auto* part : {&p.source.transponders, &p.source.leftOut, &p.source.repeats})
            rows.insert(rows.end(), part->begin(), part->end());
        if (!p.source.leftOutForValues.empty()) leftOutForValues.insert(p.source.position);
    }
    for (SatelliteImportPlan& p : plan.satellites) {
        p.keepsNoLongerListed = leftOutForValues.contains(p.source.position);
        if (p.IsNew()) {
            p.added = p.source.transponders;
            p.newSatellite = newSatelliteRecord(p.source, doc.CurrentCharTableCode());
        } else {
            planSatelliteUpdate(doc, transpondersOf[size_t(p.satellite)], listed[p.source.position], p);
        }
    }
    return plan;
}

// NewSatellitePerBand: a new satellite for each source satellite with rows, up to the full tables.
ImportPlan planNewSatellitePerBand(const CTavrinoDoc& doc, ImportSource source) {
    ImportPlan plan;
    plan.satellitesLeftOut = std::move(source.satellitesLeftOut);
    int satellites = satelliteCount(doc);
    size_t room = size_t(kTransponderCapacity - transponderCount(doc));
    for (SourceSatellite& satellite : source.satellites) {
        SatelliteImportPlan& p = plan.satellites.emplace_back();
        p.source = std::move(satellite);
        if (satellites >= kMaxSatellites) {
            p.satelliteTableFull = true;
            continue;
        }
        if (p.source.transponders.empty()) continue;
        ++satellites;
        p.newSatellite = p.source.record ? *p.source.record : newSatelliteRecord(p.source, doc.CurrentCharTableCode());
        const size_t fit = std::min(p.source.transponders.size(), room);
        p.added.assign(p.source.transponders.begin(), p.source.transponders.begin() + std::ptrdiff_t(fit));
        p.passedOver = int(p.source.transponders.size() - fit);
        room -= fit;
    }
    return plan;
}

}  // namespace

int SatelliteImportPlan::Updated() const {
    return int(std::count_if(kept.begin(), kept.end(), [](const Kept& k) { return k.changed; }));
}

int ImportPlan::NewSatellites() const {
    return int(std::count_if(satellites.begin(), satellites.end(),
                             [](const SatelliteImportPlan& p) { return p.IsNew() && !p.AddsNothing(); }));
}

int ImportPlan::TranspondersAdded() const {
    int added = 0;
    for (const SatelliteImportPlan& p : satellites) added += int(p.added.size());
    return added;
}

std::vector<int> ImportPlan::NoLongerListed() const {
    std::vector<int> positions;
    for (const SatelliteImportPlan& p : satellites)
        if (!p.keepsNoLongerListed) positions.insert(positions.end(), p.noLongerListed.begin(), p.noLongerListed.end());
    std::sort(positions.begin(), positions.end());
    return positions;
}

std::vector<LeftOutRow> ImportPlan::LeftOutForValues() const {
    std::vector<LeftOutRow> rows = satellitesLeftOut;
    for (const SatelliteImportPlan& p : satellites)
        rows.insert(rows.end(), p.source.leftOutForValues.begin(), p.source.leftOutForValues.end());
    return rows;
}

ImportPlan PlanImport(const CTavrinoDoc& doc, ImportSource source, ImportMode mode) {
    return mode == ImportMode::Update ? planUpdate(doc, std::move(source))
                                      : planNewSatellitePerBand(doc, std::move(source));
}
