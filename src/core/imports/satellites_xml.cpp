#include "core/imports/satellites_xml.h"

#include <cstdlib>

#include "core/base/translate.h"
#include "core/imports/xml_reader.h"

namespace {

constexpr int64_t kFullCircle = 3600;     // tenths of a degree
constexpr int64_t kHalfCircle = 1800;
constexpr int kLastRecordFec = 6;         // 8/9
constexpr int kPolarisationCount = 4;

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole number of an attribute: nullopt with the reason in `reason` when it is missing
// (and `required`), no number or outside min..max; `fallback` when it is missing otherwise.
std::optional<int64_t> number(const XmlTag& tag, const char* name, int64_t min, int64_t max, bool required,
                              int64_t fallback, std::string& reason) {
    const std::string* value = tag.Attribute(name);
    auto fail = [&](std::string why) -> std::optional<int64_t> {
        reason = std::move(why);
        return std::nullopt;
    };
    if (!value) {
        if (required) return fail(FillIn(TavrinoTr("TransponderLists", "<%1> has no %2"), {tag.name, name}));
        return fallback;
    }
    const std::optional<int64_t> parsed = ParseWholeNumber(trim(*value), min < 0);
    if (!parsed)
        return fail(FillIn(TavrinoTr("TransponderLists", "<%1> %2 is not a whole number: \"%3\""), {tag.name, name, *value}));
    if (*parsed < min || *parsed > max)
        return fail(FillIn(TavrinoTr("TransponderLists", "<%1> %2 %3 is out of range (%4 to %5)"),
                           {tag.name, name, std::to_string(*parsed), std::to_string(min), std::to_string(max)}));
    return parsed;
}

// Tenths of a degree, East positive.
int64_t signedTenths(const OrbitalPosition& position) { return position.west ? -position.angle : position.angle; }

// The satellite's position from its position attribute (tenths of a degree, West negative,
// one full turn either way) and its name. Files keep the C-band and Ku-band twins of one
// satellite apart by writing one of them a tenth of a degree off ("180.0E C-band Intelsat 18"
// at 1801, "177.0W C-band NSS 9" at -1771): a name that begins with a position within a tenth
// of the attribute gives the position. Otherwise a position past 180.0 degrees is the same
// place seen from the other side.
OrbitalPosition positionOf(int64_t tenths, std::string_view name) {
    const std::optional<OrbitalPosition> named = ParseOrbitalPosition(name.substr(0, name.find(' ')));
    if (named && named->angle <= kHalfCircle) {
        const int64_t apart = ((tenths - signedTenths(*named)) % kFullCircle + kFullCircle) % kFullCircle;
        if (apart <= 1 || apart >= kFullCircle - 1) return *named;
    }
    if (tenths > kHalfCircle) tenths -= kFullCircle;
    if (tenths < -kHalfCircle) tenths += kFullCircle;
    return {OrbitalPosition::Kind::Satellite, uint16_t(std::llabs(tenths)), tenths < 0};
}

// A <sat>: its name and position. False, with the reason, when its position cannot be taken.
bool readSatellite(const XmlTag& tag, SourceSatellite& satellite, std::string& reason) {
    const std::optional<int64_t> position =
        number(tag, "position", -(kFullCircle - 1), kFullCircle - 1, true, 0, reason);
    if (!position) return false;
    satellite = SourceSatellite{};
    if (const std::string* name = tag.Attribute("name")) satellite.name = *name;
    satellite.position = positionOf(*position, satellite.name);
    return true;
}

// A <transponder> of `satellite`: kept, left out, or left out for its values.
void readTransponder(const XmlTag& tag, SourceSatellite& satellite) {
    constexpr int64_t kMaxValue = int64_t(1) << 40;
    std::string reason;
    const auto frequency = number(tag, "frequency", 0, kMaxValue, true, 0, reason);
    const auto symbolRate = frequency ? number(tag, "symbol_rate", 0, kMaxValue, true, 0, reason) : std::nullopt;
    const auto polarisation =
        symbolRate ? number(tag, "polarization", 0, kPolarisationCount - 1, true, 0, reason) : std::nullopt;
    const auto fec = polarisation ? number(tag, "fec_inner", 0, 255, false, 0, reason) : std::nullopt;
    const auto system = fec ? number(tag, "system", 0, 255, false, 0, reason) : std::nullopt;
    const auto modulation = system ? number(tag, "modulation", 0, 255, false, 1, reason) : std::nullopt;
    if (!modulation) {
        satellite.leftOutForValues.push_back({{}, tag.line, reason});
        return;
    }
    SourceRow row;
    row.line = tag.line;
    row.frequency = *frequency;
    row.symbolRate = *symbolRate;
    row.polarisation = int(*polarisation);
    row.dvbS = *system == 0;
    row.qpsk = *modulation <= 1;
    row.fec = *fec <= kLastRecordFec ? int(*fec) : -1;
    AddSourceRow(satellite, row);
}

}  // namespace

bool ReadSatellitesXml(std::string_view text, std::vector<SourceSatellite>& satellites,
                       std::vector<LeftOutRow>& satellitesLeftOut, std::string& error) {
    satellites.clear();
    satellitesLeftOut.clear();
    XmlReader reader(text);
    XmlTag tag;
    bool inSatellite = false;   // in a <sat> that was taken (its transponders count)
    for (;;) {
        if (!reader.Next(tag, error)) return false;
        // Depth of the tag: 1 for the root element.
        const size_t depth = reader.OpenElements().size() + (tag.kind == XmlTag::Kind::Start && !tag.selfClosing ? 0 : 1);
        switch (tag.kind) {
            case XmlTag::Kind::EndOfDocument:
                for (SourceSatellite& satellite : satellites) RemoveRepeatedRows(satellite);
                return true;
            case XmlTag::Kind::End:
                break;
            case XmlTag::Kind::Start:
                if (depth == 1 && tag.name != "satellites") {
                    error = LineError(tag.line, FillIn(TavrinoTr("TransponderLists", "the file holds <%1>, not <satellites>"),
                                                       {tag.name}));
                    return false;
                }
                if (depth == 2 && tag.name == "sat") {
                    std::string reason;
                    inSatellite = readSatellite(tag, satellites.emplace_back(), reason);
                    if (!inSatellite) {
                        satellites.pop_back();
                        satellitesLeftOut.push_back({{}, tag.line, reason});
                    }
                } else if (depth == 3 && tag.name == "transponder" && inSatellite && reader.OpenElements().size() >= 2 &&
                           reader.OpenElements()[1] == "sat") {
                    readTransponder(tag, satellites.back());
                }
                break;
        }
    }
}
