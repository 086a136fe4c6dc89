// The channel and audio dialogs: their controls, ids and texts, the values they show, the
// field checks that keep them open, the record OK folds together, and the audio list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>
#include <memory>

#include "../core/db_builder.h"
#include "channels/audio_pid_dlg.h"
#include "channels/channel_properties_dlg.h"
#include "core/names/name_bytes.h"
#include "scripted_prompter.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// Satellites "Astra" (0), "Hotbird" (1) and "Local" (2, the terrestrial position).
//   transponders: id 10 and 11 on Astra, 20 on Hotbird, 30 terrestrial (254)
//   TV program 0 on 11: "News", PIDs 512/513/514/515, SID 99, FAV3 and bit 28, two audio
//   entries (the second the default, mode left, other bits set), scrambled with 0x0500.
std::unique_ptr<CTavrinoDoc> DialogDatabase() {
    // Three satellites and four transponders, added in an order that is not grouped by satellite,
    // so the tests can check that each transponder list is filtered by satellite. The 192, 130 and
    // 0 passed with the names are not checked by any test here.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddSatellite(*doc, "Local", 0);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    // The trailing 1 is what makes this Hotbird transponder read "VER" in its list line, where the
    // others read "HOR".
    testdb::AddTransponder(*doc, 1, 20, 11954, 27500, 1);
    // Added after Hotbird's transponder but listed second under Astra. The program below sits on
    // this one, so the Astra list opens on index 1.
    testdb::AddTransponder(*doc, 0, 11, 12000, 22000);
    // Transponder 30 goes under the terrestrial index, not under any of the three satellites. Only
    // the position set on the next line makes it appear under a satellite.
    testdb::AddTransponder(*doc, kSatIndexTerrestrial, 30, 474, 6900);
    // Satellite index 2 ("Local") now stands for the terrestrial transponders, so choosing
    // "3-Local" lists transponder 30.
    doc->ucTerrSatPos = 2;
    // The favourite mask 1u << 2 is the third group, which the dialog shows as a checked
    // "fav3Check".
    PROGRAM_STRUCT& p = testdb::AddProgram(*doc, kTV, 11, 99, "News", 1u << 2);
    p.uiFavBits |= 1u << 28;   // above the 26 groups: kept
    p.sVideoPid = 512, p.sPcrPid = 513, p.sTxtPid = 514, p.sPmtPid = 515;
    p.ucAudioNumber = 2;
    // The PID sits in the low bits and the language index starts at bit 18. Here 18 is the index
    // that shows as "English", the same index the audio dialog shows as "English".
    p.auiAudio[0] = 700 | (18u << 18);
    // Language 3 shows as "Arabic", and 1u << 14 is the mode that checks "leftRadio". Bits 13 and
    // 30 are set only to prove that a save keeps bits the dialog does not edit.
    p.auiAudio[1] = 701 | (1u << 14) | (3u << 18) | (1u << 13) | (1u << 30);
    // The second entry is the current audio, so its list line ends in "Default" and it is the
    // entry whose mode the radio buttons show and change.
    p.ucCurAudio = 1;
    // A non-zero scramble value checks "scrambleCheck"; OkFoldsTheFieldsIntoTheRecord shows what a
    // save writes back.
    set_uiCAS(p, 0x0500);
    return doc;
}

// Each test gets a fresh database and prompter, so edits made by one test never reach another.
struct ChannelDialogTest : testing::Test {
    std::unique_ptr<CTavrinoDoc> doc = DialogDatabase();
    ScriptedPrompter prompter;
    std::unique_ptr<CChannelPropertiesDlg> dlg;

    // The number 7 in the context is what "numberEdit" shows; the program's own record carries no
    // number. Radio selects the radio table kind, which disables the video PID field.
    void open(const PROGRAM_STRUCT& program, bool radio = false, bool allowTransponderChange = true) {
        dlg = std::make_unique<CChannelPropertiesDlg>(
            *doc, prompter, program,
            CChannelPropertiesDlg::Context{.number = 7,
                                           .kind = radio ? TableKind::Radio : TableKind::TV,
                                           .allowTransponderChange = allowTransponderChange});
        dlg->show();
    }
    // Looks a child up by object name. If it is missing, the test failure names it, and the null
    // pointer is still returned to the caller.
    template <typename W>
    W* child(const char* name) const {
        W* widget = dlg->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
    // Reads every item text in order, so comparisons cover both the content and the order of the
    // list.
    QStringList items(const char* name) const {
        QStringList texts;
        for (int i = 0; i < combo(name)->count(); ++i) texts << combo(name)->itemText(i);
        return texts;
    }
    // Returns the audio list's texts top to bottom. Each line reads "number  PID  language", with
    // " Default" added on the current entry.
    QStringList audioLines() const {
        QStringList lines;
        auto* list = child<QListWidget>("audioList");
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
};

// Checks every named control for three things: its numeric "controlId" property, its accessible
// name, and a sibling label named after it with "Label" appended.
TEST_F(ChannelDialogTest, ControlsTheirIdsAndTexts) {
    open(doc->astTVProgram[0]);
    EXPECT_EQ(dlg->windowTitle(), "Channel Parameters");
    const struct {
        const char* name;
        int id;
        const char* label;
    } controls[] = {
        {"numberEdit", 1039, "No."}, {"nameEdit", 1040, "Name"}, {"videoPidEdit", 1041, "Video PID"},
        {"satelliteCombo", 1045, "Satellite Name"}, {"transponderCombo", 1016, "Transponder"},
        {"providerCombo", 1010, "ProviderName"}, {"pcrPidEdit", 1043, "PCR"}, {"txtPidEdit", 1044, "TXT PID"},
        {"sidEdit", 1008, "SID"}, {"pmtPidEdit", 1009, "PMT"},
    };
    // For edits and combos, the accessible name and the text of the matching "…Label" label must
    // be the same string.
    for (const auto& c : controls) {
        QWidget* widget = child<QWidget>(c.name);
        EXPECT_EQ(widget->property("controlId").toInt(), c.id) << c.name;
        EXPECT_EQ(widget->accessibleName(), c.label) << c.name;
        EXPECT_EQ(child<QLabel>((std::string(c.name) + "Label").c_str())->text(), c.label);
    }
    const struct {
        const char* name;
        int id;
        const char* text;
    } buttons[] = {{"audioAddButton", 1032, "Add"}, {"audioEditButton", 1034, "Edit"}, {"audioDelButton", 1035, "Del"},
                   {"scrambleCheck", 1037, "Scramble"}, {"lockCheck", 1038, "Lock"}, {"stereoRadio", 1053, "Stereo"},
                   {"leftRadio", 1054, "Left"}, {"rightRadio", 1055, "Right"}};
    for (const auto& b : buttons) {
        EXPECT_EQ(child<QAbstractButton>(b.name)->property("controlId").toInt(), b.id) << b.name;
        EXPECT_EQ(child<QAbstractButton>(b.name)->text(), b.text);
    }
    EXPECT_EQ(child<QListWidget>("audioList")->property("controlId").toInt(), 1066);
    // Ids of FAV1 to FAV26 in group order. They are not consecutive: the first seven run 1046 to
    // 1052, then 1067, 1017 to 1031, 1033, 1036 and 1042, twenty-six in all.
    const int favIds[] = {1046, 1047, 1048, 1049, 1050, 1051, 1052, 1067, 1017, 1018, 1019, 1020, 1021,
                          1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1033, 1036, 1042};
    for (int n = 0; n < kFavGroupCount; ++n) {
        const std::string name = "fav" + std::to_string(n + 1) + "Check";
        EXPECT_EQ(child<QCheckBox>(name.c_str())->text(), QStringLiteral("FAV%1").arg(n + 1));
        EXPECT_EQ(child<QCheckBox>(name.c_str())->property("controlId").toInt(), favIds[n]);
    }
    // The mode buttons read left to right "Left", "Stereo", "Right".
    EXPECT_LT(child<QWidget>("leftRadio")->x(), child<QWidget>("stereoRadio")->x());
    EXPECT_LT(child<QWidget>("stereoRadio")->x(), child<QWidget>("rightRadio")->x());
    // The number is shown only; it comes from the context, not from the record, so it cannot be
    // typed.
    EXPECT_FALSE(edit("numberEdit")->isEnabled());
    EXPECT_FALSE(combo("providerCombo")->isEnabled());
    // The provider combo has 27 entries but is disabled. Its current text is compared with its
    // padding blanks included.
    EXPECT_EQ(combo("providerCombo")->count(), 27);
    EXPECT_EQ(combo("providerCombo")->currentText(), " Default         ");
}

TEST_F(ChannelDialogTest, OpensWithTheProgramsValues) {
    open(doc->astTVProgram[0]);
    EXPECT_EQ(edit("numberEdit")->text(), "7");
    EXPECT_EQ(edit("nameEdit")->text(), "News");
    EXPECT_EQ(edit("videoPidEdit")->text(), "512");
    EXPECT_EQ(edit("pcrPidEdit")->text(), "513");
    EXPECT_EQ(edit("txtPidEdit")->text(), "514");
    EXPECT_EQ(edit("pmtPidEdit")->text(), "515");
    EXPECT_EQ(edit("sidEdit")->text(), "99");
    // Satellites are numbered from 1 in the list, while the combo index is 0-based.
    EXPECT_EQ(items("satelliteCombo"), (QStringList{"1-Astra", "2-Hotbird", "3-Local"}));
    EXPECT_EQ(combo("satelliteCombo")->currentIndex(), 0);
    // Only Astra's transponders 10 and 11 appear, in the order they were added. Each reads
    // frequency/polarisation/symbol rate/"Auto".
    EXPECT_EQ(items("transponderCombo"), (QStringList{"11836/HOR/27500/Auto", "12000/HOR/22000/Auto"}));
    EXPECT_EQ(combo("transponderCombo")->currentIndex(), 1) << "the program's transponder";
    EXPECT_EQ(audioLines(), (QStringList{"1  700  English", "2  701  Arabic Default"}));
    EXPECT_TRUE(child<QRadioButton>("leftRadio")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("fav3Check")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("fav1Check")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("scrambleCheck")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("lockCheck")->isChecked());
    EXPECT_TRUE(edit("videoPidEdit")->isEnabled());

    // Another satellite lists its transponders; the terrestrial position those marked 254.
    combo("satelliteCombo")->setCurrentIndex(2);
    EXPECT_EQ(items("transponderCombo"), QStringList{"474/HOR/6900/Auto"});
    combo("satelliteCombo")->setCurrentIndex(1);
    EXPECT_EQ(items("transponderCombo"), QStringList{"11954/VER/27500/Auto"});
}

// Passing radio = true disables the video PID field. Passing allowTransponderChange = false
// disables both the satellite and transponder choosers, while SID and PMT stay editable.
TEST_F(ChannelDialogTest, RadioAndAFixedTransponderDisableTheirControls) {
    open(doc->astTVProgram[0], true, false);
    EXPECT_FALSE(edit("videoPidEdit")->isEnabled());
    EXPECT_FALSE(combo("satelliteCombo")->isEnabled());
    EXPECT_FALSE(combo("transponderCombo")->isEnabled());
    EXPECT_TRUE(edit("sidEdit")->isEnabled());
    EXPECT_TRUE(edit("pmtPidEdit")->isEnabled());
}

// The message names the field it refuses, in front of the platform's words.
TEST_F(ChannelDialogTest, AFieldOutsideItsLimitsKeepsTheDialogOpen) {
    // Video PID must lie in 1 to 8191 and SID in 0 to 65535. "inf", "nan", "1.5" and an empty
    // field count as not integers, not as out of range.
    const struct {
        const char* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {"videoPidEdit", "0", "Video PID: Please enter an integer between 1 and 8191."},
        {"videoPidEdit", "8192", "Video PID: Please enter an integer between 1 and 8191."},
        {"pcrPidEdit", "abc", "PCR: Please enter an integer."},
        {"pcrPidEdit", "inf", "PCR: Please enter an integer."},
        {"txtPidEdit", "", "TXT PID: Please enter an integer."},
        {"sidEdit", "65536", "SID: Please enter an integer between 0 and 65535."},
        {"sidEdit", "-1", "SID: Please enter an integer between 0 and 65535."},
        {"sidEdit", "nan", "SID: Please enter an integer."},
        {"pmtPidEdit", "1.5", "PMT: Please enter an integer."},
    };
    // Each case uses its own prompter and dialog, so the messages and the unchanged record belong
    // to that case alone. The empty context means number 0 and the default kind.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = '" + c.typed + "'");
        ScriptedPrompter local;
        CChannelPropertiesDlg dialog(*doc, local, doc->astTVProgram[0], {});
        dialog.show();
        // The name is changed first. A refused OK must then leave "Changed" out of the record, and
        // the later accepted OK must put it in.
        dialog.findChild<QLineEdit*>("nameEdit")->setText("Changed");
        QLineEdit* field = dialog.findChild<QLineEdit*>(c.field);
        field->setText(QString::fromLatin1(c.typed));
        // The refused OK neither closes the dialog nor sets a result. Result 0 is the same value
        // as QDialog::Rejected.
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << "stays open";
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(local.messages(), QStringList{c.message});
        EXPECT_EQ(local.shown.front().title, "Tavrino");
        // Either focus check is enough, because an offscreen test window may not become the
        // application's active window.
        EXPECT_EQ(QApplication::focusWidget() == field || dialog.focusWidget() == field, true);
        // Comparing the whole record byte for byte shows that a refused OK writes no field at all,
        // not even the valid name.
        EXPECT_EQ(std::memcmp(&dialog.Program(), &doc->astTVProgram[0], sizeof(PROGRAM_STRUCT)), 0)
            << "the working copy is unchanged";
        // Fixed, OK goes through.
        field->setText("100");
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_STREQ(dialog.Program().acName, "Changed");
    }
}

TEST_F(ChannelDialogTest, OkFoldsTheFieldsIntoTheRecord) {
    const PROGRAM_STRUCT before = doc->astTVProgram[0];
    open(before);
    edit("nameEdit")->setText("Sport 1");
    // 8191 is the top of the video PID range, and the record also marks it as having no video.
    edit("videoPidEdit")->setText("8191");
    edit("pcrPidEdit")->setText("8190");
    edit("sidEdit")->setText("65535");
    child<QCheckBox>("fav3Check")->setChecked(false);
    // FAV26 is bit 25. The mask check below shows FAV3's bit 2 is cleared.
    child<QCheckBox>("fav26Check")->setChecked(true);
    child<QCheckBox>("lockCheck")->setChecked(true);
    child<QRadioButton>("rightRadio")->setChecked(true);
    combo("transponderCombo")->setCurrentIndex(0);
    dlg->accept();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    const PROGRAM_STRUCT& p = dlg->Program();
    EXPECT_STREQ(p.acName, "Sport 1");
    EXPECT_EQ(p.ucNameLen, 7);
    EXPECT_EQ(p.sVideoPid, 8191);
    EXPECT_EQ(bNoVideo(p), 1u) << "no video with PID 8191";
    EXPECT_EQ(p.sPcrPid, 8190);
    EXPECT_EQ(p.usServiceId, 65535);
    EXPECT_EQ(uiFavMask(p), 1u << 25);
    // Bit 28 was set above the 26 group bits. Comparing everything from bit 26 up shows that
    // folding the checkboxes rewrites only the low 26 bits.
    EXPECT_EQ(p.uiFavBits >> 26, before.uiFavBits >> 26) << "the bits above the groups stay";
    EXPECT_EQ(bLock(p), 1u);
    // 0x0500 was stored, yet a checked scramble box saves 0x8000 whatever the old value was.
    EXPECT_EQ(uiCAS(p), 0x8000u) << "any scramble value becomes 0x8000";
    // Index 0 of Astra's list is transponder 10, the first one added for Astra.
    EXPECT_EQ(p.usTPId, 10);
    // Right saves as mode 2 and goes to entry 1, because ucCurAudio is 1. Entry 0 is compared
    // whole to show it is untouched.
    EXPECT_EQ(audioMode(p.auiAudio[1]), 2u) << "the mode goes to the default entry";
    EXPECT_EQ(p.auiAudio[1] & (1u << 13 | 1u << 30), 1u << 13 | 1u << 30) << "other audio bits stay";
    EXPECT_EQ(p.auiAudio[0], before.auiAudio[0]);

    // Reopens with the saved record. Unchecking scramble saves 0, and a video PID of 600 clears
    // the no-video mark that 8191 set.
    CChannelPropertiesDlg again(*doc, prompter, p, {});
    again.show();
    again.findChild<QCheckBox*>("scrambleCheck")->setChecked(false);
    again.findChild<QLineEdit*>("videoPidEdit")->setText("600");
    again.accept();
    EXPECT_EQ(uiCAS(again.Program()), 0u);
    EXPECT_EQ(bNoVideo(again.Program()), 0u);
}

TEST_F(ChannelDialogTest, NamesInTheCharacterSetOfTheDatabase) {
    // The character table override picks the code page used to read and write names.
    doc->nCharTableOverride = 5;   // Cyrillic: "Первый" is \xBF\xD5\xE0\xD2\xEB\xD9
    PROGRAM_STRUCT program = doc->astTVProgram[0];
    std::memset(program.acName, 0, sizeof program.acName);
    // The buffer is zeroed first, so the name is terminated and no bytes from the old name follow
    // it.
    std::strcpy(program.acName, "\xBF\xD5\xE0\xD2\xEB\xD9");
    open(program);
    EXPECT_EQ(edit("nameEdit")->text(), QString::fromUtf8("Первый"));
    edit("nameEdit")->setText(QString::fromUtf8("Второй канал"));
    dlg->accept();
    EXPECT_STREQ(dlg->Program().acName, "\xB2\xE2\xDE\xE0\xDE\xD9 \xDA\xD0\xDD\xD0\xDB");
    // The length counts stored bytes. Each of the 11 letters and the blank takes one byte in this
    // set, giving 12.
    EXPECT_EQ(dlg->Program().ucNameLen, 12);

    // A name of 27 letters, as long as the record holds, comes back whole.
    std::memset(program.acName, 0, sizeof program.acName);
    // Fills all 27 name bytes with no terminator in them; the zero in the buffer's last byte ends
    // the string. Accepting unchanged must neither cut nor extend it.
    std::memset(program.acName, 'A', 27);
    CChannelPropertiesDlg longName(*doc, prompter, program, {});
    longName.show();
    longName.accept();
    EXPECT_EQ(std::string(longName.Program().acName), std::string(27, 'A'));
}

TEST_F(ChannelDialogTest, FarsiLettersAreStoredAsTheArabicSetsLetters) {
    doc->nCharTableOverride = 6;   // ISO 8859-6
    open(doc->astTVProgram[0]);
    // The Farsi kaf has no place in ISO 8859-6, yet OK is accepted. The check on the next line
    // shows that the name is saved rather than refused.
    edit("nameEdit")->setText(QString::fromUtf8("شبکه ورزش"));   // with Farsi kaf U+06A9
    dlg->accept();
    ASSERT_EQ(dlg->result(), QDialog::Accepted) << prompter.messages().join("; ").toStdString();
    // The kaf is saved as the Arabic set's kaf byte, and every other letter maps directly.
    EXPECT_STREQ(dlg->Program().acName, "\xD4\xC8\xE3\xE7 \xE8\xD1\xD2\xD4");   // "شبكه ورزش", Arabic kaf
    // Reading the saved name back gives the Arabic kaf, so the Farsi letter is not restored.
    EXPECT_EQ(NameToUtf8(dlg->Program().acName, 28, 6), "شبكه ورزش");
}

TEST_F(ChannelDialogTest, ACharacterTheSetHasNoPlaceForIsRefusedWithItsName) {
    const struct {
        int code;
        const char* typed;
        const char* message;
    } cases[] = {
        {1, "Первый", "Name: The names' character set, Western European (ISO 8859-1), has no place for \"П\" (U+041F). "
                      "Please type the name without it."},
        {6, "Sport™", "Name: The names' character set, Arabic (ISO 8859-6), has no place for \"™\" (U+2122). "
                      "Please type the name without it."},
        {5, "A\x01" "B", "Name: The names' character set, Cyrillic (ISO 8859-5), has no place for U+0001. "
                         "Please type the name without it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        doc->nCharTableOverride = c.code;
        ScriptedPrompter local;
        CChannelPropertiesDlg dialog(*doc, local, doc->astTVProgram[0], {});
        dialog.show();
        QLineEdit* name = dialog.findChild<QLineEdit*>("nameEdit");
        name->setText(QString::fromUtf8(c.typed));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(local.messages(), QStringList{QString::fromUtf8(c.message)});
        // A refused name leaves the whole record unchanged, as with the numeric fields.
        EXPECT_EQ(std::memcmp(&dialog.Program(), &doc->astTVProgram[0], sizeof(PROGRAM_STRUCT)), 0);
    }
}

TEST_F(ChannelDialogTest, ABlankNameIsRefused) {
    // Nothing or blanks: nothing would tell the channel.
    for (const char* typed : {"", "   "}) {
        SCOPED_TRACE(testing::PrintToString(typed));
        ScriptedPrompter local;
        CChannelPropertiesDlg dialog(*doc, local, doc->astTVProgram[0], {});
        dialog.show();
        QLineEdit* name = dialog.findChild<QLineEdit*>("nameEdit");
        name->setText(QString::fromLatin1(typed));
        // SID is set to a valid value so that the name is the only field refused. The record
        // comparison then shows the new SID was not written either.
        dialog.findChild<QLineEdit*>("sidEdit")->setText("1");
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(local.messages(), QStringList{"Name: Please enter a name."});
        EXPECT_TRUE(QApplication::focusWidget() == name || dialog.focusWidget() == name);
        EXPECT_EQ(std::memcmp(&dialog.Program(), &doc->astTVProgram[0], sizeof(PROGRAM_STRUCT)), 0);
        name->setText(" A ");
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The blanks are kept: the check refuses only names with no other character, and it does
        // not trim what it saves.
        EXPECT_STREQ(dialog.Program().acName, " A ");
    }
}

// While no satellite position stands for the terrestrial (254) or the cable (253)
// transponders, their programs keep their transponder; choosing a satellite changes it.
TEST_F(ChannelDialogTest, AProgramOfTheTerrestrialOrCableTransponderKeepsIt) {
    // 255 matches no satellite index, so neither terrestrial nor cable transponders have a
    // satellite to be listed under.
    doc->ucTerrSatPos = 255;
    // Two cable transponders let the test see that the program's transponder, 41, is chosen at
    // index 1, not simply the first entry.
    testdb::AddTransponder(*doc, kSatIndexCable, 40, 346, 6900);
    testdb::AddTransponder(*doc, kSatIndexCable, 41, 354, 6900);
    const struct {
        uint16_t tpId;
        const char* shownAs;
        QStringList lines;
        int line;
    } cases[] = {
        {30, "Terrestrial", {"474/HOR/6900/Auto"}, 0},
        {41, "Cable", {"346/HOR/6900/Auto", "354/HOR/6900/Auto"}, 1},
    };
    // Each kind is tried with the transponder both changeable and fixed. Either way, OK must keep
    // the program's transponder without any message.
    for (const auto& c : cases) {
        for (bool allowChange : {true, false}) {
            SCOPED_TRACE(std::string(c.shownAs) + (allowChange ? "" : ", transponder fixed"));
            ScriptedPrompter local;
            PROGRAM_STRUCT program = doc->astTVProgram[0];
            program.usTPId = c.tpId;
            CChannelPropertiesDlg dialog(*doc, local, program, {.allowTransponderChange = allowChange});
            dialog.show();
            auto* satellites = dialog.findChild<QComboBox*>("satelliteCombo");
            auto* transponders = dialog.findChild<QComboBox*>("transponderCombo");
            // No satellite is selected; the combo's placeholder names the transponder kind
            // instead.
            EXPECT_EQ(satellites->currentIndex(), -1);
            EXPECT_EQ(satellites->placeholderText(), c.shownAs);
            QStringList lines;
            for (int i = 0; i < transponders->count(); ++i) lines << transponders->itemText(i);
            // The list holds every transponder of that kind, not those of a satellite.
            EXPECT_EQ(lines, c.lines);
            EXPECT_EQ(transponders->currentIndex(), c.line);
            dialog.accept();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(local.messages().isEmpty()) << local.messages().join("\n").toStdString();
            EXPECT_EQ(dialog.Program().usTPId, c.tpId);
        }
        PROGRAM_STRUCT program = doc->astTVProgram[0];
        program.usTPId = c.tpId;
        CChannelPropertiesDlg moved(*doc, prompter, program, {});
        moved.show();
        // Picking Hotbird loads its one transponder, 20, and OK saves it in place of the
        // terrestrial or cable one.
        moved.findChild<QComboBox*>("satelliteCombo")->setCurrentIndex(1);
        moved.accept();
        EXPECT_EQ(moved.Program().usTPId, 20) << "Hotbird's transponder";
    }
}

TEST_F(ChannelDialogTest, WithoutATransponderOkEndsAsCancelled) {
    PROGRAM_STRUCT program = doc->astTVProgram[0];
    // With the transponder fixed and no match for 55, there is no satellite selection and the
    // transponder list is empty.
    program.usTPId = 55;   // no transponder has it
    open(program, false, false);
    EXPECT_EQ(combo("satelliteCombo")->currentIndex(), -1);
    EXPECT_EQ(combo("transponderCombo")->count(), 0);
    dlg->accept();
    // OK shows the one error prompt and ends the dialog as Rejected, not left open as a field
    // refusal is.
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, "Error");
    EXPECT_EQ(prompter.shown[0].text, "Do not find the transponder");
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Error);
}

// ---- the audio list -----------------------------------------------------------------------

// Answers the audio dialog: PID, language index and "Default".
std::function<int(QDialog&)> AudioAnswer(const char* pid, int language, bool isDefault) {
    // The prompter runs this in place of showing the nested audio dialog. It fills the three
    // fields, presses OK and returns the result as the dialog's answer. A dialog of another type
    // makes the reference cast throw std::bad_cast.
    return [=](QDialog& d) {
        auto& audio = dynamic_cast<CAudioPIDDlg&>(d);
        audio.show();
        audio.findChild<QLineEdit*>("audioPidEdit")->setText(pid);
        audio.findChild<QComboBox*>("audioLanguageCombo")->setCurrentIndex(language);
        audio.findChild<QCheckBox*>("defaultCheck")->setChecked(isDefault);
        audio.accept();
        return audio.result();
    };
}

TEST_F(ChannelDialogTest, AudioAddEditAndDelete) {
    open(doc->astTVProgram[0]);
    auto* list = child<QListWidget>("audioList");

    // Language 17 shows as "Dutch". A new non-default entry is appended as number 3, and the
    // default stays on entry 2.
    prompter.dialogAnswers << AudioAnswer("702", 17, false);
    dlg->OnAudioAdd();
    EXPECT_EQ(audioLines(), (QStringList{"1  700  English", "2  701  Arabic Default", "3  702  Dutch"}));
    EXPECT_EQ(prompter.shown.back().title, "Audio Parameters");

    list->setCurrentRow(0);
    // Editing the selected row 0 with "Default" checked moves the default mark from entry 2 to
    // entry 1.
    prompter.dialogAnswers << AudioAnswer("710", 18, true);
    dlg->OnAudioEdit();
    EXPECT_EQ(audioLines(), (QStringList{"1  710  English Default", "2  701  Arabic", "3  702  Dutch"}));
    // Clearing "Default" on the default entry leaves it the default.
    prompter.dialogAnswers << AudioAnswer("711", 18, false);
    dlg->OnAudioEdit();
    EXPECT_EQ(audioLines().front(), "1  711  English Default");

    // Deleting entry 0 while entry 2 is the default keeps index 2 marked: the former entry 3.
    prompter.dialogAnswers << AudioAnswer("703", 1, false) << AudioAnswer("702", 17, true);
    dlg->OnAudioAdd();
    list->setCurrentRow(2);
    dlg->OnAudioEdit();
    list->setCurrentRow(0);
    // The list was 711 English, 701 Arabic, 702 Dutch (default), 703 Afrikaans. Removing row 0
    // leaves the default index at 2, which now points at 703.
    dlg->OnAudioDelete();
    EXPECT_EQ(audioLines(), (QStringList{"1  701  Arabic", "2  702  Dutch", "3  703  Afrikaans Default"}));
    // Deleting the last entry while it is the default makes entry 0 the default.
    list->setCurrentRow(2);
    dlg->OnAudioDelete();
    EXPECT_EQ(audioLines(), (QStringList{"1  701  Arabic Default", "2  702  Dutch"}));

    // The saved count, current index and entries follow the list as it was left: two entries, the
    // first current.
    dlg->accept();
    const PROGRAM_STRUCT& p = dlg->Program();
    EXPECT_EQ(p.ucAudioNumber, 2);
    EXPECT_EQ(p.ucCurAudio, 0);
    EXPECT_EQ(audioPid(p.auiAudio[0]), 701u);
    EXPECT_EQ(audioLanguage(p.auiAudio[1]), 17u);
}

TEST_F(ChannelDialogTest, AudioMessages) {
    PROGRAM_STRUCT program = doc->astTVProgram[0];
    // The count of 32 fills the list. The fixture's record leaves the audio entries past 2 zeroed,
    // and they still appear.
    program.ucAudioNumber = 32;
    open(program);
    dlg->OnAudioAdd();
    // Clearing both the selection and the current row leaves nothing for edit or delete to act on.
    child<QListWidget>("audioList")->clearSelection();
    child<QListWidget>("audioList")->setCurrentRow(-1);
    dlg->OnAudioEdit();
    dlg->OnAudioDelete();
    EXPECT_EQ(prompter.messages(),
              (QStringList{"Audio Languages are full", "Please select item first", "Please select item first"}));
    // The refused add appended nothing.
    EXPECT_EQ(child<QListWidget>("audioList")->count(), 32);
}

TEST(AudioPIDDlgTest, ControlsAndTheirChecks) {
    ScriptedPrompter prompter;
    // The initial values are passed in. A refused OK must leave Result() showing these values.
    CAudioPIDDlg dlg(prompter, {.pid = 1, .language = 18, .isDefault = false});
    EXPECT_EQ(dlg.windowTitle(), "Audio Parameters");
    EXPECT_EQ(dlg.findChild<QLineEdit*>("audioPidEdit")->property("controlId").toInt(), 1056);
    auto* language = dlg.findChild<QComboBox*>("audioLanguageCombo");
    EXPECT_EQ(language->property("controlId").toInt(), 1057);
    EXPECT_TRUE(language->isEditable());
    // The language combo is editable and has 62 entries. Index 18 is "English".
    EXPECT_EQ(language->count(), 62);
    EXPECT_EQ(dlg.findChild<QCheckBox*>("defaultCheck")->property("controlId").toInt(), 1058);

    dlg.show();
    EXPECT_EQ(language->currentText(), "English");
    // Its one field goes unnamed in the messages.
    const std::pair<const char*, const char*> refused[] = {{"8192", "Please enter an integer between 1 and 8191."},
                                                           {"nan", "Please enter an integer."}};
    for (const auto& [typed, message] : refused) {
        prompter.shown.clear();
        dlg.findChild<QLineEdit*>("audioPidEdit")->setText(typed);
        dlg.accept();
        // Both refusals keep the dialog unaccepted, and the messages carry no field name in front.
        EXPECT_NE(dlg.result(), QDialog::Accepted) << typed;
        EXPECT_EQ(prompter.messages(), QStringList{message});
        EXPECT_EQ(dlg.Result().pid, 1);
    }

    // A typed language name chooses its entry; other text keeps the language.
    dlg.findChild<QLineEdit*>("audioPidEdit")->setText("8191");
    // The typed name matches "Dutch" without regard to case and selects index 17.
    language->setEditText("dutch");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Result().pid, 8191);
    EXPECT_EQ(dlg.Result().language, 17);
    // Text naming no entry is not saved as a language; the index chosen before, 17, remains.
    language->setEditText("Klingon");
    dlg.accept();
    EXPECT_EQ(dlg.Result().language, 17);
}

}  // namespace
