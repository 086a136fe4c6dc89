// A reference order: the programs of a second database, or of an order list, each kind in
// its own order, with what applying that order takes from them (favourite groups, the
// parental lock, the name). After a fresh channel search the receiver's list comes back in the
// broadcasters' order with empty favourite groups; the reference is the list the user had.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/orbital_position.h"
#include "core/records/records.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;

// What the matching knows of one program of the reference.
struct ReferenceProgram {
    // Where the program is: its satellite's orbital position (or pseudo-satellite), and its
    // transponder's frequency and polarisation. A program whose transponder or satellite is
    // unknown has none of them and matches nothing.
    std::optional<OrbitalPosition> position;
    std::optional<uint16_t> frequency;   // MHz
    uint8_t polarisation = 0;            // uiPolar; valid with a frequency
    uint16_t serviceId = 0;
    // The name as a program record stores it, in the names' character set: at most 27 bytes
    // and a NUL.
    std::array<char, sizeof(PROGRAM_STRUCT::acName)> name{};
    uint32_t favMask = 0;   // favourite groups 0-25
    bool locked = false;

    std::string_view Name() const { return {name.data(), strnlen(name.data(), name.size())}; }
    // Keeps the first 27 bytes.
    void SetName(std::string_view bytes);
};

struct OrderReference {
    // By kind (index IsRadio(kind)), in the reference's order.
    std::array<std::vector<ReferenceProgram>, 2> programs;
    // By kind and group: the members of the group (indexes into `programs`), each once, in
    // the order of the group's list.
    std::array<std::array<std::vector<int>, kFavGroupCount>, 2> groupMembers;
    // The 16-byte name field of each group the reference names.
    std::array<std::optional<std::array<char, kFavNameLength>>, kFavGroupCount> groupNames;

    std::vector<ReferenceProgram>& Programs(TableKind kind) { return programs[size_t(IsRadio(kind))]; }
    const std::vector<ReferenceProgram>& Programs(TableKind kind) const { return programs[size_t(IsRadio(kind))]; }
    const std::vector<int>& GroupMembers(TableKind kind, int group) const {
        return groupMembers[size_t(IsRadio(kind))][size_t(group)];
    }
    size_t ProgramCount() const { return programs[0].size() + programs[1].size(); }
};

// A name as the matching compares it: decoded from the names' character set, each character
// case-folded (Unicode simple case folding), leading and trailing spaces left out.
std::u32string MatchingName(std::string_view nameBytes, int charTableCode);

// The reference that a database is: its programs in table order, the members of each group in
// the order of the group's list (a key in the list stands for every program of that kind with
// the key and the group's bit, in table order; members the list misses follow in table
// order), and its group names. Its names are taken as they are: in the set of the names of the
// database it is applied to.
OrderReference ReferenceFromDatabase(const CTavrinoDoc& doc);
