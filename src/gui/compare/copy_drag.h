// What is dragged out of the compared database's pane: the satellites, transponders and
// programs of that database to copy into the edited one. A drop is taken only from this
// process's pane of that same database (the data names the document it was made of).
#pragma once

#include <QString>
#include <optional>

#include "core/compare/database_copy.h"

class CTavrinoDoc;
class QMimeData;

inline const QString kDatabaseCopyMimeType = QStringLiteral("application/x-tavrino-database-copy");

// The choice's favourite flag is not carried: the pane's check box decides at the drop.
QMimeData* EncodeCopyDrag(const CopyChoice& choice, const CTavrinoDoc& source);
// The choice in `data` when it was made of `source`.
std::optional<CopyChoice> DecodeCopyDrag(const QMimeData* data, const CTavrinoDoc& source);
