// The "Channel Parameters" dialog: every field of one program (TV or radio) and its list of
// audio streams, on a copy. It takes the record and gives the record as edited; the mapping
// between the record's bytes and the fields is ChannelFields', the dialog only handles the
// widgets and never writes to the document.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/edits/channel_fields.h"
#include "core/records/records.h"
#include "core/records/table_kind.h"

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
    static constexpr int kMaxNameBytes = ChannelFields::kMaxNameBytes;
    // OK with a name of nothing but blanks, or of characters the names cannot hold.
    static constexpr char kMsgEnterName[] = QT_TRANSLATE_NOOP("Messages", "Please enter a name.");
    // The control ids of the "FAV1" to "FAV26" check boxes, in group order.
    static const std::array<int, kFavGroupCount> kFavoriteControlIds;

    // What the dialog shows of the program's place: its number in the list, its table (a
    // radio program has no video PID to edit), and whether the list lets it change its
    // transponder (not the list of one transponder).
    struct Context {
        int number = 0;
        TableKind kind = TableKind::TV;
        bool allowTransponderChange = true;
    };

    // Shows `initial`; on OK the record as edited (every byte the dialog does not show kept),
    // else nothing.
    static std::optional<PROGRAM_STRUCT> Run(QWidget* parent, Prompter& prompter, const CTavrinoDoc& doc,
                                             const PROGRAM_STRUCT& initial, const Context& context);

    CChannelPropertiesDlg(const CTavrinoDoc& doc, Prompter& prompter, const PROGRAM_STRUCT& initial,
                          const Context& context, QWidget* parent = nullptr);

    // Values -> controls (false), or controls -> values with their checks (true). A failed
    // check shows its message, puts the focus on the field and returns false; the values
    // read so far are not kept.
    bool UpdateData(bool bSaveAndValidate);
    // OK: reads the controls and folds them into the record; the dialog stays open when a
    // field fails its check (the message names the field: "Video PID: Please enter ...") or
    // the name is blank, and ends as cancelled when no transponder is chosen.
    void accept() override;
    // The record: `initial` until OK, then as edited.
    const PROGRAM_STRUCT& Program() const { return m_stProgram; }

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

    const CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    PROGRAM_STRUCT m_stProgram;
    const Context m_context;
    ChannelFields m_fields;                // the controls' values while the dialog runs
    std::vector<int> m_anTransponderId;   // the id behind each line of the Transponder list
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
