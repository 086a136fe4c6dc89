/*
 * Reads satellites.xml into SourceSatellite records. ReadSatellitesXml takes tags from XmlReader
 * one at a time and works out each tag's nesting depth. The root must be <satellites>, each <sat>
 * at depth 2 starts a new satellite, and each <transponder> directly inside a <sat> adds a row to
 * the last satellite. number() parses and range-checks every attribute, and the first failure ends
 * the read with a line-numbered reason.
 */
#include "satellites_xml.h"

#include <cstdlib>

#include "xml_reader.h"

namespace {

constexpr int64_t kMaxPosition = 1800;    // 180.0 degrees either way
constexpr int kLastRecordFec = 6;         // 8/9
constexpr int kPolarisationCount = 4;

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole number of an attribute: nullopt with the reason in `error` when it is missing
// (and `required`), no number or outside min..max; `fallback` when it is missing otherwise.
std::optional<int64_t> number(const XmlTag& tag, const char* name, int64_t min, int64_t max, bool required,
                              int64_t fallback, std::string& error) {
    const std::string* value = tag.Attribute(name);
    auto fail = [&](const std::string& reason) -> std::optional<int64_t> {
        error = LineError(tag.line, "<" + tag.name + "> " + reason);
        return std::nullopt;
    };
    if (!value) {
        if (required) return fail("has no " + std::string(name));
        return fallback;
    }
    const std::optional<int64_t> parsed = ParseWholeNumber(trim(*value), min < 0);
    // Whitespace around the value is trimmed before parsing, but the message quotes the value as
    // written.
    if (!parsed) return fail(std::string(name) + " is not a whole number: \"" + *value + "\"");
    if (*parsed < min || *parsed > max)
        return fail(std::string(name) + " " + std::to_string(*parsed) + " is out of range (" + std::to_string(min) +
                    " to " + std::to_string(max) + ")");
    return parsed;
}

bool readSatellite(const XmlTag& tag, SourceSatellite& satellite, std::string& error) {
    const std::optional<int64_t> position = number(tag, "position", -kMaxPosition, kMaxPosition, true, 0, error);
    if (!position) return false;
    // Nothing is assigned until the position has passed its check, so a failed read leaves
    // satellite unchanged. The name stays empty when the attribute is absent.
    satellite = SourceSatellite{};
    // For example, position="-300" gives angle 300 with west set, and "192" gives 192 with west
    // clear.
    satellite.position.angle = uint16_t(std::llabs(*position));
    satellite.position.west = *position < 0;
    if (const std::string* name = tag.Attribute("name")) satellite.name = *name;
    return true;
}

bool readTransponder(const XmlTag& tag, SourceSatellite& satellite, std::string& error) {
    constexpr int64_t kMaxValue = int64_t(1) << 40;
    const auto frequency = number(tag, "frequency", 0, kMaxValue, true, 0, error);
    if (!frequency) return false;
    const auto symbolRate = number(tag, "symbol_rate", 0, kMaxValue, true, 0, error);
    if (!symbolRate) return false;
    const auto polarisation = number(tag, "polarization", 0, kPolarisationCount - 1, true, 0, error);
    if (!polarisation) return false;
    const auto fec = number(tag, "fec_inner", 0, 255, false, 0, error);
    if (!fec) return false;
    const auto system = number(tag, "system", 0, 255, false, 0, error);
    if (!system) return false;
    const auto modulation = number(tag, "modulation", 0, 255, false, 1, error);
    if (!modulation) return false;

    SourceRow row;
    row.line = tag.line;
    row.frequencyKHz = *frequency;
    row.symbolRate = *symbolRate;
    row.polarisation = int(*polarisation);
    row.dvbS = *system == 0;
    // Modulation 0 (Auto) and 1 (QPSK) both count as QPSK, and a missing attribute defaults to 1.
    // A value of 2 or higher does not count as QPSK.
    row.qpsk = *modulation <= 1;
    // Codes above 6 become -1: fec_inner="9" gives -1, and a missing attribute gives 0.
    row.fec = *fec <= kLastRecordFec ? int(*fec) : -1;
    return AddSourceRow(satellite, row, error);
}

}  // namespace

bool ReadSatellitesXml(std::string_view text, std::vector<SourceSatellite>& satellites, std::string& error) {
    satellites.clear();
    XmlReader reader(text);
    XmlTag tag;
    for (;;) {
        if (!reader.Next(tag, error)) return false;
        // Depth of the tag: 1 for the root element.
        const size_t depth = reader.OpenElements().size() + (tag.kind == XmlTag::Kind::Start && !tag.selfClosing ? 0 : 1);
        switch (tag.kind) {
            case XmlTag::Kind::EndOfDocument:
                // Repeated rows are removed only here, once every transponder of every satellite
                // has been added.
                for (SourceSatellite& satellite : satellites) RemoveRepeatedRows(satellite);
                return true;
            case XmlTag::Kind::End:
                break;
            case XmlTag::Kind::Start:
                if (depth == 1 && tag.name != "satellites") {
                    error = LineError(tag.line, "the file holds <" + tag.name + ">, not <satellites>");
                    return false;
                }
                if (depth == 2 && tag.name == "sat") {
                    satellites.emplace_back();
                    if (!readSatellite(tag, satellites.back(), error)) return false;
                } else if (depth == 3 && tag.name == "transponder" && reader.OpenElements().size() >= 2 &&
                           reader.OpenElements()[1] == "sat") {
                    if (!readTransponder(tag, satellites.back(), error)) return false;
                }
                break;
        }
    }
}
