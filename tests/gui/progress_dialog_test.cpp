// The progress dialog of long commands: quick work shows nothing, and a click on its Cancel
// button stops a printout before anything is written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <memory>

#include "../core/db_builder.h"
#include "common/progress_dialog.h"
#include "common/prompter.h"
#include "printing/list_print_job.h"
#include "printing/pdf_output.h"

namespace {

// A dialog named "progressDialog" is made a child of the window, window modal and delayed by
// kProgressDelayMs; work that reaches its end within that delay never shows it, and destroying the
// Progress removes the dialog.
TEST(DialogProgress, ThePrompterGivesAWindowModalDialogThatQuickWorkNeverShows) {
    QWidget window;
    window.show();
    QtPrompter prompter(&window);
    std::unique_ptr<Progress> progress = prompter.progress("Tavrino", "Printing...");
    auto* dialog = window.findChild<QProgressDialog*>("progressDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->minimumDuration(), kProgressDelayMs);
    EXPECT_EQ(dialog->windowTitle(), "Tavrino");
    EXPECT_EQ(dialog->labelText(), "Printing...");
    // Advance returns true while nobody has cancelled; both calls come well within the delay.
    EXPECT_TRUE(progress->Advance(0, 10));
    EXPECT_TRUE(progress->Advance(10, 10));
    EXPECT_FALSE(dialog->isVisible());
    progress.reset();
    EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);
}

TEST(DialogProgress, ItsCancelButtonStopsAPrintoutAndTheOldFileStays) {
    // Rows for several pages.
    QStandardItemModel rows(600, 35);
    // 600 rows, each named in column 1 of 35 columns, so that the list needs more than two pages.
    for (int r = 0; r < rows.rowCount(); ++r) rows.setItem(r, 1, new QStandardItem(QStringLiteral("Channel %1").arg(r)));
    const std::string pdf = testdb::TempPath("list.pdf");
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    testdb::WriteBytes(pdf, old);

    QWidget window;
    window.show();
    // No delay: the dialog shows at the first step, and the user clicks Cancel then.
    DialogProgress progress(&window, "Tavrino", "Printing...", 0);
    bool clicked = false;
    // Nothing runs the event loop but the printing below, so this timer fires from inside
    // PrintToPdf while its dialog is up; QPointer guards the dialog across the click.
    QTimer::singleShot(0, &window, [&] {
        QPointer<QProgressDialog> dialog = window.findChild<QProgressDialog*>("progressDialog");
        ASSERT_TRUE(dialog && dialog->isVisible());
        EXPECT_TRUE(dialog->isModal());
        QPushButton* cancel = dialog->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "Cancel");
        QTest::mouseClick(cancel, Qt::LeftButton);
        clicked = true;
    });
    CListPrintJob job(rows);
    std::string error;
    // The click makes the job return kPrintCancelled; the job spans more than two pages, and the
    // file still holds its three old bytes.
    EXPECT_EQ(PrintToPdf(job, pdf, DefaultPdfPageLayout(), error, {}, &progress), kPrintCancelled);
    EXPECT_TRUE(clicked);
    EXPECT_GT(job.Metrics().nPages, 2);
    EXPECT_EQ(testdb::ReadBytes(pdf), old);
}

}  // namespace
