// The differences between the edited database and the one it is compared with, as the panes
// mark them: a record only in its own database, or paired with one that differs (and in
// which fields). The comparison is made again after every edit step, undo and redo of the
// edited database (one compare of the tables, well below the time of reading the file); the
// other database never changes while it is open.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <vector>

#include "core/compare/database_compare.h"
#include "core/document/table_change.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;
class DocumentSignals;

class CompareMarks : public QObject {
    Q_OBJECT
public:
    enum class Side { Here, There };
    enum class Mark { Same, Only, Differs };

    CompareMarks(DocumentSignals& here, const CTavrinoDoc& there, QObject* parent = nullptr);

    const DatabaseComparison& Comparison() const { return m_comparison; }
    // The mark of a record of one side; Same for a position outside its table.
    Mark SatelliteMark(Side side, int satellite) const;
    Mark TransponderMark(Side side, int transponder) const;
    Mark ProgramMark(Side side, TableKind kind, int program) const;
    // The fields in which the record differs from its pair (RecordField bits; 0 unless Differs).
    uint32_t SatelliteFields(Side side, int satellite) const;
    uint32_t TransponderFields(Side side, int transponder) const;
    uint32_t ProgramFields(Side side, TableKind kind, int program) const;

    // The text that says what a mark means, for tool tips and screen readers: "Only in this
    // database", "Only in the other database", "Differs in: name, pids".
    static QString MarkText(Side side, Mark mark, uint32_t fields);
    // The sign before a marked row's number or node's label ("+ ", "≠ "), so that a mark
    // is not told by colour alone.
    static QString MarkSign(Mark mark);
    // The colour behind a marked row (invalid for Same).
    static QColor MarkColour(Mark mark);
    // The roles a mark shows in (display: the sign, background, tool tip, accessible
    // description), and the value of such a role for a marked item that shows `value` unmarked.
    static bool IsMarkRole(int role);
    static QVariant MarkedValue(Side side, Mark mark, uint32_t fields, int role, const QVariant& value);
    // "Satellites: 1 only here, ..." : the counts of the comparison, for the pane's summary line.
    QString Summary() const;

    // Compares the tables afresh (the edited database changed).
    void Recompute();

signals:
    void marksChanged();

private:
    Mark MarkOf(const TableMatch& match, Side side, int index) const;
    uint32_t FieldsOf(const TableMatch& match, Side side, int index) const;

    CTavrinoDoc& m_here;
    const CTavrinoDoc& m_there;
    DatabaseComparison m_comparison;
};
