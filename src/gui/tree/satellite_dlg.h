// The "Satellite Parameters" dialog: one satellite's name, LNB type, 22 kHz tone, 0/12 V,
// positioner, DiSEqC input, orbital angle and direction, tuner, and which of its
// transponders is the current one. It takes the record and gives the record as edited; the
// mapping between the record's bytes and the fields is SatelliteFields', the dialog only
// handles the widgets. The caller stores the record.
#pragma once

#include <QDialog>
#include <optional>

#include "core/edits/satellite_fields.h"
#include "core/records/records.h"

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
    static constexpr int kMaxNameBytes = SatelliteFields::kMaxNameBytes;
    static constexpr double kMaxAngle = SatelliteFields::kMaxAngle;

    // Shows `initial` as the satellite at position `satellite` (whose transponders the list
    // offers); on OK the record as edited, else nothing.
    static std::optional<SATELLITE_STRUCT> Run(QWidget* parent, Prompter& prompter, const CTavrinoDoc& doc,
                                               int satellite, const SATELLITE_STRUCT& initial);

    CSatelliteDlg(Prompter& prompter, const CTavrinoDoc& doc, int satellite, const SATELLITE_STRUCT& initial,
                  QWidget* parent = nullptr);

    // Values -> controls (false), or controls -> values with the name and angle checks
    // (true). A failed check shows its message, puts the focus on the field and returns false.
    bool UpdateData(bool bSaveAndValidate);
    // OK: reads the controls and stores them in the record; the dialog stays open when a
    // check fails.
    void accept() override;
    // The record: `initial` until OK, then as edited.
    const SATELLITE_STRUCT& Satellite() const { return m_stSatellite; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Fills the lists from the document and the record and shows the values (once, when
    // first shown).
    void OnInitDialog();

    Prompter& m_prompter;
    const CTavrinoDoc& m_doc;
    const int m_nSatellite;   // the satellite's position (its transponders are listed)
    SATELLITE_STRUCT m_stSatellite;
    SatelliteFields m_fields;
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
