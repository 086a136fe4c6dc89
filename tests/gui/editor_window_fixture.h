// A fixture with the editor's main window over a small sample database on disk: the
// database file in a test folder (also the current folder, where nothing of the editor's own
// goes), the document, the scripted prompter and the window, with settings kept apart from
// the user's.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <filesystem>
#include <memory>
#include <string>

#include "common/app_identity.h"
#include "core/document/tavrino_doc.h"
#include "editor_test_data.h"
#include "scripted_prompter.h"
#include "shell/main_frame.h"

struct EditorWindowTest : testing::Test {
    explicit EditorWindowTest(const char* databaseName = "db.sdx")
        : dbPath((std::filesystem::path(folder) / databaseName).string()) {}

    std::string folder = testdb::TempFolder("editor");
    std::string dbPath;
    std::unique_ptr<CTavrinoDoc> doc = std::make_unique<CTavrinoDoc>();
    ScriptedPrompter prompter;
    std::unique_ptr<CMainFrame> frame;   // goes before its document

    static void SetUpTestSuite() { editortest::UseTemporarySettings(); }

    void SetUp() override {
        QSettings(kSettingsOrganisation, kSettingsApplication).clear();
        QDir::setCurrent(editortest::q(folder));
        doc->nCharTableOverride = 1;
        editortest::WriteSampleDatabase(dbPath);
        frame = std::make_unique<CMainFrame>(*doc, &prompter);
    }
};
