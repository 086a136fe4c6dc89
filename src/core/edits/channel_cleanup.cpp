/*
 * Finds the programs of the TV or radio table that repeat an earlier one (by program key, or by
 * transponder and name) or that meet a set of criteria, reads the command-line words for those
 * criteria, and deletes the programs found in both tables. FindDuplicateChannels and
 * SelectChannels only read the document and return ascending positions. deleteFromBothTables
 * passes each table's positions to DeleteChannels inside one EditTransaction and commits only when
 * something was deleted. ParseChannelCriterion fills a ChannelCriteria one word at a time and
 * refuses a word that contradicts one set earlier.
 */
#include "core/edits/channel_cleanup.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "core/document/edit_transaction.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/channel_edit.h"
#include "core/listing/channel_listing.h"

namespace {

// The name ends at the first zero byte or at the end of acName, so a name that fills the field
// without a terminator stays bounded.
std::string_view nameOf(const PROGRAM_STRUCT& program) {
    return {program.acName, strnlen(program.acName, sizeof program.acName)};
}

bool hasNoAudio(const PROGRAM_STRUCT& program) {
    // ucAudioNumber is capped at kMaxAudioEntries so that a bad count never reads past auiAudio;
    // with zero entries the loop does not run and the program counts as having no audio.
    const int entries = std::min<int>(program.ucAudioNumber, kMaxAudioEntries);
    for (int a = 0; a < entries; ++a)
        if (audioPid(program.auiAudio[a]) != uint32_t(kNoPid)) return false;
    return true;
}

bool hasEmptyName(const PROGRAM_STRUCT& program) {
    const std::string_view name = nameOf(program);
    // A name of blanks only and a zero-length name both have no non-blank character, so both count
    // as empty.
    return name.find_first_not_of(' ') == std::string_view::npos;
}

// A whole decimal number from first to last; false for anything else.
bool readNumber(std::string_view text, int first, int last, int& value) {
    int parsed = 0;
    // The whole text must be the number: "12a" stops at 'a', leaves end short of the text's end
    // and is refused, and so is an empty text or a value outside first..last.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || parsed < first || parsed > last)
        return false;
    value = parsed;
    return true;
}

}  // namespace

// ---- duplicates ----------------------------------------------------------------------------

std::vector<int> FindDuplicateChannels(const CTavrinoDoc& doc, TableKind table, DuplicateKind kind) {
    const PROGRAM_STRUCT* programs = ProgramTable(doc, table);
    const int count = ProgramCount(doc, table);
    if (kind == DuplicateKind::ServiceId) {
        // The key and the position in one number: sorting them puts each set together, the
        // first program of the set in front.
        std::vector<uint64_t> keyed(static_cast<size_t>(count));
        // The key goes in the upper 32 bits and the position in the lower, e.g. key K at positions
        // 7 and 3 sorts as K<<32|3 before K<<32|7, so 7 is reported and 3, the first, is kept.
        for (int i = 0; i < count; ++i) keyed[size_t(i)] = uint64_t(programKey(programs[i])) << 32 | uint32_t(i);
        std::sort(keyed.begin(), keyed.end());
        std::vector<int> repeats;
        for (size_t i = 1; i < keyed.size(); ++i)
            if (keyed[i] >> 32 == keyed[i - 1] >> 32) repeats.push_back(int(uint32_t(keyed[i])));
        // The repeats come out in key order; sorting them again gives table order.
        std::sort(repeats.begin(), repeats.end());
        return repeats;
    }
    // The named programs by transponder and name, each set in table order: all but the first
    // of a set repeat it.
    const auto key = [programs](int p) { return std::pair(programs[p].usTPId, nameOf(programs[p])); };
    std::vector<int> named;
    for (int i = 0; i < count; ++i)
        if (!nameOf(programs[i]).empty()) named.push_back(i);
    // Ties on the key are broken by position, so the first of each set in table order comes first
    // and is not reported; names compare byte for byte.
    std::sort(named.begin(), named.end(), [&](int a, int b) { return std::pair(key(a), a) < std::pair(key(b), b); });
    std::vector<int> repeats;
    for (size_t i = 1; i < named.size(); ++i)
        if (key(named[i]) == key(named[i - 1])) repeats.push_back(named[i]);
    std::sort(repeats.begin(), repeats.end());
    return repeats;
}

// ---- criteria ------------------------------------------------------------------------------

bool ChannelCriteria::IsEmpty() const {
    return scrambling == Scrambling::Any && !locked && !noVideo && !noAudio && !emptyName && satellite < 0 &&
           transponderId < 0 && !noFavourite && !orphan;
}

std::vector<int> SelectChannels(const CTavrinoDoc& doc, TableKind kind, const ChannelCriteria& c) {
    std::vector<int> selected;
    // No criterion set selects nothing rather than everything; c.table (0 TV, 1 radio) is compared
    // with IsRadio(kind) as a 0 or 1.
    if (c.IsEmpty() || (c.table >= 0 && c.table != IsRadio(kind))) return selected;
    // Looked up by usTPId below; built only when the satellite criterion is set.
    const std::vector<int> satelliteOfId = c.satellite >= 0 ? TransponderIdSatellites(doc) : std::vector<int>();
    std::vector<char> idExists;
    if (c.orphan) {
        // One slot per possible transponder id; the transponder count is clamped to the table's
        // capacity, as the header may say anything.
        idExists.assign(kTPIdRange, 0);
        for (int t = 0, n = std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity); t < n; ++t)
            idExists[uiTPId(doc.astTransponder[t])] = 1;
    }
    const PROGRAM_STRUCT* table = ProgramTable(doc, kind);
    for (int i = 0, count = ProgramCount(doc, kind); i < count; ++i) {
        const PROGRAM_STRUCT& p = table[i];
        const bool scrambled = uiCAS(p) != 0;
        // Each clause rejects a program that fails one set criterion. A usTPId beyond
        // satelliteOfId is on no satellite and fails the satellite criterion; a usTPId beyond
        // idExists counts as orphan.
        if ((c.scrambling == ChannelCriteria::Scrambling::Scrambled && !scrambled) ||
            (c.scrambling == ChannelCriteria::Scrambling::Free && scrambled) || (c.locked && bLock(p) != 1) ||
            (c.noVideo && p.sVideoPid != kNoPid) || (c.noAudio && !hasNoAudio(p)) || (c.emptyName && !hasEmptyName(p)) ||
            (c.satellite >= 0 && (p.usTPId >= satelliteOfId.size() || satelliteOfId[p.usTPId] != c.satellite)) ||
            (c.transponderId >= 0 && p.usTPId != c.transponderId) || (c.noFavourite && uiFavMask(p) != 0) ||
            (c.orphan && p.usTPId < idExists.size() && idExists[p.usTPId]))
            continue;
        selected.push_back(i);
    }
    return selected;
}

bool ParseChannelCriterion(std::string_view word, ChannelCriteria& criteria, std::string& error) {
    using Scrambling = ChannelCriteria::Scrambling;
    const size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : word.substr(equals + 1);
    // Sets the error and returns false when the new word contradicts one set earlier, e.g. "free"
    // after "scrambled"; the same word twice is accepted.
    const auto exclusive = [&](bool clash, const char* other) {
        if (clash) error = std::string(name) + " and " + other + " together match no channel";
        return !clash;
    };
    if (equals == std::string_view::npos) {
        if (word == "scrambled") {
            if (!exclusive(criteria.scrambling == Scrambling::Free, "free")) return false;
            criteria.scrambling = Scrambling::Scrambled;
        } else if (word == "free") {
            if (!exclusive(criteria.scrambling == Scrambling::Scrambled, "scrambled")) return false;
            criteria.scrambling = Scrambling::Free;
        } else if (word == "tv" || word == "radio") {
            // "tv" after "radio" finds criteria.table == 1, which is 1 - 0, and is refused.
            const int table = word == "radio" ? 1 : 0;
            if (!exclusive(criteria.table == 1 - table, table ? "tv" : "radio")) return false;
            criteria.table = table;
        } else if (word == "locked") {
            criteria.locked = true;
        } else if (word == "no-video") {
            criteria.noVideo = true;
        } else if (word == "no-audio") {
            criteria.noAudio = true;
        } else if (word == "empty-name") {
            criteria.emptyName = true;
        } else if (word == "no-favourite") {
            criteria.noFavourite = true;
        } else if (word == "orphan") {
            criteria.orphan = true;
        } else {
            error = "unknown criterion \"" + std::string(word) + "\"";
            return false;
        }
        return true;
    }
    int number = 0;
    if (name == "satellite") {
        if (!readNumber(value, 1, kMaxSatellites, number)) {
            error = "satellite=N takes a satellite number from 1 to " + std::to_string(kMaxSatellites);
            return false;
        }
        // The command line numbers satellites from 1 and the criteria hold table positions from 0:
        // satellite=3 stores 2.
        criteria.satellite = number - 1;
        return true;
    }
    if (name == "transponder") {
        if (!readNumber(value, 0, kMaxTPId, number)) {
            error = "transponder=ID takes a transponder id from 0 to " + std::to_string(kMaxTPId);
            return false;
        }
        criteria.transponderId = number;
        return true;
    }
    error = "unknown criterion \"" + std::string(word) + "\"";
    return false;
}

// ---- deleting ------------------------------------------------------------------------------

namespace {

template <typename ProgramsOf>
DeletedChannels deleteFromBothTables(CTavrinoDoc& doc, const char* stepText, ProgramsOf programsOf) {
    // One transaction spans both tables, so the TV and radio deletions undo as one step.
    EditTransaction tx(doc, stepText);
    DeletedChannels deleted;
    for (const TableKind kind : kTableKinds) {
        const std::vector<int> programs = programsOf(kind);
        (IsRadio(kind) ? deleted.radio : deleted.tv) = int(programs.size());
        DeleteChannels(tx, kind, programs);
    }
    // Commits only when at least one program of either table was deleted.
    if (deleted.tv + deleted.radio > 0) tx.Commit();
    return deleted;
}

}  // namespace

DeletedChannels DeleteDuplicateChannels(CTavrinoDoc& doc, DuplicateKind kind) {
    return deleteFromBothTables(doc, kStepDeleteDuplicates,
                                [&](TableKind table) { return FindDuplicateChannels(doc, table, kind); });
}

DeletedChannels DeleteChannelsWhere(CTavrinoDoc& doc, const ChannelCriteria& criteria) {
    return deleteFromBothTables(doc, kStepDeleteWhere,
                                [&](TableKind kind) { return SelectChannels(doc, kind, criteria); });
}
