// The editor: one main window over one document that lives for the whole run.
#include <QApplication>
#include <memory>

#include "common/native_path.h"
#include "core/document/tavrino_doc.h"
#include "document/document_commands.h"
#include "printing/node_icons.h"
#include "shell/language_choice.h"
#include "shell/main_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(kSettingsOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(kSettingsApplication));
    QApplication::setApplicationVersion(QStringLiteral("1.7.2"));
    QApplication::setWindowIcon(AppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrino"));
    // The language of the system, or the one chosen in View > Language at an earlier run.
    ApplyEditorLanguage(LocaleOfChoice(ChosenLanguageCode()));

    // Tens of MB of tables: on the heap, created once.
    auto doc = std::make_unique<CTavrinoDoc>();
    CMainFrame frame(*doc);
    frame.show();

    // A database named on the command line opens as with File > Open. Its name is taken as the
    // bytes it has (QApplication has removed its own options from argv), not as Qt reads it.
    if (argc > 1) frame.OpenFromCommandLine(FromNativePath(argv[1]));

    return app.exec();
}
