/*
 * Builds the main window: a splitter holding the navigation tree and the channel list, the
 * commands as QActions keyed by command id, and the menus, tool bar and status bar that show them.
 * File commands go to CDocumentCommands and printing to CPrintCommands. The frame tracks which
 * pane was last focused and re-runs UpdateCommandStates after each command, when a menu opens,
 * when the focus moves between panes, and when the document commands report a change. Construction
 * order matters: the panes exist before the actions, the actions before the menus and tool bar
 * look them up by id, and both command objects before the first UpdateCommandStates. Closing the
 * window asks CDocumentCommands to save changes first.
 */
#include "main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "command_icons.h"
#include "command_ids.h"
#include "dialogs/about_dlg.h"
#include "document_commands.h"
#include "left_view.h"
#include "node_icons.h"
#include "print_commands.h"
#include "prompter.h"
#include "tavrino_doc.h"
#include "tavrino_view.h"

namespace {

// A string-table text "status-bar prompt\ntool-tip".
QString promptOf(const QString& text) { return text.section(u'\n', 0, 0); }
// The tool-tip part is everything after the first newline, or empty when there is none; AddCommand
// only sets tips when the text has a newline. "Create a new document\nNew" gives the prompt
// "Create a new document" and the tip "New".
QString tipOf(const QString& text) { return text.section(u'\n', 1); }

}  // namespace

CMainFrame::CMainFrame(CTavrinoDoc& doc, Prompter* prompter, QWidget* parent)
    : QMainWindow(parent), m_doc(doc) {
    // Without an injected prompter the frame makes and owns a Qt one; either way m_pPrompter is
    // the one passed to the panes and commands.
    if (!prompter) m_pOwnPrompter = std::make_unique<QtPrompter>(this);
    m_pPrompter = prompter ? prompter : m_pOwnPrompter.get();

    setObjectName(QStringLiteral("mainFrame"));
    setAccessibleName(QStringLiteral("Tavrino"));
    setWindowTitle(QString::fromLatin1(kTitlePrefix));
    setWindowIcon(AppIcon());
    resize(1024, 700);

    CreateClient();
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();

    // The command objects need the panes, so they come after CreateClient. The action lambdas
    // dereference m_pCommands and m_pPrinting only when triggered, which lets these objects be
    // created after CreateActions.
    m_pCommands = new CDocumentCommands(m_doc, *m_pPrompter, *m_pLeftView, this);
    // Printing asks the frame which pane is active at the moment it prints.
    m_pPrinting = new CPrintCommands(m_doc, *m_pPrompter, *m_pChannelList, *m_pLeftView,
                                     [this] { return IsChannelListActive(); }, this);
    connect(m_pCommands, &CDocumentCommands::titleChanged, this, &QWidget::setWindowTitle);
    // A document change can alter both the recent-file list and which commands apply, so both are
    // refreshed.
    connect(m_pCommands, &CDocumentCommands::stateChanged, this, [this] {
        UpdateRecentFileMenu();
        UpdateCommandStates();
    });
    // Keeps the last focused pane up to date for the enabling rule and for printing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });

    // At start-up the tree is the active pane.
    m_pActivePane = m_pLeftView;
    // Set directly rather than left to focusChanged, so the state is right even before the window
    // is shown and takes focus.
    m_pLeftView->setFocus();
    UpdateRecentFileMenu();
    UpdateCommandStates();
}

CMainFrame::~CMainFrame() {
    // The panes lose the focus while QWidget deletes them, after this object's members are
    // gone: stop listening before that.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void CMainFrame::CreateClient() {
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("mainSplitter"));
    m_pSplitter->setAccessibleName(QStringLiteral("Panes"));
    // The channel list comes first because the tree keeps a reference to it; both panes are
    // created without a parent, and the splitter reparents them.
    m_pChannelList = new CTavrinoView(m_doc, *m_pPrompter, nullptr);
    m_pLeftView = new CLeftView(m_doc, *m_pPrompter, *m_pChannelList, nullptr);
    m_pSplitter->addWidget(m_pLeftView);
    m_pSplitter->addWidget(m_pChannelList);
    m_pSplitter->setChildrenCollapsible(false);
    // Only the channel list grows when the window is resized, and neither pane can be collapsed.
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);
    // Uses the width set by resize in the constructor, so the tree starts at kLeftPaneWidth and
    // the list takes the rest.
    m_pSplitter->setSizes({kLeftPaneWidth, width() - kLeftPaneWidth});
    setCentralWidget(m_pSplitter);
}

QAction* CMainFrame::AddCommand(int id, const QString& text, const char* objectName, const QString& prompt,
                                const QKeySequence& shortcut) {
    auto* action = new QAction(text, this);
    // The command id travels with the action and is the key under which it goes into m_actions.
    action->setData(id);
    action->setObjectName(QString::fromLatin1(objectName));
    // An empty prompt leaves every tip unset; a prompt without a newline sets only the status tip.
    if (!prompt.isEmpty()) {
        action->setStatusTip(promptOf(prompt));
        if (prompt.contains(u'\n')) {
            action->setToolTip(tipOf(prompt));
            // The icon text is the short tip, which the tool bar shows under the icon and
            // CreateToolBar uses as the button's accessible name.
            action->setIconText(tipOf(prompt));
        }
    }
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    const QIcon icon = CommandIcon(id);
    // Commands without an icon stay text-only.
    if (!icon.isNull()) action->setIcon(icon);
    m_actions.insert(id, action);
    return action;
}

void CMainFrame::CreateActions() {
    using namespace cmd;
    // File
    connect(AddCommand(kFileNew, QStringLiteral("&New"), "actionFileNew", QStringLiteral("Create a new document\nNew"),
                       QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, [this] { m_pCommands->OnFileNew(); });
    connect(AddCommand(kFileOpen, QStringLiteral("&Open..."), "actionFileOpen",
                       QStringLiteral("Open an existing document\nOpen"), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, [this] { m_pCommands->OnFileOpen(); });
    connect(AddCommand(kFileClose, QStringLiteral("&Close"), "actionFileClose", QString()), &QAction::triggered, this,
            [this] { m_pCommands->OnFileClose(); });
    connect(AddCommand(kFileSave, QStringLiteral("&Save"), "actionFileSave", QStringLiteral("Save the active document\nSave"),
                       QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { m_pCommands->OnFileSave(); });
    connect(AddCommand(kFileSaveAs, QStringLiteral("Save &As..."), "actionFileSaveAs",
                       QStringLiteral("Save the active document with a new name\nSave As")),
            &QAction::triggered, this, [this] { m_pCommands->OnFileSaveAs(); });
    const QString exportPrompt = QStringLiteral("Export channel list to TXT\nExport");
    // The menu's Export TXT and the tool bar's Export are two commands sharing one prompt and one
    // handler.
    connect(AddCommand(kFileExportTxt, QStringLiteral("Export TXT..."), "actionFileExportTxt", exportPrompt),
            &QAction::triggered, this, [this] { GetChannelListView()->ExportChannelList(); });
    connect(AddCommand(kToolExport, QStringLiteral("Export"), "actionToolExport", exportPrompt), &QAction::triggered,
            this, [this] { GetChannelListView()->ExportChannelList(); });
    // Printing: the active pane prints itself.
    connect(AddCommand(kFilePrint, QStringLiteral("&Print..."), "actionFilePrint",
                       QStringLiteral("Print the active document\nPrint"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, [this] { m_pPrinting->OnFilePrint(); });
    connect(AddCommand(kFilePrintPreview, QStringLiteral("Print Pre&view"), "actionFilePrintPreview",
                       QStringLiteral("Display full pages\nPrint Preview")),
            &QAction::triggered, this, [this] { m_pPrinting->OnFilePrintPreview(); });
    connect(AddCommand(kFilePrintSetup, QStringLiteral("P&rint Setup..."), "actionFilePrintSetup",
                       QStringLiteral("Change the printer and printing options\nPrint Setup")),
            &QAction::triggered, this, [this] { m_pPrinting->OnFilePrintSetup(); });
    // Print Direct has no menu entry; its key prints at once.
    QAction* printDirect = AddCommand(kFilePrintDirect, QStringLiteral("Print Direct"), "actionFilePrintDirect",
                                      QStringLiteral("Print the active document without the print dialog\nPrint Direct"),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // It sits in no menu, so it is added to the window itself, which lets its window-wide shortcut
    // fire.
    printDirect->setShortcutContext(Qt::WindowShortcut);
    addAction(printDirect);
    connect(printDirect, &QAction::triggered, this, [this] { m_pPrinting->OnFilePrintDirect(); });
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QByteArray name = "actionRecentFile" + QByteArray::number(i + 1);
        // Recent-file commands start without text; UpdateRecentFileMenu labels and shows the ones
        // in use. The lambda captures i, the slot position.
        QAction* recent = AddCommand(kFileMru1 + i, QString(), name.constData(), QStringLiteral("Open this document"));
        connect(recent, &QAction::triggered, this, [this, i] { m_pCommands->OpenRecentFile(i); });
    }
    // Exit closes the window, which goes through closeEvent and its save prompt.
    connect(AddCommand(kAppExit, QStringLiteral("E&xit"), "actionAppExit",
                       QStringLiteral("Quit the application; prompts to save documents\nExit")),
            &QAction::triggered, this, &QWidget::close);

    // Edit: the channel list's commands. Their handlers come with the channel editing; until
    // then they only follow the enabling rule.
    AddCommand(kAddChannel, QStringLiteral("Add Channel"), "actionAddChannel", QStringLiteral("Add a new Channel\nAdd CH"));
    AddCommand(kEditChannel, QStringLiteral("Edit Channel"), "actionEditChannel", QStringLiteral("Edit a channel\nEdit CH"));
    AddCommand(kDeleteChannel, QStringLiteral("Delete Channel"), "actionDeleteChannel",
               QStringLiteral("Detelte a channel\nDel CH"));
    AddCommand(kMoveChannel, QStringLiteral("Move Channel"), "actionMoveChannel", QStringLiteral("Move channel\nMove"));
    AddCommand(kSortAToZ, QStringLiteral("A--->Z"), "actionSortAToZ", QStringLiteral("Sort Channels from A to Z\nAZ"));
    AddCommand(kSortZToA, QStringLiteral("Z--->A"), "actionSortZToA", QStringLiteral("Sort Channels from Z to AZ\nZA"));
    AddCommand(kSortTransponder, QStringLiteral("Transponder"), "actionSortTransponder",
               QStringLiteral("Sort Channels by Transponer\nTransponder Sort"));
    AddCommand(kSortSatellite, QStringLiteral("Satellite"), "actionSortSatellite",
               QStringLiteral("Sort Channels by Satellite\nSatellite Sort"));

    // View
    auto* channelKind = new QActionGroup(this);
    // Exclusive, so checking one unchecks the other; UpdateCommandStates also sets both from the
    // channel list's flag.
    channelKind->setExclusive(true);
    QAction* tv = AddCommand(kViewTv, QStringLiteral("&TV Channel"), "actionViewTv", QStringLiteral("Show the TV channels\nTV"));
    QAction* radio = AddCommand(kViewRadio, QStringLiteral("&Radio Channel"), "actionViewRadio",
                                QStringLiteral("Show the Radio channels\nRadio"));
    for (QAction* a : {tv, radio}) {
        a->setCheckable(true);
        channelKind->addAction(a);
    }
    // 0 shows the TV channels, 1 the radio channels.
    connect(tv, &QAction::triggered, this, [this] { OnViewChannels(0); });
    connect(radio, &QAction::triggered, this, [this] { OnViewChannels(1); });

    // Help
    connect(AddCommand(kAppAbout, QStringLiteral("&About Tavrino..."), "actionAppAbout",
                       QStringLiteral("Display program information and version\nAbout")),
            &QAction::triggered, this, &CMainFrame::OnAppAbout);

    // F6 and Shift+F6 move the focus to the other pane; they live on the frame, not a menu.
    QAction* next = AddCommand(kNextPane, QStringLiteral("Next Pane"), "actionNextPane",
                               QStringLiteral("Switch to the next window pane\nNext Pane"), QKeySequence(Qt::Key_F6));
    QAction* previous = AddCommand(kPrevPane, QStringLiteral("Previous Pane"), "actionPrevPane",
                                   QStringLiteral("Switch back to the previous window pane\nPrevious Pane"),
                                   QKeySequence(Qt::SHIFT | Qt::Key_F6));
    // Both keys run the same toggle, since there are only two panes to switch between.
    for (QAction* a : {next, previous}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, &CMainFrame::OnNextPane);
    }

    // Commands change the document: enabling follows after each of them.
    for (QAction* a : std::as_const(m_actions))
        connect(a, &QAction::triggered, this, &CMainFrame::UpdateCommandStates, Qt::QueuedConnection);
}

void CMainFrame::CreateMenus() {
    using namespace cmd;
    // Each menu refreshes the enabling just before it opens; its accessible name is the title
    // without the mnemonic ampersand.
    auto addMenu = [this](QMenuBar* bar, const QString& title, const char* objectName) {
        QMenu* menu = bar->addMenu(title);
        menu->setObjectName(QString::fromLatin1(objectName));
        menu->setAccessibleName(QString(title).remove(u'&'));
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
        return menu;
    };
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setAccessibleName(QStringLiteral("Menu bar"));

    m_pFileMenu = addMenu(bar, QStringLiteral("&File"), "menuFile");
    m_pFileMenu->addActions({Action(kFileNew), Action(kFileOpen), Action(kFileClose)});
    m_pFileMenu->addSeparator();
    m_pFileMenu->addActions({Action(kFileSave), Action(kFileSaveAs), Action(kFileExportTxt)});
    m_pFileMenu->addSeparator();
    m_pFileMenu->addActions({Action(kFilePrint), Action(kFilePrintPreview), Action(kFilePrintSetup)});
    m_pFileMenu->addSeparator();
    // The disabled placeholder stands in the recent-file slot and is shown only while no recent
    // file is listed.
    m_pRecentPlaceholder = m_pFileMenu->addAction(QStringLiteral("Recent File"));
    m_pRecentPlaceholder->setObjectName(QStringLiteral("actionRecentFilePlaceholder"));
    m_pRecentPlaceholder->setEnabled(false);
    for (int i = 0; i < kRecentFileCount; ++i) m_pFileMenu->addAction(Action(kFileMru1 + i));
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(Action(kAppExit));

    QMenu* edit = addMenu(bar, QStringLiteral("&Edit"), "menuEdit");
    edit->addActions({Action(kAddChannel), Action(kEditChannel), Action(kDeleteChannel), Action(kMoveChannel)});
    edit->addSeparator();
    QMenu* sort = edit->addMenu(QStringLiteral("Sort Channel"));
    sort->setObjectName(QStringLiteral("menuSortChannel"));
    sort->setAccessibleName(QStringLiteral("Sort Channel"));
    sort->addActions({Action(kSortAToZ), Action(kSortZToA)});
    sort->addSeparator();
    sort->addActions({Action(kSortTransponder), Action(kSortSatellite)});

    QMenu* view = addMenu(bar, QStringLiteral("&View"), "menuView");
    view->addActions({Action(kViewTv), Action(kViewRadio)});

    QMenu* help = addMenu(bar, QStringLiteral("&Help"), "menuHelp");
    help->addAction(Action(kAppAbout));
}

void CMainFrame::CreateToolBar() {
    using namespace cmd;
    m_pToolBar = addToolBar(QStringLiteral("Standard"));
    m_pToolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_pToolBar->setAccessibleName(QStringLiteral("Tool bar"));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pToolBar->setMovable(true);
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    // Rows shorter than three are padded with 0 by aggregate initialization, and the loop below
    // skips those zeros.
    const int groups[][3] = {{kFileNew, kFileOpen, kFileSave}, {kAddChannel}, {kEditChannel}, {kMoveChannel},
                             {kDeleteChannel}, {kAppAbout}, {kSortAToZ, kSortZToA}, {kViewTv, kViewRadio, kToolExport}};
    bool first = true;
    for (const auto& group : groups) {
        // Puts a separator between groups, none before the first.
        if (!first) m_pToolBar->addSeparator();
        first = false;
        for (int id : group) {
            if (id == 0) continue;
            QAction* action = Action(id);
            m_pToolBar->addAction(action);
            // Each button is named after its command id and gets the action's short icon text as
            // its accessible name.
            QWidget* button = m_pToolBar->widgetForAction(action);
            button->setObjectName(QStringLiteral("toolButton%1").arg(id));
            button->setAccessibleName(action->iconText());
        }
    }
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setAccessibleName(QStringLiteral("Status bar"));
    // The idle text; status prompts of menus and buttons cover it while they show.
    auto* message = new QLabel(QStringLiteral("Ready"), bar);
    message->setObjectName(QStringLiteral("messagePane"));
    message->setAccessibleName(QStringLiteral("Status message"));
    bar->addWidget(message, 1);
    // Qt cannot read the lock-key states on every platform: the indicators are shown as
    // plain, dimmed labels.
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* label = new QLabel(QString::fromLatin1(indicator), bar);
        label->setObjectName(QStringLiteral("indicator") + QString::fromLatin1(indicator));
        label->setAccessibleName(QString::fromLatin1(indicator));
        label->setEnabled(false);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        // Sized for the widest of the three texts, so all indicators get the same width.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 10);
        bar->addPermanentWidget(label);
    }
}

// ---- state -------------------------------------------------------------------------------

bool CMainFrame::IsChannelListActive() const { return m_pActivePane == m_pChannelList; }

void CMainFrame::OnFocusChanged(QWidget* now) {
    // Focus moving outside both panes, such as to a menu, the tool bar or a dialog, leaves the
    // active pane as it was, so commands keep following the last pane used.
    if (!now) return;
    if (now == m_pChannelList || m_pChannelList->isAncestorOf(now)) m_pActivePane = m_pChannelList;
    else if (now == m_pLeftView || m_pLeftView->isAncestorOf(now)) m_pActivePane = m_pLeftView;
    else return;
    UpdateCommandStates();
}

void CMainFrame::UpdateCommandStates() {
    using namespace cmd;
    // New, Open and the recent files apply only with no database loaded; Close, Save and Save As
    // only with one.
    const bool loaded = m_pCommands->IsDataLoaded();
    for (int id : {kFileNew, kFileOpen}) Action(id)->setEnabled(!loaded);
    for (int id : {kFileClose, kFileSave, kFileSaveAs}) Action(id)->setEnabled(loaded);
    for (int i = 0; i < kRecentFileCount; ++i) Action(kFileMru1 + i)->setEnabled(!loaded);
    // Printing is always enabled; CPrintCommands works from the active pane.
    for (int id : {kFilePrint, kFilePrintDirect, kFilePrintPreview, kFilePrintSetup}) Action(id)->setEnabled(true);
    // The channel-list commands are enabled only while the channel list is the active pane.
    const bool listActive = IsChannelListActive();
    for (int id : {kAddChannel, kEditChannel, kDeleteChannel, kMoveChannel, kSortAToZ, kSortZToA, kSortTransponder,
                   kSortSatellite})
        Action(id)->setEnabled(listActive);
    // The TV and Radio checks mirror the channel list's own flag rather than the last command run.
    const bool radio = GetChannelListView()->m_bRadio != 0;
    Action(kViewTv)->setChecked(!radio);
    Action(kViewRadio)->setChecked(radio);
}

void CMainFrame::UpdateRecentFileMenu() {
    const QStringList files = m_pCommands->RecentFiles();
    for (int i = 0; i < cmd::kRecentFileCount; ++i) {
        QAction* action = Action(cmd::kFileMru1 + i);
        // Only as many slots as there are files are shown: with 2 files, slots 1 and 2 show and
        // the rest hide.
        const bool used = i < files.size();
        action->setVisible(used);
        if (used) {
            // Ampersands in the path are doubled so they show literally, and the slot number
            // becomes the mnemonic. On Windows a first file C:/a&b.sdx reads "&1 C:\a&&b.sdx".
            const QString shown = QDir::toNativeSeparators(files[i]).replace(u'&', QStringLiteral("&&"));
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        }
    }
    m_pRecentPlaceholder->setVisible(files.isEmpty());
}

// ---- commands ----------------------------------------------------------------------------

bool CMainFrame::OpenFromCommandLine(const QString& path) { return m_pCommands->OpenFile(path); }

void CMainFrame::OnNextPane() {
    QWidget* other = IsChannelListActive() ? static_cast<QWidget*>(m_pLeftView) : m_pChannelList;
    // The active pane is set directly as well as through focusChanged, so the enabling rule
    // switches at once.
    other->setFocus(Qt::OtherFocusReason);
    m_pActivePane = other;
    UpdateCommandStates();
}

void CMainFrame::OnViewChannels(int bRadio) {
    // RefreshList takes 0 for TV and 1 for radio; the check marks then follow from
    // UpdateCommandStates.
    GetChannelListView()->RefreshList(bRadio);
    UpdateCommandStates();
}

void CMainFrame::OnAppAbout() {
    CAboutDlg dlg(this);
    m_pPrompter->exec(dlg);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // When SaveModifiedBeforeExit returns false, the close is ignored and the window stays open.
    if (!m_pCommands->SaveModifiedBeforeExit()) {
        event->ignore();
        return;
    }
    event->accept();
}
