// File > Print, Print Direct, Print Preview and Print Setup in the main window: the active pane
// prints itself, a PDF file where there is no printer, the preview's two pages side by side, and
// the platform's dialogs driven without blocking.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "../core/db_builder.h"
#include "channels/tavrino_view.h"
#include "common/app_identity.h"
#include "common/command_ids.h"
#include "editor_test_data.h"
#include "editor_window_fixture.h"
#include "pdf_text.h"
#include "print/print_commands.h"
#include "scripted_print_dialogs.h"
#include "scripted_prompter.h"
#include "shell/main_frame.h"
#include "tree/left_view.h"

namespace {

namespace fs = std::filesystem;
using editortest::q;

// All the text of a PDF, blanks made single.
QString pdfText(const QString& pdf) { return pdftext::AllLines(pdftext::Pages(pdf.toStdString())).join('\n').simplified(); }

// "Page size: 595.276 x 841.89 pts (A4)" of pdfinfo: wider than high?
bool landscape(const QString& pdf) {
    // Runs pdfinfo on the file and compares the two numbers of its "Page size" line, width first
    // and height second: "841.89 x 595.276" gives true and "595.276 x 841.89" gives false. With no
    // match the expectation fails, both captures are empty and read as 0, so the result is false.
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(30000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(text);
    EXPECT_TRUE(size.hasMatch()) << text.toStdString();
    return size.captured(1).toDouble() > size.captured(2).toDouble();
}

// Each test opens channels.sdx from the fixture's folder in a shown, active main window, with the
// print commands answered by scripted dialogs, which both count what they were asked and take
// their answers from fields the test sets.
struct PrintCommandsTest : EditorWindowTest {
    PrintCommandsTest() : EditorWindowTest("channels.sdx") {}
    // The tests set printToPdf, printAnswer, previewPdf and pageSetupChange to script the answers,
    // and read printsShown, previewsShown, pageSetupsShown, proposedPdf and previewClosedByCancel
    // to see what the commands asked.
    ScriptedPrintDialogs dialogs;

    void SetUp() override {
        EditorWindowTest::SetUp();
        // From here on, Print, Preview and Setup go to the scripted dialogs;
        // PlatformPrintDialogsTest sets them back to null after this runs, to get the platform's
        // own dialogs.
        frame->PrintCommands().SetDialogs(&dialogs);
        ASSERT_TRUE(frame->OpenFromCommandLine(q(dbPath)));
        // The tree starts on its channel-list entry, the list that the list pane prints, so that
        // the list printouts have the database's channels in them.
        frame->GetLeftView()->setCurrentIndex(frame->GetLeftView()->model()->index(CLeftView::kRootChannelList, 0));
        // The window must be shown and active: key clicks such as Ctrl+P reach the frame's
        // shortcuts only in the active window, and the pane clicks need visible viewports.
        frame->show();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    QAction* action(int id) const { return frame->Action(id); }
    // A path in the fixture's folder, the folder of the database too, so temp("channels.pdf") is
    // the PDF that the commands name after channels.sdx.
    QString temp(const char* name) const { return q((fs::path(folder) / name).string()); }
    // A click near the top of a pane's viewport focuses that pane, and the focused pane is the one
    // the print commands print.
    void activateList() { QTest::mouseClick(frame->GetChannelListView()->viewport(), Qt::LeftButton, {}, QPoint(20, 8)); }
    void activateTree() { QTest::mouseClick(frame->GetLeftView()->viewport(), Qt::LeftButton, {}, QPoint(60, 8)); }
    // Tests of the PDF that stands in for a printer skip when any printer is installed, because
    // the commands would go to it instead.
    static bool hasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
};

TEST_F(PrintCommandsTest, ThePrintCommandsAreThereInBothPanes) {
    // Member pointers let the same checks run with the list pane active and then with the tree
    // pane active.
    for (const auto activate : {&PrintCommandsTest::activateList, &PrintCommandsTest::activateTree}) {
        (this->*activate)();
        for (int id : {cmd::kFilePrint, cmd::kFilePrintDirect, cmd::kFilePrintPreview, cmd::kFilePrintSetup})
            EXPECT_TRUE(action(id)->isEnabled()) << id;
    }
    EXPECT_EQ(action(cmd::kFilePrint)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(action(cmd::kFilePrintDirect)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    EXPECT_EQ(action(cmd::kFilePrintDirect)->data().toInt(), 57608);
}

// pdfText collapses every run of blanks to one, so the expected texts use single blanks between
// the cells.
TEST_F(PrintCommandsTest, PrintPrintsTheActivePane) {
    dialogs.printToPdf = temp("list.pdf");
    activateList();
    // A key click on the frame reaches the command through its shortcut, not through trigger().
    QTest::keyClick(frame.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs.printsShown, 1);
    const QString list = pdfText(temp("list.pdf"));
    EXPECT_TRUE(list.contains("|Index| Name |FTA/CAS|")) << list.toStdString();
    EXPECT_TRUE(list.contains("3 Three FTA Unlock 512 3 0 8191"));

    dialogs.printToPdf = temp("tree.pdf");
    activateTree();
    action(cmd::kFilePrint)->trigger();
    const QString tree = pdfText(temp("tree.pdf"));
    EXPECT_TRUE(tree.contains("PAGE 1 All Services Antenna | 1 | Astra")) << tree.toStdString();
    EXPECT_TRUE(tree.contains("Channel List FAV List"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// With printAnswer false the scripted dialog is rejected, so no file may appear even though a PDF
// path is set.
TEST_F(PrintCommandsTest, CancellingThePrintDialogPrintsNothing) {
    dialogs.printAnswer = false;
    dialogs.printToPdf = temp("cancelled.pdf");
    action(cmd::kFilePrint)->trigger();
    EXPECT_EQ(dialogs.printsShown, 1);
    EXPECT_FALSE(QFileInfo::exists(temp("cancelled.pdf")));
}

// Without a printer the command proposes a PDF with the database's base name, in the database's
// folder, and the scripted dialog accepts that proposal and records it.
TEST_F(PrintCommandsTest, WithoutAPrinterThePrintDialogProposesAPdfBesideTheDatabase) {
    if (hasPrinter()) GTEST_SKIP() << "this machine has a printer";
    activateList();
    action(cmd::kFilePrint)->trigger();
    EXPECT_EQ(dialogs.proposedPdf, temp("channels.pdf"));
    EXPECT_TRUE(QFileInfo::exists(temp("channels.pdf")));
    EXPECT_TRUE(pdfText(temp("channels.pdf")).contains("|Index|"));
}

// Print Direct shows no print dialog; it writes the PDF and then tells where it is in an
// information message holding the path.
TEST_F(PrintCommandsTest, PrintDirectWithoutAPrinterWritesAPdfNamedAfterTheDatabaseAndSaysWhere) {
    if (hasPrinter()) GTEST_SKIP() << "this machine has a printer";
    activateTree();
    QTest::keyClick(frame.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.printsShown, 0);
    ASSERT_EQ(prompter.messages(), QStringList{QString::fromLatin1(kMsgPrintedToPdf).arg(temp("channels.pdf"))});
    EXPECT_EQ(prompter.shown.first().icon, Prompter::Icon::Information);
    EXPECT_TRUE(pdfText(temp("channels.pdf")).contains("All Services"));

    // An earlier file of that name is kept.
    activateList();
    // channels.pdf exists now, so the second printout goes to "channels (2).pdf", and the first
    // file still holds the tree's text.
    action(cmd::kFilePrintDirect)->trigger();
    EXPECT_EQ(prompter.messages().value(1), QString::fromLatin1(kMsgPrintedToPdf).arg(temp("channels (2).pdf")));
    EXPECT_TRUE(pdfText(temp("channels (2).pdf")).contains("|Index|"));
    EXPECT_TRUE(pdfText(temp("channels.pdf")).contains("All Services"));
}

TEST_F(PrintCommandsTest, APrintoutThatCannotBeWrittenSaysSo) {
    // The folder does not exist, so the PDF cannot be written; the command reports kMsgCannotPrint
    // with that path and the Error icon.
    dialogs.printToPdf = temp("no-such-folder/list.pdf");
    activateList();
    action(cmd::kFilePrint)->trigger();
    ASSERT_EQ(prompter.messages(), QStringList{QString::fromLatin1(kMsgCannotPrint).arg(temp("no-such-folder/list.pdf"))});
    EXPECT_EQ(prompter.shown.first().icon, Prompter::Icon::Error);
}

TEST_F(PrintCommandsTest, PreviewDrawsTheActivePanesPages) {
    // The scripted preview draws the pages it is given into this file, which lets the test read
    // what the preview shows.
    dialogs.previewPdf = temp("preview.pdf");
    activateTree();
    action(cmd::kFilePrintPreview)->trigger();
    EXPECT_EQ(dialogs.previewsShown, 1);
    EXPECT_TRUE(pdfText(temp("preview.pdf")).contains("All Services Antenna"));
}

TEST_F(PrintCommandsTest, PrintingShowsProgressAndCancelWritesNothing) {
    if (hasPrinter()) GTEST_SKIP() << "this machine has a printer, which Print Direct would use";
    // A PDF file that was there before: a cancelled printout leaves it as it was.
    const QString old = temp("list.pdf");
    // Known bytes to compare against: a printout that is cancelled must leave them as they are,
    // byte for byte.
    const std::string oldBytes = "an earlier printout";
    testdb::WriteBytes(old.toStdString(), std::vector<uint8_t>(oldBytes.begin(), oldBytes.end()));
    const auto unchanged = [&] { return testdb::ReadBytes(old.toStdString()) == std::vector<uint8_t>(oldBytes.begin(), oldBytes.end()); };
    dialogs.printToPdf = old;
    dialogs.previewPdf = old;
    activateList();

    // A label for the trace and the id of the command to trigger.
    struct Command {
        const char* what;
        int id;
    };
    // The one-page list asks before its page and once after it: step 1 and step 2.
    for (const Command& command : {Command{"Print", cmd::kFilePrint}, Command{"Print Direct", cmd::kFilePrintDirect},
                                   Command{"Print Preview", cmd::kFilePrintPreview}}) {
        // Cancelling at step 1 stops before the page is drawn, and at step 2 after it, before the
        // printout is finished; neither may touch the old file.
        for (const int cancelAt : {1, 2}) {
            SCOPED_TRACE(std::string(command.what) + ", Cancel at step " + std::to_string(cancelAt));
            // The progress record is reset on each round, so the counts and labels belong to this
            // command and this step alone.
            prompter.progressLabels.clear();
            prompter.progressSteps = 0;
            prompter.cancelProgressAt = cancelAt;
            action(command.id)->trigger();
            EXPECT_EQ(prompter.progressSteps, cancelAt);
            // The scripted preview draws its pages into a PDF file.
            EXPECT_EQ(prompter.progressLabels, QStringList{kProgressPrinting});
            EXPECT_TRUE(unchanged());
            // Print Direct would write channels.pdf beside the database, since there is no
            // printer; when cancelled, that file must not appear.
            EXPECT_FALSE(QFileInfo::exists(temp("channels.pdf"))) << "Print Direct writes no file of its own";
            EXPECT_TRUE(prompter.shown.isEmpty()) << "a cancelled printout says nothing";
        }
    }
    // Set by the scripted preview when a cancelled drawing closed it, which the preview rounds
    // above must have done.
    EXPECT_TRUE(dialogs.previewClosedByCancel);
    // The old file's folder holds nothing else: no half-written file is left behind.
    EXPECT_EQ(QDir(q(folder)).entryList({"*.pdf"}, QDir::Files), QStringList{"list.pdf"});

    // Not cancelled, the printout replaces the old file.
    prompter.cancelProgressAt = 0;
    // cancelProgressAt 0 cancels at no step, so this Print runs to its end over the old file.
    action(cmd::kFilePrint)->trigger();
    EXPECT_FALSE(unchanged());
    EXPECT_TRUE(pdfText(old).contains("|Index|"));
}

TEST_F(PrintCommandsTest, PrintSetupShapesThePagesThatFollow) {
    // The change is made to the printer that the setup dialog gets; the printout that follows is
    // expected to come out landscape, so that setting stays with the session.
    dialogs.pageSetupChange = [](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); };
    action(cmd::kFilePrintSetup)->trigger();
    EXPECT_EQ(dialogs.pageSetupsShown, 1);
    dialogs.printToPdf = temp("landscape.pdf");
    activateList();
    action(cmd::kFilePrint)->trigger();
    EXPECT_TRUE(landscape(temp("landscape.pdf")));
}

// The platform's dialogs, answered by a zero timer once they run.
struct PlatformPrintDialogsTest : PrintCommandsTest {
    void SetUp() override {
        PrintCommandsTest::SetUp();
        // Runs after the base SetUp, so each command in these tests opens the platform's dialog,
        // which blocks inside its own event loop.
        frame->PrintCommands().SetDialogs(nullptr);
    }
    // Runs `check` on the modal dialog once it shows, then closes it.
    template <class Dialog>
    void whenShown(std::function<void(Dialog&)> check, bool& seen) {
        // trigger() blocks in the dialog's exec(), so a zero timer fires only once the dialog is
        // running; `seen` stays false when the modal widget is of another type. Rejecting the
        // dialog lets trigger() return, and the frame as the timer's context drops the call if the
        // frame is gone first.
        QTimer::singleShot(0, frame.get(), [check, &seen] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (!dialog) return;
            check(*dialog);
            dialog->reject();
        });
    }
};

TEST_F(PlatformPrintDialogsTest, ThePreviewShowsTwoPagesSideBySide) {
    bool seen = false;
    whenShown<QPrintPreviewDialog>(
        [](QPrintPreviewDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            // A failed ASSERT here only leaves this lambda; whenShown still rejects the dialog, so
            // the test goes on.
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->viewMode(), QPrintPreviewWidget::FacingPagesView);
            EXPECT_EQ(preview->pageCount(), 1);
        },
        seen);
    activateTree();
    action(cmd::kFilePrintPreview)->trigger();
    EXPECT_TRUE(seen);
    // The platform preview draws its pages under the preview label, not the printing label of the
    // scripted preview.
    EXPECT_EQ(prompter.progressLabels, QStringList{kProgressPreview});
}

TEST_F(PlatformPrintDialogsTest, APreviewWhosePagesAreCancelledClosesItself) {
    // Cancelling at the first step of the drawing must make the preview close itself, without any
    // answer from the test.
    prompter.cancelProgressAt = 1;
    // Should the window stay, it is closed after a while, so that the test ends.
    bool stayed = false;
    // A fallback only: if a modal dialog is still up after ten seconds, it is marked as having
    // stayed and rejected, so that trigger() returns.
    QTimer::singleShot(10000, frame.get(), [&stayed] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            stayed = true;
            dialog->reject();
        }
    });
    activateList();
    action(cmd::kFilePrintPreview)->trigger();
    EXPECT_FALSE(stayed);
    EXPECT_EQ(prompter.progressSteps, 1);
    // After the command, no modal dialog may be left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PlatformPrintDialogsTest, ThePrintAndSetupDialogsOpenOnTheSessionsPrinter) {
    bool seen = false;
    // The dialogs are compared by address with the session's own printer, so that what one dialog
    // sets is what the other and the printouts see.
    whenShown<QPrintDialog>([this](QPrintDialog& dialog) { EXPECT_EQ(dialog.printer(), &frame->PrintCommands().Printer()); },
                            seen);
    action(cmd::kFilePrint)->trigger();
    EXPECT_TRUE(seen);

    seen = false;
    whenShown<QPageSetupDialog>(
        [this](QPageSetupDialog& dialog) { EXPECT_EQ(dialog.printer(), &frame->PrintCommands().Printer()); }, seen);
    action(cmd::kFilePrintSetup)->trigger();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

}  // namespace
