/*
 * Edits one PROGRAM_STRUCT in a modal dialog and returns the edited copy from Run, or nothing when
 * cancelled. The record is first turned into ChannelFields, which UpdateData moves into the
 * controls and back. accept checks the name, reads all fields, resolves the chosen transponder
 * line to its id and writes ChannelFields back into the record copy. The satellite combo lists the
 * document's satellites by index, and the transponder combo lists the chosen satellite's
 * transponders, with m_anTransponderId holding each line's id. The controls are built in the
 * constructor but filled only on the first show.
 */
#include "channels/channel_properties_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "channels/audio_pid_dlg.h"
#include "common/app_identity.h"
#include "common/dialog_parts.h"
#include "common/message_text.h"
#include "common/prompter.h"
#include "core/document/tavrino_doc.h"
#include "core/names/display_names.h"
#include "core/names/name_bytes.h"

// One control id per favourite group, in group order; the box for group n takes entry n.
const std::array<int, kFavGroupCount> CChannelPropertiesDlg::kFavoriteControlIds = {
    1046, 1047, 1048, 1049, 1050, 1051, 1052, 1067, 1017, 1018, 1019, 1020, 1021,
    1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1033, 1036, 1042};

namespace {

// Language indexes at or past this count have no name and are shown as their number.
constexpr int kLanguageCount = int(std::size(g_pszLanguageNames));
// No transponder carries this satellite index (it has 8 bits): a list of none.
constexpr uint32_t kNoOwner = 0x100;

QString languageName(int language) {
    return language >= 0 && language < kLanguageCount ? QString::fromLatin1(g_pszLanguageNames[language])
                                                      : QString::number(language);
}

using dialogfields::Named;

}  // namespace

// The dialog lives on the stack for the call; only an accepted dialog yields a record.
std::optional<PROGRAM_STRUCT> CChannelPropertiesDlg::Run(QWidget* parent, Prompter& prompter, const CTavrinoDoc& doc,
                                                         const PROGRAM_STRUCT& initial, const Context& context) {
    CChannelPropertiesDlg dlg(doc, prompter, initial, context, parent);
    if (prompter.exec(dlg) != QDialog::Accepted) return std::nullopt;
    return dlg.Program();
}

CChannelPropertiesDlg::CChannelPropertiesDlg(const CTavrinoDoc& doc, Prompter& prompter, const PROGRAM_STRUCT& initial,
                                             const Context& context, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_prompter(prompter), m_stProgram(initial), m_context(context) {
    setObjectName(QStringLiteral("channelPropertiesDialog"));
    setWindowTitle(tr("Channel Parameters"));
    setAccessibleName(tr("Channel Parameters"));
    setFont(DialogFont());

    auto* fields = new QGridLayout;
    // Each field gets its label at (row, column) and sits itself at (row, column + 1). The label's
    // object name is the field's plus "Label", and setBuddy ties the two together.
    const auto addField = [&](QWidget* field, const QString& label, int row, int column) {
        auto* text = new QLabel(label, this);
        text->setObjectName(field->objectName() + QStringLiteral("Label"));
        text->setBuddy(field);
        fields->addWidget(text, row, column);
        fields->addWidget(field, row, column + 1);
    };
    const auto edit = [this](const char* objectName, const QString& label, int controlId) {
        return Named(new QLineEdit(this), objectName, label, controlId);
    };
    const auto combo = [this](const char* objectName, const QString& label, int controlId) {
        return Named(new QComboBox(this), objectName, label, controlId);
    };
    m_pNumberEdit = edit("numberEdit", tr("No."), 1039);
    m_pNumberEdit->setEnabled(false);
    m_pNameEdit = edit("nameEdit", tr("Name"), 1040);
    m_pNameEdit->setMaxLength(kMaxNameBytes);
    m_pVideoPidEdit = edit("videoPidEdit", tr("Video PID"), 1041);
    m_pSatelliteCombo = combo("satelliteCombo", tr("Satellite Name"), 1045);
    m_pTransponderCombo = combo("transponderCombo", tr("Transponder"), 1016);
    m_pProviderCombo = combo("providerCombo", tr("ProviderName"), 1010);
    m_pPcrPidEdit = edit("pcrPidEdit", tr("PCR"), 1043);
    m_pTxtPidEdit = edit("txtPidEdit", tr("TXT PID"), 1044);
    m_pSidEdit = edit("sidEdit", tr("SID"), 1008);
    m_pPmtPidEdit = edit("pmtPidEdit", tr("PMT"), 1009);
    addField(m_pNumberEdit, tr("No."), 0, 0);
    addField(m_pNameEdit, tr("Name"), 1, 0);
    addField(m_pVideoPidEdit, tr("Video PID"), 2, 0);
    addField(m_pSatelliteCombo, tr("Satellite Name"), 3, 0);
    addField(m_pTransponderCombo, tr("Transponder"), 4, 0);
    addField(m_pProviderCombo, tr("ProviderName"), 5, 0);
    addField(m_pPcrPidEdit, tr("PCR"), 0, 2);
    addField(m_pTxtPidEdit, tr("TXT PID"), 1, 2);
    addField(m_pSidEdit, tr("SID"), 2, 2);
    addField(m_pPmtPidEdit, tr("PMT"), 3, 2);
    // Only the left field column stretches; the right-hand fields keep their size.
    fields->setColumnStretch(1, 1);

    // The audio streams, their buttons and the audio mode.
    auto* audioGroup = new QGroupBox(tr("Audio PID"), this);
    audioGroup->setObjectName(QStringLiteral("audioGroup"));
    m_pAudioList = Named(new QListWidget(audioGroup), "audioList", tr("Audio PID"), 1066);
    m_pAudioAddButton = Named(new QPushButton(tr("Add"), audioGroup), "audioAddButton",
                              tr("Add audio"), 1032);
    m_pAudioEditButton = Named(new QPushButton(tr("Edit"), audioGroup), "audioEditButton",
                               tr("Edit audio"), 1034);
    m_pAudioDelButton = Named(new QPushButton(tr("Del"), audioGroup), "audioDelButton",
                              tr("Delete audio"), 1035);
    // These buttons are not auto-default, so Enter in a field reaches the dialog's default button
    // instead of one of them.
    for (QPushButton* button : {m_pAudioAddButton, m_pAudioEditButton, m_pAudioDelButton}) button->setAutoDefault(false);
    connect(m_pAudioAddButton, &QPushButton::clicked, this, &CChannelPropertiesDlg::OnAudioAdd);
    connect(m_pAudioEditButton, &QPushButton::clicked, this, &CChannelPropertiesDlg::OnAudioEdit);
    connect(m_pAudioDelButton, &QPushButton::clicked, this, &CChannelPropertiesDlg::OnAudioDelete);
    // A double click on a line edits it, as the Edit button does.
    connect(m_pAudioList, &QListWidget::itemDoubleClicked, this, &CChannelPropertiesDlg::OnAudioEdit);
    auto* audioButtons = new QVBoxLayout;
    audioButtons->addWidget(m_pAudioAddButton);
    audioButtons->addWidget(m_pAudioEditButton);
    audioButtons->addWidget(m_pAudioDelButton);
    audioButtons->addStretch();
    // One group, numbered Stereo 0, Left 1, Right 2, laid out Left, Stereo, Right.
    m_pAudioModeGroup = new QButtonGroup(this);
    auto* modes = new QHBoxLayout;
    const struct {
        const char* text;
        const char* objectName;
        int mode, controlId;
    } modeButtons[] = {{QT_TR_NOOP("Left"), "leftRadio", 1, 1054},
                       {QT_TR_NOOP("Stereo"), "stereoRadio", 0, 1053},
                       {QT_TR_NOOP("Right"), "rightRadio", 2, 1055}};
    for (const auto& m : modeButtons) {
        auto* button = Named(new QRadioButton(tr(m.text), audioGroup), m.objectName, tr(m.text), m.controlId);
        // Each button's id in the group is its mode number, so checkedId gives the mode and
        // button(mode) finds the button, whatever the layout order.
        m_pAudioModeGroup->addButton(button, m.mode);
        modes->addWidget(button);
    }
    auto* audioTop = new QHBoxLayout;
    audioTop->addWidget(m_pAudioList, 1);
    audioTop->addLayout(audioButtons);
    auto* audioLayout = new QVBoxLayout(audioGroup);
    audioLayout->addLayout(audioTop);
    audioLayout->addLayout(modes);

    auto* favGroup = new QGroupBox(tr("Favorites"), this);
    favGroup->setObjectName(QStringLiteral("favoritesGroup"));
    auto* favLayout = new QGridLayout(favGroup);
    for (int n = 0; n < kFavGroupCount; ++n) {
        const QString text = tr("FAV%1").arg(n + 1);
        const QByteArray objectName = "fav" + QByteArray::number(n + 1) + "Check";
        m_apFavoriteCheck[size_t(n)] =
            Named(new QCheckBox(text, favGroup), objectName.constData(), text, kFavoriteControlIds[size_t(n)]);
        favLayout->addWidget(m_apFavoriteCheck[size_t(n)], n / 7, n % 7);
    }
    // The first box reads every field, with their checks, and does nothing else.
    connect(m_apFavoriteCheck[0], &QCheckBox::clicked, this, [this] { UpdateData(true); });

    auto* stateGroup = new QGroupBox(tr("State"), this);
    stateGroup->setObjectName(QStringLiteral("stateGroup"));
    m_pScrambleCheck = Named(new QCheckBox(tr("Scramble"), stateGroup), "scrambleCheck",
                             tr("Scramble"), 1037);
    m_pLockCheck = Named(new QCheckBox(tr("Lock"), stateGroup), "lockCheck", tr("Lock"), 1038);
    auto* stateLayout = new QVBoxLayout(stateGroup);
    stateLayout->addWidget(m_pScrambleCheck);
    stateLayout->addWidget(m_pLockCheck);
    stateLayout->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(audioGroup, 1);
    middle->addWidget(stateGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(middle);
    layout->addWidget(favGroup);
    layout->addWidget(DialogButtons(*this, true));

    // Until OnInitDialog finishes, index changes caused by filling and choosing the satellite are
    // ignored; OnInitDialog fills the transponders itself.
    connect(m_pSatelliteCombo, &QComboBox::currentIndexChanged, this, [this](int line) {
        if (m_bInitialised) FillTransponderCombo(line);
    });
}

// ---- opening ------------------------------------------------------------------------------

void CChannelPropertiesDlg::showEvent(QShowEvent* event) {
    // Initialisation runs on the first show only, so hiding and showing the dialog again keeps the
    // user's edits.
    if (!m_bInitialised) OnInitDialog();
    QDialog::showEvent(event);
}

void CChannelPropertiesDlg::OnInitDialog() {
    const PROGRAM_STRUCT& p = m_stProgram;
    // Later edits work on m_fields; m_stProgram is written only in accept.
    m_fields = ChannelFields::FromRecord(p, m_doc.CurrentCharTableCode());

    FillAudioList();
    FillSatelliteCombo();
    FillProviderCombo();
    // The provider is shown but never editable, and UpdateData neither reads nor writes it.
    m_pProviderCombo->setEnabled(false);

    // The program's satellite: that of the first transponder with its id.
    int satellite = -1;
    uint32_t owner = kNoOwner;
    // The loop is bounded by the header's count clamped to the array's capacity, so a negative or
    // oversized count cannot read past astTransponder. The first transponder with the program's id
    // decides the satellite.
    for (int t = 0, count = std::clamp<int>(m_doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity); t < count; ++t) {
        if (uiTPId(m_doc.astTransponder[t]) != p.usTPId) continue;
        owner = uiSatIndex(m_doc.astTransponder[t]);
        // Terrestrial and cable transponders carry special marks instead of a satellite index. The
        // document keeps the satellite position used for each mark, and that position is the combo
        // line to select.
        satellite = owner == kSatIndexTerrestrial ? m_doc.ucTerrSatPos
                    : owner == kSatIndexCable     ? m_doc.ucCableSatPos
                                                  : int(owner);
        break;
    }
    // The combo line equals the satellite index because FillSatelliteCombo adds one line per
    // index, starting from 0.
    if (satellite >= 0 && satellite < m_pSatelliteCombo->count()) {
        m_pSatelliteCombo->setCurrentIndex(satellite);
        FillTransponderCombo(satellite);
    } else {
        // A transponder of no listed satellite: the terrestrial and cable ones while no
        // position stands for them. The list offers the transponders that share its mark, so
        // that the program keeps its transponder unless the user chooses a satellite.
        m_pSatelliteCombo->setCurrentIndex(-1);
        m_pSatelliteCombo->setPlaceholderText(owner == kSatIndexTerrestrial ? tr("Terrestrial")
                                              : owner == kSatIndexCable     ? tr("Cable")
                                                                            : QString());
        // Called with the mark itself. If no transponder had the program's id, the mark is
        // kNoOwner, the list stays empty and accept will refuse.
        FillTransponderLines(owner);
    }

    // Radio programs get a read-only video PID; its value is still read back in UpdateData.
    m_pVideoPidEdit->setEnabled(m_context.kind != TableKind::Radio);
    m_pSatelliteCombo->setEnabled(m_context.allowTransponderChange);
    m_pTransponderCombo->setEnabled(m_context.allowTransponderChange);
    // Set only after the combos are filled and before UpdateData(false), so that from now on a
    // satellite change refills the transponders.
    m_bInitialised = true;
    UpdateData(false);
    m_pNameEdit->setFocus();
}

void CChannelPropertiesDlg::FillAudioList() {
    // The current line is kept across the refill, moved to the last line if the list got shorter.
    const int current = m_pAudioList->currentRow();
    m_pAudioList->clear();
    for (int i = 0; i < int(m_fields.audio.size()); ++i) {
        const ChannelFields::Audio& audio = m_fields.audio[size_t(i)];
        // Entries are numbered from 1 on screen, followed by the PID and the language name, or the
        // language number when it has no name.
        QString line = QStringLiteral("%1  %2  %3").arg(i + 1).arg(audio.pid).arg(languageName(audio.language));
        if (i == m_fields.defaultAudio) line += tr(" Default");
        m_pAudioList->addItem(line);
    }
    if (current >= 0 && m_pAudioList->count() > 0) m_pAudioList->setCurrentRow(std::min(current, m_pAudioList->count() - 1));
}

void CChannelPropertiesDlg::FillSatelliteCombo() {
    const int code = m_doc.CurrentCharTableCode();
    m_pSatelliteCombo->clear();
    // Each line reads "number-name", with numbers from 1. Names are converted from the document's
    // character table, reading at most the size of the name field.
    for (int s = 0, count = std::clamp<int>(m_doc.stSdxHeader.sSatNumber, 0, kSatelliteCapacity); s < count; ++s) {
        const char* name = m_doc.astSatellite[s].acSatName;
        m_pSatelliteCombo->addItem(QStringLiteral("%1-%2").arg(s + 1).arg(
            QString::fromStdString(NameToUtf8(name, sizeof m_doc.astSatellite[s].acSatName, code))));
    }
}

void CChannelPropertiesDlg::FillProviderCombo() {
    m_pProviderCombo->clear();
    // Lists every known provider name and selects the first; the record's provider is not looked
    // up.
    for (const char* name : g_pszProviderNames) m_pProviderCombo->addItem(QString::fromLatin1(name));
    m_pProviderCombo->setCurrentIndex(0);
}

void CChannelPropertiesDlg::FillTransponderCombo(int nSatellite) {
    // Transponders name the terrestrial and cable positions by their own marks.
    FillTransponderLines(nSatellite < 0                     ? kNoOwner
                         : nSatellite == m_doc.ucTerrSatPos  ? kSatIndexTerrestrial
                         : nSatellite == m_doc.ucCableSatPos ? kSatIndexCable
                                                             : uint32_t(nSatellite));
}

void CChannelPropertiesDlg::FillTransponderLines(uint32_t owner) {
    m_pTransponderCombo->clear();
    m_anTransponderId.clear();
    // The line of the program's current transponder is preselected; if the owner has none, the
    // first line is.
    int chosen = 0;
    for (int t = 0, count = std::clamp<int>(m_doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity); t < count; ++t) {
        const TRANSPONDER_STRUCT& transponder = m_doc.astTransponder[t];
        // Only transponders carrying exactly this owner mark are listed, and kNoOwner matches
        // none.
        if (owner == kNoOwner || uiSatIndex(transponder) != owner) continue;
        if (uiTPId(transponder) == m_stProgram.usTPId) chosen = int(m_anTransponderId.size());
        m_pTransponderCombo->addItem(QStringLiteral("%1/%2/%3/%4")
                                         .arg(transponder.usFreq)
                                         .arg(QString::fromStdString(PolarisationName(uiPolar(transponder))))
                                         .arg(transponder.usSymbolRate)
                                         .arg(QString::fromStdString(FecName(uiFEC(transponder)))));
        // m_anTransponderId grows in step with the combo, so a line number indexes the id of its
        // transponder.
        m_anTransponderId.push_back(int(uiTPId(transponder)));
    }
    // -1 when the owner has no transponders, which accept treats as no transponder chosen.
    m_pTransponderCombo->setCurrentIndex(m_anTransponderId.empty() ? -1 : chosen);
}

// ---- values and controls ------------------------------------------------------------------

bool CChannelPropertiesDlg::UpdateData(bool bSaveAndValidate) {
    // One row per numeric field: its edit, the m_fields member it mirrors, and the allowed range.
    // Both directions walk the same table, so they agree on which edit holds which value.
    const struct {
        QLineEdit* edit;
        int* value;
        int min, max;
    } numbers[] = {
        {m_pVideoPidEdit, &m_fields.videoPid, kMinPid, kMaxPid}, {m_pPcrPidEdit, &m_fields.pcrPid, kMinPid, kMaxPid},
        {m_pTxtPidEdit, &m_fields.txtPid, kMinPid, kMaxPid},     {m_pSidEdit, &m_fields.sid, kMinSid, kMaxSid},
        {m_pPmtPidEdit, &m_fields.pmtPid, kMinPid, kMaxPid},
    };
    if (!bSaveAndValidate) {
        // The number comes from the context, not the record, and its edit is read-only.
        m_pNumberEdit->setText(QString::number(m_context.number));
        m_pNameEdit->setText(QString::fromStdString(m_fields.name));
        for (const auto& n : numbers) n.edit->setText(QString::number(*n.value));
        for (int g = 0; g < kFavGroupCount; ++g)
            m_apFavoriteCheck[size_t(g)]->setChecked(m_fields.favourites[size_t(g)]);
        m_pScrambleCheck->setChecked(m_fields.scramble);
        m_pLockCheck->setChecked(m_fields.lock);
        // A mode that no button stands for leaves the buttons as they are.
        if (QAbstractButton* mode = m_pAudioModeGroup->button(m_fields.audioMode)) mode->setChecked(true);
        return true;
    }
    // Every field is checked before any value changes.
    int read[std::size(numbers)];
    for (size_t i = 0; i < std::size(numbers); ++i) {
        // Each read starts from the current value. The first field that ReadInteger refuses ends
        // the call with false, and m_fields stays untouched.
        read[i] = *numbers[i].value;
        // The message names the field: the dialog has five of them.
        if (!dialogfields::ReadInteger(m_prompter, numbers[i].edit, numbers[i].min, numbers[i].max, read[i],
                                       numbers[i].edit->accessibleName()))
            return false;
    }
    for (size_t i = 0; i < std::size(numbers); ++i) *numbers[i].value = read[i];
    // The name is taken as typed; its checks are done in accept.
    m_fields.name = m_pNameEdit->text().toStdString();
    for (int g = 0; g < kFavGroupCount; ++g)
        m_fields.favourites[size_t(g)] = m_apFavoriteCheck[size_t(g)]->isChecked();
    m_fields.scramble = m_pScrambleCheck->isChecked();
    m_fields.lock = m_pLockCheck->isChecked();
    // No button checked (a mode the buttons do not name) keeps the mode.
    if (m_pAudioModeGroup->checkedId() >= 0) m_fields.audioMode = m_pAudioModeGroup->checkedId();
    return true;
}

void CChannelPropertiesDlg::accept() {
    // The name checks come first and leave the dialog open on failure. UpdateData follows, and it
    // may also stop on a bad number.
    if (!dialogfields::CheckName(m_prompter, m_pNameEdit, m_doc.CurrentCharTableCode(), m_pNameEdit->accessibleName()))
        return;
    // A channel without a name cannot be told from the others in the list or on the box.
    if (ChannelFields::IsBlankName(m_pNameEdit->text().toStdString(), m_doc.CurrentCharTableCode())) {
        dialogfields::Refuse(m_prompter, m_pNameEdit, m_pNameEdit->accessibleName(), MessageText(kMsgEnterName));
        return;
    }
    if (!UpdateData(true)) return;
    // Without a transponder the program cannot be stored: the dialog ends as cancelled.
    if (m_pTransponderCombo->currentIndex() < 0 ||
        m_pTransponderCombo->currentIndex() >= int(m_anTransponderId.size())) {
        m_prompter.message(tr("Error"), tr("Do not find the transponder"), Prompter::Icon::Error);
        reject();
        return;
    }
    // The selected line indexes m_anTransponderId, and the id is converted back to uint16_t for
    // the record.
    m_fields.transponderId = uint16_t(m_anTransponderId[size_t(m_pTransponderCombo->currentIndex())]);
    // m_stProgram changes only here, after every check has passed.
    m_fields.ApplyTo(m_stProgram, m_doc.CurrentCharTableCode());
    QDialog::accept();
}

// ---- the audio list -----------------------------------------------------------------------

void CChannelPropertiesDlg::OnAudioAdd() {
    // At kMaxAudioEntries entries nothing is added, and the user is told the list is full.
    if (int(m_fields.audio.size()) >= kMaxAudioEntries) {
        m_prompter.message(kAppTitle, tr("Audio Languages are full"), Prompter::Icon::None);
        return;
    }
    // A new entry starts with PID 1, language 0, and not marked as default.
    const auto added = CAudioPIDDlg::Run(this, m_prompter, {.pid = 1, .language = 0, .isDefault = false});
    if (!added) return;
    const int i = int(m_fields.audio.size());
    m_fields.audio.push_back({added->pid, added->language});
    // Marking it default moves the default to the new last index; otherwise the default stays
    // where it was.
    if (added->isDefault) m_fields.defaultAudio = i;
    FillAudioList();
    m_pAudioList->setCurrentRow(i);
}

void CChannelPropertiesDlg::OnAudioEdit() {
    const int i = m_pAudioList->currentRow();
    // A current row in range and a selected item are both needed; a current row left over after a
    // deselect does not count.
    if (i < 0 || i >= int(m_fields.audio.size()) || m_pAudioList->selectedItems().isEmpty()) {
        m_prompter.message(kAppTitle, tr("Please select item first"), Prompter::Icon::None);
        return;
    }
    ChannelFields::Audio& audio = m_fields.audio[size_t(i)];
    const auto edited = CAudioPIDDlg::Run(
        this, m_prompter, {.pid = audio.pid, .language = audio.language, .isDefault = i == m_fields.defaultAudio});
    if (!edited) return;
    audio = {edited->pid, edited->language};
    // Clearing "Default" never moves the default away.
    if (edited->isDefault) m_fields.defaultAudio = i;
    FillAudioList();
}

void CChannelPropertiesDlg::OnAudioDelete() {
    const int i = m_pAudioList->currentRow();
    if (i < 0 || i >= int(m_fields.audio.size()) || m_pAudioList->selectedItems().isEmpty()) {
        m_prompter.message(kAppTitle, tr("Please select item first"), Prompter::Icon::None);
        return;
    }
    m_fields.audio.erase(m_fields.audio.begin() + i);
    // The default index is not shifted: deleting an entry before it makes the next one the default.
    if (m_fields.defaultAudio >= int(m_fields.audio.size())) m_fields.defaultAudio = 0;
    FillAudioList();
}
