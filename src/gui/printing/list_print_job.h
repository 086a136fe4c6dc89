// The channel list's printout: every row of the list's model, one text line per row with all
// 35 columns in their own order, under a header line with the built-in column titles and the
// page number.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "printing/list_print_layout.h"
#include "printing/print_job.h"

class FixedPitchText;
class QAbstractItemModel;

// What a job measured when it began.
struct ListPrintMetrics {
    ColumnChars anColumnChars{};   // width of each column, in characters
    int nTextTenths = 0;           // the table text's size, tenths of a point
    int nLineHeight = 0;           // print units
    int nLinesPerPage = 0;
    int nPages = 0;
    QRect rectDraw;                // the printable area, print units
};

class CListPrintJob : public PrintJob {
public:
    // The model's rows and columns 0-34 as it shows them (DisplayRole); it must not change
    // while the job runs.
    explicit CListPrintJob(const QAbstractItemModel& model);
    ~CListPrintJob() override;

    int BeginPrinting(const QPaintDevice& device) override;
    void PrintPage(QPainter& painter, int page) override;

    const ListPrintMetrics& Metrics() const { return m_metrics; }
    QString HeaderText() const { return HeaderLine(m_metrics.anColumnChars); }
    // The printed line of row `row`.
    QString RowText(int row) const;

private:
    // The cell texts, read once when the job begins: each row's cells one after the other.
    struct Row {
        QString cells;
        std::array<quint16, kChannelColumnCount> lengths{};
    };
    void ReadRows();
    void BuildRowText(int row, QString& line) const;

    const QAbstractItemModel& m_model;
    std::vector<Row> m_rows;
    ListPrintMetrics m_metrics;
    int m_nLineLength = 0;    // characters of a row line
    QFont m_fontTitle;
    QFont m_fontPageNumber;   // the printer's plain font of the page number
    std::unique_ptr<FixedPitchText> m_text;
};
