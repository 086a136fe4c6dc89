// Comma-separated text as RFC 4180 writes it, one record at a time, with the line and the
// column of whatever is wrong in it.
//
// - Fields are separated by commas; a record ends at a line feed, a carriage return and line
//   feed, or the end of the text. A lone carriage return is refused.
// - A field that starts with a double quote is quoted: it ends at the next quote that is not
//   doubled, may hold commas and line breaks, and "" in it stands for one quote. Only a
//   comma or the end of the record may follow its closing quote.
// - A quote inside a field that does not start with one is refused.
// - The text must be UTF-8; a byte-order mark at its start is skipped.
//
// An empty line is a record of one empty field: the caller decides what it means.
#pragma once

#include <cstddef>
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
    explicit CsvReader(std::string_view text);

    // Reads the next record into `fields` (reusing their memory). False at the end of the text,
    // and on an error (Failed() then tells it).
    bool Next(std::vector<std::string>& fields);
    // The line the record last read starts on.
    int Line() const { return m_recordLine; }
    bool Failed() const { return m_failed; }
    const CsvError& Error() const { return m_error; }

private:
    bool Fail(int column, std::string reason);
    // Checks the UTF-8 sequence at m_pos (a byte from 0x80 up) and appends it to `field`.
    bool TakeMultiByte(std::string& field, int column);

    std::string_view m_text;
    size_t m_pos = 0;
    int m_line = 1;
    int m_recordLine = 0;
    bool m_failed = false;
    CsvError m_error;
};
