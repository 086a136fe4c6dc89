/*
 * Finds the folder of the .qm files and routes the core's texts, through SetTavrinoTranslator,
 * either to QCoreApplication::translate or to the one QTranslator kept in g_coreTranslator.
 * EnglishPlurals is a fallback translator that answers only texts with "(s)" and a count, giving
 * their English singular or plural. InstallCoreTranslatorInApplication installs g_coreTranslator
 * only if TranslateCoreTextsWith ran before it.
 */
#include "translation_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <cstring>

#include "core/base/translate.h"

namespace {

// The program's own folder, also without a QCoreApplication.
QString programFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Without an application object, the program's path comes from resolving /proc/self/exe.
    // Dropping its last section turns "/usr/bin/tavrino" into "/usr/bin".
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

QTranslator* g_coreTranslator = nullptr;

class EnglishPlurals : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int n) const override {
        // An empty string counts as untranslated, so the next translator, or the source text, is
        // used. A negative n marks a text without a count.
        if (n < 0 || !source || !std::strstr(source, "(s)")) return QString();
        return QString::fromStdString(EnglishPlural(source, n));
    }
    // It holds no loaded file but still answers texts, so it reports itself as not empty.
    bool isEmpty() const override { return false; }
};

std::string translateWithApplication(const char* context, const char* text, const char* disambiguation, int n) {
    return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
}

std::string translateWithTranslator(const char* context, const char* text, const char* disambiguation, int n) {
    QString result = g_coreTranslator->translate(context, text, disambiguation, n);
    // With nothing from the translator, a text with a count falls back to EnglishPlural and any
    // other text to its source.
    if (result.isEmpty()) result = QString::fromStdString(n >= 0 ? EnglishPlural(text, n) : text);
    // QTranslator::translate does not fill in %n the way QCoreApplication::translate does, so it
    // is replaced here.
    if (n >= 0) result.replace(QStringLiteral("%n"), QString::number(n));
    return result.toStdString();
}

}  // namespace

QString TavrinoTranslationsFolder() {
    const QString fromEnvironment = qEnvironmentVariable("TAVRINO_TRANSLATIONS_DIR");
    // The variable wins even when it names a folder that does not exist.
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    const QString program = programFolder();
    // Installed: bin/tavrino and share/tavrino/translations; built: <build>/src/app/tavrino,
    // <build>/src/cli/tavrino-cli or <build>/tests/gui/<test> and <build>/translations.
    for (const QString& relative : {QStringLiteral("/../share/tavrino/translations"), QStringLiteral("/../../translations")}) {
        const QDir folder(program + relative);
        // canonicalPath resolves the "..", so "/usr/bin/../share/tavrino/translations" is returned
        // as "/usr/share/tavrino/translations".
        if (folder.exists()) return folder.canonicalPath();
    }
    return QString();
}

bool LoadTavrinoTranslation(QTranslator& translator, const QLocale& locale) {
    const QString folder = TavrinoTranslationsFolder();
    // The prefix "_" makes the file names tavrino_<language>.qm.
    return !folder.isEmpty() && translator.load(locale, QStringLiteral("tavrino"), QStringLiteral("_"), folder);
}

void InstallEnglishPlurals() {
    static EnglishPlurals plurals;
    static bool installed = false;
    // Once an install succeeds, later calls do nothing. A failed install is tried again on the
    // next call.
    if (!installed) installed = QCoreApplication::installTranslator(&plurals);
}

void TranslateCoreTextsWithApplication() { SetTavrinoTranslator(translateWithApplication); }

void TranslateCoreTextsWith(QTranslator& translator) {
    g_coreTranslator = &translator;
    SetTavrinoTranslator(translateWithTranslator);
}

void InstallCoreTranslatorInApplication() {
    InstallEnglishPlurals();
    if (g_coreTranslator) QCoreApplication::installTranslator(g_coreTranslator);
}
