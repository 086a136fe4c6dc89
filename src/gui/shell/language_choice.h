// The language of the editor: the system's, or the one chosen in View > Language (kept in the
// settings and taken at the next start). It decides the translations of the editor's and Qt's
// own texts, the direction of the layout (right to left for Arabic and Farsi) and the locale
// that shows dates and numbers.
#pragma once

#include <QLocale>
#include <QString>
#include <vector>

class QCoreApplication;

// A language the editor speaks: its code ("de", "zh_CN") and its name in its own words.
struct EditorLanguage {
    QString code;
    QString ownName;
};

// English first, then the translations, in the order of the menu.
const std::vector<EditorLanguage>& EditorLanguages();

// The code chosen in View > Language; empty: the system's language.
QString ChosenLanguageCode();
void SetChosenLanguageCode(const QString& code);

// The locale of a choice: the system's for an empty code.
QLocale LocaleOfChoice(const QString& code);

// Installs the editor's and Qt's translations for `locale` (removing those of an earlier
// call), sets the default QLocale and the layout direction of the application. Returns the
// code of the editor translation loaded, or empty when the texts stay English.
QString ApplyEditorLanguage(const QLocale& locale);
