// The editor in each of its languages: with the translation of the language loaded, the main
// window over the demo database shows no menu text in English (beyond the few that read the
// same in the language), Arabic and Farsi lay it out right to left; and View > Language keeps
// the choice for the next start. Qt's own dialogs come in the language too.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSplitter>

#include "common/command_ids.h"
#include "core/edits/demo_database.h"
#include "editor_window_fixture.h"
#include "shell/language_choice.h"

namespace {

// Every action of the menu bar, its submenus included, by object name, with its text; the
// recent-file entries, which show paths, left out.
QMap<QString, QString> menuTexts(const CMainFrame& frame) {
    QMap<QString, QString> texts;
    QList<QMenu*> menus;
    for (QAction* top : frame.menuBar()->actions()) {
        if (!top->menu()) continue;
        texts.insert(top->menu()->objectName(), top->text());
        menus << top->menu();
    }
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || action->objectName().startsWith(QStringLiteral("actionRecentFile"))) continue;
            if (action->menu()) {
                texts.insert(action->menu()->objectName(), action->text());
                menus << action->menu();
            } else {
                texts.insert(action->objectName(), action->text());
                texts.insert(action->objectName() + QStringLiteral(".statusTip"), action->statusTip());
            }
        }
    }
    return texts;
}

struct LanguageCase {
    const char* code;
    bool rightToLeft;
    bool qtTranslates;   // Qt's own translations have the language (Debian has no Greek)
    // Texts that read the same in the language as in English, by object name (Italian says "File").
    std::vector<const char*> sameAsEnglish;
};

// In every language: the languages' own names, the sorts' arrows, and an empty prompt.
const std::vector<const char*> kSameEverywhere = {"actionLanguage_en", "actionLanguage_tr", "actionLanguage_it",
                                                  "actionLanguage_de", "actionLanguage_fr", "actionLanguage_es",
                                                  "actionLanguage_ru", "actionLanguage_ar", "actionLanguage_fa",
                                                  "actionLanguage_pl", "actionLanguage_el", "actionLanguage_zh_CN",
                                                  "actionSortAToZ", "actionSortZToA"};

const LanguageCase kLanguages[] = {
    {"tr", false, true, {}}, {"it", false, true, {"menuFile"}}, {"de", false, true, {}},  {"fr", false, true, {}},
    {"es", false, true, {}}, {"ru", false, true, {}}, {"ar", true, true, {}},   {"fa", true, true, {}},
    {"pl", false, true, {}}, {"el", false, false, {}}, {"zh_CN", false, true, {}},
};

struct TranslatedWindowTest : EditorWindowTest, testing::WithParamInterface<LanguageCase> {
    void TearDown() override {
        frame.reset();
        ApplyEditorLanguage(QLocale(QLocale::English));
    }

    // A window over the demo database, in the language applied now.
    std::unique_ptr<CMainFrame> demoWindow() {
        const std::string demoPath = folder + "/demo.sdx";
        auto demo = std::make_unique<CTavrinoDoc>();
        BuildDemoDatabase(*demo, demoPath);
        EXPECT_EQ(demo->SaveDatabase({}), SaveResult::Ok) << demo->strLastError;
        auto window = std::make_unique<CMainFrame>(*doc, &prompter);
        EXPECT_TRUE(window->OpenFromCommandLine(editortest::q(demoPath)))
            << prompter.messages().join(QStringLiteral(" | ")).toStdString();
        return window;
    }
};

TEST_P(TranslatedWindowTest, ShowsNoEnglishMenuTextAndLaysOutInTheLanguagesDirection) {
    const LanguageCase& language = GetParam();
    frame.reset();
    ApplyEditorLanguage(QLocale(QLocale::English));
    const QMap<QString, QString> english = menuTexts(*demoWindow());

    ASSERT_EQ(ApplyEditorLanguage(QLocale(QString::fromLatin1(language.code))), QString::fromLatin1(language.code))
        << "no translation of " << language.code << " was found";
    frame = demoWindow();
    frame->show();
    const QMap<QString, QString> translated = menuTexts(*frame);
    ASSERT_EQ(translated.keys(), english.keys());

    QSet<QString> allowed;
    for (const char* name : kSameEverywhere) allowed << QString::fromLatin1(name);
    for (const char* name : language.sameAsEnglish) allowed << QString::fromLatin1(name);
    QStringList untranslated;
    for (auto it = english.begin(); it != english.end(); ++it) {
        if (it.value().isEmpty() || allowed.contains(it.key())) continue;
        if (translated.value(it.key()) == it.value()) untranslated << it.key() + QStringLiteral(": ") + it.value();
    }
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QStringLiteral("\n")).toStdString();
    // Qt's own dialogs (files, printing, message boxes' buttons) speak it too.
    if (language.qtTranslates) {
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // Right to left: the tree on the right of the list.
    EXPECT_EQ(frame->layoutDirection(), language.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto* splitter = frame->findChild<QSplitter*>(QStringLiteral("mainSplitter"));
    ASSERT_NE(splitter, nullptr);
    const int treeX = splitter->widget(0)->mapTo(frame.get(), QPoint(0, 0)).x();
    const int listX = splitter->widget(1)->mapTo(frame.get(), QPoint(0, 0)).x();
    EXPECT_EQ(treeX > listX, language.rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.code); });

using LanguageMenuTest = EditorWindowTest;

// The choice is kept for the next start and said to take effect then; "System language"
// forgets it. The window stays in the language it started in.
TEST_F(LanguageMenuTest, KeepsTheChoiceForTheNextStart) {
    auto* german = frame->findChild<QAction*>(QStringLiteral("actionLanguage_de"));
    auto* system = frame->findChild<QAction*>(QStringLiteral("actionLanguage_system"));
    ASSERT_NE(german, nullptr);
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->isChecked());
    EXPECT_EQ(german->text(), QStringLiteral("Deutsch"));

    german->trigger();
    EXPECT_EQ(ChosenLanguageCode(), QStringLiteral("de"));
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.messages().front(), QStringLiteral("The language you chose is used from the next start of Tavrino."));
    EXPECT_EQ(frame->Action(cmd::kFileOpen)->text(), QStringLiteral("&Open..."));
    EXPECT_EQ(LocaleOfChoice(ChosenLanguageCode()).language(), QLocale::German);

    // A new window marks the kept choice.
    frame = std::make_unique<CMainFrame>(*doc, &prompter);
    EXPECT_TRUE(frame->findChild<QAction*>(QStringLiteral("actionLanguage_de"))->isChecked());

    frame->findChild<QAction*>(QStringLiteral("actionLanguage_system"))->trigger();
    EXPECT_EQ(ChosenLanguageCode(), QString());
    EXPECT_EQ(LocaleOfChoice(ChosenLanguageCode()), QLocale::system());
}

}  // namespace
