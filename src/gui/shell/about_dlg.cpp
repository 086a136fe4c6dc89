/*
 * Builds the fixed-size About box: the program icon at 32x32 on the left, version and build date
 * stacked beside it, and the dialog's buttons across the bottom.
 */
#include "shell/about_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "common/dialog_parts.h"
#include "printing/node_icons.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Velmora"));
    setAccessibleName(tr("About Velmora"));
    setFont(DialogFont());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setAccessibleName(tr("Program icon"));
    icon->setPixmap(AppIcon().pixmap(32, 32));
    auto* version = new QLabel(QStringLiteral("Velmora v1.7.2"), this);
    version->setObjectName(QStringLiteral("versionText"));
    version->setAccessibleName(tr("Version"));
    auto* buildDate = new QLabel(tr("Build Date: Nov 18 2019"), this);
    buildDate->setObjectName(QStringLiteral("buildDateText"));
    buildDate->setAccessibleName(tr("Build date"));

    QDialogButtonBox* buttons = DialogButtons(*this, false);

    auto* layout = new QGridLayout(this);
    // A row span of 2 with AlignTop keeps the icon beside both text lines, at their top.
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(buildDate, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // SetFixedSize fixes the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
