/*
 * Runs a dialog that edits one satellite record. Run copies the record into the dialog, runs it
 * through the prompter and, on OK, returns the record from Satellite(). The constructor builds the
 * controls and fills the fixed lists. On first show, the transponder list is filled from the
 * document's transponder table, the record is turned into SatelliteFields, and each list selection
 * and text field is set. On OK the name's characters are checked, the angle is read, every list
 * position is copied, and the fields are written back into m_stSatellite using the document's
 * current character table.
 */
#include "tree/satellite_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <span>

#include "common/dialog_parts.h"
#include "core/document/tavrino_doc.h"
#include "core/names/display_names.h"

namespace {

// The first `count` names of a display-name table.
QStringList entries(std::span<const char* const> names, size_t count = SIZE_MAX) {
    QStringList list;
    // When count is the default SIZE_MAX, every name is listed; when count is 2, only the table's
    // first two names are listed, and a count larger than the table is cut to its size.
    for (const char* name : names.first(std::min(count, names.size()))) list << QString::fromLatin1(name);
    return list;
}

// Selects entry `index`, or none when the list has no such entry.
void selectEntry(QComboBox* list, int index) { list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1); }

}  // namespace

std::optional<SATELLITE_STRUCT> CSatelliteDlg::Run(QWidget* parent, Prompter& prompter, const CTavrinoDoc& doc,
                                                   int satellite, const SATELLITE_STRUCT& initial) {
    CSatelliteDlg dlg(prompter, doc, satellite, initial, parent);
    if (prompter.exec(dlg) != QDialog::Accepted) return std::nullopt;
    return dlg.Satellite();
}

CSatelliteDlg::CSatelliteDlg(Prompter& prompter, const CTavrinoDoc& doc, int satellite, const SATELLITE_STRUCT& initial,
                             QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_doc(doc), m_nSatellite(satellite), m_stSatellite(initial) {
    using namespace dialogfields;
    setObjectName(QStringLiteral("satelliteDialog"));
    setWindowTitle(tr("Satellite Parameters"));
    setAccessibleName(tr("Satellite Parameters"));
    setFont(DialogFont());

    m_pNameEdit = Named(new QLineEdit(this), "nameEdit", tr("Satellite Name"), kIdName);
    // This caps characters, not bytes; CheckName and ApplyTo handle the stored form.
    m_pNameEdit->setMaxLength(kMaxNameBytes);
    m_cbTransponder = List(this, "transponderList", tr("Transponder"), kIdTransponder);
    // Its lines are as wide as their numbers: the list shows them whole.
    m_cbTransponder->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cbLnbType = List(this, "lnbTypeList", tr("LNB Type"), kIdLnbType, entries(g_pszLnbTypeNames));
    m_cb22KHz = List(this, "tone22KHzList", tr("22KHz"), kId22KHz, entries(g_pszOffOnAutoNames));
    m_cb12V = List(this, "output12VList", tr("0/12V"), kId12V, entries(g_pszOffOnAutoNames, 2));
    m_cbMotor = List(this, "motorList", tr("Motor"), kIdMotor, entries(g_pszMotorNames, 3));
    m_cbDiseqc = List(this, "diseqcList", tr("DiSEqC"), kIdDiseqc, entries(g_pszDiseqcNames));
    m_pAngleEdit = Named(new QLineEdit(this), "angleEdit", tr("Satellite Angle"), kIdAngle);
    m_cbDirection =
        List(this, "directionList", tr("Satellite direction"), kIdDirection, entries(g_pszDirectionNames));
    m_cbTuner = List(this, "tunerList", tr("Tuner"), kIdTuner, entries(g_pszTunerNames));
    // The tuner can't be changed by the user, but UpdateData still reads its index, so the value
    // selected from the record is passed through unchanged.
    m_cbTuner->setEnabled(false);

    auto* form = new QFormLayout;
    const std::pair<QString, QWidget*> rows[] = {
        {tr("Satellite &Name"), m_pNameEdit},  {tr("&Transponder"), m_cbTransponder},
        {tr("&LNB Type"), m_cbLnbType},        {tr("&22KHz"), m_cb22KHz},
        {tr("&0/12V"), m_cb12V},               {tr("&Motor"), m_cbMotor},
        {tr("&DiSEqC"), m_cbDiseqc},           {tr("Satellite &Angle"), m_pAngleEdit},
        {tr("Satellite d&irection"), m_cbDirection}, {tr("Tuner "), m_cbTuner},
    };
    // LabelFor ties each label to its control, which makes the & mnemonic move focus to that
    // control.
    for (const auto& [text, control] : rows) form->addRow(LabelFor(this, text, control), control);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(DialogButtons(*this, true));
}

void CSatelliteDlg::OnInitDialog() {
    // This satellite's transponders, in table order.
    m_cbTransponder->clear();
    // The header's count is clamped to the table's capacity, so a bad count can never index
    // outside astTransponder.
    const int count = std::clamp<int>(m_doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    int line = 0;
    for (int t = 0; t < count; ++t) {
        const TRANSPONDER_STRUCT& tp = m_doc.astTransponder[t];
        if (int(uiSatIndex(tp)) != m_nSatellite) continue;
        m_cbTransponder->addItem(QStringLiteral("| %1 | %2 | %3 | %4 |")
                                     .arg(++line)
                                     .arg(tp.usFreq)
                                     .arg(QString::fromStdString(PolarisationName(uiPolar(tp))))
                                     .arg(tp.usSymbolRate));
    }
    // The number of list lines is passed in with the record, so the transponder value fits the
    // list just built.
    m_fields = SatelliteFields::FromRecord(m_stSatellite, m_doc.CurrentCharTableCode(), m_cbTransponder->count());
    selectEntry(m_cbTransponder, m_fields.transponder);
    selectEntry(m_cbLnbType, m_fields.lnbType);
    selectEntry(m_cb22KHz, m_fields.tone22KHz);
    selectEntry(m_cb12V, m_fields.output12V);
    selectEntry(m_cbMotor, m_fields.motor);
    selectEntry(m_cbDiseqc, m_fields.diseqc);
    selectEntry(m_cbDirection, m_fields.direction);
    selectEntry(m_cbTuner, m_fields.tuner);
    // This runs after the selections are set, and it fills only the name and angle edits.
    UpdateData(false);
}

bool CSatelliteDlg::UpdateData(bool bSaveAndValidate) {
    if (!bSaveAndValidate) {
        m_pNameEdit->setText(QString::fromStdString(m_fields.name));
        m_pAngleEdit->setText(dialogfields::NumberText(m_fields.angle));
        return true;
    }
    double angle = m_fields.angle;
    // The angle is read before any field is written, so an unreadable angle, or one outside 0 to
    // kMaxAngle, leaves m_fields unchanged and the dialog open.
    if (!dialogfields::ReadNumber(m_prompter, m_pAngleEdit, 0.0, kMaxAngle, angle)) return false;
    m_fields.name = m_pNameEdit->text().toStdString();
    m_fields.angle = angle;
    m_fields.transponder = m_cbTransponder->currentIndex();
    m_fields.lnbType = m_cbLnbType->currentIndex();
    m_fields.tone22KHz = m_cb22KHz->currentIndex();
    m_fields.output12V = m_cb12V->currentIndex();
    m_fields.motor = m_cbMotor->currentIndex();
    m_fields.diseqc = m_cbDiseqc->currentIndex();
    m_fields.direction = m_cbDirection->currentIndex();
    m_fields.tuner = m_cbTuner->currentIndex();
    return true;
}

void CSatelliteDlg::accept() {
    if (!dialogfields::CheckName(m_prompter, m_pNameEdit, m_doc.CurrentCharTableCode(), m_pNameEdit->accessibleName()))
        return;
    if (!UpdateData(true)) return;
    // The record is changed only here, after both checks pass, so a cancelled dialog returns the
    // caller's record untouched.
    m_fields.ApplyTo(m_stSatellite, m_doc.CurrentCharTableCode());
    QDialog::accept();
}

void CSatelliteDlg::showEvent(QShowEvent* event) {
    // Initialisation runs once, so showing the dialog again does not rebuild the lists or discard
    // edits.
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    m_pNameEdit->setFocus();
    QDialog::showEvent(event);
}
