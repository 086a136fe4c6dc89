/*
 * Decides which programs the channel list's find box shows for a typed text. The constructor does
 * the work once per text: it case-folds the text, reads it as a number when it is one, and, for a
 * single-byte character set, builds a table holding the folded character of every byte. Matches
 * then tries the name and the number fields in turn. For the GB2312 code the name is decoded and
 * folded in full on every call.
 */
#include "core/listing/channel_filter.h"

#include <algorithm>
#include <cstring>

#include "core/names/case_fold.h"
#include "core/names/name_bytes.h"

namespace {

constexpr int kGb2312Code = 16;
constexpr size_t kNameBytes = sizeof(PROGRAM_STRUCT::acName);

// The text as a number: decimal digits with blanks around them, up to 65535; else -1.
int numberOf(std::string_view text) {
    // Blanks and tabs around the digits are dropped, so " 512 " gives 512, while an all-blank text
    // gives -1.
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return -1;
    const size_t last = text.find_last_not_of(" \t");
    const std::string_view digits = text.substr(first, last - first + 1);
    // Allowing five digits at most keeps the loop from overflowing. "70000" passes this check but
    // exceeds 0xFFFF and gives -1.
    if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value <= 0xFFFF ? value : -1;
}

}  // namespace

ChannelFilter::ChannelFilter(std::string_view text, int charTableCode)
    : m_text(text),
      m_nCharTableCode(charTableCode),
      m_folded(FoldedCharacters(text)),
      m_nNumber(numberOf(text)),
      m_bSingleByteSet(charTableCode != kGb2312Code) {
    // Code 16 maps bytes to characters in more than ones, so it gets no per-byte table.
    if (!m_bSingleByteSet) return;
    // Each byte's character once: a name then costs one look-up per byte.
    std::u32string character;
    // Byte 0 keeps its zero value; the name loop stops at the first 0 byte, so that entry is never
    // read.
    for (int b = 1; b < 256; ++b) {
        const char byte = char(b);
        character.clear();
        AppendNameCharacters(&byte, 1, charTableCode, character);
        m_foldedByte[size_t(b)] = FoldCase(character.at(0));
    }
}

bool ChannelFilter::Matches(const PROGRAM_STRUCT& program) const {
    return IsEmpty() || NameContainsText(program) || HasNumber(program);
}

bool ChannelFilter::NameContainsText(const PROGRAM_STRUCT& program) const {
    char32_t folded[kNameBytes];
    size_t length = 0;
    if (m_bSingleByteSet) {
        // Stops at the first 0 byte or at the field's end, with one table look-up per byte.
        for (size_t i = 0; i < kNameBytes && program.acName[i] != 0; ++i)
            folded[length++] = m_foldedByte[static_cast<unsigned char>(program.acName[i])];
    } else {
        std::u32string characters;
        AppendNameCharacters(program.acName, kNameBytes, m_nCharTableCode, characters);
        for (char32_t c : characters) folded[length++] = FoldCase(c);
    }
    const char32_t* begin = folded;
    const char32_t* end = folded + length;
    // The folded text must appear as one contiguous run of the folded name.
    return std::search(begin, end, m_folded.begin(), m_folded.end()) != end;
}

bool ChannelFilter::HasNumber(const PROGRAM_STRUCT& program) const {
    if (m_nNumber < 0) return false;
    const int n = m_nNumber;
    if (program.usServiceId == n || program.sVideoPid == n || program.sPcrPid == n || program.sTxtPid == n ||
        program.sPmtPid == n)
        return true;
    // Every audio entry the program lists, and the one the "Audio PID" column shows.
    const int entries = std::min<int>(program.ucAudioNumber, kMaxAudioEntries);
    for (int a = 0; a < entries; ++a)
        if (int(audioPid(program.auiAudio[a])) == n) return true;
    // The current entry is also tried when ucCurAudio is at or past ucAudioNumber but inside the
    // table. This matches the Audio PID cell, which shows that entry whenever the program has any
    // audio entry.
    return entries > 0 && program.ucCurAudio < kMaxAudioEntries &&
           int(audioPid(program.auiAudio[program.ucCurAudio])) == n;
}
