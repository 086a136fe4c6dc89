#include "tree/satellite_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <cstring>
#include <string>

#include "common/dialog_parts.h"
#include "display_names.h"
#include "name_bytes.h"
#include "satellite_commands.h"
#include "tavrino_doc.h"

namespace {

// The first `count` names of a display-name table.
QStringList entries(std::span<const char* const> names, size_t count = SIZE_MAX) {
    QStringList list;
    for (const char* name : names.first(std::min(count, names.size()))) list << QString::fromLatin1(name);
    return list;
}

// Selects entry `index`, or none when the list has no such entry.
void selectEntry(QComboBox* list, int index) { list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1); }

}  // namespace

CSatelliteDlg::CSatelliteDlg(Prompter& prompter, QWidget* parent) : QDialog(parent), m_prompter(prompter) {
    using namespace dialogfields;
    setObjectName(QStringLiteral("satelliteDialog"));
    setWindowTitle(QStringLiteral("Satellite Parameters"));
    setAccessibleName(QStringLiteral("Satellite Parameters"));
    setFont(DialogFont());

    m_pNameEdit = Named(new QLineEdit(this), "nameEdit", QStringLiteral("Satellite Name"), kIdName);
    m_pNameEdit->setMaxLength(kMaxNameBytes);
    m_cbTransponder = List(this, "transponderList", QStringLiteral("Transponder"), kIdTransponder);
    // Its lines are as wide as their numbers: the list shows them whole.
    m_cbTransponder->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cbLnbType = List(this, "lnbTypeList", QStringLiteral("LNB Type"), kIdLnbType, entries(g_pszLnbTypeNames));
    m_cb22KHz = List(this, "tone22KHzList", QStringLiteral("22KHz"), kId22KHz, entries(g_pszOffOnAutoNames));
    m_cb12V = List(this, "output12VList", QStringLiteral("0/12V"), kId12V, entries(g_pszOffOnAutoNames, 2));
    m_cbMotor = List(this, "motorList", QStringLiteral("Motor"), kIdMotor, entries(g_pszMotorNames, 3));
    m_cbDiseqc = List(this, "diseqcList", QStringLiteral("DiSEqC"), kIdDiseqc, entries(g_pszDiseqcNames));
    m_pAngleEdit = Named(new QLineEdit(this), "angleEdit", QStringLiteral("Satellite Angle"), kIdAngle);
    m_cbDirection =
        List(this, "directionList", QStringLiteral("Satellite direction"), kIdDirection, entries(g_pszDirectionNames));
    m_cbTuner = List(this, "tunerList", QStringLiteral("Tuner"), kIdTuner, entries(g_pszTunerNames));
    m_cbTuner->setEnabled(false);

    auto* form = new QFormLayout;
    const std::pair<QString, QWidget*> rows[] = {
        {QStringLiteral("Satellite &Name"), m_pNameEdit},  {QStringLiteral("&Transponder"), m_cbTransponder},
        {QStringLiteral("&LNB Type"), m_cbLnbType},        {QStringLiteral("&22KHz"), m_cb22KHz},
        {QStringLiteral("&0/12V"), m_cb12V},               {QStringLiteral("&Motor"), m_cbMotor},
        {QStringLiteral("&DiSEqC"), m_cbDiseqc},           {QStringLiteral("Satellite &Angle"), m_pAngleEdit},
        {QStringLiteral("Satellite d&irection"), m_cbDirection}, {QStringLiteral("Tuner "), m_cbTuner},
    };
    for (const auto& [text, control] : rows) form->addRow(LabelFor(this, text, control), control);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(DialogButtons(*this, true));
}

int CSatelliteDlg::CharTableCode() const { return m_pDoc ? m_pDoc->CurrentCharTableCode() : 1; }

void CSatelliteDlg::OnInitDialog() {
    const SATELLITE_STRUCT& s = m_stSatellite;
    m_strName = QString::fromStdString(NameToEditText(s.acSatName, sizeof s.acSatName, CharTableCode()));

    // This satellite's transponders, in table order.
    m_cbTransponder->clear();
    if (m_pDoc) {
        const int count = std::clamp<int>(m_pDoc->stSdxHeader.sTPNumber, 0, kTransponderCapacity);
        int line = 0;
        for (int t = 0; t < count; ++t) {
            const TRANSPONDER_STRUCT& tp = m_pDoc->astTransponder[t];
            if (int(uiSatIndex(tp)) != m_nSatellite) continue;
            m_cbTransponder->addItem(QStringLiteral("| %1 | %2 | %3 | %4 |")
                                         .arg(++line)
                                         .arg(tp.usFreq)
                                         .arg(QString::fromStdString(PolarisationName(uiPolar(tp))))
                                         .arg(tp.usSymbolRate));
        }
    }
    selectEntry(m_cbTransponder, int(uiCurTP(s)) < m_cbTransponder->count() ? int(uiCurTP(s)) : 0);
    selectEntry(m_cbLnbType, LnbTypeFromSatellite(s));
    selectEntry(m_cb22KHz, int(ui22KHz(s)));
    selectEntry(m_cb12V, int(b12V(s)));
    selectEntry(m_cbMotor, uiMotor(s) == 3 ? 0 : int(uiMotor(s)));
    selectEntry(m_cbDiseqc, int(uiDiseqc(s)));
    m_dAngle = uiAngle(s) / 10.0;
    selectEntry(m_cbDirection, int(bWest(s)));
    // "Tuner 1" for 1, "Tuner 2" for 2, the first for 3, nothing for 0.
    selectEntry(m_cbTuner, uiTuner(s) == 0 ? -1 : uiTuner(s) - 1 > 1 ? 0 : int(uiTuner(s)) - 1);
    UpdateData(false);
}

bool CSatelliteDlg::UpdateData(bool bSaveAndValidate) {
    if (!bSaveAndValidate) {
        m_pNameEdit->setText(m_strName);
        m_pAngleEdit->setText(dialogfields::NumberText(m_dAngle));
        return true;
    }
    double angle = m_dAngle;
    if (!dialogfields::ReadNumber(m_prompter, m_pAngleEdit, 0.0, kMaxAngle, angle)) return false;
    m_strName = m_pNameEdit->text();
    m_dAngle = angle;
    return true;
}

void CSatelliteDlg::accept() {
    if (!UpdateData(true)) return;
    SATELLITE_STRUCT& s = m_stSatellite;
    // The name's bytes in the character set of the names, a NUL after them; the bytes after
    // the NUL stay as they were.
    const std::string name = NameBytesFromText(m_strName.toStdString(), kMaxNameBytes, CharTableCode());
    std::memcpy(s.acSatName, name.data(), name.size());
    s.acSatName[name.size()] = 0;
    // A list without a chosen entry stores -1 cut to the field's bits.
    set_uiCurTP(s, uint32_t(m_cbTransponder->currentIndex()) & 0xFF);
    ApplyLnbType(s, m_cbLnbType->currentIndex());
    set_ui22KHz(s, uint32_t(std::max(m_cb22KHz->currentIndex(), 0)));
    set_uiSatFlag(s, 1);
    set_b12V(s, uint32_t(std::max(m_cb12V->currentIndex(), 0)));
    set_uiDiseqc(s, uint32_t(m_cbDiseqc->currentIndex()) & 0x7);
    set_uiMotor(s, uint32_t(m_cbMotor->currentIndex()) & 0x3);
    set_uiAngle(s, uint32_t(std::trunc(m_dAngle * 10.0)) & 0x7FF);
    set_bWest(s, uint32_t(m_cbDirection->currentIndex()) & 0x1);
    set_uiTuner(s, uint32_t(m_cbTuner->currentIndex() + 1) & 0x3);
    QDialog::accept();
}

void CSatelliteDlg::showEvent(QShowEvent* event) {
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    m_pNameEdit->setFocus();
    QDialog::showEvent(event);
}
