// Comma-separated text as RFC 4180 writes it, one record at a time, with the line and the
// column of whatever is wrong in it.
//
// - Fields are separated by commas (or by another separator the caller names, such as the ";"
//   of spreadsheets in many languages); a record ends at a line feed, a carriage return and line
//   feed, or the end of the text. A lone carriage return is refused.
// - A field that starts with a double quote is quoted: it ends at the next quote that is not
//   doubled, may hold commas and line breaks, and "" in it stands for one quote. Only a
//   separator or the end of the record may follow its closing quote.
// - A quote inside a field that does not start with one is refused.
// - The text must be UTF-8; a byte-order mark at its start is skipped.
//
// An empty line is a record of one empty field: the caller decides what it means.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// What is wrong, and where: line (1-based) and column (the 1-based number of the field).
struct CsvError {
    int line = 0;
    int column = 0;
    std::string reason;
};

class CsvReader {
public:
    // `separator`: an ASCII character other than a quote, CR or LF.
    explicit CsvReader(std::string_view text, char separator = ',');

    // Reads the next record into `fields`: views of the text, or of the reader's own copy for
    // a field with doubled quotes, valid until the next call. False at the end of the text,
    // and on an error (Failed() then tells it).
    bool Next(std::vector<std::string_view>& fields);
    // The text from the next record on.
    std::string_view Rest() const { return m_failed ? std::string_view{} : m_text.substr(m_pos); }
    // Takes the next record whole when it is exactly `record` (text that this program wrote,
    // so UTF-8) followed by a line end or the end of the text; false, taking nothing, otherwise.
    bool SkipRecord(std::string_view record);
    // The line the record last read starts on.
    int Line() const { return m_recordLine; }
    bool Failed() const { return m_failed; }
    const CsvError& Error() const { return m_error; }

private:
    // The first byte from `pos` on that may end a field: the separator, a line end, a quote or the
    // lead byte of a UTF-8 sequence; the text's size when there is none.
    size_t NextSpecial(size_t pos);
    bool Fail(int column, std::string reason);
    // Checks the UTF-8 sequence at m_pos (a byte from 0x80 up) and steps past it.
    bool SkipMultiByte(int column);
    // A quoted field from m_pos (at its opening quote) up to its closing quote.
    bool ReadQuoted(std::string_view& field, int column);

    std::string_view m_text;
    char m_separator;
    size_t m_pos = 0;
    int m_line = 1;
    int m_recordLine = 0;
    bool m_failed = false;
    CsvError m_error;
    // The fields of the record that held doubled quotes, unescaped; a deque, so that the views
    // of the earlier ones stay valid while more are added.
    std::deque<std::string> m_unquoted;
    size_t m_unquotedUsed = 0;
    // The special bytes of the 64 bytes from m_maskBase (see NextSpecial); none at first.
    size_t m_maskBase = SIZE_MAX / 2;
    uint64_t m_mask = 0;
};
