/*
 * Holds the latest comparison of the edited database with the other one and answers questions
 * about single records from it. The constructor compares once and ties Recompute to the edited
 * side's table-change and reset notices. Each recompute replaces the whole DatabaseComparison and
 * then emits marksChanged, so that listeners read only new marks. MarkOf and FieldsOf read a
 * TableMatch's two pair vectors, where a negative entry means the record has no partner, and its
 * differences vector, which is indexed by the edited side's position. The static helpers turn a
 * mark into the sign, colour, text and role value that the models show.
 */
#include "compare/compare_marks.h"

#include "common/document_signals.h"
#include "core/document/tavrino_doc.h"

CompareMarks::CompareMarks(DocumentSignals& here, const CTavrinoDoc& there, QObject* parent)
    : QObject(parent), m_here(here.Document()), m_there(there) {
    connect(&here, &DocumentSignals::tablesChanged, this, &CompareMarks::Recompute);
    connect(&here, &DocumentSignals::documentReset, this, &CompareMarks::Recompute);
    // A first comparison is made here because no notice comes before the first edit.
    m_comparison = CompareDatabases(m_here, m_there);
}

void CompareMarks::Recompute() {
    m_comparison = CompareDatabases(m_here, m_there);
    emit marksChanged();
}

CompareMarks::Mark CompareMarks::MarkOf(const TableMatch& match, Side side, int index) const {
    const std::vector<int>& pairs = side == Side::Here ? match.hereToThere : match.thereToHere;
    // A position outside the side's pair vector reads as Same, so it gets no mark at all.
    if (index < 0 || size_t(index) >= pairs.size()) return Mark::Same;
    const int pair = pairs[size_t(index)];
    if (pair < 0) return Mark::Only;
    // Differences are kept per record of the edited side, so a record of the other side is looked
    // up through its pair. For example, other record 5 paired with edited record 2 reads
    // differences[2].
    const int hereIndex = side == Side::Here ? index : pair;
    // A missing or zero differences entry means the pair is Same.
    return size_t(hereIndex) < match.differences.size() && match.differences[size_t(hereIndex)] != 0 ? Mark::Differs
                                                                                                    : Mark::Same;
}

uint32_t CompareMarks::FieldsOf(const TableMatch& match, Side side, int index) const {
    const std::vector<int>& pairs = side == Side::Here ? match.hereToThere : match.thereToHere;
    // Unpaired records report no fields, so an Only mark never carries a field list.
    if (index < 0 || size_t(index) >= pairs.size() || pairs[size_t(index)] < 0) return 0;
    const int hereIndex = side == Side::Here ? index : pairs[size_t(index)];
    return size_t(hereIndex) < match.differences.size() ? match.differences[size_t(hereIndex)] : 0;
}

CompareMarks::Mark CompareMarks::SatelliteMark(Side side, int satellite) const {
    return MarkOf(m_comparison.satellites, side, satellite);
}
CompareMarks::Mark CompareMarks::TransponderMark(Side side, int transponder) const {
    return MarkOf(m_comparison.transponders, side, transponder);
}
CompareMarks::Mark CompareMarks::ProgramMark(Side side, TableKind kind, int program) const {
    return MarkOf(m_comparison.Programs(kind), side, program);
}
uint32_t CompareMarks::SatelliteFields(Side side, int satellite) const {
    return FieldsOf(m_comparison.satellites, side, satellite);
}
uint32_t CompareMarks::TransponderFields(Side side, int transponder) const {
    return FieldsOf(m_comparison.transponders, side, transponder);
}
uint32_t CompareMarks::ProgramFields(Side side, TableKind kind, int program) const {
    return FieldsOf(m_comparison.Programs(kind), side, program);
}

QString CompareMarks::MarkText(Side side, Mark mark, uint32_t fields) {
    switch (mark) {
        case Mark::Same: return {};
        case Mark::Only:
            return side == Side::Here ? tr("Only in this database") : tr("Only in the other database");
        case Mark::Differs:
            // A space is put after each comma of the field names: "name,pids" becomes "name,
            // pids".
            return tr("Differs in: %1").arg(QString::fromStdString(RecordFieldNames(fields)).replace(u',', QStringLiteral(", ")));
    }
    // A value outside the enumeration gets empty text.
    return {};
}

QString CompareMarks::MarkSign(Mark mark) {
    switch (mark) {
        case Mark::Same: return {};
        case Mark::Only: return QStringLiteral("+ ");
        case Mark::Differs: return QStringLiteral("\u2260 ");
    }
    return {};
}

QColor CompareMarks::MarkColour(Mark mark) {
    // Light tints, so that the text and the selection stay readable on them.
    switch (mark) {
        case Mark::Same: return {};
        case Mark::Only: return QColor(0xd4, 0xee, 0xd4);      // green: a record the other list lacks
        case Mark::Differs: return QColor(0xfb, 0xe3, 0xb8);   // amber: a record changed
    }
    return {};
}

bool CompareMarks::IsMarkRole(int role) {
    return role == Qt::DisplayRole || role == Qt::BackgroundRole || role == Qt::ToolTipRole ||
           role == Qt::AccessibleDescriptionRole;
}

QVariant CompareMarks::MarkedValue(Side side, Mark mark, uint32_t fields, int role, const QVariant& value) {
    // A Same record shows its unmarked value in every role, so only marked records change.
    if (mark == Mark::Same) return value;
    switch (role) {
        // The sign is put before the text of whatever cell is asked for in this role.
        case Qt::DisplayRole: return MarkSign(mark) + value.toString();
        case Qt::BackgroundRole: return MarkColour(mark);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: return MarkText(side, mark, fields);
        default: return value;
    }
}

QString CompareMarks::Summary() const {
    // Shows one table's three counts, reused for all four tables.
    const auto counts = [](const TableMatch& m) {
        return tr("%1 only here, %2 only there, %3 different").arg(m.onlyHere).arg(m.onlyThere).arg(m.different);
    };
    return tr("Satellites: %1. Transponders: %2. TV: %3. Radio: %4.")
        .arg(counts(m_comparison.satellites), counts(m_comparison.transponders),
             counts(m_comparison.Programs(TableKind::TV)), counts(m_comparison.Programs(TableKind::Radio)));
}
