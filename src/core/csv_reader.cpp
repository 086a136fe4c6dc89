/*
 * Splits comma-separated text into records by moving one position, m_pos, through the viewed text.
 * Next fills one record's fields, reading quoted and unquoted fields, and stops after the line end
 * that closes the record. Bytes from 0x80 up go through TakeMultiByte, which copies one sequence
 * once ReadUtf8 accepts it. The first error goes through Fail, which records line, field number
 * and reason and sets m_failed, so every later Next returns false at once. m_line counts every
 * line feed consumed, including those inside quoted fields, while m_recordLine keeps the line
 * where the current record began.
 */
#include "csv_reader.h"

#include <cstdio>

#include "utf8.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes that end or interrupt the plain run of an unquoted field.
constexpr bool isSpecial(unsigned char c) { return c == ',' || c == '\n' || c == '\r' || c == '"' || c >= 0x80; }

}  // namespace

CsvReader::CsvReader(std::string_view text) : m_text(text) {
    // Starting past the mark leaves m_line at 1, so the mark never shifts line numbers.
    if (m_text.starts_with(kByteOrderMark)) m_pos = kByteOrderMark.size();
}

bool CsvReader::Fail(int column, std::string reason) {
    m_failed = true;
    m_error = {m_line, column, std::move(reason)};
    return false;
}

bool CsvReader::TakeMultiByte(std::string& field, int column) {
    size_t next = m_pos;
    char32_t cp = 0;
    // ReadUtf8 advances a copy of the position, so on failure m_pos still points at the byte the
    // message names.
    if (!ReadUtf8(m_text, next, cp)) {
        char reason[80];
        std::snprintf(reason, sizeof reason, "the text is not UTF-8 (byte 0x%02X)",
                      static_cast<unsigned char>(m_text[m_pos]));
        return Fail(column, reason);
    }
    // The sequence is copied exactly as read; nothing is re-encoded.
    field.append(m_text.data() + m_pos, next - m_pos);
    m_pos = next;
    return true;
}

bool CsvReader::Next(std::vector<std::string>& fields) {
    // A text ending in a line feed gives no extra record: "a\n" yields ["a"] only, while "a\n\n"
    // yields ["a"] and then [""].
    if (m_failed || m_pos >= m_text.size()) return false;
    m_recordLine = m_line;
    size_t count = 0;
    for (;;) {
        // Strings in `fields` are reused with their capacity; the vector grows only when a record
        // has more fields than any before, and the resize at the end trims what a longer earlier
        // record left.
        if (fields.size() <= count) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        // count was already incremented, so this is the 1-based field number that errors report.
        const int column = int(count);
        const size_t size = m_text.size();

        if (m_pos < size && m_text[m_pos] == '"') {
            // A quoted field: up to the quote that is not doubled.
            const int openingLine = m_line;
            ++m_pos;
            for (;;) {
                if (m_pos >= size) {
                    // An unclosed quote is reported on the line where it opened, not on the last
                    // line reached.
                    m_line = openingLine;
                    return Fail(column, "the quote that opens this field is never closed");
                }
                const auto c = static_cast<unsigned char>(m_text[m_pos]);
                if (c == '"') {
                    // A doubled quote stands for one literal quote and does not close the field.
                    if (m_pos + 1 < size && m_text[m_pos + 1] == '"') {
                        field += '"';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                if (c >= 0x80) {
                    if (!TakeMultiByte(field, column)) return false;
                    continue;
                }
                // Line feeds inside quotes still advance m_line, so errors in later records get
                // the right line.
                if (c == '\n') ++m_line;
                field += char(c);
                ++m_pos;
            }
            // For example `"ab"c` fails here, while `"ab",c` and `"ab"` at the end of the text
            // pass.
            if (m_pos < size && m_text[m_pos] != ',' && m_text[m_pos] != '\n' && m_text[m_pos] != '\r')
                return Fail(column, "text after the closing quote of a field");
        } else {
            for (;;) {
                const size_t start = m_pos;
                while (m_pos < size && !isSpecial(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
                field.append(m_text.data() + start, m_pos - start);
                if (m_pos >= size) break;
                const auto c = static_cast<unsigned char>(m_text[m_pos]);
                if (c == '"') return Fail(column, "a quote inside a field that does not start with one");
                // Below 0x80 the stop byte can only be a comma, CR or LF, which ends the field; a
                // higher byte starts a sequence that continues it.
                if (c < 0x80) break;
                if (!TakeMultiByte(field, column)) return false;
            }
        }

        // What ends the field: a comma, a line end or the end of the text.
        if (m_pos >= size) break;
        const char c = m_text[m_pos];
        // After a comma another field always follows, so "a," at the end of the text gives ["a",
        // ""].
        if (c == ',') {
            ++m_pos;
            continue;
        }
        if (c == '\r') {
            // A carriage return at the very end of the text also fails, since no line feed can
            // follow it.
            if (m_pos + 1 >= size || m_text[m_pos + 1] != '\n')
                return Fail(column, "a carriage return that is not followed by a line feed");
            ++m_pos;
        }
        ++m_pos;   // the line feed
        ++m_line;
        break;
    }
    fields.resize(count);
    return true;
}
