// The locale of the numbers (and dates) the user sees in the editor, not of files or exports:
// the editor's language's (QLocale's default, which the language choice sets at start),
// English where the system names none (the "C" locale).
#pragma once

#include <QLocale>

inline QLocale ShownLocale() {
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}
