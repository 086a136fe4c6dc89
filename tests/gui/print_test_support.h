// What the printing tests share: a page drawn into an image at the printers' resolution, the
// ink in a part of it, and the width in points of a column of the table text.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "printing/fixed_pitch_text.h"
#include "printing/list_print_layout.h"
#include "printing/print_fonts.h"
#include "printing/print_job.h"

namespace printtest {

// Page `page` of `job` drawn on a white image of `size` pixels at 600 dots per inch, so that a
// print unit is a pixel. Runs BeginPrinting for that image first.
inline QImage PageImage(PrintJob& job, int page, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(kPrintUnitsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    job.BeginPrinting(image);
    QPainter painter(&image);
    job.PrintPage(painter, page);
    return image;
}

// True when some pixel of `area` is not white.
inline bool Inked(const QImage& image, const QRect& area) {
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (qGray(image.pixel(x, y)) < 240) return true;
    return false;
}

// The width in points of a character of the table text printed at `tenths` of a point.
inline double TableCharPoints(int tenths) {
    return FixedPitchText(TableFont(TenthsToUnits(tenths))).Advance() * 72.0 / kPrintUnitsPerInch;
}

}  // namespace printtest
