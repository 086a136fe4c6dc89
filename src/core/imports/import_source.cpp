#include "core/imports/import_source.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "core/base/file_io.h"
#include "core/base/translate.h"

namespace {

constexpr int kMaxRecordValue = 0xFFFF;        // usFreq and usSymbolRate are 16 bits
constexpr int64_t kOtherUnitBelow = 100000;    // MHz or kS/s below it, kHz or symbols/s from it
constexpr int64_t kMinFrequency = 2000;        // MHz
constexpr int64_t kMaxFrequency = 20000;
constexpr int64_t kMinSymbolRate = 501;        // kS/s
constexpr int64_t kMaxSymbolRate = 45000;
constexpr int kAutoFec = 0;

// The nearest whole thousand: kHz to MHz, symbols/s to kS/s.
int64_t thousands(int64_t value) { return (value + 500) / 1000; }

// A value in the records' unit (MHz, kS/s): one below 100,000 is in it already.
int64_t inRecordUnit(int64_t value) { return value < kOtherUnitBelow ? value : thousands(value); }

// "70000000 kHz": a value as the list writes it, with the unit it is read in.
std::string asWritten(int64_t value, const char* smallUnit, const char* largeUnit) {
    return std::to_string(value) + " " + (value < kOtherUnitBelow ? largeUnit : smallUnit);
}

// The reason a row the receiver could tune is left out for its values, or nothing.
std::string valueProblem(const SourceRow& row, int64_t mhz, int64_t ksps) {
    if (mhz < kMinFrequency || mhz > kMaxFrequency)
        return FillIn(TavrinoTr("TransponderLists", "the frequency %1 is outside 2000 to 20000 MHz"),
                      {asWritten(row.frequency, "kHz", "MHz")});
    if (ksps < kMinSymbolRate || ksps > kMaxSymbolRate)
        return FillIn(TavrinoTr("TransponderLists", "the symbol rate %1 is outside 501 to 45000 kS/s"),
                      {asWritten(row.symbolRate, "S/s", "kS/s")});
    return {};
}

// Keeps the first of rows that are the same, in their order.
void removeRepeated(std::vector<SourceTransponder>& rows) {
    std::set<std::tuple<int, int, int, int>> seen;
    std::erase_if(rows, [&seen](const SourceTransponder& row) {
        return !seen.emplace(row.frequency, row.symbolRate, row.polarisation, row.fec).second;
    });
}

// Of the kept rows within 2 MHz of a row kept before (on the same polarisation) one stays,
// with the values of the first whose FEC is not Auto; the others become repeats.
void foldNearRows(SourceSatellite& satellite) {
    std::vector<SourceTransponder> kept;
    // The kept rows by polarisation and the frequency the others are measured from (that of the
    // first row of each: two kept rows are more than 2 MHz apart, so each key is one row's).
    std::map<std::pair<int, int>, size_t> byFrequency;
    for (const SourceTransponder& row : satellite.transponders) {
        const auto first = byFrequency.lower_bound({row.polarisation, row.frequency - kSameTransponderMHz});
        auto near = byFrequency.end();
        for (auto it = first; it != byFrequency.end() && it->first.first == row.polarisation &&
                              it->first.second <= row.frequency + kSameTransponderMHz;
             ++it)
            if (near == byFrequency.end() ||
                std::abs(it->first.second - row.frequency) < std::abs(near->first.second - row.frequency))
                near = it;
        if (near == byFrequency.end()) {
            byFrequency.emplace(std::pair(row.polarisation, row.frequency), kept.size());
            kept.push_back(row);
            continue;
        }
        SourceTransponder& taken = kept[near->second];
        if (taken.fec == kAutoFec && row.fec != kAutoFec) {
            satellite.repeats.push_back(taken);
            taken = row;
        } else {
            satellite.repeats.push_back(row);
        }
    }
    satellite.transponders = std::move(kept);
}

// The satellites one source makes: its rows by band (C, Ku, others, in that order; one without
// a band when it has no row), its rows left out for their values with the first.
std::vector<SourceSatellite> splitByBand(SourceSatellite source) {
    std::map<SatelliteBand, SourceSatellite> parts;
    auto part = [&](int mhz) -> SourceSatellite& { return parts[BandOfTransponderFrequency(mhz)]; };
    for (const SourceTransponder& row : source.transponders) part(row.frequency).transponders.push_back(row);
    for (const SourceTransponder& row : source.leftOut) part(row.frequency).leftOut.push_back(row);
    for (const SourceTransponder& row : source.repeats) part(row.frequency).repeats.push_back(row);
    std::vector<SourceSatellite> split;
    for (auto& [band, satellite] : parts) {
        satellite.band = band;
        split.push_back(std::move(satellite));
    }
    if (split.empty()) split.emplace_back();
    for (SourceSatellite& satellite : split) {
        satellite.name = source.name;
        satellite.position = source.position;
    }
    split.front().leftOutForValues = std::move(source.leftOutForValues);
    return split;
}

template <typename T>
void append(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

std::string LineError(int line, std::string_view reason) {
    return FillIn(TavrinoTr("TransponderLists", "line %1: %2"), {std::to_string(line), std::string(reason)});
}

std::string LeftOutRowText(const LeftOutRow& row) {
    if (row.list.empty()) return LineError(row.line, row.reason);
    return FillIn(TavrinoTr("TransponderLists", "%1, line %2: %3"), {row.list, std::to_string(row.line), row.reason});
}

std::optional<int64_t> ParseWholeNumber(std::string_view text, bool allowSign) {
    bool negative = false;
    if (allowSign && !text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

void AddSourceRow(SourceSatellite& satellite, const SourceRow& row) {
    const int64_t mhz = inRecordUnit(row.frequency);
    const int64_t ksps = inRecordUnit(row.symbolRate);
    const bool tunable = row.dvbS && row.qpsk && row.fec >= 0;
    if (tunable) {
        if (std::string reason = valueProblem(row, mhz, ksps); !reason.empty()) {
            satellite.leftOutForValues.push_back({{}, row.line, std::move(reason)});
            return;
        }
    }
    const SourceTransponder transponder{int(std::clamp<int64_t>(mhz, 0, kMaxRecordValue)),
                                        int(std::clamp<int64_t>(ksps, 0, kMaxRecordValue)), row.polarisation,
                                        std::max(row.fec, 0)};
    (tunable ? satellite.transponders : satellite.leftOut).push_back(transponder);
}

std::vector<SourceSatellite> MergeByPositionAndBand(std::vector<SourceSatellite> satellites) {
    std::vector<SourceSatellite> merged;
    std::map<std::pair<OrbitalPosition, std::optional<SatelliteBand>>, size_t> at;
    // Each position's satellites follow one another, in the order the positions first occur.
    std::map<OrbitalPosition, size_t> positionOrder;
    for (SourceSatellite& source : satellites) {
        positionOrder.try_emplace(source.position, positionOrder.size());
        for (SourceSatellite& part : splitByBand(std::move(source))) {
            const auto [found, isNew] = at.try_emplace({part.position, part.band}, merged.size());
            if (isNew) {
                merged.push_back(std::move(part));
                continue;
            }
            SourceSatellite& first = merged[found->second];
            append(first.transponders, part.transponders);
            append(first.leftOut, part.leftOut);
            append(first.repeats, part.repeats);
            append(first.leftOutForValues, part.leftOutForValues);
        }
    }
    std::stable_sort(merged.begin(), merged.end(), [&](const SourceSatellite& a, const SourceSatellite& b) {
        return std::pair(positionOrder.at(a.position), a.band) < std::pair(positionOrder.at(b.position), b.band);
    });
    for (SourceSatellite& satellite : merged) {
        foldNearRows(satellite);
        removeRepeated(satellite.leftOut);
    }
    return merged;
}

void RemoveRepeatedRows(SourceSatellite& satellite) {
    removeRepeated(satellite.transponders);
    removeRepeated(satellite.leftOut);
}

bool ReadTransponderSource(const std::string& path, std::string& text, std::string& error) {
    return ReadFileUpTo(path, kMaxTransponderSourceBytes, text, error) == LimitedRead::Ok;
}
