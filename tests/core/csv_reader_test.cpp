// The CSV reader: records and fields as RFC 4180 writes them, and the line and column of what
// it refuses.

#include "core/exchange/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

// Copies each field view into an owned string before the next call to Next refills `fields`, and,
// when asked, keeps the line number the reader reports after each record.
Records readAll(std::string_view text, std::vector<int>* lines = nullptr) {
    CsvReader reader(text);
    Records records;
    std::vector<std::string_view> fields;
    while (reader.Next(fields)) {
        records.emplace_back(fields.begin(), fields.end());
        if (lines) lines->push_back(reader.Line());
    }
    // Next returns false both at the end and on an error, so this check keeps failing input from
    // passing as a short read.
    EXPECT_FALSE(reader.Failed()) << reader.Error().reason;
    return records;
}

TEST(CsvReader, ReadsRecordsAsSpreadsheetsWriteThem) {
    const struct {
        const char* name;
        std::string text;
        Records records;
    } cases[] = {
        {"LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"CRLF, no line end at the end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"byte-order mark", "\xEF\xBB\xBF" "a,b\n", {{"a", "b"}}},
        {"empty fields", ",x,\n", {{"", "x", ""}}},
        {"empty line", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"quoted comma and quote", "\"x, \"\"y\"\"\",z\n", {{"x, \"y\"", "z"}}},
        {"fields with and without doubled quotes", "\"a\"\"bc, d\",\"e\",\"\"\"\"\n", {{"a\"bc, d", "e", "\""}}},
        {"quoted line breaks", "\"one\ntwo\r\nthree\",4\n", {{"one\ntwo\r\nthree", "4"}}},
        {"quoted empty field", "\"\",\"\"\n", {{"", ""}}},
        {"UTF-8", "\xD0\x9F\xD0\xB5\xD1\x80\xD0\xB2\xD1\x8B\xD0\xB9,\xE4\xB8\xAD\n", {{"Первый", "中"}}},
    };
    // Each case compares the whole list of records, and the case name is printed on a mismatch.
    for (const auto& c : cases) EXPECT_EQ(readAll(c.text), c.records) << c.name;
}

TEST(CsvReader, CountsLinesAcrossQuotedLineBreaks) {
    std::vector<int> lines;
    readAll("h\n\"a\nb\"\n\nc\n", &lines);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 4, 5}));
}

TEST(CsvReader, RefusesWithLineAndColumn) {
    const struct {
        const char* name;
        std::string text;
        int line, column;
        const char* reason;
    } cases[] = {
        {"lone carriage return", "a,b\r1,2\n", 1, 2, "carriage return"},
        {"quote inside a plain field", "a,b\n1,x\"y\n", 2, 2, "quote inside a field"},
        {"text after the closing quote", "a\n\"x\"y,2\n", 2, 1, "after the closing quote"},
        {"quote never closed", "a,b\n1,\"open\n2,3\n", 2, 2, "never closed"},
        {"Latin-1 byte", "a,b\n1,2\nx,caf\xE9\n", 3, 2, "not UTF-8 (byte 0xE9)"},
        {"Latin-1 byte in a quoted field", "\"caf\xE9\"\n", 1, 1, "not UTF-8"},
        {"overlong form", "a,\xC0\xAF\n", 1, 2, "not UTF-8"},
        {"cut sequence at the end", "a,\xE4\xB8", 1, 2, "not UTF-8"},
    };
    for (const auto& c : cases) {
        CsvReader reader(c.text);
        std::vector<std::string_view> fields;
        // The loop only drains the reader; whether it stopped at the end or at an error is checked
        // after it.
        while (reader.Next(fields)) {
        }
        ASSERT_TRUE(reader.Failed()) << c.name;
        EXPECT_EQ(reader.Error().line, c.line) << c.name;
        EXPECT_EQ(reader.Error().column, c.column) << c.name;
        // The reason only has to contain the expected words, so longer messages still match.
        EXPECT_NE(reader.Error().reason.find(c.reason), std::string::npos) << c.name << ": " << reader.Error().reason;
    }
}

}  // namespace
