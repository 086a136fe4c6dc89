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
#include <cstring>
#include <string>

#include "common/app_identity.h"
#include "channels/audio_pid_dlg.h"
#include "common/dialog_parts.h"
#include "display_names.h"
#include "name_bytes.h"
#include "common/prompter.h"
#include "tavrino_doc.h"

const std::array<int, kFavGroupCount> CChannelPropertiesDlg::kFavoriteControlIds = {
    1046, 1047, 1048, 1049, 1050, 1051, 1052, 1067, 1017, 1018, 1019, 1020, 1021,
    1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1033, 1036, 1042};

namespace {

constexpr int kLanguageCount = int(std::size(g_pszLanguageNames));
// No transponder carries this satellite index (it has 8 bits): a list of none.
constexpr uint32_t kNoOwner = 0x100;

// An audio entry's PID (bits 0-12), mode (bits 14-15) and language (bits 18-25) written into
// it; its other bits stay.
void setAudioPid(uint32_t& entry, int pid) { entry = withBits(entry, 0, 13, uint32_t(pid)); }
void setAudioMode(uint32_t& entry, int mode) { entry = withBits(entry, 14, 2, uint32_t(mode)); }
void setAudioLanguage(uint32_t& entry, int language) { entry = withBits(entry, 18, 8, uint32_t(language)); }

QString languageName(int language) {
    return language >= 0 && language < kLanguageCount ? QString::fromLatin1(g_pszLanguageNames[language])
                                                      : QString::number(language);
}

using dialogfields::Named;

}  // namespace

CChannelPropertiesDlg::CChannelPropertiesDlg(const CTavrinoDoc& doc, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_pDoc(&doc), m_doc(doc), m_prompter(prompter) {
    setObjectName(QStringLiteral("channelPropertiesDialog"));
    setWindowTitle(QStringLiteral("Channel Parameters"));
    setAccessibleName(QStringLiteral("Channel Parameters"));
    setFont(DialogFont());

    auto* fields = new QGridLayout;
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
    m_pNumberEdit = edit("numberEdit", QStringLiteral("No."), 1039);
    m_pNumberEdit->setEnabled(false);
    m_pNameEdit = edit("nameEdit", QStringLiteral("Name"), 1040);
    m_pNameEdit->setMaxLength(kMaxNameBytes);
    m_pVideoPidEdit = edit("videoPidEdit", QStringLiteral("Video PID"), 1041);
    m_pSatelliteCombo = combo("satelliteCombo", QStringLiteral("Satellite Name"), 1045);
    m_pTransponderCombo = combo("transponderCombo", QStringLiteral("Transponder"), 1016);
    m_pProviderCombo = combo("providerCombo", QStringLiteral("ProviderName"), 1010);
    m_pPcrPidEdit = edit("pcrPidEdit", QStringLiteral("PCR"), 1043);
    m_pTxtPidEdit = edit("txtPidEdit", QStringLiteral("TXT PID"), 1044);
    m_pSidEdit = edit("sidEdit", QStringLiteral("SID"), 1008);
    m_pPmtPidEdit = edit("pmtPidEdit", QStringLiteral("PMT"), 1009);
    addField(m_pNumberEdit, QStringLiteral("No."), 0, 0);
    addField(m_pNameEdit, QStringLiteral("Name"), 1, 0);
    addField(m_pVideoPidEdit, QStringLiteral("Video PID"), 2, 0);
    addField(m_pSatelliteCombo, QStringLiteral("Satellite Name"), 3, 0);
    addField(m_pTransponderCombo, QStringLiteral("Transponder"), 4, 0);
    addField(m_pProviderCombo, QStringLiteral("ProviderName"), 5, 0);
    addField(m_pPcrPidEdit, QStringLiteral("PCR"), 0, 2);
    addField(m_pTxtPidEdit, QStringLiteral("TXT PID"), 1, 2);
    addField(m_pSidEdit, QStringLiteral("SID"), 2, 2);
    addField(m_pPmtPidEdit, QStringLiteral("PMT"), 3, 2);
    fields->setColumnStretch(1, 1);

    // The audio streams, their buttons and the audio mode.
    auto* audioGroup = new QGroupBox(QStringLiteral("Audio PID"), this);
    audioGroup->setObjectName(QStringLiteral("audioGroup"));
    m_pAudioList = Named(new QListWidget(audioGroup), "audioList", QStringLiteral("Audio PID"), 1066);
    m_pAudioAddButton = Named(new QPushButton(QStringLiteral("Add"), audioGroup), "audioAddButton",
                              QStringLiteral("Add audio"), 1032);
    m_pAudioEditButton = Named(new QPushButton(QStringLiteral("Edit"), audioGroup), "audioEditButton",
                               QStringLiteral("Edit audio"), 1034);
    m_pAudioDelButton = Named(new QPushButton(QStringLiteral("Del"), audioGroup), "audioDelButton",
                              QStringLiteral("Delete audio"), 1035);
    for (QPushButton* button : {m_pAudioAddButton, m_pAudioEditButton, m_pAudioDelButton}) button->setAutoDefault(false);
    connect(m_pAudioAddButton, &QPushButton::clicked, this, &CChannelPropertiesDlg::OnAudioAdd);
    connect(m_pAudioEditButton, &QPushButton::clicked, this, &CChannelPropertiesDlg::OnAudioEdit);
    connect(m_pAudioDelButton, &QPushButton::clicked, this, &CChannelPropertiesDlg::OnAudioDelete);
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
    } modeButtons[] = {{"Left", "leftRadio", 1, 1054}, {"Stereo", "stereoRadio", 0, 1053}, {"Right", "rightRadio", 2, 1055}};
    for (const auto& m : modeButtons) {
        auto* button = Named(new QRadioButton(QString::fromLatin1(m.text), audioGroup), m.objectName,
                             QString::fromLatin1(m.text), m.controlId);
        m_pAudioModeGroup->addButton(button, m.mode);
        modes->addWidget(button);
    }
    auto* audioTop = new QHBoxLayout;
    audioTop->addWidget(m_pAudioList, 1);
    audioTop->addLayout(audioButtons);
    auto* audioLayout = new QVBoxLayout(audioGroup);
    audioLayout->addLayout(audioTop);
    audioLayout->addLayout(modes);

    auto* favGroup = new QGroupBox(QStringLiteral("Favorites"), this);
    favGroup->setObjectName(QStringLiteral("favoritesGroup"));
    auto* favLayout = new QGridLayout(favGroup);
    for (int n = 0; n < kFavGroupCount; ++n) {
        const QString text = QStringLiteral("FAV%1").arg(n + 1);
        const QByteArray objectName = "fav" + QByteArray::number(n + 1) + "Check";
        m_apFavoriteCheck[size_t(n)] =
            Named(new QCheckBox(text, favGroup), objectName.constData(), text, kFavoriteControlIds[size_t(n)]);
        favLayout->addWidget(m_apFavoriteCheck[size_t(n)], n / 7, n % 7);
    }
    // The first box reads every field, with their checks, and does nothing else.
    connect(m_apFavoriteCheck[0], &QCheckBox::clicked, this, [this] { UpdateData(true); });

    auto* stateGroup = new QGroupBox(QStringLiteral("State"), this);
    stateGroup->setObjectName(QStringLiteral("stateGroup"));
    m_pScrambleCheck = Named(new QCheckBox(QStringLiteral("Scramble"), stateGroup), "scrambleCheck",
                             QStringLiteral("Scramble"), 1037);
    m_pLockCheck = Named(new QCheckBox(QStringLiteral("Lock"), stateGroup), "lockCheck", QStringLiteral("Lock"), 1038);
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

    connect(m_pSatelliteCombo, &QComboBox::currentIndexChanged, this, [this](int line) {
        if (m_bInitialised) FillTransponderCombo(line);
    });
}

// ---- opening ------------------------------------------------------------------------------

void CChannelPropertiesDlg::showEvent(QShowEvent* event) {
    if (!m_bInitialised) OnInitDialog();
    QDialog::showEvent(event);
}

void CChannelPropertiesDlg::OnInitDialog() {
    const PROGRAM_STRUCT& p = m_stProgram;
    m_strName = QString::fromStdString(NameToEditText(p.acName, sizeof p.acName, m_doc.CurrentCharTableCode()));
    m_nVideoPid = p.sVideoPid;
    m_nPcrPid = p.sPcrPid;
    m_nTxtPid = p.sTxtPid;
    for (int n = 0; n < kFavGroupCount; ++n) m_abFavorite[size_t(n)] = uiFavMask(p) >> n & 1u;
    m_bLock = bLock(p) != 0;
    m_bScramble = uiCAS(p) != 0;
    // An index beyond the audio table names no entry: stereo.
    m_nAudioMode = p.ucCurAudio < kMaxAudioEntries ? int(audioMode(p.auiAudio[p.ucCurAudio])) : 0;
    m_nSid = p.usServiceId;
    m_nPmtPid = p.sPmtPid;
    // A record may claim more audio entries than it can hold: the dialog edits those it has.
    m_nAudioCount = std::min<int>(p.ucAudioNumber, kMaxAudioEntries);
    for (int i = 0; i < m_nAudioCount; ++i) {
        m_anAudioPid[size_t(i)] = int(audioPid(p.auiAudio[i]));
        m_anAudioLanguage[size_t(i)] = int(audioLanguage(p.auiAudio[i]));
    }
    m_nDefaultAudio = p.ucCurAudio;

    FillAudioList();
    FillSatelliteCombo();
    FillProviderCombo();
    m_pProviderCombo->setEnabled(false);

    // The program's satellite: that of the first transponder with its id.
    int satellite = -1;
    uint32_t owner = kNoOwner;
    for (int t = 0, count = std::clamp<int>(m_doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity); t < count; ++t) {
        if (uiTPId(m_doc.astTransponder[t]) != p.usTPId) continue;
        owner = uiSatIndex(m_doc.astTransponder[t]);
        satellite = owner == kSatIndexTerrestrial ? m_doc.ucTerrSatPos
                    : owner == kSatIndexCable     ? m_doc.ucCableSatPos
                                                  : int(owner);
        break;
    }
    if (satellite >= 0 && satellite < m_pSatelliteCombo->count()) {
        m_pSatelliteCombo->setCurrentIndex(satellite);
        FillTransponderCombo(satellite);
    } else {
        // A transponder of no listed satellite: the terrestrial and cable ones while no
        // position stands for them. The list offers the transponders that share its mark, so
        // that the program keeps its transponder unless the user chooses a satellite.
        m_pSatelliteCombo->setCurrentIndex(-1);
        m_pSatelliteCombo->setPlaceholderText(owner == kSatIndexTerrestrial ? QStringLiteral("Terrestrial")
                                              : owner == kSatIndexCable     ? QStringLiteral("Cable")
                                                                            : QString());
        FillTransponderLines(owner);
    }

    m_pVideoPidEdit->setEnabled(!m_bRadio);
    m_pSatelliteCombo->setEnabled(m_bAllowTransponderChange);
    m_pTransponderCombo->setEnabled(m_bAllowTransponderChange);
    m_bInitialised = true;
    UpdateData(false);
    m_pNameEdit->setFocus();
}

void CChannelPropertiesDlg::FillAudioList() {
    const int current = m_pAudioList->currentRow();
    m_pAudioList->clear();
    for (int i = 0; i < m_nAudioCount; ++i) {
        QString line = QStringLiteral("%1  %2  %3")
                           .arg(i + 1)
                           .arg(m_anAudioPid[size_t(i)])
                           .arg(languageName(m_anAudioLanguage[size_t(i)]));
        if (i == m_nDefaultAudio) line += QStringLiteral(" Default");
        m_pAudioList->addItem(line);
    }
    if (current >= 0 && m_pAudioList->count() > 0) m_pAudioList->setCurrentRow(std::min(current, m_pAudioList->count() - 1));
}

void CChannelPropertiesDlg::FillSatelliteCombo() {
    const int code = m_doc.CurrentCharTableCode();
    m_pSatelliteCombo->clear();
    for (int s = 0, count = std::clamp<int>(m_doc.stSdxHeader.sSatNumber, 0, kSatelliteCapacity); s < count; ++s) {
        const char* name = m_doc.astSatellite[s].acSatName;
        m_pSatelliteCombo->addItem(QStringLiteral("%1-%2").arg(s + 1).arg(
            QString::fromStdString(NameToUtf8(name, sizeof m_doc.astSatellite[s].acSatName, code))));
    }
}

void CChannelPropertiesDlg::FillProviderCombo() {
    m_pProviderCombo->clear();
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
    int chosen = 0;
    for (int t = 0, count = std::clamp<int>(m_doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity); t < count; ++t) {
        const TRANSPONDER_STRUCT& transponder = m_doc.astTransponder[t];
        if (owner == kNoOwner || uiSatIndex(transponder) != owner) continue;
        if (uiTPId(transponder) == m_stProgram.usTPId) chosen = int(m_anTransponderId.size());
        m_pTransponderCombo->addItem(QStringLiteral("%1/%2/%3/%4")
                                         .arg(transponder.usFreq)
                                         .arg(QString::fromStdString(PolarisationName(uiPolar(transponder))))
                                         .arg(transponder.usSymbolRate)
                                         .arg(QString::fromStdString(FecName(uiFEC(transponder)))));
        m_anTransponderId.push_back(int(uiTPId(transponder)));
    }
    m_pTransponderCombo->setCurrentIndex(m_anTransponderId.empty() ? -1 : chosen);
}

// ---- values and controls ------------------------------------------------------------------

bool CChannelPropertiesDlg::UpdateData(bool bSaveAndValidate) {
    const struct {
        QLineEdit* edit;
        int* value;
        int min, max;
    } numbers[] = {
        {m_pVideoPidEdit, &m_nVideoPid, kMinPid, kMaxPid}, {m_pPcrPidEdit, &m_nPcrPid, kMinPid, kMaxPid},
        {m_pTxtPidEdit, &m_nTxtPid, kMinPid, kMaxPid},     {m_pSidEdit, &m_nSid, kMinSid, kMaxSid},
        {m_pPmtPidEdit, &m_nPmtPid, kMinPid, kMaxPid},
    };
    if (!bSaveAndValidate) {
        m_pNumberEdit->setText(QString::number(m_nNumber));
        m_pNameEdit->setText(m_strName);
        for (const auto& n : numbers) n.edit->setText(QString::number(*n.value));
        for (int g = 0; g < kFavGroupCount; ++g) m_apFavoriteCheck[size_t(g)]->setChecked(m_abFavorite[size_t(g)]);
        m_pScrambleCheck->setChecked(m_bScramble);
        m_pLockCheck->setChecked(m_bLock);
        if (QAbstractButton* mode = m_pAudioModeGroup->button(m_nAudioMode)) mode->setChecked(true);
        return true;
    }
    // Every field is checked before any value changes.
    int read[std::size(numbers)];
    for (size_t i = 0; i < std::size(numbers); ++i) {
        read[i] = *numbers[i].value;
        // The message names the field: the dialog has five of them.
        if (!dialogfields::ReadInteger(m_prompter, numbers[i].edit, numbers[i].min, numbers[i].max, read[i],
                                       numbers[i].edit->accessibleName()))
            return false;
    }
    for (size_t i = 0; i < std::size(numbers); ++i) *numbers[i].value = read[i];
    m_strName = m_pNameEdit->text();
    for (int g = 0; g < kFavGroupCount; ++g) m_abFavorite[size_t(g)] = m_apFavoriteCheck[size_t(g)]->isChecked();
    m_bScramble = m_pScrambleCheck->isChecked();
    m_bLock = m_pLockCheck->isChecked();
    // No button checked (a mode the buttons do not name) keeps the mode.
    if (m_pAudioModeGroup->checkedId() >= 0) m_nAudioMode = m_pAudioModeGroup->checkedId();
    return true;
}

void CChannelPropertiesDlg::accept() {
    // A channel without a name cannot be told from the others in the list or on the box.
    if (IsBlankName(m_pNameEdit->text())) {
        dialogfields::Refuse(m_prompter, m_pNameEdit, m_pNameEdit->accessibleName(), QString::fromLatin1(kMsgEnterName));
        return;
    }
    if (!UpdateData(true)) return;
    // Without a transponder the program cannot be stored: the dialog ends as cancelled.
    if (m_pTransponderCombo->currentIndex() < 0 ||
        m_pTransponderCombo->currentIndex() >= int(m_anTransponderId.size())) {
        m_prompter.message(QStringLiteral("Error"), QStringLiteral("Do not find the transponder"), Prompter::Icon::Error);
        reject();
        return;
    }
    FoldValues();
    QDialog::accept();
}

bool CChannelPropertiesDlg::IsBlankName(const QString& text) const {
    const std::string bytes = NameBytesFromText(text.toStdString(), size_t(kMaxNameBytes), m_doc.CurrentCharTableCode());
    return bytes.find_first_not_of(' ') == std::string::npos;
}

// The values into the working copy, in the order the fields depend on each other.
void CChannelPropertiesDlg::FoldValues() {
    PROGRAM_STRUCT& p = m_stProgram;
    const std::string name =
        NameBytesFromText(m_strName.toStdString(), size_t(kMaxNameBytes), m_doc.CurrentCharTableCode());
    std::memset(p.acName, 0, sizeof p.acName);
    std::memcpy(p.acName, name.data(), name.size());
    p.ucNameLen = uint8_t(name.size());
    p.sVideoPid = int16_t(m_nVideoPid);
    p.sPcrPid = int16_t(m_nPcrPid);
    p.sTxtPid = int16_t(m_nTxtPid);
    uint32_t favorites = 0;
    for (int n = 0; n < kFavGroupCount; ++n)
        if (m_abFavorite[size_t(n)]) favorites |= 1u << n;
    set_uiFavMask(p, favorites);
    set_bLock(p, m_bLock ? 1 : 0);
    set_uiCAS(p, m_bScramble ? 0x8000 : 0);
    // The mode goes to the default entry the copy names before the new default is stored.
    if (p.ucCurAudio < kMaxAudioEntries) setAudioMode(p.auiAudio[p.ucCurAudio], m_nAudioMode);
    p.usTPId = uint16_t(m_anTransponderId[size_t(m_pTransponderCombo->currentIndex())]);
    p.ucAudioNumber = uint8_t(m_nAudioCount);
    if (m_nDefaultAudio >= m_nAudioCount) m_nDefaultAudio = 0;
    p.ucCurAudio = uint8_t(m_nDefaultAudio);
    for (int i = 0; i < m_nAudioCount; ++i) {
        setAudioLanguage(p.auiAudio[i], m_anAudioLanguage[size_t(i)]);
        setAudioPid(p.auiAudio[i], m_anAudioPid[size_t(i)]);
    }
    set_bNoVideo(p, m_nVideoPid == kNoPid ? 1 : 0);
    p.usServiceId = uint16_t(m_nSid);
    p.sPmtPid = int16_t(m_nPmtPid);
}

// ---- the audio list -----------------------------------------------------------------------

void CChannelPropertiesDlg::OnAudioAdd() {
    if (m_nAudioCount >= kMaxAudioEntries) {
        m_prompter.message(kAppTitle, QStringLiteral("Audio Languages are full"), Prompter::Icon::None);
        return;
    }
    CAudioPIDDlg dlg(m_prompter, this);
    dlg.m_nAudioPid = 1;
    dlg.m_bDefault = false;
    dlg.m_nLanguage = 0;
    if (m_prompter.exec(dlg) != QDialog::Accepted) return;
    const int i = m_nAudioCount;
    m_anAudioPid[size_t(i)] = dlg.m_nAudioPid;
    m_anAudioLanguage[size_t(i)] = dlg.m_nLanguage;
    if (dlg.m_bDefault) m_nDefaultAudio = i;
    ++m_nAudioCount;
    FillAudioList();
    m_pAudioList->setCurrentRow(i);
}

void CChannelPropertiesDlg::OnAudioEdit() {
    const int i = m_pAudioList->currentRow();
    if (i < 0 || i >= m_nAudioCount || m_pAudioList->selectedItems().isEmpty()) {
        m_prompter.message(kAppTitle, QStringLiteral("Please select item first"), Prompter::Icon::None);
        return;
    }
    CAudioPIDDlg dlg(m_prompter, this);
    dlg.m_nAudioPid = m_anAudioPid[size_t(i)];
    dlg.m_nLanguage = m_anAudioLanguage[size_t(i)];
    dlg.m_bDefault = i == m_nDefaultAudio;
    if (m_prompter.exec(dlg) != QDialog::Accepted) return;
    m_anAudioPid[size_t(i)] = dlg.m_nAudioPid;
    m_anAudioLanguage[size_t(i)] = dlg.m_nLanguage;
    // Clearing "Default" never moves the default away.
    if (dlg.m_bDefault) m_nDefaultAudio = i;
    FillAudioList();
}

void CChannelPropertiesDlg::OnAudioDelete() {
    const int i = m_pAudioList->currentRow();
    if (i < 0 || i >= m_nAudioCount || m_pAudioList->selectedItems().isEmpty()) {
        m_prompter.message(kAppTitle, QStringLiteral("Please select item first"), Prompter::Icon::None);
        return;
    }
    for (int k = i; k + 1 < m_nAudioCount; ++k) {
        m_anAudioPid[size_t(k)] = m_anAudioPid[size_t(k + 1)];
        m_anAudioLanguage[size_t(k)] = m_anAudioLanguage[size_t(k + 1)];
    }
    --m_nAudioCount;
    // The default index is not shifted: deleting an entry before it makes the next one the default.
    if (m_nDefaultAudio >= m_nAudioCount) m_nDefaultAudio = 0;
    FillAudioList();
}
