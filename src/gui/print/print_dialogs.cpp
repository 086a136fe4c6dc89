#include "print/print_dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

bool QtPrintDialogs::print(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::preview(QPrinter& printer, const std::function<bool(QPrinter&)>& paint, QWidget* parent) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printPreviewDialog"));
    // The preview takes the main window's room, as large as the pages can be shown.
    if (parent) dialog.resize(parent->window()->size());
    // A cancelled drawing closes the window once its event loop runs (the first pages are
    // drawn while it is being shown).
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint, &dialog](QPrinter* p) {
        if (!paint(*p)) QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
    });
    // Two pages side by side: the dialog's own "facing pages" button, so that it shows checked.
    const QString facing = QCoreApplication::translate("QPrintPreviewDialog", "Show facing pages");
    bool shown = false;
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() == facing) {
            action->trigger();
            shown = true;
        }
    }
    if (!shown)
        if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) widget->setViewMode(QPrintPreviewWidget::FacingPagesView);
    dialog.exec();
}

bool QtPrintDialogs::pageSetup(QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("pageSetupDialog"));
    return dialog.exec() == QDialog::Accepted;
}
