/*
 * Prints a table model as fixed-pitch text lines. BeginPrinting must run before PrintPage: it
 * copies every cell's display text once, sizes the columns from the longest texts, picks the text
 * size and fonts, and measures lines per page and the page count from the device's printable area.
 * PrintPage then draws a page's rule, page number, header and rows from that copy, building each
 * row in one reused buffer, so the model is read only when a job begins.
 */
#include "printing/list_print_job.h"

#include <QCoreApplication>
#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "printing/fixed_pitch_text.h"
#include "printing/print_fonts.h"

namespace {
constexpr int kNameColumn = 1;
constexpr int kLineHeightExtra = 4;
}  // namespace

CListPrintJob::CListPrintJob(const QAbstractItemModel& model) : m_model(model) {}

CListPrintJob::~CListPrintJob() = default;

void CListPrintJob::ReadRows() {
    const int rows = m_model.rowCount();
    // Model columns past the listing's count are ignored; with fewer columns the missing ones keep
    // length 0 and print as empty cells.
    const int columns = std::min(m_model.columnCount(), kChannelColumnCount);
    // Every BeginPrinting starts from fresh rows; a negative row count is taken as 0.
    m_rows.assign(size_t(std::max(rows, 0)), Row{});
    for (int r = 0; r < rows; ++r) {
        Row& row = m_rows[size_t(r)];
        for (int c = 0; c < columns; ++c) {
            const QVariant cell = m_model.data(m_model.index(r, c), Qt::DisplayRole);
            const qsizetype before = row.cells.size();
            // A text cell as it is; anything else as text.
            if (cell.userType() == QMetaType::QString) row.cells += *static_cast<const QString*>(cell.constData());
            else row.cells += cell.toString();
            // Cells are joined into one string and only their lengths kept: cells "1" and "BBC"
            // give "1BBC" with lengths 1 and 3, and BuildRowText slices them back by running
            // offset.
            row.lengths[size_t(c)] = quint16(std::min<qsizetype>(row.cells.size() - before, 0xFFFF));
        }
    }
}

int CListPrintJob::BeginPrinting(const QPaintDevice& device) {
    ReadRows();

    // Column widths: the name column's from the longest name, the others grow only for texts
    // longer than their titles.
    std::array<int, kChannelColumnCount> longest{};
    for (const Row& row : m_rows)
        for (size_t c = 0; c < longest.size(); ++c) longest[c] = std::max<int>(longest[c], row.lengths[c]);
    ColumnChars chars = InitialColumnChars();
    for (int c = 0; c < kChannelColumnCount; ++c) {
        // The name column is sized from its longest name alone; each other column keeps its
        // initial width unless its longest text is longer than its built-in title.
        chars[size_t(c)] = c == kNameColumn ? NameColumnChars(longest[size_t(c)])
                                            : WidenedColumnChars(chars[size_t(c)], int(BuiltInColumnTitles()[c].size()),
                                                                 longest[size_t(c)]);
    }
    m_metrics.anColumnChars = chars;

    int sum = 0;
    for (int w : chars) sum += w;
    // The line length, one leading character plus the column widths plus one character per column,
    // only reserves the row buffer: a width sum of 200 gives 236.
    m_nLineLength = 1 + sum + kChannelColumnCount;
    // The text size is chosen from the total width in characters.
    m_metrics.nTextTenths = TextSizeTenths(sum);
    const int textPixels = TenthsToUnits(m_metrics.nTextTenths);
    m_fontTitle = TitleFont(TenthsToUnits(kTitleTenths));
    m_fontPageNumber = SansFont(TenthsToUnits(kPageNumberTenths));
    m_text = std::make_unique<FixedPitchText>(TableFont(textPixels));

    m_metrics.rectDraw = QRect(QPoint(0, 0), PrintableSizeInUnits(device));
    // A line is the text size plus 4 print units.
    m_metrics.nLineHeight = textPixels + kLineHeightExtra;
    m_metrics.nLinesPerPage = ListLinesPerPage(m_metrics.rectDraw.height(), m_metrics.nLineHeight);
    // The page count follows from the rows read and the lines that fit on one page.
    m_metrics.nPages = PageCount(int(m_rows.size()), m_metrics.nLinesPerPage);
    return m_metrics.nPages;
}

void CListPrintJob::BuildRowText(int row, QString& line) const {
    line.clear();
    // Every line starts with a blank; a row outside the copy leaves just that blank.
    line += u' ';
    if (row < 0 || row >= int(m_rows.size())) return;
    const Row& cells = m_rows[size_t(row)];
    qsizetype at = 0;
    for (size_t c = 0; c < cells.lengths.size(); ++c) {
        AppendCell(line, QStringView(cells.cells).mid(at, cells.lengths[c]), m_metrics.anColumnChars[c]);
        at += cells.lengths[c];
    }
}

QString CListPrintJob::RowText(int row) const {
    QString line;
    BuildRowText(row, line);
    return line;
}

void CListPrintJob::PrintPage(QPainter& painter, int page) {
    // Mapping to print units first makes rectDraw and every offset below mean the same units as at
    // BeginPrinting.
    MapPrintUnits(painter);
    const QRect& rect = m_metrics.rectDraw;

    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(m_fontTitle);
    painter.drawLine(rect.left(), rect.top() + kListRuleTop, rect.left() + rect.width(), rect.top() + kListRuleTop);

    painter.setFont(m_fontPageNumber);
    const qreal pageNumberTop = rect.top() + kListPageNumberTop;
    // The page number sits a fixed distance from the right edge, with its baseline one ascent
    // below its top.
    painter.drawText(QPointF(rect.left() + rect.width() - kListPageNumberFromRight,
                             pageNumberTop + QFontMetricsF(m_fontPageNumber).ascent()),
                     QCoreApplication::translate("PrintJob", "PAGE %1").arg(page));

    const qreal left = rect.left() + kListMarginLeft;
    m_text->Draw(painter, QPointF(left, rect.top() + kListHeaderTop), HeaderText());
    const PageRows rows = RowsOfPage(page, m_metrics.nLinesPerPage, int(m_rows.size()));
    QString line;
    line.reserve(m_nLineLength);
    // k starts at 1, so a page's first row sits one line height below kListRowsTop; the reserved
    // line is reused for every row of the page.
    for (int r = rows.first, k = 1; r < rows.end; ++r, ++k) {
        BuildRowText(r, line);
        m_text->Draw(painter, QPointF(left, rect.top() + kListRowsTop + k * m_metrics.nLineHeight), line);
    }
}
