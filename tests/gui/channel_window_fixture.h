// A fixture with the editor's main window, shown and active, over a database that a test builds:
// the database saved in a test folder (also the current folder) and opened as from the command
// line, settings kept apart from the user's, and the channel list's model under the model
// tester through the whole test.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "../core/db_builder.h"
#include "channels/tavrino_view.h"
#include "common/app_identity.h"
#include "editor_test_data.h"
#include "scripted_prompter.h"
#include "shell/main_frame.h"
#include "tree/left_view.h"

struct ChannelWindowTest : testing::Test {
    std::string folder = testdb::TempFolder("window");
    std::string dbPath = (std::filesystem::path(folder) / "db.sdx").string();
    std::unique_ptr<CTavrinoDoc> doc = std::make_unique<CTavrinoDoc>();
    ScriptedPrompter prompter;
    std::unique_ptr<CMainFrame> frame;   // goes before its document
    std::unique_ptr<QAbstractItemModelTester> listTester;

    static void SetUpTestSuite() { editortest::UseTemporarySettings(); }

    // Saves `database` as the test's file and opens it in a new window.
    void OpenWindowOn(std::unique_ptr<CTavrinoDoc> database) {
        QSettings(kSettingsOrganisation, kSettingsApplication).clear();
        QDir::setCurrent(editortest::q(folder));
        doc->nCharTableOverride = 1;
        database->strSdxPath = dbPath;
        ASSERT_TRUE(database->SaveSdxFile());
        frame = std::make_unique<CMainFrame>(*doc, &prompter);
        listTester = std::make_unique<QAbstractItemModelTester>(list().model(),
                                                                QAbstractItemModelTester::FailureReportingMode::Fatal);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        ASSERT_TRUE(frame->OpenFromCommandLine(editortest::q(dbPath)));
    }

    CTavrinoView& list() const { return *frame->GetChannelListView(); }
    CLeftView& tree() const { return *frame->GetLeftView(); }
    QLineEdit& box() const { return *frame->findChild<QLineEdit*>("channelFindEdit"); }
    QAction* action(int id) const { return frame->Action(id); }
};
