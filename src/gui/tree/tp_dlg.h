// The "TP Parameters(DVB-S)" dialog: one transponder's frequency, polarisation, symbol rate
// and FEC. It takes the record and gives the record as edited; the caller stores it.
#pragma once

#include <QDialog>
#include <optional>

#include "core/records/records.h"

class Prompter;
class QComboBox;
class QLineEdit;

class CTPDlg : public QDialog {
    Q_OBJECT
public:
    // The control ids of the dialog, kept as each control's "controlId" property.
    enum ControlId { kIdFrequency = 1002, kIdSymbolRate = 1003, kIdPolarisation = 1006, kIdFec = 1009 };
    static constexpr int kMinFrequency = 1, kMaxFrequency = 20000;
    static constexpr int kMinSymbolRate = 2000, kMaxSymbolRate = 45000;
    static constexpr int kFecEntries = 6;   // "Auto" .. "7/8": "8/9" is not offered

    // Shows `initial`; on OK the record as edited, else nothing.
    static std::optional<TRANSPONDER_STRUCT> Run(QWidget* parent, Prompter& prompter, const TRANSPONDER_STRUCT& initial);

    CTPDlg(Prompter& prompter, const TRANSPONDER_STRUCT& initial, QWidget* parent = nullptr);

    // Values -> controls (false), or controls -> values with the range checks (true). A
    // failed check shows its message, puts the focus on the field and returns false.
    bool UpdateData(bool bSaveAndValidate);
    // OK: reads the controls into the record; the dialog stays open when a check fails.
    void accept() override;
    // The record: `initial` until OK, then as edited.
    const TRANSPONDER_STRUCT& Transponder() const { return m_stTransponder; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();

    Prompter& m_prompter;
    TRANSPONDER_STRUCT m_stTransponder;
    int m_nFrequency = 0;
    int m_nSymbolRate = 0;
    bool m_bInitialised = false;
    QLineEdit* m_pFrequencyEdit;
    QLineEdit* m_pSymbolRateEdit;
    QComboBox* m_cbPolarisation;
    QComboBox* m_cbFec;
};
