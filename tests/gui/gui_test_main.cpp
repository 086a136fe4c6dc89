// The main of every GUI test program: a QApplication on the offscreen platform, and a state
// folder of the test's own for what the editor writes for itself (the settings dump), and
// the editor's English.
#include <gtest/gtest.h>

#include <QApplication>

#include "../core/db_builder.h"
#include "translation_files.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_STATE_HOME", testdb::TempFolder("state").c_str());
    QApplication app(argc, argv);
    // English, as the editor speaks it without a translation (counts: "1 program", "2 programs").
    InstallEnglishPlurals();
    TranslateCoreTextsWithApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
