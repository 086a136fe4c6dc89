// What the editor tests share: a small database on disk, per-user settings kept apart from
// the user's own, and paths as QStrings.
#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <string>

#include "../core/db_builder.h"

namespace editortest {

inline QString q(const std::string& path) { return QString::fromStdString(path); }

// Two satellites, two transponders, three TV programs and one radio program.
inline void WriteSampleDatabase(const std::string& path) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    testdb::AddTransponder(*doc, 1, 20, 11954, 27500);
    testdb::AddProgram(*doc, testdb::kTV, 10, 1, "One");
    testdb::AddProgram(*doc, testdb::kTV, 20, 2, "Two");
    testdb::AddProgram(*doc, testdb::kTV, 10, 3, "Three");
    testdb::AddProgram(*doc, testdb::kRadio, 20, 4, "Radio");
    doc->strSdxPath = path;
    ASSERT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
}

// The recent files and other settings of the tests go to a temporary folder.
inline void UseTemporarySettings() {
    const QString settings = q(testdb::TempFolder("settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
}

}  // namespace editortest
