/*
 * Turns rows that readers found into transponder records. AddSourceRow rounds each row to MHz and
 * kS/s and files it under the satellite's kept or left-out rows. MergeByPosition joins the
 * satellites of several sources by orbital position, then drops repeated rows through
 * RemoveRepeatedRows. ParseWholeNumber and LineError serve the readers that build the rows, and
 * ReadTransponderSource loads a source's text under a size cap.
 */
#include "transponder_source.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "file_io.h"

namespace {

constexpr int kMaxRecordValue = 0xFFFF;   // usFreq and usSymbolRate are 16 bits

// The nearest whole thousand: kHz to MHz, symbols/s to kS/s.
int64_t thousands(int64_t value) { return (value + 500) / 1000; }

// Keeps the first of rows that are the same, in their order.
void removeRepeated(std::vector<SourceTransponder>& rows) {
    std::set<std::tuple<int, int, int, int>> seen;
    // Erases a row when its four fields were already seen; erase_if visits rows in order, so the
    // first copy stays and the rest keep their order.
    std::erase_if(rows, [&seen](const SourceTransponder& row) {
        return !seen.emplace(row.frequency, row.symbolRate, row.polarisation, row.fec).second;
    });
}

}  // namespace

std::string LineError(int line, std::string_view reason) {
    return "line " + std::to_string(line) + ": " + std::string(reason);
}

std::optional<int64_t> ParseWholeNumber(std::string_view text, bool allowSign) {
    bool negative = false;
    if (allowSign && !text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Eighteen digits at most keep value * 10 + digit within int64_t; a lone sign leaves the text
    // empty and fails.
    if (text.empty() || text.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

bool AddSourceRow(SourceSatellite& satellite, const SourceRow& row, std::string& error) {
    const int64_t mhz = thousands(row.frequencyKHz);
    const int64_t ksps = thousands(row.symbolRate);
    // A row whose FEC the records lack (fec -1), or that is not DVB-S QPSK, is left out; only
    // tunable rows must fit the 16-bit fields, so 499 kHz (rounding to 0 MHz) is an error only for
    // them.
    const bool tunable = row.dvbS && row.qpsk && row.fec >= 0;
    if (tunable) {
        if (mhz < 1 || mhz > kMaxRecordValue) {
            error = LineError(row.line, "the frequency " + std::to_string(row.frequencyKHz) +
                                            " kHz is out of range (1 to 65535 MHz)");
            return false;
        }
        if (ksps < 1 || ksps > kMaxRecordValue) {
            error = LineError(row.line, "the symbol rate " + std::to_string(row.symbolRate) +
                                            " symbols/s is out of range (1 to 65535 kS/s)");
            return false;
        }
    }
    // Left-out rows are clamped rather than refused, so an out-of-range value stores as 0 or 65535
    // and fec -1 stores as 0.
    const SourceTransponder transponder{int(std::clamp<int64_t>(mhz, 0, kMaxRecordValue)),
                                        int(std::clamp<int64_t>(ksps, 0, kMaxRecordValue)), row.polarisation,
                                        std::max(row.fec, 0)};
    (tunable ? satellite.transponders : satellite.leftOut).push_back(transponder);
    return true;
}

std::vector<SourceSatellite> MergeByPosition(std::vector<SourceSatellite> satellites) {
    std::vector<SourceSatellite> merged;
    std::map<OrbitalPosition, size_t> byPosition;
    for (SourceSatellite& satellite : satellites) {
        // The map keeps each position's index in merged; a later satellite at a known position
        // contributes only its rows, and its name is dropped.
        const auto [at, isNew] = byPosition.try_emplace(satellite.position, merged.size());
        if (isNew) {
            merged.push_back(std::move(satellite));
            continue;
        }
        SourceSatellite& first = merged[at->second];
        first.transponders.insert(first.transponders.end(), satellite.transponders.begin(), satellite.transponders.end());
        first.leftOut.insert(first.leftOut.end(), satellite.leftOut.begin(), satellite.leftOut.end());
    }
    for (SourceSatellite& satellite : merged) RemoveRepeatedRows(satellite);
    return merged;
}

void RemoveRepeatedRows(SourceSatellite& satellite) {
    removeRepeated(satellite.transponders);
    removeRepeated(satellite.leftOut);
}

bool ReadTransponderSource(const std::string& path, std::string& text, std::string& error) {
    // Any outcome of ReadFileUpTo other than Ok gives false.
    return ReadFileUpTo(path, kMaxTransponderSourceBytes, text, error) == LimitedRead::Ok;
}
