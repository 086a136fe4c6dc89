// Undo and Redo of one command, byte for byte: the tables and the header as they were before
// the command after Undo, and as the command left them after Redo.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "db_builder.h"
#include "tavrino_doc.h"

namespace testdb {

// Everything an edit may change: the tables and the header with their counts.
struct TablesSnapshot {
    uint32_t tables;
    SDX_HEADER header;
    explicit TablesSnapshot(const CTavrinoDoc& doc) : tables(TablesChecksum(doc)), header(doc.stSdxHeader) {}
    bool operator==(const TablesSnapshot& other) const {
        return tables == other.tables && std::memcmp(&header, &other.header, sizeof header) == 0;
    }
};

// Runs `command`, which is to make exactly one step of the history, then checks Undo and Redo
// twice over.
inline void ExpectOneUndoableStep(CTavrinoDoc& doc, const std::function<void()>& command) {
    const TablesSnapshot before(doc);
    const size_t steps = doc.History().StepCount();
    command();
    ASSERT_EQ(doc.History().StepCount(), steps + 1) << "the command is one step";
    const TablesSnapshot after(doc);
    for (int round = 0; round < 2; ++round) {
        doc.History().Undo();
        EXPECT_TRUE(TablesSnapshot(doc) == before) << "undo, round " << round;
        doc.History().Redo();
        EXPECT_TRUE(TablesSnapshot(doc) == after) << "redo, round " << round;
    }
}

}  // namespace testdb
