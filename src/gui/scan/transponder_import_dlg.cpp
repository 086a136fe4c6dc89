/*
 * Previews a TransponderImportPlan before it is applied. A label gives the totals over all
 * satellite plans, and a list shows one row per plan, built by RowTexts. A check box offers to
 * delete the transponders no longer listed; its label counts the programs that deletion would take
 * with them. Accepting records the check box; nothing here changes the document.
 */
#include "scan/transponder_import_dlg.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "counted_text.h"
#include "common/dialog_parts.h"
#include "name_bytes.h"
#include "orbital_position.h"
#include "tavrino_doc.h"
#include "transponder_commands.h"

namespace {

// Turns CountedText's std::string into a QString for the labels' arguments.
QString counted(int n, const char* noun) { return QString::fromStdString(CountedText(n, noun)); }

}  // namespace

QStringList CTransponderImportDlg::RowTexts(const CTavrinoDoc& doc, const SatelliteImportPlan& plan) {
    QString target;
    // The target column has three cases: a plan adding nothing, a new satellite, or the existing
    // satellite's 1-based number and name; index 0 named X shows "1 X".
    if (plan.AddsNothing()) {
        target = QStringLiteral("not added: no DVB-S transponder");
    } else if (plan.IsNew()) {
        target = QStringLiteral("new");
    } else {
        const SATELLITE_STRUCT& satellite = doc.astSatellite[plan.satellite];
        // The name is decoded from its fixed-size byte field with the document's current character
        // table.
        target = QStringLiteral("%1 %2").arg(plan.satellite + 1).arg(QString::fromStdString(
            NameToUtf8(satellite.acSatName, sizeof satellite.acSatName, doc.CurrentCharTableCode())));
    }
    QString kept = QString::number(plan.kept.size());
    // 12 kept of which 3 changed shows "12 (3 updated)".
    if (plan.Updated() > 0) kept += QStringLiteral(" (%1 updated)").arg(plan.Updated());
    return {QString::fromStdString(plan.source.name),
            QString::fromStdString(FormatOrbitalPosition(plan.source.position)),
            target,
            QString::number(plan.added.size()),
            kept,
            QString::number(plan.LeftOut()),
            QString::number(plan.noLongerListed.size())};
}

CTransponderImportDlg::CTransponderImportDlg(const CTavrinoDoc& doc, const TransponderImportPlan& plan,
                                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("transponderImportDialog"));
    setWindowTitle(QStringLiteral("Load Satellites"));
    setAccessibleName(QStringLiteral("Load Satellites"));
    setFont(DialogFont());

    // Totals over every satellite plan; the counts of new satellites and added transponders come
    // from the plan itself.
    int kept = 0, updated = 0, leftOut = 0;
    for (const SatelliteImportPlan& p : plan.satellites) {
        kept += int(p.kept.size());
        updated += p.Updated();
        leftOut += p.LeftOut();
    }
    auto* summary = new QLabel(
        QStringLiteral("Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and "
                       "higher, or an FEC the receiver lacks.")
            .arg(counted(plan.NewSatellites(), "satellite"), counted(plan.TranspondersAdded(), "transponder"))
            .arg(kept)
            .arg(updated)
            .arg(counted(leftOut, "transponder")),
        this);
    summary->setObjectName(QStringLiteral("summaryLabel"));
    summary->setWordWrap(true);

    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QStringLiteral("importList"));
    m_pList->setAccessibleName(QStringLiteral("What each satellite gets"));
    m_pList->setRootIsDecorated(false);
    m_pList->setHeaderLabels({QStringLiteral("Satellite"), QStringLiteral("Position"), QStringLiteral("In the database"),
                              QStringLiteral("Added"), QStringLiteral("Kept"), QStringLiteral("Left out (DVB-S2)"),
                              QStringLiteral("No longer listed")});
    // Rows follow the order of plan.satellites and are parented to the list, which owns them.
    for (const SatelliteImportPlan& p : plan.satellites) new QTreeWidgetItem(m_pList, RowTexts(doc, p));
    m_pList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The cascade counts the programs on the transponders that deletion would remove, used only in
    // the check box's text.
    const std::vector<int> noLongerListed = plan.NoLongerListed();
    const DeletionCascade cascade = TransponderDeletionCascade(doc, noLongerListed);
    m_pDelete = new QCheckBox(
        QStringLiteral("&Delete the %1 no longer listed, with the %2 on them")
            .arg(counted(int(noLongerListed.size()), "transponder"), counted(cascade.Programs(), "TV and radio program")),
        this);
    m_pDelete->setObjectName(QStringLiteral("deleteCheck"));
    m_pDelete->setAccessibleName(QStringLiteral("Delete the transponders no longer listed"));
    // With nothing no longer listed the box is disabled and stays unchecked, so accept() records
    // false.
    m_pDelete->setEnabled(!noLongerListed.empty());

    QDialogButtonBox* buttons = DialogButtons(*this, true);
    // The Ok button is renamed to say what accepting does.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Load"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_pList, 1);
    layout->addWidget(m_pDelete);
    layout->addWidget(buttons);
    resize(760, 360);
}

void CTransponderImportDlg::accept() {
    // Read before QDialog::accept closes the dialog; a rejection never reaches this, so the flag
    // then keeps its initial value.
    m_bDeleteNoLongerListed = m_pDelete->isChecked();
    QDialog::accept();
}
