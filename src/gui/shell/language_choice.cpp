/*
 * Keeps the language choice in the application's QSettings under "Language", where an absent key
 * means the system's language, and installs translators for a locale. ApplyEditorLanguage first
 * removes and frees the translators of an earlier call, kept in two file-level unique_ptrs. It
 * then installs the editor's translation and, only if that loaded, Qt's own. Last, it sets the
 * layout direction from the loaded language.
 */
#include "shell/language_choice.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "common/app_identity.h"
#include "translation_files.h"

namespace {

const QString kLanguageKey = QStringLiteral("Language");

QSettings userSettings() { return QSettings(kSettingsOrganisation, kSettingsApplication); }

// The translators installed now, kept so that a later call can remove them.
std::unique_ptr<QTranslator> g_editorTranslator;
std::unique_ptr<QTranslator> g_qtTranslator;

void remove(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    // The application holds only the raw pointer, so the translator is removed before it is freed.
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

const std::vector<EditorLanguage>& EditorLanguages() {
    static const std::vector<EditorLanguage> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("fa"), QStringLiteral("فارسی")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("el"), QStringLiteral("Ελληνικά")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
    };
    return languages;
}

QString ChosenLanguageCode() { return userSettings().value(kLanguageKey).toString(); }

void SetChosenLanguageCode(const QString& code) {
    QSettings settings = userSettings();
    // An empty code removes the key, so ChosenLanguageCode returns empty again and the system's
    // language applies.
    if (code.isEmpty()) settings.remove(kLanguageKey);
    else settings.setValue(kLanguageKey, code);
}

QLocale LocaleOfChoice(const QString& code) { return code.isEmpty() ? QLocale::system() : QLocale(code); }

QString ApplyEditorLanguage(const QLocale& locale) {
    remove(g_editorTranslator);
    remove(g_qtTranslator);
    QLocale::setDefault(locale);
    InstallEnglishPlurals();
    TranslateCoreTextsWithApplication();

    QString loaded;
    auto editor = std::make_unique<QTranslator>();
    if (LoadTavrinoTranslation(*editor, locale)) {
        // The code is everything after the first underscore of the file's base name: a file named
        // editor_zh_CN.qm gives "zh_CN".
        loaded = QFileInfo(editor->filePath()).completeBaseName().section(u'_', 1);
        QCoreApplication::installTranslator(editor.get());
        // Ownership moves to the global only once the translator is installed; one that failed to
        // load is freed at the end of the function.
        g_editorTranslator = std::move(editor);
    }
    // Qt's own dialogs (files, printing) from Qt's installed translations, where the language
    // has them; only with the editor's own, so that the window speaks one language.
    auto qt = std::make_unique<QTranslator>();
    if (!loaded.isEmpty() &&
        qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        g_qtTranslator = std::move(qt);
    }
    // Right to left for the languages written so, with a translation to show in it.
    const bool rightToLeft = !loaded.isEmpty() && QLocale(loaded).textDirection() == Qt::RightToLeft;
    // A loaded "ar" turns the layout right to left; a locale without a loaded translation stays
    // left to right, whatever its script.
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    return loaded;
}
