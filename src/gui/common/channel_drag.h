// The rows of the channel list while they are dragged: which list they come from, the TV or
// radio table, the rows and the programs they stand for. A drop is taken only from this
// editor's own list, and only while the document is as it was when the drag began.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/records/table_kind.h"

class CTavrinoDoc;
class QMimeData;

inline const QString kChannelRowsMimeType = QStringLiteral("application/x-tavrino-channel-rows");

struct ChannelDrag {
    const void* source = nullptr;   // the list's model
    TableKind kind = TableKind::TV;
    std::vector<int> rows;          // ascending
    std::vector<int> programs;      // the program of each row, in row order
};

QMimeData* EncodeChannelDrag(const ChannelDrag& drag, const CTavrinoDoc& doc);
// The drag in `data`, when it comes from this process and document and nothing changed the
// document since it began.
std::optional<ChannelDrag> DecodeChannelDrag(const QMimeData* data, const CTavrinoDoc& doc);
