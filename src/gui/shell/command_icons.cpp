/*
 * Paints the tool bar's images. CommandIcon starts from a transparent, antialiased 16x16 pixmap
 * and lets one draw function per command paint it in pixel coordinates. It then wraps the pixmap
 * in a QIcon. Two commands reuse node images instead, and ids without an image give a null icon.
 * Outlines drawn with the 1-pixel ink pen sit on half-pixel coordinates, so that each line covers
 * whole pixels, not a blurred pair of columns.
 */
#include "shell/command_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "common/command_ids.h"
#include "printing/node_icons.h"

namespace {

const QColor kInk(50, 50, 50);
const QColor kBlue(30, 110, 190);
const QColor kRed(200, 40, 40);
const QColor kGreen(30, 150, 60);

// A sheet with its top-right corner cut from (10.5, 0.5) to (13.5, 3.5); the two lines draw the
// fold inside that corner.
void drawPage(QPainter& p) {
    QPainterPath page;
    page.moveTo(2.5, 0.5);
    page.lineTo(10.5, 0.5);
    page.lineTo(13.5, 3.5);
    page.lineTo(13.5, 15.5);
    page.lineTo(2.5, 15.5);
    page.closeSubpath();
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(10.5, 0.5), QPointF(10.5, 3.5));
    p.drawLine(QPointF(10.5, 3.5), QPointF(13.5, 3.5));
}

// Blue body, a white shutter at the top, a grey label at the bottom.
void drawFloppy(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kBlue);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(3.5, 9.5, 9, 5));
}

void drawPlus(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour, 3));
    p.drawLine(QPointF(8, 2), QPointF(8, 14));
    p.drawLine(QPointF(2, 8), QPointF(14, 8));
}

void drawPencil(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(QColor(240, 190, 60));
    QPainterPath pencil;
    pencil.moveTo(11, 1.5);
    pencil.lineTo(14.5, 5);
    pencil.lineTo(5, 14.5);
    pencil.lineTo(1.5, 14.5);
    pencil.lineTo(1.5, 11);
    pencil.closeSubpath();
    p.drawPath(pencil);
}

// Two triangles pointing up and down, joined by a bar from y 5 to 11.
void drawUpDown(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF({QPointF(8, 0.5), QPointF(13, 6), QPointF(3, 6)}));
    p.drawPolygon(QPolygonF({QPointF(8, 15.5), QPointF(13, 10), QPointF(3, 10)}));
    p.drawRect(QRectF(6.5, 5, 3, 6));
}

void drawCross(QPainter& p) {
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
    p.drawLine(QPointF(13, 3), QPointF(3, 13));
}

// The two letters stacked in the left 10 pixels, top above bottom, with a downward arrow at x =
// 13, so A over Z reads as ascending and Z over A as descending.
void drawLetters(QPainter& p, const QString& top, const QString& bottom) {
    QFont font = p.font();
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRectF(0, 0, 10, 8), Qt::AlignCenter, top);
    p.drawText(QRectF(0, 8, 10, 8), Qt::AlignCenter, bottom);
    p.setPen(QPen(kBlue, 1.5));
    p.drawLine(QPointF(13, 2), QPointF(13, 14));
    p.drawLine(QPointF(10.5, 11), QPointF(13, 14));
    p.drawLine(QPointF(15.5, 11), QPointF(13, 14));
}

void drawQuestion(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
}

void drawRadio(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(QColor(150, 90, 40));
    p.drawRoundedRect(QRectF(0.5, 5.5, 15, 10), 1.5, 1.5);
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(QRectF(2.5, 7.5, 6, 6));
    p.drawLine(QPointF(10.5, 8.5), QPointF(13.5, 8.5));
    p.drawLine(QPointF(10.5, 11.5), QPointF(13.5, 11.5));
    p.drawLine(QPointF(3, 5.5), QPointF(13, 0.5));   // aerial
}

void drawExport(QPainter& p) {
    drawPage(p);
    p.setPen(QColor(120, 120, 120));
    // Four grey text lines at y 5.5, 7.5, 9.5 and 11.5, drawn before the green arrow so that it
    // lies over them.
    for (int y = 5; y <= 12; y += 2) p.drawLine(QPointF(4.5, y + 0.5), QPointF(9.5, y + 0.5));
    p.setPen(QPen(kGreen, 2));
    p.drawLine(QPointF(8, 10), QPointF(15, 10));
    p.drawLine(QPointF(12, 7), QPointF(15, 10));
    p.drawLine(QPointF(12, 13), QPointF(15, 10));
}

}  // namespace

QIcon CommandIcon(int commandId) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (commandId) {
        case cmd::kFileNew: drawPage(p); break;
        // The painter is ended before the early return, so it is no longer active on the pixmap
        // when the pixmap is destroyed.
        case cmd::kFileOpen: p.end(); return QIcon(NodeImage(2));   // the open folder
        case cmd::kFileSave: drawFloppy(p); break;
        case cmd::kAddChannel: drawPlus(p, kGreen); break;
        case cmd::kEditChannel: drawPencil(p); break;
        case cmd::kMoveChannel: drawUpDown(p); break;
        case cmd::kDeleteChannel: drawCross(p); break;
        case cmd::kAppAbout: drawQuestion(p); break;
        case cmd::kSortAToZ: drawLetters(p, QStringLiteral("A"), QStringLiteral("Z")); break;
        case cmd::kSortZToA: drawLetters(p, QStringLiteral("Z"), QStringLiteral("A")); break;
        case cmd::kViewTv: p.end(); return QIcon(NodeImage(5));     // the television
        case cmd::kViewRadio: drawRadio(p); break;
        // Both export commands share one image by falling through.
        case cmd::kToolExport:
        case cmd::kFileExportTxt: drawExport(p); break;
        // Unknown ids give a null icon; AddCommand then leaves the action without an icon.
        default: return {};
    }
    p.end();
    return QIcon(pixmap);
}
