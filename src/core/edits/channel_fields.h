// The fields of the "Channel Parameters" dialog as plain values, and the mapping between them
// and a program's record: FromRecord reads what the dialog shows, ApplyTo writes what it
// edits back and keeps every other byte of the record (other flag bits, the bits of an audio
// entry the dialog does not show, the entries past the count).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/records.h"

struct ChannelFields {
    struct Audio {
        int pid = 0;
        int language = 0;
        bool operator==(const Audio&) const = default;
    };

    static constexpr int kMaxNameBytes = int(sizeof(PROGRAM_STRUCT::acName)) - 1;   // and the NUL
    // The value a scrambled program's CAS field gets from the dialog's "Scramble" box.
    static constexpr uint32_t kScrambledCas = 0x8000;

    std::string name;   // UTF-8, as the name field shows it
    int videoPid = 0, pcrPid = 0, txtPid = 0, pmtPid = 0;
    int sid = 0;
    bool lock = false, scramble = false;
    int audioMode = 0;   // 0 "Stereo", 1 "Left", 2 "Right": that of the default entry
    std::array<bool, kFavGroupCount> favourites{};
    std::vector<Audio> audio;   // at most kMaxAudioEntries
    int defaultAudio = 0;       // the record's index, which may name no entry
    uint16_t transponderId = 0;

    // The record's values; names in the character set `charTableCode`. A record that claims
    // more audio entries than it holds gives those it has.
    static ChannelFields FromRecord(const PROGRAM_STRUCT& program, int charTableCode);
    // The values into `program`, in the order they depend on each other: the mode goes to the
    // default entry the record named before the new default is stored; "Scramble" sets the
    // CAS field to kScrambledCas (whatever value it had) or 0; a video PID of kNoPid sets the
    // no-video bit, any other clears it. A default that names no entry becomes the first.
    void ApplyTo(PROGRAM_STRUCT& program, int charTableCode) const;

    // True when `text` stores as a name of nothing but blanks (or of nothing at all).
    static bool IsBlankName(std::string_view text, int charTableCode);
};

// An audio entry's PID (bits 0-12), mode (bits 14-15) or language (bits 18-25) written into
// it; its other bits stay (what the dialog, and the CSV import, keep of an entry they edit).
void SetAudioPid(uint32_t& entry, int pid);
void SetAudioMode(uint32_t& entry, int mode);
void SetAudioLanguage(uint32_t& entry, int language);
