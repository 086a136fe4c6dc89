// The progress of a long command in a QProgressDialog with a Cancel button, modal to its
// window. It shows itself only once the work has taken, or will take, longer than a short
// delay: quick work shows nothing.
#pragma once

#include <QProgressDialog>
#include <QString>

#include "core/base/progress.h"

class QWidget;

// Work that ends sooner shows no dialog, in milliseconds.
inline constexpr int kProgressDelayMs = 500;

class DialogProgress final : public Progress {
public:
    DialogProgress(QWidget* parent, const QString& title, const QString& label, int delayMs = kProgressDelayMs);
    ~DialogProgress() override;

    // Moves the bar (and, once the dialog shows, lets it repaint and take the click on Cancel).
    bool Advance(int64_t done, int64_t total) override;

    QProgressDialog& Dialog() { return m_dialog; }

private:
    QProgressDialog m_dialog;
};
