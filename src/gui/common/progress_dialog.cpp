#include "common/progress_dialog.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// The bar's steps: fine enough to move smoothly, coarse enough that a step is worth a repaint.
constexpr int kBarSteps = 1000;
}  // namespace

DialogProgress::DialogProgress(QWidget* parent, const QString& title, const QString& label, int delayMs)
    : m_dialog(label, QProgressDialog::tr("Cancel"), 0, kBarSteps, parent) {
    m_dialog.setObjectName(QStringLiteral("progressDialog"));
    m_dialog.setAccessibleName(title);
    m_dialog.setAccessibleDescription(label);
    m_dialog.setWindowTitle(title);
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(delayMs);
    // The dialog stays until the work returns, and a Cancel at the last step still counts.
    m_dialog.setAutoReset(false);
    m_dialog.setAutoClose(false);
    // The bar's first value starts the dialog's clock: from here it waits `delayMs`, or
    // less when the work so far says the rest will take longer.
    m_dialog.setValue(0);
}

DialogProgress::~DialogProgress() { m_dialog.close(); }

bool DialogProgress::Advance(int64_t done, int64_t total) {
    // Never the bar's minimum again: that would start the dialog's clock anew.
    const int64_t whole = std::max<int64_t>(total, 1);
    const int value = 1 + int(std::clamp<int64_t>(done, 0, whole) * (kBarSteps - 1) / whole);
    if (value > m_dialog.value()) m_dialog.setValue(value);
    // Once shown, the dialog repaints and takes the click on Cancel (or Escape) here.
    if (m_dialog.isVisible()) QCoreApplication::processEvents();
    return !m_dialog.wasCanceled();
}
