// The programs' translations (tavrino_<language>.qm): where they are and how the core's texts
// reach them.
#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// The folder of the .qm files: $TAVRINO_TRANSLATIONS_DIR when set; else share/tavrino/
// translations beside the installed program; else the build tree's translations folder, for a
// program run where it was built. Empty when none exists.
QString TavrinoTranslationsFolder();

// Loads the translation for the first of `locale`'s UI languages that has one (for the system
// locale, the languages of LANGUAGE, LC_ALL, LC_MESSAGES and LANG in turn). False when none
// has: the texts stay English.
bool LoadTavrinoTranslation(QTranslator& translator, const QLocale& locale);

// Installs, below every other translator of the application, the English forms of the texts
// with a count ("%n program(s)": "1 program", "2 programs"), for the languages without a
// translation of such a text.
void InstallEnglishPlurals();

// The core's texts (TavrinoTr) through QCoreApplication::translate, so through the
// translators the application has installed.
void TranslateCoreTextsWithApplication();

// The core's texts through `translator` alone, for a program without a QCoreApplication; the
// translator must outlive every use.
void TranslateCoreTextsWith(QTranslator& translator);

// For such a program that starts a QCoreApplication later (the command-line tool's printing):
// installs that translator and the English plurals in it, for the texts Qt's side translates.
void InstallCoreTranslatorInApplication();
