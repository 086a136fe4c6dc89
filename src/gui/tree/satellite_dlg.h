// The "Satellite Parameters" dialog: one satellite's name, LNB type, 22 kHz tone, 0/12 V,
// positioner, DiSEqC input, orbital angle and direction, tuner, and which of its
// transponders is the current one. It edits a copy (m_stSatellite); the caller stores it.
#pragma once

#include <QDialog>
#include <QString>

#include "records.h"

class CTavrinoDoc;
class Prompter;
class QComboBox;
class QLineEdit;

class CSatelliteDlg : public QDialog {
    Q_OBJECT
public:
    // The control ids of the dialog, kept as each control's "controlId" property.
    enum ControlId {
        kIdName = 1029,
        kIdTransponder = 1007,
        kIdLnbType = 1008,
        kId22KHz = 1009,
        kId12V = 1010,
        kIdMotor = 1013,
        kIdDiseqc = 1011,
        kIdAngle = 1030,
        kIdDirection = 1031,
        kIdTuner = 1015,
    };
    static constexpr int kMaxNameBytes = 15;
    static constexpr double kMaxAngle = 180.0;

    explicit CSatelliteDlg(Prompter& prompter, QWidget* parent = nullptr);

    // Values -> controls (false), or controls -> values with the name and angle checks
    // (true). A failed check shows its message, puts the focus on the field and returns false.
    bool UpdateData(bool bSaveAndValidate);
    // OK: reads the controls and stores them in m_stSatellite; the dialog stays open when a
    // check fails.
    void accept() override;

    // Set by the caller before the dialog is shown.
    int m_nSatellite = 0;                  // the satellite's position (its transponders are listed)
    const CTavrinoDoc* m_pDoc = nullptr;
    SATELLITE_STRUCT m_stSatellite{};      // read back after OK

    QString m_strName;
    double m_dAngle = 0.0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Fills the lists from m_pDoc and m_stSatellite and shows the values (once, when first shown).
    void OnInitDialog();
    int CharTableCode() const;

    Prompter& m_prompter;
    bool m_bInitialised = false;
    QLineEdit* m_pNameEdit;
    QComboBox* m_cbTransponder;
    QComboBox* m_cbLnbType;
    QComboBox* m_cb22KHz;
    QComboBox* m_cb12V;
    QComboBox* m_cbMotor;
    QComboBox* m_cbDiseqc;
    QLineEdit* m_pAngleEdit;
    QComboBox* m_cbDirection;
    QComboBox* m_cbTuner;
};
