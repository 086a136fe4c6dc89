// The real dialogs behind the Prompter: the buttons, escape button and icon of each kind of
// message box, and where the file dialog starts. Each test drives a real, modal dialog from
// inside its own event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "../core/db_builder.h"
#include "common/prompter.h"

namespace {

// Runs `act` on the modal dialog that `open` shows, from inside the dialog's event loop.
// `act` is to close the dialog; a dialog left open fails the test and is closed, so that no
// test hangs.
template <typename Dialog, typename Open>
void OnModal(const std::function<void(Dialog&)>& act, Open open) {
    // The zero timer fires inside the dialog's event loop, once open() has shown the dialog. A
    // failed ASSERT leaves only the lambda and `seen` false, and the second check fails the test.
    // A second zero timer checks after `act`: a dialog still visible is a failure, and
    // done(Rejected) ends it so that open() returns.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QPointer<Dialog> dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no modal dialog of the expected kind";
        seen = true;
        act(*dialog);
        // The QPointer is copied into the timer, as this lambda's locals are gone when that timer
        // fires, and it turns null if the dialog has been deleted.
        QTimer::singleShot(0, [dialog = QPointer<QDialog>(dialog.data())] {
            if (dialog && dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->done(QDialog::Rejected);
            }
        });
    });
    open();
    EXPECT_TRUE(seen);
}

// The buttons a user sees.
QMessageBox::StandardButtons visibleButtons(const QMessageBox& box) {
    // Buttons that are not visible are left out, so the result is only what a user could press.
    QMessageBox::StandardButtons buttons;
    for (QAbstractButton* button : box.buttons())
        if (button->isVisible()) buttons |= box.standardButton(button);
    return buttons;
}

struct QtPrompterTest : testing::Test {
    // A parent widget for the prompter's dialogs; it is never shown.
    QWidget parent;
    QtPrompter prompter{&parent};
};

TEST_F(QtPrompterTest, MessagesShowTheirIconAndAnOkButtonThatEscapePresses) {
    // Each of the prompter's icons and the message box icon it shows; Error shows as Critical.
    const std::pair<Prompter::Icon, QMessageBox::Icon> cases[] = {
        {Prompter::Icon::None, QMessageBox::NoIcon},
        {Prompter::Icon::Information, QMessageBox::Information},
        {Prompter::Icon::Error, QMessageBox::Critical},
        {Prompter::Icon::Question, QMessageBox::Question},
    };
    for (const auto& [icon, shown] : cases) {
        SCOPED_TRACE(int(icon));
        OnModal<QMessageBox>(
            [&](QMessageBox& box) {
                EXPECT_EQ(box.windowTitle(), "Tavrino");
                EXPECT_EQ(box.text(), "Can not save file!");
                EXPECT_EQ(box.icon(), shown);
                EXPECT_EQ(visibleButtons(box), QMessageBox::Ok);
                EXPECT_TRUE(box.detailedText().isEmpty());
                // With only an Ok button, Escape must press Ok.
                QTest::keyClick(&box, Qt::Key_Escape);
                EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::Ok));
            },
            [&] { prompter.message("Tavrino", "Can not save file!", icon); });
    }
}

// The fourth argument becomes the box's detailed text, with the main text kept apart from it.
TEST_F(QtPrompterTest, AnErrorKeepsTheSystemsTextAndGivesTheReasonAsDetail) {
    OnModal<QMessageBox>(
        [](QMessageBox& box) {
            EXPECT_EQ(box.text(), "Can not save file!");
            EXPECT_EQ(box.detailedText(), "cannot create a file in /x: Permission denied");
            EXPECT_EQ(box.icon(), QMessageBox::Critical);
            QTest::keyClick(&box, Qt::Key_Escape);
            EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::Ok));
        },
        [&] {
            prompter.message("Tavrino", "Can not save file!", Prompter::Icon::Error,
                             "cannot create a file in /x: Permission denied");
        });
}

TEST_F(QtPrompterTest, AQuestionTakesEscapeAsNo) {
    struct Case {
        const char* what;
        std::function<void(QMessageBox&)> act;
        bool yes;
    };
    const Case cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts on the opposite answer, so that a question that is never asked fails the check.
        bool answer = !c.yes;
        OnModal<QMessageBox>(
            [&](QMessageBox& box) {
                EXPECT_EQ(box.windowTitle(), "This file exists");
                EXPECT_EQ(box.icon(), QMessageBox::Question);
                EXPECT_EQ(visibleButtons(box), QMessageBox::Yes | QMessageBox::No);
                c.act(box);
            },
            [&] { answer = prompter.question("This file exists", "a.txt already exists."); });
        EXPECT_EQ(answer, c.yes);
    }
}

// The third argument becomes the informative text, shown at once; a question without it has none.
TEST_F(QtPrompterTest, AQuestionShowsItsDetailBelowTheText) {
    bool answer = false;
    OnModal<QMessageBox>(
        [](QMessageBox& box) {
            EXPECT_EQ(box.text(), "Are you sure to delete (Astra) satellite?");
            // Shown at once, not behind a "Show Details" button.
            EXPECT_EQ(box.informativeText(), "Deleted with it: 3 transponders, 12 programs (10 TV, 2 radio).");
            EXPECT_TRUE(box.detailedText().isEmpty());
            EXPECT_EQ(visibleButtons(box), QMessageBox::Yes | QMessageBox::No);
            box.button(QMessageBox::Yes)->click();
        },
        [&] {
            answer = prompter.question("Tavrino", "Are you sure to delete (Astra) satellite?",
                                       "Deleted with it: 3 transponders, 12 programs (10 TV, 2 radio).");
        });
    EXPECT_TRUE(answer);
    OnModal<QMessageBox>(
        [](QMessageBox& box) {
            EXPECT_TRUE(box.informativeText().isEmpty());
            QTest::keyClick(&box, Qt::Key_Escape);
        },
        [&] { answer = prompter.question("Tavrino", "Without detail"); });
    EXPECT_FALSE(answer);
}

// A question's default button is Yes, a delete question's is No, so Enter gives true and false;
// Yes and Escape still answer a delete question as usual.
TEST_F(QtPrompterTest, EnterAnswersAQuestionYesAndADeleteQuestionNo) {
    struct Case {
        const char* what;
        bool deleting;
        std::function<void(QMessageBox&)> act;
        bool yes;
    };
    const auto enter = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); };
    const Case cases[] = {
        {"a question, Enter", false, enter, true},
        {"a delete question, Enter", true, enter, false},
        {"a delete question, Yes", true, [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
        {"a delete question, Escape", true, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool answer = !c.yes;
        OnModal<QMessageBox>(
            [&](QMessageBox& box) {
                EXPECT_EQ(box.icon(), QMessageBox::Question);
                EXPECT_EQ(visibleButtons(box), QMessageBox::Yes | QMessageBox::No);
                EXPECT_EQ(box.defaultButton(), box.button(c.deleting ? QMessageBox::No : QMessageBox::Yes));
                EXPECT_EQ(box.informativeText(), "Deleted with it: 1 transponder.");
                c.act(box);
            },
            [&] {
                const QString text = "Are you sure to delete (Astra) satellite?";
                const QString detail = "Deleted with it: 1 transponder.";
                answer = c.deleting ? prompter.deleteQuestion("Tavrino", text, detail)
                                    : prompter.question("Tavrino", text, detail);
            });
        EXPECT_EQ(answer, c.yes);
    }
}

// Only Yes and No show, yet Escape and the close button give a third answer, Cancel; Enter takes
// the default, Yes.
TEST_F(QtPrompterTest, ACancellableQuestionShowsYesAndNoAndTakesEscapeAndCloseAsCancel) {
    struct Case {
        const char* what;
        std::function<void(QMessageBox&)> act;
        Prompter::Answer answer;
    };
    const Case cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, Prompter::Answer::Yes},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, Prompter::Answer::Yes},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, Prompter::Answer::No},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, Prompter::Answer::Cancel},
        {"close button", [](QMessageBox& box) { box.close(); }, Prompter::Answer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Matches none of the answers, so a question not asked fails.
        Prompter::Answer answer = Prompter::Answer(-1);
        OnModal<QMessageBox>(
            [&](QMessageBox& box) {
                EXPECT_EQ(box.windowTitle(), "Tavrino");
                EXPECT_EQ(box.text(), "Do you want to save changed data ?");
                EXPECT_EQ(box.icon(), QMessageBox::Question);
                EXPECT_EQ(visibleButtons(box), QMessageBox::Yes | QMessageBox::No);
                EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
                c.act(box);
            },
            [&] { answer = prompter.cancellableQuestion("Tavrino", "Do you want to save changed data ?"); });
        EXPECT_EQ(answer, c.answer);
    }
}

TEST_F(QtPrompterTest, TheFileDialogStartsInItsFolderWithTheProposedName) {
    const QString folder = QString::fromStdString(testdb::TempFolder("dialog"));
    // save gives AcceptSave, folder is where the dialog starts, initialName is preselected in that
    // folder, and the filter string is split at ";;" into name filters.
    Prompter::FileRequest request;
    request.save = true;
    request.title = "Select File";
    request.filter = "SDX Files (*.sdx);;All Files (*.*)";
    request.initialName = "db.sdx";
    request.folder = folder;

    QString chosen = "not asked";
    OnModal<QFileDialog>(
        [&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Select File");
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog.directory().absolutePath(), folder);
            EXPECT_EQ(dialog.selectedFiles(), QStringList{folder + "/db.sdx"});
            EXPECT_EQ(dialog.nameFilters(), (QStringList{"SDX Files (*.sdx)", "All Files (*.*)"}));
            // The commands ask about replacing files themselves.
            EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
            // Rejecting the dialog makes fileName return an empty string.
            static_cast<QDialog&>(dialog).reject();
        },
        [&] { chosen = prompter.fileName(request); });
    EXPECT_EQ(chosen, "");

    // Accepting with the proposed name still selected returns its full path in the folder.
    OnModal<QFileDialog>([](QDialog& dialog) { dialog.accept(); }, [&] { chosen = prompter.fileName(request); });
    EXPECT_EQ(chosen, folder + "/db.sdx");
}

}  // namespace
