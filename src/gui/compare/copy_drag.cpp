/*
 * Turns a CopyChoice into a QDataStream byte array under the database-copy MIME type, and back
 * again. The bytes start with the process id and a token of the source document. After that come
 * three lists, each led by its count: satellites, transponders, and programs as a radio flag with
 * an index. Decoding gives a choice only when the process and the document both match and no read
 * fails.
 */
#include "compare/copy_drag.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QCoreApplication>

namespace {

// The source is named by the process and the document's address: the data never leaves this
// process as anything but an opaque token.
quint64 SourceToken(const CTavrinoDoc& source) { return quint64(reinterpret_cast<quintptr>(&source)); }

}  // namespace

QMimeData* EncodeCopyDrag(const CopyChoice& choice, const CTavrinoDoc& source) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The process id and the token come first, so a decode can reject foreign data before reading
    // any list.
    out << qint64(QCoreApplication::applicationPid()) << SourceToken(source);
    out << quint32(choice.satellites.size());
    for (int s : choice.satellites) out << qint32(s);
    out << quint32(choice.transponders.size());
    for (int t : choice.transponders) out << qint32(t);
    out << quint32(choice.programs.size());
    // The kind is stored as one byte from IsRadio; decoding maps it back through TableKindOf.
    for (const ProgramRef& p : choice.programs) out << quint8(IsRadio(p.kind)) << qint32(p.index);
    // The caller owns the returned object.
    auto* data = new QMimeData;
    data->setData(kDatabaseCopyMimeType, bytes);
    return data;
}

std::optional<CopyChoice> DecodeCopyDrag(const QMimeData* data, const CTavrinoDoc& source) {
    if (!data || !data->hasFormat(kDatabaseCopyMimeType)) return std::nullopt;
    const QByteArray bytes = data->data(kDatabaseCopyMimeType);
    QDataStream in(bytes);
    qint64 pid = 0;
    quint64 token = 0;
    in >> pid >> token;
    // A header that cannot be read, or that names another process or document, rejects the whole
    // data.
    if (in.status() != QDataStream::Ok || pid != QCoreApplication::applicationPid() || token != SourceToken(source))
        return std::nullopt;
    CopyChoice choice;
    // Counts are bounded by the data itself: a short stream stops the loops.
    const auto readIndexes = [&in](std::vector<int>& into) {
        quint32 count = 0;
        in >> count;
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok && !in.atEnd(); ++i) {
            qint32 v = 0;
            in >> v;
            into.push_back(v);
        }
    };
    readIndexes(choice.satellites);
    readIndexes(choice.transponders);
    quint32 programs = 0;
    in >> programs;
    for (quint32 i = 0; i < programs && in.status() == QDataStream::Ok && !in.atEnd(); ++i) {
        quint8 radio = 0;
        qint32 index = 0;
        in >> radio >> index;
        choice.programs.push_back({TableKindOf(radio), index});
    }
    // Any read past the end of the bytes, for example a count that cannot be read, marks the
    // stream and gives no choice.
    if (in.status() != QDataStream::Ok) return std::nullopt;
    return choice;
}
