/*
 * Draws the tree's 16 x 16 node images and the program icon with QPainter onto transparent
 * pixmaps, so no image files are read. NodeImage picks one drawing helper by image index. NodeIcon
 * pairs two of those images as a QIcon's Normal and Selected pixmaps and keeps each pair in a
 * function-local table. AppIcon draws one design in 64-unit coordinates, scaled to each of five
 * sizes.
 */
#include "printing/node_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace {

constexpr int kSize = 16;

QPixmap blank(int size = kSize) {
    QPixmap pixmap(size, size);
    // A new QPixmap's pixels are undefined, so it is cleared to transparent before anything is
    // drawn.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawDot(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QPointF(8, 8), 3, 3);
}

void drawFolder(QPainter& p, bool open) {
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(240, 200, 80));
    // Half-pixel coordinates put one-pixel pen lines on pixel centres, so antialiasing keeps them
    // sharp.
    p.drawRect(QRectF(1.5, 3.5, 5, 2));           // tab
    p.drawRect(QRectF(1.5, 4.5, 13, 9));          // back
    if (open) {
        QPainterPath front;
        front.moveTo(1.5, 13.5);
        front.lineTo(4.5, 7.5);
        front.lineTo(15.5, 7.5);
        front.lineTo(12.5, 13.5);
        front.closeSubpath();
        p.setBrush(QColor(255, 225, 130));
        p.drawPath(front);
    }
}

void drawSignal(QPainter& p, bool highlighted) {
    const QColor colour = highlighted ? QColor(200, 40, 40) : QColor(30, 110, 190);
    p.setPen(QPen(colour, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(8, 7), QPointF(8, 15));    // mast
    p.drawLine(QPointF(5, 15), QPointF(11, 15));
    // Qt arc angles are sixteenths of a degree, counter-clockwise from three o'clock: this arc
    // runs from 30 to 150 degrees, above the mast's top.
    p.drawArc(QRectF(4, 3, 8, 8), 30 * 16, 120 * 16);    // waves
    p.drawArc(QRectF(1, 0, 14, 14), 35 * 16, 110 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(8, 7), 1.8, 1.8);
}

void drawTelevision(QPainter& p) {
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(0.5, 2.5, 15, 10), 1.5, 1.5);
    p.setBrush(QColor(110, 180, 240));
    p.drawRect(QRectF(2.5, 4.5, 11, 6));
    p.drawLine(QPointF(5, 15), QPointF(11, 15));
    p.drawLine(QPointF(8, 12.5), QPointF(8, 15));
}

void drawDish(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(210, 210, 215));
    QPainterPath bowl;                             // the reflector, opening to the upper right
    bowl.moveTo(2, 4);
    bowl.quadTo(3, 13, 12, 14);
    bowl.lineTo(2, 4);
    p.drawPath(bowl);
    p.drawLine(QPointF(5, 10), QPointF(12, 4));   // feed arm
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(12.5, 3.5), 1.8, 1.8);  // LNB
    p.drawLine(QPointF(6, 12), QPointF(4, 15.5));  // foot
}

void drawList(QPainter& p) {
    p.setPen(QColor(80, 80, 80));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 0.5, 13, 15));
    // Four lines, at y = 3, 6, 9 and 12, each a short blue mark and a longer grey line.
    for (int y = 3; y <= 12; y += 3) {
        p.setPen(QColor(30, 110, 190));
        p.drawLine(QPointF(3.5, y + 0.5), QPointF(4.5, y + 0.5));
        p.setPen(QColor(60, 60, 60));
        p.drawLine(QPointF(6.5, y + 0.5), QPointF(12.5, y + 0.5));
    }
}

void drawStar(QPainter& p, double cx, double cy, double outer) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius and odd ones on 0.45 of it, giving five tips.
        const double radius = i % 2 == 0 ? outer : outer * 0.45;
        // Points are 36 degrees apart, starting at -90 degrees, which is straight up because y
        // grows downward.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
        if (i == 0) star.moveTo(point);
        else star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QColor(170, 120, 0));
    p.setBrush(QColor(255, 205, 40));
    p.drawPath(star);
}

}  // namespace

QPixmap NodeImage(int index) {
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
        case 1: drawFolder(p, false); break;
        case 2: drawFolder(p, true); break;
        case 3: drawSignal(p, false); break;
        case 4: drawSignal(p, true); break;
        case 5: drawTelevision(p); break;
        case 6: drawDish(p); break;
        case 7: drawList(p); break;
        case 8: drawStar(p, 8, 8.5, 7.5); break;
        // Index 0 and any index outside 1 .. 8 draw the dot.
        default: drawDot(p); break;
    }
    return pixmap;
}

QIcon NodeIcon(int normalImage, int selectedImage) {
    // Drawing costs far more than making a node, and a database has thousands of transponder
    // nodes: each pair of images is drawn once and its icon shared.
    static QIcon icons[kNodeImageCount][kNodeImageCount];
    QIcon& icon = icons[normalImage][selectedImage];
    // A null icon marks a pair not drawn yet; later calls return the stored icon.
    if (icon.isNull()) {
        icon.addPixmap(NodeImage(normalImage), QIcon::Normal);
        icon.addPixmap(NodeImage(selectedImage), QIcon::Selected);
    }
    return icon;
}

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QPixmap pixmap = blank(size);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Scales the 64 x 64 design to the pixmap: 16 gives 0.25, 128 gives 2.
        p.scale(size / 64.0, size / 64.0);
        // Same drawing as packaging/tavrino.svg: a blue tile, a dish and two signal arcs.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(28, 84, 150));
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
        QPainterPath bowl;
        bowl.moveTo(12, 20);
        bowl.quadTo(14, 50, 44, 52);
        bowl.closeSubpath();
        p.setBrush(QColor(235, 238, 242));
        p.drawPath(bowl);
        p.setPen(QPen(QColor(235, 238, 242), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22, 42), QPointF(40, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 90, 60));
        p.drawEllipse(QPointF(41, 23), 4, 4);
        p.setPen(QPen(QColor(255, 205, 40), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Both arcs are centred on the red dot at (41, 23), with radii 9 and 15, spanning 15 to 75
        // degrees.
        p.drawArc(QRectF(41 - 9, 23 - 9, 18, 18), 15 * 16, 60 * 16);
        p.drawArc(QRectF(41 - 15, 23 - 15, 30, 30), 15 * 16, 60 * 16);
        // The painter is ended before the pixmap is handed to the icon, so the drawing is
        // complete.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
