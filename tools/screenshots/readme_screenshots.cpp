// Takes the README's pictures of the editor on the demo database, each grabbed from the
// window by Qt (no window frame, no window manager needed):
//   main-window.png     the main window with a satellite's channels listed and one selected
//   channel-dialog.png  Edit Channel on that row
//   print-preview.png   Print Preview of all TV channels, two pages side by side
// Usage: tavrino-screenshots OUT_FOLDER. The demo database is made in a temporary folder,
// which is also where the settings and the settings dump go: nothing of the user's is read or
// changed.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QHash>
#include <QScrollBar>
#include <QImage>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "channels/tavrino_view.h"
#include "common/app_identity.h"
#include "common/command_ids.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/demo_database.h"
#include "printing/node_icons.h"
#include "shell/main_frame.h"
#include "tree/left_view.h"
#include "tree/navigation_tree_model.h"

namespace {

constexpr QSize kWindowSize(1000, 620);
constexpr int kTreePaneWidth = 330;
constexpr int kSatellite = 0;      // the demo's first satellite, the one with the most channels
constexpr int kSelectedRow = 4;
constexpr qreal kPreviewZoom = 1.5;

// Lets the window lay itself out and paint, as it would before a user looks at it.
void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// The picture with at most 256 colours, its most frequent ones, each pixel taking the nearest
// of them: a window has a few hundred colours, most of them in the edges of its letters, so
// the picture looks the same and its file is about half as large.
QImage WithPalette(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) ++counts[line[x]];
    }
    QList<QRgb> colours = counts.keys();
    std::sort(colours.begin(), colours.end(), [&counts](QRgb a, QRgb b) {
        return counts[a] != counts[b] ? counts[a] > counts[b] : a < b;
    });
    colours.resize(std::min<qsizetype>(colours.size(), 256));
    return rgb.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
}

// Saves the window's own picture, at the strongest PNG compression.
bool Save(QWidget& window, const QString& folder, const char* name) {
    Settle();
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    const bool saved = WithPalette(window.grab().toImage()).save(path, "PNG", 0);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// Runs `command`, which opens a modal dialog, and saves the dialog's picture once it shows;
// then closes it. False when no dialog showed or its picture could not be saved.
bool SaveModal(const std::function<void()>& command, const QString& folder, const char* name,
               const std::function<void(QDialog&)>& prepare = {}) {
    bool saved = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (prepare) {
            Settle();
            prepare(*dialog);
        }
        saved = Save(*dialog, folder, name);
        dialog->reject();
    });
    command();
    if (!saved) std::fprintf(stderr, "no dialog for %s\n", name);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrino-screenshots OUT_FOLDER\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir work;
    if (!QDir().mkpath(out) || !work.isValid()) {
        std::fprintf(stderr, "cannot use %s or a temporary folder\n", qPrintable(out));
        return 1;
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, work.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, work.path());
    qputenv("XDG_STATE_HOME", QFile::encodeName(work.path()));
    QDir::setCurrent(work.path());
    QApplication::setOrganizationName(QString::fromLatin1(kSettingsOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(kSettingsApplication));
    QApplication::setWindowIcon(AppIcon());

    // The demo database on disk, opened as `bash scripts/run-editor.sh` opens it.
    const QString database = QDir(work.path()).filePath(QStringLiteral("demo.sdx"));
    {
        auto demo = std::make_unique<CTavrinoDoc>();
        BuildDemoDatabase(*demo, ToNativePath(database));
        if (!demo->SaveSdxFile()) {
            std::fprintf(stderr, "cannot save the demo database: %s\n", demo->strLastError.c_str());
            return 1;
        }
    }
    auto doc = std::make_unique<CTavrinoDoc>();
    CMainFrame frame(*doc);
    frame.resize(kWindowSize);
    frame.show();
    QApplication::setActiveWindow(&frame);
    if (!frame.OpenFromCommandLine(database)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(database));
        return 1;
    }

    // A satellite's channels, one row selected in the list, which has the focus; the tree's
    // pane drawn wider, as a user would, so that the satellites' labels show whole.
    CLeftView& tree = *frame.GetLeftView();
    CTavrinoView& list = *frame.GetChannelListView();
    if (auto* panes = frame.findChild<QSplitter*>()) panes->setSizes({kTreePaneWidth, kWindowSize.width() - kTreePaneWidth});
    tree.SelectIndex(tree.TreeModel().SatelliteIndex(kSatellite));
    tree.expand(tree.TreeModel().SatelliteIndex(kSatellite));
    Settle();
    list.setFocus();
    list.SelectRow(kSelectedRow);
    bool ok = Save(frame, out, "main-window.png");

    ok = SaveModal([&] { frame.Action(cmd::kEditChannel)->trigger(); }, out, "channel-dialog.png") && ok;

    // The preview of every TV channel (the listing of "Channel List"), as large as the window,
    // two pages side by side.
    tree.SelectIndex(tree.TreeModel().RootIndex(CLeftView::kRootChannelList));
    Settle();
    list.setFocus();
    ok = SaveModal([&] { frame.Action(cmd::kFilePrintPreview)->trigger(); }, out, "print-preview.png",
                   [](QDialog& dialog) {
                       // As a user would look closer: one page, zoomed in, from its top left.
                       const QString single = QCoreApplication::translate("QPrintPreviewDialog", "Show single page");
                       for (QAction* action : dialog.findChildren<QAction*>())
                           if (action->text() == single) action->trigger();
                       if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) preview->setZoomFactor(kPreviewZoom);
                       Settle();
                       if (auto* view = dialog.findChild<QGraphicsView*>()) {
                           view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
                           view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
                       }
                   }) &&
         ok;

    // The demo database stays unchanged: close without a question.
    doc->SetModifiedFlag(false);
    return ok ? 0 : 1;
}
