/*
 * Shows what an import plan will do before it is applied: a summary sentence with totals summed
 * over the plan's satellites, one row per satellite built by RowTexts, a list of the rows left out
 * for their values, and a check box for deleting the transponders no longer listed. Run builds the
 * dialog and executes it through the prompter. Only when the dialog is accepted does Run return
 * the check box state, which accept copied into m_bDeleteNoLongerListed.
 */
#include "imports/transponder_import_dlg.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/dialog_parts.h"
#include "common/native_path.h"
#include "common/prompter.h"
#include "core/base/counted_text.h"
#include "core/document/orbital_position.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/transponder_commands.h"
#include "core/names/name_bytes.h"

QStringList CTransponderImportDlg::RowTexts(const CTavrinoDoc& doc, const SatelliteImportPlan& plan) {
    QString target;
    // The third cell has three cases, tested in this order: a plan that adds nothing, a new
    // satellite, or an existing database satellite. An existing one is shown by its 1-based number
    // and decoded name, so plan.satellite 0 named X reads "1 X".
    if (plan.AddsNothing()) {
        target = tr("not added: no DVB-S transponder");
    } else if (plan.IsNew()) {
        target = tr("new");
    } else {
        const SATELLITE_STRUCT& satellite = doc.astSatellite[plan.satellite];
        target = QStringLiteral("%1 %2").arg(plan.satellite + 1).arg(QString::fromStdString(
            NameToUtf8(satellite.acSatName, sizeof satellite.acSatName, doc.CurrentCharTableCode())));
    }
    // The updated count is appended only when there is one: 12 kept with 3 updated reads "12 (3
    // updated)", and 12 kept with none reads "12".
    QString kept = QString::number(plan.kept.size());
    if (plan.Updated() > 0) kept += tr(" (%1 updated)").arg(plan.Updated());
    QString noLongerListed = QString::number(plan.noLongerListed.size());
    // The "(kept)" mark needs both a plan that keeps them and at least one such transponder, so a
    // count of 0 never carries it.
    if (plan.keepsNoLongerListed && !plan.noLongerListed.empty()) noLongerListed += tr(" (kept)");
    return {QString::fromStdString(plan.source.name),
            QString::fromStdString(FormatOrbitalPosition(plan.source.position)),
            target,
            QString::number(plan.added.size()),
            kept,
            QString::number(plan.LeftOut()),
            noLongerListed};
}

std::optional<bool> CTransponderImportDlg::Run(QWidget* parent, Prompter& prompter, const CTavrinoDoc& doc,
                                               const ImportPlan& plan) {
    CTransponderImportDlg dlg(doc, plan, parent);
    // A cancelled dialog gives nullopt, so the caller can tell a cancel apart from "load without
    // deleting", which is false.
    if (prompter.exec(dlg) != QDialog::Accepted) return std::nullopt;
    return dlg.DeleteNoLongerListed();
}

CTransponderImportDlg::CTransponderImportDlg(const CTavrinoDoc& doc, const ImportPlan& plan,
                                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("transponderImportDialog"));
    setWindowTitle(tr("Load Satellites"));
    setAccessibleName(tr("Load Satellites"));
    setFont(DialogFont());

    // Kept, updated and left-out figures are summed per satellite for the summary; new satellites
    // and added transponders come from the plan's own totals.
    int kept = 0, updated = 0, leftOut = 0;
    for (const SatelliteImportPlan& p : plan.satellites) {
        kept += int(p.kept.size());
        updated += p.Updated();
        leftOut += p.LeftOut();
    }
    auto* summary = new QLabel(
        tr("Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and "
           "higher, an FEC the receiver lacks, or values it cannot take.")
            .arg(tr("%n satellite(s)", nullptr, plan.NewSatellites()), tr("%n transponder(s)", nullptr, plan.TranspondersAdded()))
            .arg(kept)
            .arg(updated)
            .arg(tr("%n transponder(s)", nullptr, leftOut)),
        this);
    summary->setObjectName(QStringLiteral("summaryLabel"));
    summary->setWordWrap(true);

    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QStringLiteral("importList"));
    m_pList->setAccessibleName(tr("What each satellite gets"));
    m_pList->setRootIsDecorated(false);
    m_pList->setHeaderLabels({tr("Satellite"), tr("Position"), tr("In the database"),
                              tr("Added"), tr("Kept"), tr("Left out"),
                              tr("No longer listed")});
    // Rows follow plan.satellites in order, one per satellite, including satellites that add
    // nothing.
    for (const SatelliteImportPlan& p : plan.satellites) new QTreeWidgetItem(m_pList, RowTexts(doc, p));
    m_pList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The rows (and satellites) left out for their values, with their lines and reasons.
    const std::vector<LeftOutRow> leftOutForValues = plan.LeftOutForValues();
    auto* leftOutLabel = new QLabel(tr("Left out for their values:"), this);
    auto* leftOutList = new QTreeWidget(this);
    leftOutList->setObjectName(QStringLiteral("leftOutList"));
    leftOutList->setAccessibleName(tr("Rows left out for their values"));
    leftOutList->setRootIsDecorated(false);
    leftOutList->setHeaderHidden(true);
    for (const LeftOutRow& row : leftOutForValues)
        new QTreeWidgetItem(leftOutList, {ShownText(LeftOutRowText(row))});
    leftOutLabel->setBuddy(leftOutList);
    // The label and the list are both hidden when nothing was left out for its values.
    leftOutLabel->setVisible(!leftOutForValues.empty());
    leftOutList->setVisible(!leftOutForValues.empty());

    const std::vector<int> noLongerListed = plan.NoLongerListed();
    // The cascade is computed from the same no-longer-listed set the check box deletes, so the
    // program count in its text matches what goes with them.
    const DeletionCascade cascade = TransponderDeletionCascade(doc, noLongerListed);
    m_pDelete = new QCheckBox(
        tr("&Delete the %1 no longer listed, with the %2 on them")
            .arg(tr("%n transponder(s)", nullptr, int(noLongerListed.size())), tr("%n TV and radio program(s)", nullptr, cascade.Programs())),
        this);
    m_pDelete->setObjectName(QStringLiteral("deleteCheck"));
    m_pDelete->setAccessibleName(tr("Delete the transponders no longer listed"));
    // With nothing no longer listed, the box cannot be checked and stays unchecked, so the
    // dialog's result is false.
    m_pDelete->setEnabled(!noLongerListed.empty());

    QDialogButtonBox* buttons = DialogButtons(*this, true);
    // OK is relabelled Load; it still accepts the dialog.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Load"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_pList, 1);
    layout->addWidget(leftOutLabel);
    layout->addWidget(leftOutList);
    layout->addWidget(m_pDelete);
    layout->addWidget(buttons);
    resize(760, 360);
}

void CTransponderImportDlg::accept() {
    // The state is copied before QDialog::accept ends exec, so DeleteNoLongerListed can read it
    // after Run's exec returns. A cancelled dialog leaves the default false.
    m_bDeleteNoLongerListed = m_pDelete->isChecked();
    QDialog::accept();
}
