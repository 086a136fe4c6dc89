// The font of the editor's dialogs: the system's fixed-pitch font at 10 points.
#pragma once

#include <QFont>
#include <QFontDatabase>

inline QFont DialogFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}
