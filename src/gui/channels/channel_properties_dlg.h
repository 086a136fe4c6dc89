// The "Channel Parameters" dialog: every field of one program (TV or radio) and its list of
// audio streams, on a copy. The caller sets the copy and the context, runs the dialog and on
// OK reads m_stProgram back; the dialog never writes to the document.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "records.h"

class CTavrinoDoc;
class Prompter;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class CChannelPropertiesDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinPid = 1, kMaxPid = 8191;
    static constexpr int kMinSid = 0, kMaxSid = 65535;
    static constexpr int kMaxNameBytes = int(sizeof(PROGRAM_STRUCT::acName)) - 1;   // and the NUL
    // OK with a name of nothing but blanks, or of characters the names cannot hold.
    static constexpr char kMsgEnterName[] = "Please enter a name.";
    // The control ids of the "FAV1" to "FAV26" check boxes, in group order.
    static const std::array<int, kFavGroupCount> kFavoriteControlIds;

    CChannelPropertiesDlg(const CTavrinoDoc& doc, Prompter& prompter, QWidget* parent = nullptr);

    // Values -> controls (false), or controls -> values with their checks (true). A failed
    // check shows its message, puts the focus on the field and returns false; the values
    // read so far are not kept.
    bool UpdateData(bool bSaveAndValidate);
    // OK: reads the controls and folds them into m_stProgram; the dialog stays open when a
    // field fails its check (the message names the field: "Video PID: Please enter ...") or
    // the name is blank, and ends as cancelled when no transponder is chosen.
    void accept() override;

    // Set by the caller before the dialog runs.
    PROGRAM_STRUCT m_stProgram{};
    const CTavrinoDoc* m_pDoc;
    int m_nNumber = 0;
    bool m_bRadio = false;
    bool m_bAllowTransponderChange = true;

    // The controls' values while the dialog runs.
    QString m_strName;
    int m_nVideoPid = 0, m_nPcrPid = 0, m_nTxtPid = 0, m_nPmtPid = 0;
    int m_nSid = 0;
    bool m_bLock = false, m_bScramble = false;
    int m_nAudioMode = 0;   // 0 "Stereo", 1 "Left", 2 "Right"
    std::array<bool, kFavGroupCount> m_abFavorite{};
    std::array<int, kMaxAudioEntries> m_anAudioPid{};
    std::array<int, kMaxAudioEntries> m_anAudioLanguage{};
    int m_nAudioCount = 0;
    int m_nDefaultAudio = 0;
    std::vector<int> m_anTransponderId;   // the id behind each line of the Transponder list

    // The audio list's buttons.
    void OnAudioAdd();
    void OnAudioEdit();
    void OnAudioDelete();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void FillAudioList();
    void FillSatelliteCombo();
    void FillProviderCombo();
    void FillTransponderCombo(int nSatellite);
    // The transponders whose satellite index is `owner`, the program's chosen.
    void FillTransponderLines(uint32_t owner);
    bool IsBlankName(const QString& text) const;
    void FoldValues();

    const CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    bool m_bInitialised = false;
    QLineEdit* m_pNumberEdit;
    QLineEdit* m_pNameEdit;
    QLineEdit* m_pVideoPidEdit;
    QComboBox* m_pSatelliteCombo;
    QComboBox* m_pTransponderCombo;
    QComboBox* m_pProviderCombo;
    QListWidget* m_pAudioList;
    QPushButton* m_pAudioAddButton;
    QPushButton* m_pAudioEditButton;
    QPushButton* m_pAudioDelButton;
    QLineEdit* m_pPcrPidEdit;
    QLineEdit* m_pTxtPidEdit;
    QLineEdit* m_pSidEdit;
    QLineEdit* m_pPmtPidEdit;
    std::array<QCheckBox*, kFavGroupCount> m_apFavoriteCheck{};
    QCheckBox* m_pScrambleCheck;
    QCheckBox* m_pLockCheck;
    QButtonGroup* m_pAudioModeGroup;
};
