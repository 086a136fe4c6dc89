/*
 * Packs a channel drag into one private MIME entry stamped with its origin (the process id, the
 * document's address and its history generation), and unpacks it only when all three still match
 * the given document. Encode writes the origin, the source address and a radio flag, then the rows
 * and the programs as counted lists; decode reads them back in that same order.
 */
#include "common/channel_drag.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include "core/document/edit_history.h"
#include "core/document/tavrino_doc.h"

namespace {

// What ties a drag to this process and this state of the document.
struct Origin {
    qint64 process;
    quint64 document;
    quint64 generation;
};

Origin originOf(const CTavrinoDoc& doc) {
    // The document's address stands for its identity, so a drag from another document object, or
    // from before the history's generation moved on, no longer matches.
    return {QCoreApplication::applicationPid(), quint64(reinterpret_cast<quintptr>(&doc)), doc.History().Generation()};
}

void writeInts(QDataStream& out, const std::vector<int>& values) {
    out << quint32(values.size());
    for (int v : values) out << qint32(v);
}

bool readInts(QDataStream& in, std::vector<int>& values) {
    quint32 count = 0;
    in >> count;
    // The count is checked before the resize, so a corrupt length cannot cause a huge allocation.
    if (in.status() != QDataStream::Ok || count > quint32(kProgramCapacity) * 2) return false;
    values.resize(count);
    for (int& v : values) {
        qint32 value = 0;
        in >> value;
        v = value;
    }
    // A stream that ends early leaves the status not Ok, which is caught here once, after the
    // loop.
    return in.status() == QDataStream::Ok;
}

}  // namespace

QMimeData* EncodeChannelDrag(const ChannelDrag& drag, const CTavrinoDoc& doc) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const Origin origin = originOf(doc);
    out << origin.process << origin.document << origin.generation << quint64(reinterpret_cast<quintptr>(drag.source))
        << qint32(IsRadio(drag.kind));
    writeInts(out, drag.rows);
    writeInts(out, drag.programs);
    auto* data = new QMimeData;
    data->setData(kChannelRowsMimeType, bytes);
    return data;
}

std::optional<ChannelDrag> DecodeChannelDrag(const QMimeData* data, const CTavrinoDoc& doc) {
    if (!data || !data->hasFormat(kChannelRowsMimeType)) return std::nullopt;
    const QByteArray bytes = data->data(kChannelRowsMimeType);
    QDataStream in(bytes);
    Origin origin{};
    quint64 source = 0;
    qint32 radio = 0;
    in >> origin.process >> origin.document >> origin.generation >> source >> radio;
    const Origin now = originOf(doc);
    // The origin is compared before either list is read.
    if (in.status() != QDataStream::Ok || origin.process != now.process || origin.document != now.document ||
        origin.generation != now.generation)
        return std::nullopt;
    ChannelDrag drag;
    drag.source = reinterpret_cast<const void*>(quintptr(source));
    drag.kind = TableKindOf(radio);
    if (!readInts(in, drag.rows) || !readInts(in, drag.programs)) return std::nullopt;
    return drag;
}
