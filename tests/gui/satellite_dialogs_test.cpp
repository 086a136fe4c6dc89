// The satellite and transponder dialogs: their controls, lists and ids, what each opens
// with for a record, what OK stores (lists left without an entry included), and the range
// checks that keep the dialog open with the focus on the field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <memory>

#include "../core/db_builder.h"
#include "core/edits/satellite_commands.h"
#include "core/edits/transponder_commands.h"
#include "scripted_prompter.h"
#include "tree/modify_tp_list.h"
#include "tree/satellite_dlg.h"
#include "tree/tp_dlg.h"

namespace {

// Looks the child up by object name and widget type. A missing or differently typed child is
// recorded as a non-fatal test failure that carries the name, and nullptr is returned to the
// caller.
template <class Widget>
Widget* Part(QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Collects the item texts in list order. An empty combo box gives an empty list, so an expectation
// of an empty list matches a list with no entries.
QStringList Entries(QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
    return entries;
}

// The texts of the labels, as shown (mnemonic marks left out).
QStringList Labels(QWidget& dialog) {
    QStringList texts;
    // Every '&' is removed, so "&Motor" compares as "Motor". The order is the order findChildren
    // returns, which the expectations below depend on.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text().remove(u'&');
    return texts;
}

// A document with satellite 0 and three transponders on it (one on another satellite between).
std::unique_ptr<CTavrinoDoc> ThreeTransponders() {
    // Two satellites, so the listing for satellite 0 has to skip a line of another satellite.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Other", 130);
    // The arguments are satellite, id, frequency, symbol rate and polarisation. The polarisations
    // 1, 0 and 3 show as VER, HOR and R in the lines checked below, so the three lines of
    // satellite 0 sit at table positions 0, 2 and 3.
    testdb::AddTransponder(*doc, 0, 1, 11747, 27500, 1);
    testdb::AddTransponder(*doc, 1, 2, 10000, 22000);
    testdb::AddTransponder(*doc, 0, 3, 11836, 27500, 0);
    testdb::AddTransponder(*doc, 0, 4, 12000, 30000, 3);
    return doc;
}

// Each test gets a fresh document, so changes made by one test never reach another. The prompter
// collects what the dialog would show; a test reads it back through shown and messages().
struct SatelliteDlgTest : testing::Test {
    std::unique_ptr<CTavrinoDoc> doc = ThreeTransponders();
    ScriptedPrompter prompter;
    std::unique_ptr<CSatelliteDlg> dlg;

    // Opens the dialog on `record` as satellite s.
    void Open(const SATELLITE_STRUCT& record, int s = 0) {
        // The dialog is shown so that visibility and focus can be checked. A second Open replaces
        // dlg, which destroys the dialog opened before it.
        dlg = std::make_unique<CSatelliteDlg>(prompter, *doc, s, record);
        dlg->show();
    }
    QComboBox* List(const char* name) { return Part<QComboBox>(*dlg, name); }
    QLineEdit* Edit(const char* name) { return Part<QLineEdit>(*dlg, name); }
    // Clicking the real OK button runs the dialog's own accept path, including its range checks. A
    // refused OK leaves the dialog visible.
    void PressOk() { Part<QPushButton>(*dlg, "okButton")->click(); }
};

TEST_F(SatelliteDlgTest, ControlsListsAndIds) {
    Open(NewSatelliteRecord());
    EXPECT_EQ(dlg->windowTitle(), "Satellite Parameters");
    EXPECT_EQ(Labels(*dlg), (QStringList{"Satellite Name", "Transponder", "LNB Type", "22KHz", "0/12V", "Motor", "DiSEqC",
                                        "Satellite Angle", "Satellite direction", "Tuner "}));
    EXPECT_EQ(Entries(List("lnbTypeList")),
              (QStringList{"Universal", "9750/10750", "5150/5750", "5750/5150", "Unicable A", "Unicable B", "Unicable C",
                           "05150", "05750", "09750", "10600", "10700", "10750", "11300", "11475", "User Single",
                           "User Dual", "User define"}));
    EXPECT_EQ(Entries(List("tone22KHzList")), (QStringList{"Off", "On", "Auto"}));
    EXPECT_EQ(Entries(List("output12VList")), (QStringList{"Off", "On"}));
    EXPECT_EQ(Entries(List("motorList")), (QStringList{"None", "Motor", "UASAL"}));
    EXPECT_EQ(Entries(List("diseqcList")),
              (QStringList{"None", "LNB1", "LNB2", "LNB3", "LNB4", "Burst A", "Burst B", "Auto"}));
    EXPECT_EQ(Entries(List("directionList")), (QStringList{"East", "West"}));
    EXPECT_EQ(Entries(List("tunerList")), (QStringList{"Tuner 1", "Tuner 2"}));
    // The tuner list is filled and takes part in the ids, but the user cannot change it.
    EXPECT_FALSE(List("tunerList")->isEnabled());
    const std::pair<const char*, int> ids[] = {{"nameEdit", 1029},    {"transponderList", 1007}, {"lnbTypeList", 1008},
                                               {"tone22KHzList", 1009}, {"output12VList", 1010},   {"motorList", 1013},
                                               {"diseqcList", 1011},    {"angleEdit", 1030},       {"directionList", 1031},
                                               {"tunerList", 1015}};
    // Each named control must carry its id in the "controlId" property. The name is streamed so
    // that a failure says which control it was.
    for (const auto& [name, id] : ids) EXPECT_EQ(dlg->findChild<QWidget*>(name)->property("controlId").toInt(), id) << name;
    // This satellite's transponders only, numbered from 1.
    EXPECT_EQ(Entries(List("transponderList")),
              (QStringList{"| 1 | 11747 | VER | 27500 |", "| 2 | 11836 | HOR | 27500 |", "| 3 | 12000 | R | 30000 |"}));
}

TEST_F(SatelliteDlgTest, OpensWithTheRecordsValues) {
    SATELLITE_STRUCT s = NewSatelliteRecord();
    std::strcpy(s.acSatName, "Hotbird");
    set_bDualLnb(s, 0);                 // 9750/10600 single: Unicable A
    set_ui22KHz(s, 3);                  // no such entry
    set_b12V(s, 1);
    set_uiMotor(s, 3);                  // shown as None
    set_uiDiseqc(s, 6);
    set_uiAngle(s, 192);
    set_bWest(s, 1);
    set_uiTuner(s, 3);                  // shown as the first
    set_uiCurTP(s, 7);                  // beyond the three lines: the first
    // Values beyond the lists test how the dialog falls back when a record holds an index that no
    // entry matches.
    Open(s);
    EXPECT_EQ(Edit("nameEdit")->text(), "Hotbird");
    EXPECT_EQ(List("lnbTypeList")->currentText(), "Unicable A");
    // A 22 kHz value of 3 is beyond the three entries, so no entry is current and the index stays
    // -1.
    EXPECT_EQ(List("tone22KHzList")->currentIndex(), -1);
    EXPECT_EQ(List("output12VList")->currentText(), "On");
    EXPECT_EQ(List("motorList")->currentText(), "None");
    EXPECT_EQ(List("diseqcList")->currentText(), "Burst B");
    // The angle is kept in tenths of a degree: 192 shows as "19.2".
    EXPECT_EQ(Edit("angleEdit")->text(), "19.2");
    EXPECT_EQ(List("directionList")->currentText(), "West");
    EXPECT_EQ(List("tunerList")->currentText(), "Tuner 1");
    EXPECT_EQ(List("transponderList")->currentIndex(), 0);

    // OK stores what the controls show: the current line 0, 22 kHz Off for no entry.
    PressOk();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    const SATELLITE_STRUCT& stored = dlg->Satellite();
    EXPECT_EQ(uiCurTP(stored), 0u);
    EXPECT_EQ(ui22KHz(stored), 0u);
    // The motor value 3, shown as None, is stored back as 0.
    EXPECT_EQ(uiMotor(stored), 0u);
    // The tuner is stored as its index plus one: "Tuner 1" is index 0 and stores 1. The unreadable
    // 3 is therefore lost.
    EXPECT_EQ(uiTuner(stored), 1u);
    // "19.2" is parsed back and multiplied by ten, giving 192 again.
    EXPECT_EQ(uiAngle(stored), 192u);
    EXPECT_EQ(bDualLnb(stored), 0u);
    // Unicable A stores a single LNB with 9750 as its low oscillator.
    EXPECT_EQ(stored.usLnbFreqLow, 9750);
}

TEST_F(SatelliteDlgTest, OkStoresTheChosenEntriesAndWhatListsWithoutOneStore) {
    SATELLITE_STRUCT s = NewSatelliteRecord();
    // The flag is stored as 1 on OK, whatever the record held.
    set_uiSatFlag(s, 5);
    // The name is filled with 16 bytes, the 15 letters plus their NUL, so the tail of the array is
    // known for the check after OK.
    std::memcpy(s.acSatName, "Old long name!!", 16);
    // Satellite 1 has one transponder, so the transponder list has one line that can be left
    // without a current entry.
    Open(s, 1);   // satellite 1 has one transponder
    Edit("nameEdit")->setText("Nilesat");
    // "User define" stores a single LNB with both oscillator frequencies 0.
    List("lnbTypeList")->setCurrentText("User define");
    List("diseqcList")->setCurrentIndex(-1);
    List("motorList")->setCurrentIndex(-1);
    List("directionList")->setCurrentIndex(-1);
    List("tunerList")->setCurrentIndex(-1);
    List("transponderList")->setCurrentIndex(-1);
    // 180 is the top of the accepted range and stores 1800 tenths.
    Edit("angleEdit")->setText("180");
    PressOk();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    const SATELLITE_STRUCT& stored = dlg->Satellite();
    EXPECT_STREQ(stored.acSatName, "Nilesat");
    // "Nilesat" takes bytes 0 to 6 and its NUL is byte 7. Byte 9 is still the 'n' of "Old long
    // name!!", which shows that only the new name and its NUL are written.
    EXPECT_EQ(stored.acSatName[9], 'n');   // after the NUL the old bytes stay
    EXPECT_EQ(uiSatFlag(stored), 1u);
    EXPECT_EQ(bDualLnb(stored), 0u);
    EXPECT_EQ(stored.usLnbFreqLow, 0);
    EXPECT_EQ(stored.usLnbFreqHigh, 0);
    // Lists left at index -1 store 7 for DiSEqC, 3 for motor and 1 for the west direction. The
    // tuner stores -1 + 1 = 0, and the current transponder stores 255.
    EXPECT_EQ(uiDiseqc(stored), 7u);
    EXPECT_EQ(uiMotor(stored), 3u);
    EXPECT_EQ(bWest(stored), 1u);
    EXPECT_EQ(uiTuner(stored), 0u);
    EXPECT_EQ(uiCurTP(stored), 255u);
    EXPECT_EQ(uiAngle(stored), 1800u);
}

TEST_F(SatelliteDlgTest, AnAngleOutsideItsRangeKeepsTheDialogOpen) {
    Open(NewSatelliteRecord());
    // A copy taken before any attempt, so that each refused OK can be checked against every byte
    // of the record.
    const SATELLITE_STRUCT before = dlg->Satellite();
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"abc", "Please enter a number."},
        {"180.1", "Please enter a number between 0 and 180."},
        {"-0.5", "Please enter a number between 0 and 180."},
        // The conversion takes these; stored as an angle they were a cast without a meaning.
        {"nan", "Please enter a number."},
        {"NaN", "Please enter a number."},
        {"inf", "Please enter a number."},
        {"-inf", "Please enter a number."},
    };
    // Each typed value is tried in turn on the same dialog, which stays open after every refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared so that messages() holds only the message of this case.
        prompter.shown.clear();
        Edit("angleEdit")->setText(c.typed);
        PressOk();
        // Still visible means the refusal kept the dialog from closing.
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(prompter.messages(), QStringList{c.message});
        // A refused OK leaves every field of the record as it was, not just the angle.
        EXPECT_EQ(std::memcmp(&dlg->Satellite(), &before, sizeof before), 0);
        // Focus can only be checked when the window has it. Otherwise no widget has focus, and
        // that is accepted too.
        EXPECT_EQ(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == Edit("angleEdit"), true);
    }
    // "0.8" lies inside the range and stores 8 tenths. The dialog then closes.
    Edit("angleEdit")->setText("0.8");
    PressOk();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(uiAngle(dlg->Satellite()), 8u);
}

TEST_F(SatelliteDlgTest, NamesKeepTheLettersOfTheirCharacterSet) {
    // The document's character table decides how names are read from and written to the record's
    // bytes.
    doc->nCharTableOverride = 5;   // ISO 8859-5
    SATELLITE_STRUCT s = NewSatelliteRecord();
    std::strcpy(s.acSatName, "\xBC\xD8\xE0");   // "Мир"
    Open(s);
    // The stored bytes are shown as the matching Cyrillic letters.
    EXPECT_EQ(Edit("nameEdit")->text(), QString::fromUtf8("Мир"));
    // A character the set cannot hold is refused with its name; one it has without its accent
    // is stored so.
    Edit("nameEdit")->setText(QString::fromUtf8("Ямал 401 ±"));
    // The name check runs on OK, before anything is stored.
    PressOk();
    EXPECT_TRUE(dlg->isVisible());
    // The message names the field, the character set, the refused character and its code point,
    // and it is the only message shown.
    EXPECT_EQ(prompter.messages(), QStringList{QString::fromUtf8(
                                       "Satellite Name: The names' character set, Cyrillic (ISO 8859-5), has no place "
                                       "for \"±\" (U+00B1). Please type the name without it.")});
    // After the refusal the record still holds the bytes it opened with.
    EXPECT_STREQ(dlg->Satellite().acSatName, "\xBC\xD8\xE0");
    Edit("nameEdit")->setText(QString::fromUtf8("Ямал Türk"));
    PressOk();
    // The Cyrillic letters are stored as the set's own single bytes, and "ü" is stored as a plain
    // "u".
    EXPECT_STREQ(dlg->Satellite().acSatName, "\xCF\xDC\xD0\xDB Turk");
}

// The transponder dialog needs no document: it works only on the prompter and the record it was
// given.
struct TPDlgTest : testing::Test {
    ScriptedPrompter prompter;
    std::unique_ptr<CTPDlg> dlg;
    void Open(const TRANSPONDER_STRUCT& record) {
        dlg = std::make_unique<CTPDlg>(prompter, record);
        dlg->show();
    }
    QLineEdit* Edit(const char* name) { return Part<QLineEdit>(*dlg, name); }
    QComboBox* List(const char* name) { return Part<QComboBox>(*dlg, name); }
    void PressOk() { Part<QPushButton>(*dlg, "okButton")->click(); }
};

TEST_F(TPDlgTest, OpensWithTheRecordAndStoresTheControls) {
    // The argument ends up as the satellite index of the record, which the check after OK relies
    // on.
    TRANSPONDER_STRUCT t = NewTransponderRecord(4);
    set_uiFEC(t, 6);   // "8/9": not offered
    // The id and the text are not shown by the dialog. They are set so that OK can be seen to
    // leave them unchanged.
    set_uiTPId(t, 77);
    t.aacText[0][0] = 'x';
    Open(t);
    // The four labels, two lists and the ids are checked before any value is changed.
    EXPECT_EQ(dlg->windowTitle(), "TP Parameters(DVB-S)");
    EXPECT_EQ(Labels(*dlg), (QStringList{"Frequency", "Symbol rate", "Polarisation", "FEC"}));
    EXPECT_EQ(Entries(List("polarisationList")), (QStringList{"HOR", "VER"}));
    // Six FEC entries. The record's 6 is none of them.
    EXPECT_EQ(Entries(List("fecList")), (QStringList{"Auto", "1/2", "2/3", "3/4", "5/6", "7/8"}));
    for (const auto& [name, id] : {std::pair{"frequencyEdit", 1002}, {"symbolRateEdit", 1003}, {"polarisationList", 1006},
                                   {"fecList", 1009}})
        EXPECT_EQ(dlg->findChild<QWidget*>(name)->property("controlId").toInt(), id) << name;
    EXPECT_EQ(Edit("frequencyEdit")->text(), "11747");
    EXPECT_EQ(Edit("symbolRateEdit")->text(), "27500");
    EXPECT_EQ(List("polarisationList")->currentText(), "VER");
    // The record's FEC 6 is not offered, so no entry is current.
    EXPECT_EQ(List("fecList")->currentIndex(), -1);

    Edit("frequencyEdit")->setText("12345");
    // Clearing a list that showed an entry stores 3 for polarisation. FEC opened without an entry
    // and is not touched, so its 6 stays.
    List("polarisationList")->setCurrentIndex(-1);
    PressOk();
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    const TRANSPONDER_STRUCT& stored = dlg->Transponder();
    EXPECT_EQ(stored.usFreq, 12345);
    EXPECT_EQ(uiFEC(stored), 6u);    // no entry chosen: "8/9", which the list lacks, stays
    EXPECT_EQ(uiPolar(stored), 3u);
    EXPECT_EQ(uiTPId(stored), 77u);  // the other fields stay
    EXPECT_EQ(uiSatIndex(stored), 4u);
    EXPECT_EQ(stored.aacText[0][0], 'x');
}

// Circular polarisations and FEC 8/9 come from transponder lists; the lists of the dialog
// do not offer them, and an OK that did not touch them keeps them.
TEST_F(TPDlgTest, AValueTheListsDoNotOfferStaysWhenLeftAlone) {
    // Both pairs hold values the lists lack: polarisations 2 and 3, and FECs 6 and 7.
    for (const auto& [polar, fec] : {std::pair{2u, 6u}, {3u, 7u}}) {
        TRANSPONDER_STRUCT record = NewTransponderRecord(0);
        set_uiPolar(record, polar);
        set_uiFEC(record, fec);
        // A local dialog per pass, destroyed at the end of each iteration.
        CTPDlg edit{prompter, record};
        edit.show();
        EXPECT_EQ(Part<QComboBox>(edit, "polarisationList")->currentIndex(), -1);
        EXPECT_EQ(Part<QComboBox>(edit, "fecList")->currentIndex(), -1);
        // The frequency is changed so that OK is seen to store something while the untouched lists
        // keep their values.
        Part<QLineEdit>(edit, "frequencyEdit")->setText("12015");
        Part<QPushButton>(edit, "okButton")->click();
        ASSERT_EQ(edit.result(), QDialog::Accepted);
        EXPECT_EQ(edit.Transponder().usFreq, 12015);
        EXPECT_EQ(uiPolar(edit.Transponder()), polar);
        EXPECT_EQ(uiFEC(edit.Transponder()), fec);
    }
}

TEST_F(TPDlgTest, RangeChecksKeepTheDialogOpen) {
    Open(NewTransponderRecord(0));
    struct Case {
        const char* frequency;
        const char* symbolRate;
        const char* message;
        const char* focus;
    };
    // Frequencies are accepted from 1 to 20000 and symbol rates from 2000 to 45000. Text that is
    // not a whole number, including "nan" and "inf", gets the integer message. Each case names the
    // field that should take the focus.
    const Case cases[] = {
        {"0", "27500", "Please enter an integer between 1 and 20000.", "frequencyEdit"},
        {"20001", "27500", "Please enter an integer between 1 and 20000.", "frequencyEdit"},
        {"11.5", "27500", "Please enter an integer.", "frequencyEdit"},
        {"11747", "1999", "Please enter an integer between 2000 and 45000.", "symbolRateEdit"},
        {"11747", "45001", "Please enter an integer between 2000 and 45000.", "symbolRateEdit"},
        {"nan", "27500", "Please enter an integer.", "frequencyEdit"},
        {"11747", "inf", "Please enter an integer.", "symbolRateEdit"},
    };
    // Activated so that the dialog can move the focus into the offending field.
    dlg->activateWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.frequency) + " " + c.symbolRate);
        prompter.shown.clear();
        Edit("frequencyEdit")->setText(c.frequency);
        Edit("symbolRateEdit")->setText(c.symbolRate);
        PressOk();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(prompter.messages(), QStringList{c.message});
        // The field named by the case takes the focus. With no active window no widget has focus,
        // and that is accepted.
        EXPECT_TRUE(Edit(c.focus)->hasFocus() || QApplication::focusWidget() == nullptr);
        // The record keeps the dialog's starting frequency after every refusal.
        EXPECT_EQ(dlg->Transponder().usFreq, 11747);
    }
    // Both bounds are inclusive: a frequency of 1 and a symbol rate of 45000 close the dialog.
    Edit("frequencyEdit")->setText("1");
    Edit("symbolRateEdit")->setText("45000");
    PressOk();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->Transponder().usSymbolRate, 45000);
}

TEST(ModifyTPListTest, ListsTheSatellitesTranspondersWithTheirButtons) {
    auto doc = ThreeTransponders();
    // Table position 3, the third line of satellite 0, gets FEC 6, which the list shows as "8/9".
    set_uiFEC(doc->astTransponder[3], 6);
    ScriptedPrompter prompter;
    // The session is bound to satellite 0, whose transponders the dialog lists.
    TransponderListSession session(*doc, 0);
    CModifyTPList dlg(session, prompter);
    EXPECT_EQ(dlg.windowTitle(), "Astra--Transponder List");
    auto* lines = Part<QListWidget>(dlg, "transponderList");
    // Several lines can be selected at once, which Del acts on.
    EXPECT_EQ(lines->selectionMode(), QAbstractItemView::ExtendedSelection);
    QStringList texts;
    for (int i = 0; i < lines->count(); ++i) texts << lines->item(i)->text();
    // Each line holds the two-digit number, frequency, polarisation, symbol rate and the FEC name.
    EXPECT_EQ(texts, (QStringList{"01    11747    VER     27500   Auto", "02    11836    HOR     27500   Auto",
                                  "03    12000    R     30000   8/9"}));
    // Each line maps to its position in the document's transponder table. Position 1, which
    // belongs to the other satellite, is skipped.
    EXPECT_EQ(dlg.TransponderPositions(), (std::vector<int>{0, 2, 3}));
    for (const auto& [name, text, id] : {std::tuple{"addButton", "Add", 1032}, {"editButton", "Edit", 1034},
                                         {"deleteButton", "Del", 1035}}) {
        auto* button = Part<QPushButton>(dlg, name);
        EXPECT_EQ(button->text(), text);
        EXPECT_EQ(button->property("controlId").toInt(), id);
    }
    // Edit and Del without a selected line do nothing.
    Part<QPushButton>(dlg, "editButton")->click();
    Part<QPushButton>(dlg, "deleteButton")->click();
    EXPECT_FALSE(dlg.Modified());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

}  // namespace
