// The tree's printout: one row per node as the nodes are expanded, each with its image and
// label, under a page header with the page number.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <vector>

#include "printing/print_job.h"

// One visible node, in tree units: its label and normal image, where its text is on screen and
// the right edge of its row.
struct TreePrintRow {
    QString label;
    QPixmap image;
    int textLeft = 0;
    int textRight = 0;
    int rowRight = 0;
};

// Every visible node from the first root on, each once, in the order the tree shows them.
struct TreePrintRows {
    int lineHeight = 0;   // height of a node's row on screen
    std::vector<TreePrintRow> rows;
};

class CTreePrintJob : public PrintJob {
public:
    explicit CTreePrintJob(TreePrintRows rows);

    int BeginPrinting(const QPaintDevice& device) override;
    void PrintPage(QPainter& painter, int page) override;

    int LinesPerPage() const { return m_nLinesPerPage; }
    int Pages() const { return m_nPages; }
    const TreePrintRows& Rows() const { return m_rows; }

private:
    TreePrintRows m_rows;
    int m_nLineHeight = 0;
    int m_nLinesPerPage = 0;
    int m_nPages = 0;
    QRect m_rectDraw;   // tree units
    QFont m_fontTitle;
    QFont m_fontText;
};
