// The find box of the channel list: which programs a typed text finds.
//
// A program is found when its name, as the list shows it in the names' character set,
// contains the text without regard to case (both case-folded), or, when the text is a number
// (decimal digits, blanks around them allowed), when its service id or one of its PIDs equals
// that number: video, PCR, teletext, PMT, or the PID of any of its audio entries.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/records/records.h"

class ChannelFilter {
public:
    // Finds every program.
    ChannelFilter() = default;
    // `text` as typed (UTF-8); `charTableCode` the set the names are shown in.
    ChannelFilter(std::string_view text, int charTableCode);

    // No text: every program is found.
    bool IsEmpty() const { return m_text.empty(); }
    const std::string& Text() const { return m_text; }
    int CharTableCode() const { return m_nCharTableCode; }

    bool Matches(const PROGRAM_STRUCT& program) const;

private:
    bool NameContainsText(const PROGRAM_STRUCT& program) const;
    bool HasNumber(const PROGRAM_STRUCT& program) const;

    std::string m_text;
    int m_nCharTableCode = 1;
    std::u32string m_folded;          // the text, case-folded
    int m_nNumber = -1;               // the text as a number (0-65535); -1 when it is none
    bool m_bSingleByteSet = true;
    std::array<char32_t, 256> m_foldedByte{};   // a single-byte set: each byte's folded character
};
