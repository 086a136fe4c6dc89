#include "printing/tree_print_job.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <utility>

#include "printing/print_fonts.h"
#include "printing/tree_print_layout.h"

namespace {

constexpr int kTitleBlanks = 7;
constexpr int kReferencePixels = 100;

// The bold sans font whose character cells are `cellHeight` units high.
QFont treeTextFont(int cellHeight) {
    const qreal reference = QFontMetricsF(SansFont(kReferencePixels, true)).height();
    return SansFont(qRound(cellHeight * kReferencePixels / qMax<qreal>(reference, 1)), true);
}

}  // namespace

CTreePrintJob::CTreePrintJob(TreePrintRows rows) : m_rows(std::move(rows)) {}

int CTreePrintJob::BeginPrinting(const QPaintDevice& device) {
    m_nLineHeight = qMax(m_rows.lineHeight, 1);
    const QSize page = PrintableSizeInUnits(device);
    m_nLinesPerPage = TreeLinesPerPage(page.height(), m_nLineHeight);
    // Every visible node counts, down to the last group of an expanded "FAV List", and every
    // page's first node follows from its number: a preview may show any page first.
    m_nPages = PageCount(int(m_rows.rows.size()), m_nLinesPerPage);
    m_rectDraw = QRect(0, 0, page.width() / kTreeUnitScale, page.height() / kTreeUnitScale);
    m_fontTitle = TitleFont(qRound(kTreeTitlePoints * kPrintUnitsPerInch / 72 / kTreeUnitScale));
    m_fontText = treeTextFont(kTreeTextHeight);
    return m_nPages;
}

void CTreePrintJob::PrintPage(QPainter& painter, int page) {
    MapPrintUnits(painter, kTreeUnitScale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(Qt::black, 1.0 / kTreeUnitScale));   // one print unit

    painter.setFont(m_fontTitle);
    painter.drawText(QPointF(0, kTreeTitleTop + QFontMetricsF(m_fontTitle).ascent()), QString(kTitleBlanks, u' '));
    painter.setFont(m_fontText);
    const QFontMetricsF text(m_fontText);
    painter.drawText(QPointF(m_rectDraw.width() - kTreePageNumberFromRight, kTreePageNumberTop + text.ascent()),
                     QCoreApplication::translate("PrintJob", "PAGE %1").arg(page));
    painter.drawLine(0, kTreeRuleTop, m_rectDraw.width(), kTreeRuleTop);

    const PageRows rows = RowsOfPage(page, m_nLinesPerPage, int(m_rows.rows.size()));
    for (int i = rows.first; i < rows.end; ++i) {
        const TreePrintRow& row = m_rows.rows[size_t(i)];
        const QRect rect = TreeRowTextRect(i - rows.first, m_nLineHeight, row.textLeft, row.textRight, row.rowRight);
        if (!row.image.isNull()) {
            const QSize size = row.image.deviceIndependentSize().toSize();
            painter.drawPixmap(QRect(TreeRowImagePos(rect), size), row.image);
        }
        // The text at the top of its row, level with the image.
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, row.label);
    }
}
