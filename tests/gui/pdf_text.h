// The text of a printed PDF as a reader sees it, through poppler's pdftotext (poppler-utils):
// each page's lines, every character in the column its place on the page gives it, so that the
// blanks between the columns of a fixed-pitch printout come back exactly.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

// Texts in test messages as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace pdftext {

// Pages of text, one column per `charPoints` points across the page (with 0, pdftotext's own
// layout, for text that is not fixed-pitch); trailing blanks removed, empty lines left out.
inline std::vector<QStringList> Pages(const std::string& pdf, double charPoints = 0) {
    QStringList arguments{QStringLiteral("-layout")};
    if (charPoints > 0) arguments = QStringList{QStringLiteral("-fixed"), QString::number(charPoints, 'f', 6)};
    arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << QString::fromStdString(pdf) << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf << ": " << process.readAllStandardError().toStdString();
        return {};
    }
    QStringList pageTexts = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pageTexts.isEmpty() && pageTexts.last().trimmed().isEmpty()) pageTexts.removeLast();
    std::vector<QStringList> pages;
    for (const QString& text : pageTexts) {
        QStringList lines;
        for (QString line : text.split(u'\n')) {
            while (line.endsWith(u' ')) line.chop(1);
            if (!line.isEmpty()) lines << line;
        }
        pages.push_back(lines);
    }
    return pages;
}

// Every line of every page, in order.
inline QStringList AllLines(const std::vector<QStringList>& pages) {
    QStringList lines;
    for (const QStringList& page : pages) lines << page;
    return lines;
}

// The lines of a page from the column where `anchor` (the first characters of a line) starts,
// so that the page's margin does not count: the table's header line "|Index|..." and the rows
// beneath it, column for column.
inline QStringList FromColumnOf(const QStringList& page, const QString& anchor) {
    qsizetype column = -1;
    for (const QString& line : page) {
        const qsizetype at = line.indexOf(anchor);
        if (at >= 0 && line.left(at).trimmed().isEmpty()) {
            column = at;
            break;
        }
    }
    if (column < 0) return {};
    QStringList lines;
    for (const QString& line : page) lines << line.mid(column);
    return lines;
}

}  // namespace pdftext
