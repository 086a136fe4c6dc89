#include "core/exchange/csv_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/base/utf8.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes that end or interrupt the plain run of a field besides the separator: line ends,
// quotes and the lead bytes of UTF-8 sequences, which are checked.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> special{};
    for (int c = 0x80; c < 0x100; ++c) special[size_t(c)] = true;
    for (unsigned char c : {'\n', '\r', '"'}) special[c] = true;
    return special;
}();

// Bit i set: byte base + i is special (or the separator), or lies past the end of the text.
uint64_t specialMask(const char* text, size_t base, size_t size, char separator) {
    uint64_t mask = 0;
#ifdef __SSE2__
    if (base + 64 <= size) {
        const __m128i separators = _mm_set1_epi8(separator), lineFeed = _mm_set1_epi8('\n'),
                      carriageReturn = _mm_set1_epi8('\r'), quote = _mm_set1_epi8('"');
        for (int k = 0; k < 4; ++k) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + base + 16 * k));
            const __m128i special =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, separators), _mm_cmpeq_epi8(bytes, lineFeed)),
                             _mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturn), _mm_cmpeq_epi8(bytes, quote)));
            // The movemask of the bytes themselves is their high bits: the bytes from 0x80 up.
            mask |= uint64_t(uint16_t(_mm_movemask_epi8(special) | _mm_movemask_epi8(bytes))) << (16 * k);
        }
        return mask;
    }
#endif
    for (size_t i = 0; i < 64; ++i)
        if (base + i >= size || text[base + i] == separator || kSpecial[static_cast<unsigned char>(text[base + i])])
            mask |= uint64_t(1) << i;
    return mask;
}

}  // namespace

CsvReader::CsvReader(std::string_view text, char separator) : m_text(text), m_separator(separator) {
    if (m_text.starts_with(kByteOrderMark)) m_pos = kByteOrderMark.size();
}

// The fields are a few bytes long: a loop over their bytes would guess its end wrong at nearly
// every field. The special bytes of 64 bytes at a time are found at once instead, and each
// field's end is the next bit set.
inline size_t CsvReader::NextSpecial(size_t pos) {
    const size_t size = m_text.size();
    for (;;) {
        if (pos - m_maskBase >= 64) {   // before the block (the difference wraps) or after it
            m_maskBase = pos;
            m_mask = specialMask(m_text.data(), pos, size, m_separator);
        }
        const uint64_t mask = m_mask >> (pos - m_maskBase);
        if (mask != 0) return std::min(pos + size_t(std::countr_zero(mask)), size);
        pos = m_maskBase + 64;
    }
}

bool CsvReader::Fail(int column, std::string reason) {
    m_failed = true;
    m_error = {m_line, column, std::move(reason)};
    return false;
}

bool CsvReader::SkipMultiByte(int column) {
    char32_t cp = 0;
    const size_t at = m_pos;
    if (ReadUtf8(m_text, m_pos, cp)) return true;
    char reason[80];
    std::snprintf(reason, sizeof reason, "the text is not UTF-8 (byte 0x%02X)", static_cast<unsigned char>(m_text[at]));
    return Fail(column, reason);
}

bool CsvReader::ReadQuoted(std::string_view& field, int column) {
    const size_t size = m_text.size();
    const char* text = m_text.data();
    const int openingLine = m_line;
    const size_t start = m_pos + 1;
    size_t pos = start;
    std::string* unquoted = nullptr;   // once the field holds a doubled quote
    for (;;) {
        const size_t run = pos;
        pos = NextSpecial(pos);
        if (unquoted) unquoted->append(text + run, pos - run);
        if (pos >= size) {
            m_line = openingLine;
            m_pos = pos;
            return Fail(column, "the quote that opens this field is never closed");
        }
        const char c = text[pos];
        if (c == '"') {
            if (pos + 1 < size && text[pos + 1] == '"') {
                if (!unquoted) {
                    if (m_unquotedUsed == m_unquoted.size()) m_unquoted.emplace_back();
                    unquoted = &m_unquoted[m_unquotedUsed++];
                    unquoted->assign(text + start, pos - start);
                }
                *unquoted += '"';
                pos += 2;
                continue;
            }
            field = unquoted ? std::string_view(*unquoted) : m_text.substr(start, pos - start);
            m_pos = pos + 1;
            return true;
        }
        const size_t from = pos;
        if (static_cast<unsigned char>(c) >= 0x80) {
            m_pos = pos;
            if (!SkipMultiByte(column)) return false;
            pos = m_pos;
        } else {
            if (c == '\n') ++m_line;
            ++pos;
        }
        if (unquoted) unquoted->append(text + from, pos - from);
    }
}

bool CsvReader::Next(std::vector<std::string_view>& fields) {
    fields.clear();
    if (m_failed || m_pos >= m_text.size()) return false;
    m_recordLine = m_line;
    m_unquotedUsed = 0;
    const size_t size = m_text.size();
    const char* text = m_text.data();
    size_t pos = m_pos;
    for (;;) {
        const int column = int(fields.size()) + 1;
        if (pos < size && text[pos] == '"') {
            std::string_view field;
            m_pos = pos;
            if (!ReadQuoted(field, column)) return false;
            pos = m_pos;
            if (pos < size && text[pos] != m_separator && text[pos] != '\n' && text[pos] != '\r')
                return Fail(column, "text after the closing quote of a field");
            fields.push_back(field);
        } else {
            const size_t start = pos;
            // Empty fields (a row's FAV cells, mostly) follow each other: each at once.
            if (pos < size && text[pos] == m_separator) {
                fields.emplace_back(text + pos, 0);
                ++pos;
                continue;
            }
            for (;;) {
                pos = NextSpecial(pos);
                if (pos >= size) break;
                const auto c = static_cast<unsigned char>(text[pos]);
                if (c == '"') return Fail(column, "a quote inside a field that does not start with one");
                if (c < 0x80) break;
                m_pos = pos;
                if (!SkipMultiByte(column)) return false;
                pos = m_pos;
            }
            fields.emplace_back(text + start, pos - start);
        }

        // What ends the field: the separator, a line end or the end of the text.
        if (pos >= size) break;
        const char c = text[pos];
        if (c == m_separator) {
            ++pos;
            continue;
        }
        if (c == '\r') {
            if (pos + 1 >= size || text[pos + 1] != '\n')
                return Fail(column, "a carriage return that is not followed by a line feed");
            ++pos;
        }
        ++pos;   // the line feed
        ++m_line;
        break;
    }
    m_pos = pos;
    return true;
}

bool CsvReader::SkipRecord(std::string_view record) {
    const std::string_view rest = Rest();
    if (rest.size() < record.size() || rest.compare(0, record.size(), record) != 0) return false;
    size_t end = record.size();
    if (end < rest.size()) {
        if (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ++end;
        if (rest[end] != '\n') return false;
        ++end;
    }
    m_recordLine = m_line;
    m_line += int(std::count(record.begin(), record.end(), '\n')) + 1;
    m_pos += end;
    return true;
}
