/*
 * Converts a program record to the dialog's plain values and back. FromRecord decodes the name
 * through the character table and splits the favourite mask and audio entries into fields; ApplyTo
 * encodes them again, writing only each audio entry's PID, mode and language bits. ApplyTo's order
 * matters, since the mode goes to the entry ucCurAudio names before ucCurAudio is replaced.
 */
#include "core/edits/channel_fields.h"

#include <algorithm>
#include <cstring>

#include "core/names/name_bytes.h"

void SetAudioPid(uint32_t& entry, int pid) { entry = withBits(entry, 0, 13, uint32_t(pid)); }
void SetAudioMode(uint32_t& entry, int mode) { entry = withBits(entry, 14, 2, uint32_t(mode)); }
void SetAudioLanguage(uint32_t& entry, int language) { entry = withBits(entry, 18, 8, uint32_t(language)); }

ChannelFields ChannelFields::FromRecord(const PROGRAM_STRUCT& p, int charTableCode) {
    ChannelFields f;
    f.name = NameToEditText(p.acName, sizeof p.acName, charTableCode);
    f.videoPid = p.sVideoPid;
    f.pcrPid = p.sPcrPid;
    f.txtPid = p.sTxtPid;
    f.pmtPid = p.sPmtPid;
    f.sid = p.usServiceId;
    for (int n = 0; n < kFavGroupCount; ++n) f.favourites[size_t(n)] = uiFavMask(p) >> n & 1u;
    f.lock = bLock(p) != 0;
    f.scramble = uiCAS(p) != 0;
    // An index beyond the audio table names no entry: stereo.
    f.audioMode = p.ucCurAudio < kMaxAudioEntries ? int(::audioMode(p.auiAudio[p.ucCurAudio])) : 0;
    // A record claiming more entries than the table holds yields only kMaxAudioEntries of them.
    const int count = std::min<int>(p.ucAudioNumber, kMaxAudioEntries);
    for (int i = 0; i < count; ++i)
        f.audio.push_back({int(audioPid(p.auiAudio[i])), int(audioLanguage(p.auiAudio[i]))});
    // Copied unclamped, so it may name no entry; ApplyTo then stores 0 instead.
    f.defaultAudio = p.ucCurAudio;
    f.transponderId = p.usTPId;
    return f;
}

void ChannelFields::ApplyTo(PROGRAM_STRUCT& p, int charTableCode) const {
    const std::string bytes = NameBytesFromText(name, size_t(kMaxNameBytes), charTableCode);
    std::memset(p.acName, 0, sizeof p.acName);
    std::memcpy(p.acName, bytes.data(), bytes.size());
    p.ucNameLen = uint8_t(bytes.size());
    p.sVideoPid = int16_t(videoPid);
    p.sPcrPid = int16_t(pcrPid);
    p.sTxtPid = int16_t(txtPid);
    uint32_t mask = 0;
    for (int n = 0; n < kFavGroupCount; ++n)
        if (favourites[size_t(n)]) mask |= 1u << n;
    set_uiFavMask(p, mask);
    set_bLock(p, lock ? 1 : 0);
    set_uiCAS(p, scramble ? kScrambledCas : 0);
    // Runs before ucCurAudio is rewritten below, so the mode lands on the previously named entry;
    // an out-of-range index writes no mode at all.
    if (p.ucCurAudio < kMaxAudioEntries) SetAudioMode(p.auiAudio[p.ucCurAudio], audioMode);
    p.usTPId = transponderId;
    const int count = std::min<int>(int(audio.size()), kMaxAudioEntries);
    p.ucAudioNumber = uint8_t(count);
    // With two audio entries, a defaultAudio of 3 (or -1) is stored as 0.
    p.ucCurAudio = uint8_t(defaultAudio >= 0 && defaultAudio < count ? defaultAudio : 0);
    for (int i = 0; i < count; ++i) {
        SetAudioLanguage(p.auiAudio[i], audio[size_t(i)].language);
        SetAudioPid(p.auiAudio[i], audio[size_t(i)].pid);
    }
    // The no-video bit always follows the video PID just written.
    set_bNoVideo(p, videoPid == kNoPid ? 1 : 0);
    p.usServiceId = uint16_t(sid);
    p.sPmtPid = int16_t(pmtPid);
}

bool ChannelFields::IsBlankName(std::string_view text, int charTableCode) {
    const std::string bytes = NameBytesFromText(text, size_t(kMaxNameBytes), charTableCode);
    // An empty result also gives npos, so a name that stores as nothing counts as blank.
    return bytes.find_first_not_of(' ') == std::string::npos;
}
