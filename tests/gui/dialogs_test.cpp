// The small dialogs: the integer check of "Move", the 14-character limit of the favourite
// group name, the texts of the About box, and the fixed-pitch font they share.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <climits>

#include "common/move_dlg.h"
#include "scripted_prompter.h"
#include "shell/about_dlg.h"
#include "tree/rename_fav_name_dlg.h"

namespace {

// Collects the text of every non-empty label, in the order findChildren returns them, so a check
// compares a dialog's visible captions.
QStringList labelTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty()) texts << label->text();
    return texts;
}

// Sorted, so the check does not depend on the order the button box lays out its buttons, which
// differs between platforms.
QStringList buttonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QPushButton* button : dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
        texts << button->text();
    texts.sort();
    return texts;
}

void expectDialogFont(const QWidget& dialog) {
    // Fixed pitch: narrow and wide letters take the same room.
    const QFontMetrics metrics(dialog.font());
    // In a proportional font "iiii" is far narrower than "MMMM", so equal widths show the font is
    // fixed-pitch.
    EXPECT_EQ(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("MMMM"));
    EXPECT_EQ(dialog.font().pointSize(), 10);
}

TEST(MoveDlgTest, ShowsFromDisabledAndToEditable) {
    ScriptedPrompter prompter;
    CMoveDlg dlg(prompter, {});
    EXPECT_EQ(dlg.windowTitle(), "Move");
    EXPECT_EQ(labelTexts(dlg), (QStringList{"From", "To"}));
    EXPECT_EQ(buttonTexts(dlg), (QStringList{"Cancel", "OK"}));
    EXPECT_EQ(dlg.Result().from, 0);
    EXPECT_EQ(dlg.Result().to, 0);
    EXPECT_FALSE(dlg.findChild<QLineEdit*>("fromEdit")->isEnabled());
    EXPECT_TRUE(dlg.findChild<QLineEdit*>("toEdit")->isEnabled());
    expectDialogFont(dlg);
}

TEST(MoveDlgTest, OkReadsAnyIntegerAndRefusesTheRest) {
    struct Case {
        const char* typed;
        bool accepted;
        int to;
    };
    // Each refused case keeps the preset 5 in Result().to. Surrounding spaces and a leading plus
    // are accepted. "99999999999" is beyond int and refused, while INT_MIN itself fits.
    const Case cases[] = {
        {"12", true, 12}, {"0", true, 0}, {"-3", true, -3}, {" 7 ", true, 7}, {"+4", true, 4},
        {"", false, 5},   {"abc", false, 5}, {"1.5", false, 5}, {"3x", false, 5}, {"99999999999", false, 5},
        {"nan", false, 5}, {"inf", false, 5}, {"-2147483648", true, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedPrompter prompter;
        CMoveDlg dlg(prompter, {.from = 2, .to = 5});
        // UpdateData(false) puts the preset 2 and 5 into the edits before "To" is overwritten.
        // accept() then reads them back, and the disabled From stays 2.
        dlg.UpdateData(false);
        dlg.findChild<QLineEdit*>("toEdit")->setText(QString::fromLatin1(c.typed));
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(dlg.Result().from, 2);
        EXPECT_EQ(dlg.Result().to, c.to);
        EXPECT_EQ(prompter.messages(), c.accepted ? QStringList{} : QStringList{"Please enter an integer."});
    }
}

// The callers' range check: "To" names a place only from 1 to the count, and no arithmetic on
// it may overflow.
TEST(MoveDlgTest, ToNamesAPlaceOnlyFromOneToTheCount) {
    // With a count of 5, places 1 to 5 give indexes 0 to 4. Anything else, INT_MIN and INT_MAX
    // included, gives -1.
    const std::pair<int, int> cases[] = {{INT_MIN, -1}, {-1, -1}, {0, -1}, {1, 0}, {5, 4}, {6, -1}, {INT_MAX, -1}};
    for (const auto& [to, index] : cases) EXPECT_EQ(CMoveDlg::Places{.to = to}.TargetIndex(5), index) << to;
}

TEST(RenameFAVNameDlgTest, ShowsItsTextsAndThePresetName) {
    CRenameFAVNameDlg blank;
    EXPECT_TRUE(blank.Name().isEmpty());

    CRenameFAVNameDlg dlg(QStringLiteral("Movie"));
    EXPECT_EQ(dlg.windowTitle(), "Rename Favorite Group");
    EXPECT_EQ(labelTexts(dlg), QStringList{"New Favorite Group Name:"});
    EXPECT_EQ(buttonTexts(dlg), (QStringList{"Cancel", "OK"}));
    expectDialogFont(dlg);

    dlg.show();   // the edit takes the preset name when the dialog opens
    EXPECT_EQ(dlg.findChild<QLineEdit*>("nameEdit")->text(), "Movie");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Name(), "Movie");
}

TEST(RenameFAVNameDlgTest, AcceptsNoFifteenthCharacter) {
    CRenameFAVNameDlg dlg;
    QLineEdit* edit = dlg.findChild<QLineEdit*>("nameEdit");
    // Sixteen letters are typed, but the edit keeps only the first fourteen, A to N.
    QTest::keyClicks(edit, "ABCDEFGHIJKLMNOP");
    dlg.accept();
    EXPECT_EQ(dlg.Name(), "ABCDEFGHIJKLMN");
}

TEST(AboutDlgTest, ShowsNameVersionAndBuildDate) {
    CAboutDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "About Velmora");
    EXPECT_EQ(labelTexts(dlg), (QStringList{"Velmora v1.7.2", "Build Date: Nov 18 2019"}));
    EXPECT_EQ(buttonTexts(dlg), QStringList{"OK"});
    EXPECT_FALSE(dlg.findChild<QLabel*>("aboutIcon")->pixmap().isNull());
    expectDialogFont(dlg);
}

}  // namespace
