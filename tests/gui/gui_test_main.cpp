// The main of every GUI test program: a QApplication on the offscreen platform, and a state
// folder of the test's own for what the editor writes for itself (the settings dump).
#include <gtest/gtest.h>

#include <QApplication>

#include "../core/db_builder.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_STATE_HOME", testdb::TempFolder("state").c_str());
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
