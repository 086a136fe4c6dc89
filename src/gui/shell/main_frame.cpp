/*
 * Builds the main window and routes every command through it. The constructor makes the document's
 * signals and commands first, then the two panes in a splitter, then one QAction per command id
 * kept in m_actions, and only then the menus and tool bar, which fetch those actions by id. Menus
 * are laid out from id tables, where 0 and negative values stand for separators and submenus.
 * Enabling and checking are recomputed in UpdateCommandStates after each triggered action, on pane
 * focus changes, on history changes and before any menu opens. Pane widths are restored at
 * construction and saved on close.
 */
#include "shell/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "channels/channel_commands.h"
#include "channels/channel_find_bar.h"
#include "channels/channel_key_commands.h"
#include "channels/inline_rename.h"
#include "channels/list_columns.h"
#include "channels/tavrino_view.h"
#include "cleanup/channel_tools.h"
#include "common/command_ids.h"
#include "common/document_signals.h"
#include "common/message_text.h"
#include "common/prompter.h"
#include "common/selection_look.h"
#include "compare/compare_commands.h"
#include "core/document/edit_history.h"
#include "core/document/tavrino_doc.h"
#include "csv/csv_commands.h"
#include "document/document_commands.h"
#include "imports/import_commands.h"
#include "order/order_commands.h"
#include "print/print_commands.h"
#include "printing/node_icons.h"
#include "shell/about_dlg.h"
#include "shell/command_icons.h"
#include "shell/language_choice.h"
#include "shell/names_char_table_menu.h"
#include "shell/window_state.h"
#include "tree/fav_group_commands.h"
#include "tree/left_view.h"
#include "tree/satellite_tree_commands.h"

namespace {

// A string-table text "status-bar prompt\ntool-tip".
QString promptOf(const QString& text) { return text.section(u'\n', 0, 0); }
// Without a newline the tip is empty; AddCommand asks for it only when the text has one. "Open an
// existing document\nOpen" gives the prompt "Open an existing document" and the tip "Open".
QString tipOf(const QString& text) { return text.section(u'\n', 1); }

// Entries of the menus that are no single command.
constexpr int kSeparator = 0;
// FillMenu handles these values itself before it treats an entry as a command id.
constexpr int kRecentFileEntries = -1;
constexpr int kSortChannelMenu = -2;
constexpr int kMoveSelectionMenu = -3;
constexpr int kFavouriteKeysMenu = -4;
constexpr int kColumnsMenu = -5;

// The menu bar, left to right, and each menu top to bottom.
struct MenuLayout {
    // The title is marked in the CMainFrame context and translated by CreateMenus through tr();
    // objectName names the QMenu it becomes.
    const char* title;
    const char* objectName;
    std::vector<int> entries;
};
const std::vector<MenuLayout>& menuBarLayout() {
    using namespace cmd;
    // Built once on first use; CreateMenus recognises the File and View menus by their first
    // entries, so kFileNew and kViewTv must stay first.
    static const std::vector<MenuLayout> layout = {
        {QT_TRANSLATE_NOOP("CMainFrame", "&File"), "menuFile",
         {kFileNew, kFileOpen, kFileClose, kSeparator, kFileCompareWith, kFileCloseComparison, kSeparator, kFileSave,
          kFileSaveAs, kFileBackups, kFileExportTxt, kFileExportCsv, kFileImportCsv, kFileExportSettingsDump,
          kFileApplyOrder, kFileExportOrder, kSeparator, kFilePrint, kFilePrintPreview, kFilePrintSetup, kSeparator,
          kRecentFileEntries, kSeparator, kAppExit}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Edit"), "menuEdit",
         {kEditUndo, kEditRedo, kSeparator, kEditCut, kEditCopy, kEditPaste, kSeparator, kAddChannel, kEditChannel,
          kDeleteChannel, kMoveChannel, kMoveToPosition, kMoveSelectionMenu, kRenameChannel, kFavouriteKeysMenu,
          kSeparator, kSortChannelMenu, kSeparator, kEditFind, kSeparator, kEditCopyToThisDatabase}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&View"), "menuView", {kViewTv, kViewRadio, kSeparator, kColumnsMenu, kViewResetColumns}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Tools"), "menuTools", {kToolSelectDuplicates, kToolSelectDuplicateNames, kSeparator, kToolSelectByCriteria}},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), "menuHelp", {kAppAbout}},
    };
    return layout;
}
const std::vector<int> kSortChannelEntries = {cmd::kSortAToZ, cmd::kSortZToA, kSeparator, cmd::kSortTransponder,
                                              cmd::kSortSatellite};
const std::vector<int> kMoveSelectionEntries = {cmd::kMoveUp,       cmd::kMoveDown,  cmd::kMovePageUp,
                                                cmd::kMovePageDown, cmd::kMoveToTop, cmd::kMoveToEnd};
// All Add entries first, then a separator, then all Remove entries, in group order: with two
// groups the submenu reads Add FAV1, Add FAV2, separator, Remove FAV1, Remove FAV2.
std::vector<int> favouriteKeyEntries() {
    std::vector<int> entries;
    for (int g = 0; g < cmd::kFavKeyCount; ++g) entries.push_back(cmd::kAddToFav1 + g);
    entries.push_back(kSeparator);
    for (int g = 0; g < cmd::kFavKeyCount; ++g) entries.push_back(cmd::kRemoveFromFav1 + g);
    return entries;
}
// The channel list's own commands: enabled while the list is the active pane.
std::vector<int> listCommands() {
    using namespace cmd;
    std::vector<int> ids = {kAddChannel, kEditChannel,  kDeleteChannel, kMoveChannel,   kSortAToZ,       kSortZToA,
                            kSortTransponder, kSortSatellite, kEditCut,  kEditCopy, kEditPaste,     kMoveUp,
                            kMoveDown,    kMovePageUp,   kMovePageDown,  kMoveToTop,     kMoveToEnd,      kMoveToPosition,
                            kRenameChannel};
    // The favourite key commands belong to the list as well; UpdateCommandStates enables all of
    // these only while the list is the active pane.
    for (int g = 0; g < kFavKeyCount; ++g) ids.insert(ids.end(), {kAddToFav1 + g, kRemoveFromFav1 + g});
    return ids;
}
// A new satellite and the imports, which go to the end of the table whatever node is selected.
std::vector<int> antennaCommands() {
    std::vector<int> ids = {cmd::kAddAntenna};
    // This one list drives both the root's context menu and UpdateTreeActions, so an import
    // command added to CImportCommands gets both.
    for (const ImportCommand& import : CImportCommands::Commands()) ids.push_back(import.id);
    return ids;
}
// The tree's context menu of the selected node, top to bottom; the other nodes have none.
std::vector<int> treeMenuEntries(const NavigationTreeModel::Node& node) {
    using namespace cmd;
    switch (node.kind) {
        case NavigationTreeModel::kNodeRoot:
            // Only the antenna root has a menu; for the other roots the empty result makes
            // ShowTreeContextMenu show nothing.
            if (node.index != NavigationTreeModel::kRootAntenna) return {};
            return antennaCommands();
        case NavigationTreeModel::kNodeSatellite:
            return {kAddAntenna, kEditAntenna,    kMoveAntenna, kSwapAntenna,       kDeleteAntenna,
                    kSeparator,  kAddTransponder, kSeparator,   kModifyTransponders};
        case NavigationTreeModel::kNodeTransponder: return {kAddTransponder, kEditTransponder, kDeleteTransponder};
        case NavigationTreeModel::kNodeFavGroup: return {kRenameFavGroup};
        default: return {};
    }
}

}  // namespace

CMainFrame::CMainFrame(CTavrinoDoc& doc, Prompter* prompter, QWidget* parent)
    : QMainWindow(parent), m_doc(doc) {
    // Without a prompter from the caller the frame owns a QtPrompter; either way m_pPrompter is
    // the one every command object receives.
    if (!prompter) m_pOwnPrompter = std::make_unique<QtPrompter>(this);
    m_pPrompter = prompter ? prompter : m_pOwnPrompter.get();

    setObjectName(QStringLiteral("mainFrame"));
    // A screen reader announces the window by its title, with the open database's path.
    connect(this, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateAccessibleName);
    // Setting the title emits windowTitleChanged, connected just above, so the accessible name is
    // set from the start.
    setWindowTitle(QString::fromLatin1(kTitlePrefix));
    setWindowIcon(AppIcon());
    resize(1024, 700);

    // The document's one source of change notices: the panes' models, the comparison's marks
    // and the command states follow it.
    m_pDocumentSignals = new DocumentSignals(m_doc, this);
    // The document commands must exist before CreateClient and CreateActions, which connect to
    // them and call them.
    m_pCommands = new CDocumentCommands(m_doc, *m_pPrompter, this);
    CreateClient();
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();

    // A loaded database fills the tree, and a closed one empties it.
    connect(m_pCommands, &CDocumentCommands::databaseLoaded, m_pLeftView, &CLeftView::LoadAllData);
    connect(m_pCommands, &CDocumentCommands::databaseClosed, m_pLeftView, &CLeftView::ResetTree);
    // Undo and redo change the document outside any command object, so changes to the history
    // refresh the states too.
    connect(m_pDocumentSignals, &DocumentSignals::historyChanged, this, &CMainFrame::UpdateCommandStates);
    m_pOrder = new COrderCommands(m_doc, *m_pPrompter, this, this);
    m_pPrinting = new CPrintCommands(m_doc, *m_pPrompter, *m_pChannelList, *m_pLeftView,
                                     [this] { return IsChannelListActive(); }, this);
    m_pCsv = new CCsvCommands(m_doc, *m_pPrompter, *m_pChannelList, this, this);
    connect(m_pCommands, &CDocumentCommands::titleChanged, this, &QWidget::setWindowTitle);
    connect(m_pCommands, &CDocumentCommands::saved, this, [this](const QString& path) {
        ShowStatus(tr("Saved %1").arg(ShownPath(path)));
    });
    // Opening, closing or saving changes the recent files and the loaded state, so both follow.
    connect(m_pCommands, &CDocumentCommands::stateChanged, this, [this] {
        UpdateRecentFileMenu();
        UpdateCommandStates();
    });
    // Focus moves decide which pane is active, through OnFocusChanged; the destructor removes this
    // connection.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });

    // At start-up the tree is the active pane.
    m_pActivePane = m_pLeftView;
    // The active pane is set directly so that the command states computed just below already treat
    // the tree as active.
    m_pLeftView->setFocus();
    UpdateRecentFileMenu();
    UpdateCommandStates();
    RestoreWindowGeometry(*this);
    const ChosenWidths widths = LoadChosenWidths();
    // A restored width above zero counts as the user's; m_bTreeWidthChosen then stops FitTreePane
    // from changing it when a database loads.
    if (widths.treePane > 0) {
        SetTreePaneWidth(widths.treePane);
        m_bTreeWidthChosen = true;
    }
    if (widths.nameColumn > 0) m_pChannelList->SetNameColumnWidth(widths.nameColumn);
    // The list's column order and widths load last, after the name column width.
    m_pChannelList->Columns().Load();
}

CMainFrame::~CMainFrame() {
    // The panes lose the focus while QWidget deletes them, after this object's members are
    // gone: stop listening before that.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void CMainFrame::CreateClient() {
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("mainSplitter"));
    m_pSplitter->setAccessibleName(tr("Panes"));
    // Both views start without a parent; addWidget on the splitter below becomes their parent.
    m_pChannelList = new CTavrinoView(*m_pDocumentSignals, *m_pPrompter, nullptr);
    m_pLeftView = new CLeftView(*m_pDocumentSignals, nullptr);
    // The tree says what to list; the list shows it.
    connect(m_pLeftView, &CLeftView::listingRequested, m_pChannelList, &CTavrinoView::ShowListing);
    // The tree's commands act on the node selected in it; the tree reports what the user did.
    m_pSatelliteCommands = new CSatelliteTreeCommands(m_doc, *m_pPrompter, *m_pLeftView, this);
    // Both tree command objects act on the node selected in m_pLeftView.
    m_pFavGroupCommands = new CFavGroupCommands(m_doc, *m_pPrompter, *m_pLeftView, this);
    connect(m_pLeftView, &CLeftView::contextMenuRequested, this, &CMainFrame::ShowTreeContextMenu);
    // Activating a node runs Edit Antenna; RunTreeCommand first sets the action's state for the
    // selected node, so on a node of another kind nothing happens.
    connect(m_pLeftView, &CLeftView::editRequested, this, [this] { RunTreeCommand(cmd::kEditAntenna); });
    // The Delete key in the tree deletes the transponder when one is selected and the satellite
    // otherwise, each only when enabled for that node.
    connect(m_pLeftView, &CLeftView::deleteRequested, this, [this] {
        const bool transponder = m_pLeftView->SelectedNode().kind == CLeftView::kNodeTransponder;
        RunTreeCommand(transponder ? cmd::kDeleteTransponder : cmd::kDeleteAntenna);
    });
    // Channel rows dropped on a favourite group of the tree go into that group.
    // The channel commands act on the list's selection; the list reports what the user did.
    m_pChannelCommands = new CChannelCommands(m_doc, *m_pPrompter, *m_pChannelList, this);
    // A double click on a row edits the channel; rows dragged inside the list move the selection
    // to the drop row.
    connect(m_pChannelList, &CTavrinoView::editRequested, m_pChannelCommands, &CChannelCommands::OnEditChannel);
    connect(m_pChannelList, &CTavrinoView::rowsDropped, m_pChannelCommands,
            &CChannelCommands::MoveSelectionToDropRow);
    connect(m_pChannelList, &CTavrinoView::contextMenuRequested, this, &CMainFrame::ShowChannelContextMenu);
    connect(&m_pLeftView->TreeModel(), &NavigationTreeModel::programsDropped, m_pChannelCommands,
            &CChannelCommands::AddSelectionToFavorite);
    // The channel list's pane: the find box above the list.
    m_pListPane = new QWidget;
    m_pListPane->setObjectName(QStringLiteral("channelListPane"));
    m_pFindBar = new ChannelFindBar(*m_pChannelList, m_pListPane);
    auto* paneLayout = new QVBoxLayout(m_pListPane);
    // No margins or spacing, so the find bar sits flush on the list; the list takes all extra
    // height through stretch 1.
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    paneLayout->addWidget(m_pFindBar);
    paneLayout->addWidget(m_pChannelList, 1);
    // These command objects need the list and the channel commands created above.
    m_pTools = new CChannelTools(m_doc, *m_pPrompter, *m_pLeftView, *m_pChannelList, this);
    m_pKeyCommands = new CChannelKeyCommands(m_doc, *m_pPrompter, *m_pChannelList, *m_pChannelCommands, this);
    m_pRename = new CInlineRename(m_doc, *m_pPrompter, *m_pChannelList, this);
    connect(m_pChannelList, &CTavrinoView::renameRequested, m_pRename, &CInlineRename::Start);
    m_pSplitter->addWidget(m_pLeftView);
    m_pSplitter->addWidget(m_pListPane);
    // Neither pane can be dragged down to nothing.
    m_pSplitter->setChildrenCollapsible(false);
    // Stretch 0 for the tree and 1 for the list: when the window is resized only the list pane
    // changes width.
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);
    // The list gets the rest of the window's current width, which is 1024 from the constructor's
    // resize.
    m_pSplitter->setSizes({kLeftPaneWidth, width() - kLeftPaneWidth});
    setCentralWidget(m_pSplitter);
    // Until the user drags the divider, the tree pane fits each database's satellites.
    connect(m_pSplitter, &QSplitter::splitterMoved, this, [this] { m_bTreeWidthChosen = true; });
    // Each load refits the tree pane to its satellites' labels until the user drags the divider.
    connect(m_pLeftView, &CLeftView::dataLoaded, this, &CMainFrame::FitTreePane);
    connect(m_pSatelliteCommands, &CSatelliteTreeCommands::statusMessage, this, &CMainFrame::ShowStatus);
    // The "Antenna" root's imports of satellite and transponder lists.
    m_pImports = new CImportCommands(m_doc, *m_pPrompter, *m_pLeftView, this);
    // The import commands report in the status bar, as the satellite commands do.
    connect(m_pImports, &CImportCommands::statusMessage, this, &CMainFrame::ShowStatus);
    ShowSelectionInactiveWithoutFocus(*m_pLeftView);
    ShowSelectionInactiveWithoutFocus(*m_pChannelList);
}

QAction* CMainFrame::AddCommand(int id, const QString& text, const char* objectName, const QString& prompt,
                                const QKeySequence& shortcut) {
    // The action carries its command id as data and is registered in m_actions, where Action(id),
    // the menus and the tool bar find it.
    auto* action = new QAction(text, this);
    action->setData(id);
    action->setObjectName(QString::fromLatin1(objectName));
    if (!prompt.isEmpty()) {
        // The status tip is the text's first line; a second line becomes the tool tip and the icon
        // text, which the tool bar shows under the icon and gives its button as accessible name.
        action->setStatusTip(promptOf(prompt));
        if (prompt.contains(u'\n')) {
            action->setToolTip(tipOf(prompt));
            action->setIconText(tipOf(prompt));
        }
    }
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    const QIcon icon = CommandIcon(id);
    // Commands without a drawn image get no icon, so menus show them as text only.
    if (!icon.isNull()) action->setIcon(icon);
    m_actions.insert(id, action);
    return action;
}

void CMainFrame::CreateActions() {
    using namespace cmd;
    // File
    connect(AddCommand(kFileNew, tr("&New"), "actionFileNew", tr("Create a new document\nNew"),
                       QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, [this] { m_pCommands->OnFileNew(); });
    connect(AddCommand(kFileOpen, tr("&Open..."), "actionFileOpen",
                       tr("Open an existing document\nOpen"), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, [this] { m_pCommands->OnFileOpen(); });
    // Close has neither tip nor key; an empty prompt leaves the status tip unset.
    connect(AddCommand(kFileClose, tr("&Close"), "actionFileClose", QString()), &QAction::triggered, this,
            [this] { m_pCommands->OnFileClose(); });
    connect(AddCommand(kFileSave, tr("&Save"), "actionFileSave", tr("Save the active document\nSave"),
                       QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { m_pCommands->OnFileSave(); });
    connect(AddCommand(kFileSaveAs, tr("Save &As..."), "actionFileSaveAs",
                       tr("Save the active document with a new name\nSave As")),
            &QAction::triggered, this, [this] { m_pCommands->OnFileSaveAs(); });
    connect(AddCommand(kFileBackups, tr("Bac&kups..."), "actionFileBackups",
                       tr("Choose which backups a save keeps of the file it replaces\nBackups")),
            &QAction::triggered, this, [this] { m_pCommands->OnFileBackups(this); });
    // Export TXT in the File menu and Export on the tool bar share one prompt and run the same
    // export.
    const QString exportPrompt = tr("Export channel list to TXT\nExport");
    connect(AddCommand(kFileExportTxt, tr("Export TXT..."), "actionFileExportTxt", exportPrompt),
            &QAction::triggered, this, [this] { GetChannelListView()->ExportChannelList(); });
    connect(AddCommand(kToolExport, tr("Export"), "actionToolExport", exportPrompt), &QAction::triggered,
            this, [this] { GetChannelListView()->ExportChannelList(); });
    connect(AddCommand(kFileExportCsv, tr("&Export CSV..."), "actionFileExportCsv",
                       tr("Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet"
                                      "\nExport CSV")),
            &QAction::triggered, this, [this] { m_pCsv->OnExportCsv(); });
    connect(AddCommand(kFileImportCsv, tr("&Import CSV..."), "actionFileImportCsv",
                       tr("Read an exported CSV file back into the TV or radio channels, as View shows"
                                      "\nImport CSV")),
            &QAction::triggered, this, [this] { m_pCsv->OnImportCsv(); });
    connect(AddCommand(kFileExportSettingsDump, tr("Export Settings &Dump..."), "actionFileExportSettingsDump",
                       tr("Save the receiver settings as readable lines to a file you choose\nSettings Dump")),
            &QAction::triggered, this, [this] { m_pCommands->OnFileExportSettingsDump(); });
    connect(AddCommand(kFileApplyOrder, tr("Apply Order &From..."), "actionFileApplyOrder",
                       tr("Put the channels into the order of another database or an order list, with its "
                                      "favourite groups\nApply Order")),
            &QAction::triggered, this, [this] { m_pOrder->OnApplyOrderFrom(); });
    connect(AddCommand(kFileExportOrder, tr("Expor&t Order..."), "actionFileExportOrder",
                       tr("Keep the order of the channels and their favourite groups as an order list"
                                      "\nExport Order")),
            &QAction::triggered, this, [this] { m_pOrder->OnExportOrder(); });
    // Printing: the active pane prints itself.
    connect(AddCommand(kFilePrint, tr("&Print..."), "actionFilePrint",
                       tr("Print the active document\nPrint"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, [this] { m_pPrinting->OnFilePrint(); });
    connect(AddCommand(kFilePrintPreview, tr("Print Pre&view"), "actionFilePrintPreview",
                       tr("Display full pages\nPrint Preview")),
            &QAction::triggered, this, [this] { m_pPrinting->OnFilePrintPreview(); });
    connect(AddCommand(kFilePrintSetup, tr("P&rint Setup..."), "actionFilePrintSetup",
                       tr("Change the printer and printing options\nPrint Setup")),
            &QAction::triggered, this, [this] { m_pPrinting->OnFilePrintSetup(); });
    // Print Direct has no menu entry; its key prints at once.
    QAction* printDirect = AddCommand(kFilePrintDirect, tr("Print Direct"), "actionFilePrintDirect",
                                      tr("Print the active document without the print dialog\nPrint Direct"),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // Print Direct is in no menu or tool bar; adding it to the window itself makes its window-wide
    // shortcut work.
    printDirect->setShortcutContext(Qt::WindowShortcut);
    addAction(printDirect);
    connect(printDirect, &QAction::triggered, this, [this] { m_pPrinting->OnFilePrintDirect(); });
    // Recent-file actions start without text; UpdateRecentFileMenu names and shows those in use,
    // and each lambda captures its own index i.
    for (int i = 0; i < cmd::kRecentFileCount; ++i) {
        const QByteArray name = "actionRecentFile" + QByteArray::number(i + 1);
        QAction* recent = AddCommand(kFileMru1 + i, QString(), name.constData(), tr("Open this document"));
        connect(recent, &QAction::triggered, this, [this, i] { m_pCommands->OpenRecentFile(i); });
    }
    // Exit only closes the window; closeEvent asks to save and may keep it open.
    connect(AddCommand(kAppExit, tr("E&xit"), "actionAppExit",
                       tr("Quit the application; prompts to save documents\nExit")),
            &QAction::triggered, this, &QWidget::close);

    // Edit: the undo history of the document, then the channel list's commands.
    QAction* undo = AddCommand(kEditUndo, tr("&Undo"), "actionEditUndo",
                               tr("Undo the last action\nUndo"));
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    // Undo and redo act on the document's history directly; historyChanged then refreshes the
    // states.
    connect(undo, &QAction::triggered, this, [this] { m_doc.History().Undo(); });
    QAction* redo = AddCommand(kEditRedo, tr("&Redo"), "actionEditRedo",
                               tr("Redo the previously undone action\nRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redo, &QAction::triggered, this, [this] { m_doc.History().Redo(); });

    // Table of the channel commands: untranslated text and prompt, marked in the CMainFrame
    // context, and the CChannelCommands member each runs.
    const struct {
        int id;
        const char* text;
        const char* objectName;
        const char* prompt;
        void (CChannelCommands::*run)();
    } channelCommands[] = {
        {kAddChannel, QT_TRANSLATE_NOOP("CMainFrame", "Add Channel"), "actionAddChannel",
         QT_TRANSLATE_NOOP("CMainFrame", "Add a new Channel\nAdd CH"), &CChannelCommands::OnAddChannel},
        {kEditChannel, QT_TRANSLATE_NOOP("CMainFrame", "Edit Channel"), "actionEditChannel",
         QT_TRANSLATE_NOOP("CMainFrame", "Edit a channel\nEdit CH"), &CChannelCommands::OnEditChannel},
        {kDeleteChannel, QT_TRANSLATE_NOOP("CMainFrame", "Delete Channel"), "actionDeleteChannel",
         QT_TRANSLATE_NOOP("CMainFrame", "Detelte a channel\nDel CH"), &CChannelCommands::OnDeleteChannel},
        {kMoveChannel, QT_TRANSLATE_NOOP("CMainFrame", "Move Channel"), "actionMoveChannel",
         QT_TRANSLATE_NOOP("CMainFrame", "Move channel\nMove"), &CChannelCommands::OnMoveChannel},
        {kSortAToZ, QT_TRANSLATE_NOOP("CMainFrame", "A--->Z"), "actionSortAToZ",
         QT_TRANSLATE_NOOP("CMainFrame", "Sort Channels from A to Z\nAZ"), &CChannelCommands::OnSortAZ},
        {kSortZToA, QT_TRANSLATE_NOOP("CMainFrame", "Z--->A"), "actionSortZToA",
         QT_TRANSLATE_NOOP("CMainFrame", "Sort Channels from Z to AZ\nZA"), &CChannelCommands::OnSortZA},
        {kSortTransponder, QT_TRANSLATE_NOOP("CMainFrame", "Transponder"), "actionSortTransponder",
         QT_TRANSLATE_NOOP("CMainFrame", "Sort Channels by Transponer\nTransponder Sort"),
         &CChannelCommands::OnSortTransponder},
        {kSortSatellite, QT_TRANSLATE_NOOP("CMainFrame", "Satellite"), "actionSortSatellite",
         QT_TRANSLATE_NOOP("CMainFrame", "Sort Channels by Satellite\nSatellite Sort"), &CChannelCommands::OnSortSatellite},
    };
    for (const auto& c : channelCommands) {
        // tr() translates the marked texts here at run time, in the same context they were marked
        // in.
        QAction* action = AddCommand(c.id, tr(c.text), c.objectName, tr(c.prompt));
        // Connected straight to m_pChannelCommands, which CreateClient must have made before this
        // runs.
        connect(action, &QAction::triggered, m_pChannelCommands, c.run);
    }

    // Runs after the table above, since it takes the Delete Channel action by id.
    CreateListKeyActions();

    QAction* find = AddCommand(kEditFind, tr("&Find"), "actionEditFind",
                               tr("Show the channels whose name, service id or PID has the text typed\nFind"),
                               QKeySequence::Find);
    // Find only activates the find bar above the list.
    connect(find, &QAction::triggered, this, [this] { m_pFindBar->Activate(); });

    // View
    auto* channelKind = new QActionGroup(this);
    // An exclusive group: checking TV unchecks Radio and the reverse, while UpdateCommandStates
    // sets the checks from the list's table kind.
    channelKind->setExclusive(true);
    QAction* tv = AddCommand(kViewTv, tr("&TV Channel"), "actionViewTv", tr("Show the TV channels\nTV"));
    QAction* radio = AddCommand(kViewRadio, tr("&Radio Channel"), "actionViewRadio",
                                tr("Show the Radio channels\nRadio"));
    for (QAction* a : {tv, radio}) {
        a->setCheckable(true);
        // A menu shows an action's icon in place of its check mark: the menu shows the mark,
        // the tool bar the icons.
        a->setIconVisibleInMenu(false);
        channelKind->addAction(a);
    }
    connect(AddCommand(kViewResetColumns, tr("Reset C&olumns"), "actionViewResetColumns",
                       tr("Show every column of the channel list in its own order and width\nReset Columns")),
            &QAction::triggered, this, [this] { m_pChannelList->ResetColumns(); });
    connect(tv, &QAction::triggered, this, [this] { OnViewChannels(TableKind::TV); });
    connect(radio, &QAction::triggered, this, [this] { OnViewChannels(TableKind::Radio); });

    // Tools
    connect(AddCommand(kToolSelectDuplicates, tr("Select &Duplicates (Same Service ID)"),
                       "actionSelectDuplicates",
                       tr("Select the channels with the service id and transponder of an earlier channel"
                                      "\nDuplicates")),
            &QAction::triggered, this, [this] { m_pTools->OnSelectDuplicates(DuplicateKind::ServiceId); });
    connect(AddCommand(kToolSelectDuplicateNames, tr("Select Duplicates (Same &Name)"),
                       "actionSelectDuplicateNames",
                       tr("Select the channels with the name and transponder of an earlier channel"
                                      "\nDuplicate Names")),
            &QAction::triggered, this, [this] { m_pTools->OnSelectDuplicates(DuplicateKind::Name); });
    connect(AddCommand(kToolSelectByCriteria, tr("Select by &Criteria..."), "actionSelectByCriteria",
                       tr("Select the channels that meet the criteria you choose\nSelect by Criteria")),
            &QAction::triggered, this, [this] { m_pTools->OnSelectByCriteria(); });

    // Help
    connect(AddCommand(kAppAbout, tr("&About Tavrino..."), "actionAppAbout",
                       tr("Display program information and version\nAbout")),
            &QAction::triggered, this, &CMainFrame::OnAppAbout);

    // F6 and Shift+F6 move the focus to the other pane; they live on the frame, not a menu.
    QAction* next = AddCommand(kNextPane, tr("Next Pane"), "actionNextPane",
                               tr("Switch to the next window pane\nNext Pane"), QKeySequence(Qt::Key_F6));
    QAction* previous = AddCommand(kPrevPane, tr("Previous Pane"), "actionPrevPane",
                                   tr("Switch back to the previous window pane\nPrevious Pane"),
                                   QKeySequence(Qt::SHIFT | Qt::Key_F6));
    // Both keys run OnNextPane, since with two panes next and previous are the same move;
    // WindowShortcut lets them work from either pane.
    for (QAction* a : {next, previous}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, &CMainFrame::OnNextPane);
    }

    CreateCompareActions();
    // Both of these must run before the loop below, which connects only the actions already in
    // m_actions; the queued connection runs UpdateCommandStates from the event loop after the
    // triggered command has returned.
    CreateTreeActions();

    // Commands change the document: enabling follows after each of them.
    for (QAction* a : std::as_const(m_actions))
        connect(a, &QAction::triggered, this, &CMainFrame::UpdateCommandStates, Qt::QueuedConnection);
}

// A second database beside the list: its commands own their actions; the menus show them.
void CMainFrame::CreateCompareActions() {
    // CompareCommands creates and owns these three actions; their ids and entries in m_actions let
    // the menus place them and the queued update reach them, while their enabling is left to
    // CompareCommands::UpdateActions.
    m_pCompare = new CompareCommands(*m_pDocumentSignals, *m_pPrompter, *this, *m_pChannelList, *m_pLeftView, this);
    const std::pair<int, QAction*> actions[] = {{cmd::kFileCompareWith, &m_pCompare->CompareWithAction()},
                                                {cmd::kFileCloseComparison, &m_pCompare->CloseComparisonAction()},
                                                {cmd::kEditCopyToThisDatabase, &m_pCompare->CopyAction()}};
    for (auto [id, action] : actions) {
        action->setData(id);
        m_actions.insert(id, action);
    }
    // Opening or closing a comparison changes which commands apply.
    connect(m_pCompare, &CompareCommands::comparisonChanged, this, &CMainFrame::UpdateCommandStates);
    connect(m_pCompare, &CompareCommands::statusMessage, this, &CMainFrame::ShowStatus);
}

// The commands of the tree's context menus. The menus and the tree's keys show and run them on
// the selected node; they carry the texts the tree's menus always had.
void CMainFrame::CreateTreeActions() {
    using namespace cmd;
    // Table of the satellite tree commands, marked and translated in the CSatelliteTreeCommands
    // context; none has a prompt or a key.
    const struct {
        int id;
        const char* text;
        const char* objectName;
        void (CSatelliteTreeCommands::*run)();
    } satelliteCommands[] = {
        {kAddAntenna, QT_TRANSLATE_NOOP("CSatelliteTreeCommands", "Add Antenna"), "actionAddAntenna",
         &CSatelliteTreeCommands::OnAddAntenna},
        {kEditAntenna, QT_TRANSLATE_NOOP("CSatelliteTreeCommands", "Edit Antenna"), "actionEditAntenna",
         &CSatelliteTreeCommands::OnEditAntenna},
        {kMoveAntenna, QT_TRANSLATE_NOOP("CSatelliteTreeCommands", "Move Antenna"), "actionMoveAntenna",
         &CSatelliteTreeCommands::OnMoveAntenna},
        {kSwapAntenna, QT_TRANSLATE_NOOP("CSatelliteTreeCommands", "Swap Antenna"), "actionSwapAntenna",
         &CSatelliteTreeCommands::OnSwapAntenna},
        {kDeleteAntenna, QT_TRANSLATE_NOOP("CSatelliteTreeCommands", "Delete Antenna"), "actionDeleteAntenna",
         &CSatelliteTreeCommands::OnDeleteAntenna},
        {kAddTransponder, QT_TRANSLATE_NOOP("CSatelliteTreeCommands", "Add Transponder"), "actionAddTransponder",
         &CSatelliteTreeCommands::OnAddTransponder},
        {kEditTransponder, QT_TRANSLATE_NOOP("CSatelliteTreeCommands", "Edit Transponder"), "actionEditTransponder",
         &CSatelliteTreeCommands::OnEditTransponder},
        {kDeleteTransponder, QT_TRANSLATE_NOOP("CSatelliteTreeCommands", "Delete Transponder"),
         "actionDeleteTransponder", &CSatelliteTreeCommands::OnDeleteTransponder},
        {kModifyTransponders, QT_TRANSLATE_NOOP("CSatelliteTreeCommands", "Modify Transponders"),
         "actionModifyTransponders", &CSatelliteTreeCommands::OnModifyTransponders},
    };
    for (const auto& c : satelliteCommands)
        connect(AddCommand(c.id, CSatelliteTreeCommands::tr(c.text), c.objectName, QString()), &QAction::triggered,
                m_pSatelliteCommands, c.run);
    // Each import's member function pointer is captured by value and called on m_pImports.
    for (const ImportCommand& import : CImportCommands::Commands())
        connect(AddCommand(import.id, import.text(), import.objectName, QString()), &QAction::triggered, m_pImports,
                [this, run = import.run] { (m_pImports->*run)(); });
    connect(AddCommand(kRenameFavGroup, CLeftView::tr("Rename FAV Group Name"), "actionRenameFavGroup", QString()),
            &QAction::triggered, m_pFavGroupCommands, &CFavGroupCommands::OnRenameFavGroup);
    // A node of another kind, or another node, changes which of them can act.
    connect(m_pLeftView->selectionModel(), &QItemSelectionModel::currentChanged, this, &CMainFrame::UpdateTreeActions);
}

// The keyboard commands of the channel list. Their keys work while the list has the focus (so
// that the find box and the name editor keep Delete, Ctrl+X, Ctrl+C and Ctrl+V for
// themselves); the menus show the keys and reach the commands without them.
void CMainFrame::CreateListKeyActions() {
    using namespace cmd;
    // WidgetShortcut fires the key only while the channel list has the focus, and the list must
    // hold the action for that; in the menus the action still runs without the key.
    const auto listKey = [this](QAction* action) {
        action->setShortcutContext(Qt::WidgetShortcut);
        m_pChannelList->addAction(action);
        return action;
    };
    // Delete Channel's key, with its question.
    listKey(Action(kDeleteChannel))->setShortcut(QKeySequence::Delete);

    const struct {
        int id;
        const char* text;
        const char* objectName;
        const char* prompt;
        QKeySequence key;
        // run receives the key commands object when triggered: whatever *m_pKeyCommands is at that
        // time.
        std::function<void(CChannelKeyCommands&)> run;
    } commands[] = {
        {kEditCut, QT_TR_NOOP("Cu&t"), "actionEditCut",
         QT_TR_NOOP("Mark the selected channels to move them with Paste\nCut"), QKeySequence::Cut,
         [](CChannelKeyCommands& c) { c.OnCut(); }},
        {kEditCopy, QT_TR_NOOP("&Copy"), "actionEditCopy",
         QT_TR_NOOP("Copy the selected channels as text, with the column titles\nCopy"), QKeySequence::Copy,
         [](CChannelKeyCommands& c) { c.OnCopy(); }},
        {kEditPaste, QT_TR_NOOP("&Paste"), "actionEditPaste",
         QT_TR_NOOP("Move the channels marked by Cut directly before the current channel\nPaste"), QKeySequence::Paste,
         [](CChannelKeyCommands& c) { c.OnPaste(); }},
        {kMoveToPosition, QT_TR_NOOP("Move To &Position..."), "actionMoveToPosition",
         QT_TR_NOOP("Move the selected channels to the row you give\nMove To Position"),
         QKeySequence(Qt::CTRL | Qt::Key_M), [](CChannelKeyCommands& c) { c.OnMoveToPosition(); }},
        {kMoveUp, QT_TR_NOOP("Move &Up"), "actionMoveUp", QT_TR_NOOP("Move the selected channels up one row\nMove Up"),
         QKeySequence(Qt::ALT | Qt::Key_Up), [](CChannelKeyCommands& c) { c.OnMoveSelection(KeyMove::Up); }},
        {kMoveDown, QT_TR_NOOP("Move &Down"), "actionMoveDown",
         QT_TR_NOOP("Move the selected channels down one row\nMove Down"), QKeySequence(Qt::ALT | Qt::Key_Down),
         [](CChannelKeyCommands& c) { c.OnMoveSelection(KeyMove::Down); }},
        {kMovePageUp, QT_TR_NOOP("Move Up a P&age"), "actionMovePageUp",
         QT_TR_NOOP("Move the selected channels up one page\nMove Up a Page"), QKeySequence(Qt::ALT | Qt::Key_PageUp),
         [](CChannelKeyCommands& c) { c.OnMoveSelection(KeyMove::PageUp); }},
        {kMovePageDown, QT_TR_NOOP("Move Down a Pa&ge"), "actionMovePageDown",
         QT_TR_NOOP("Move the selected channels down one page\nMove Down a Page"),
         QKeySequence(Qt::ALT | Qt::Key_PageDown), [](CChannelKeyCommands& c) { c.OnMoveSelection(KeyMove::PageDown); }},
        {kMoveToTop, QT_TR_NOOP("Move to &Top"), "actionMoveToTop",
         QT_TR_NOOP("Move the selected channels to the top of the list\nMove to Top"), QKeySequence(Qt::ALT | Qt::Key_Home),
         [](CChannelKeyCommands& c) { c.OnMoveSelection(KeyMove::Top); }},
        {kMoveToEnd, QT_TR_NOOP("Move to &End"), "actionMoveToEnd",
         QT_TR_NOOP("Move the selected channels to the end of the list\nMove to End"), QKeySequence(Qt::ALT | Qt::Key_End),
         [](CChannelKeyCommands& c) { c.OnMoveSelection(KeyMove::End); }},
    };
    for (const auto& c : commands) {
        QAction* action = listKey(AddCommand(c.id, tr(c.text), c.objectName, tr(c.prompt), c.key));
        connect(action, &QAction::triggered, this, [this, run = c.run] { run(*m_pKeyCommands); });
    }
    // F2 starts renaming the current row in place.
    QAction* rename = listKey(AddCommand(kRenameChannel, tr("&Rename Channel"), "actionRenameChannel",
                                         tr("Edit the name of the current channel in the list\nRename"),
                                         QKeySequence(Qt::Key_F2)));
    connect(rename, &QAction::triggered, m_pRename, &CInlineRename::Start);
    for (int g = 0; g < kFavKeyCount; ++g) {
        // Group g uses digit g + 1: group 0 is Ctrl+1 to add and Ctrl+Shift+1 to remove, with the
        // actions named actionAddToFav1 and actionRemoveFromFav1.
        const auto digit = Qt::Key(Qt::Key_1 + g);
        const QByteArray addName = "actionAddToFav" + QByteArray::number(g + 1);
        const QByteArray removeName = "actionRemoveFromFav" + QByteArray::number(g + 1);
        QAction* add = listKey(AddCommand(kAddToFav1 + g, tr("Add to FAV%1").arg(g + 1), addName.constData(),
                                          tr("Put the selected channels into FAV%1\nAdd to FAV%1").arg(g + 1),
                                          QKeySequence(Qt::CTRL | digit)));
        connect(add, &QAction::triggered, this, [this, g] { m_pKeyCommands->OnAddToGroup(g); });
        QAction* remove = listKey(AddCommand(kRemoveFromFav1 + g, tr("Remove from FAV%1").arg(g + 1),
                                             removeName.constData(),
                                             tr("Take the selected channels out of FAV%1\nRemove from FAV%1").arg(g + 1),
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | digit)));
        connect(remove, &QAction::triggered, this, [this, g] { m_pKeyCommands->OnRemoveFromGroup(g); });
    }
}

void CMainFrame::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setAccessibleName(tr("Menu bar"));
    for (const MenuLayout& layout : menuBarLayout()) {
        QMenu* menu = bar->addMenu(tr(layout.title));
        menu->setObjectName(QString::fromLatin1(layout.objectName));
        // The accessible name drops the mnemonic marker: "&File" becomes "File".
        menu->setAccessibleName(tr(layout.title).remove(u'&'));
        // Each menu refreshes every command state as it opens, so its entries are right even with
        // no focus change since the last command.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
        FillMenu(menu, layout.entries);
        // The File menu is recognised by its first entry and kept in m_pFileMenu.
        if (layout.entries.front() == cmd::kFileNew) m_pFileMenu = menu;
        // The View menu gets a separator, the names' character table menu and the Language menu
        // after its table entries.
        if (layout.entries.front() == cmd::kViewTv) {
            menu->addSeparator();
            m_pNamesCharTableMenu = new NamesCharTableMenu(*menu, m_doc, *m_pCommands, this);
            AddLanguageMenu(menu);
        }
    }
}

void CMainFrame::FillMenu(QMenu* menu, const std::vector<int>& entries) {
    // A command id's action is shared, so one QAction can stand in a menu, a submenu, the tool bar
    // and a context menu at once.
    for (int entry : entries) {
        switch (entry) {
            case kSeparator: menu->addSeparator(); break;
            case kRecentFileEntries:
                // A disabled placeholder stands where the recent files go; UpdateRecentFileMenu
                // shows it only while there are no recent files.
                m_pRecentPlaceholder = menu->addAction(tr("Recent File"));
                m_pRecentPlaceholder->setObjectName(QStringLiteral("actionRecentFilePlaceholder"));
                m_pRecentPlaceholder->setEnabled(false);
                for (int i = 0; i < cmd::kRecentFileCount; ++i) menu->addAction(Action(cmd::kFileMru1 + i));
                break;
            case kMoveSelectionMenu:
                AddSubmenu(menu, tr("Move &Selection"), "menuMoveSelection", tr("Move Selection"),
                           kMoveSelectionEntries);
                break;
            case kFavouriteKeysMenu:
                AddSubmenu(menu, tr("FAV &Groups"), "menuFavouriteGroups", tr("FAV Groups"), favouriteKeyEntries());
                break;
            case kColumnsMenu: {
                // Filled as it opens, from the columns as they are.
                QMenu* columns = AddSubmenu(menu, tr("&Columns"), "menuColumns", tr("Columns"), {});
                // The submenu is emptied and refilled at each opening, so it follows columns
                // shown, hidden or moved since the last one.
                connect(columns, &QMenu::aboutToShow, this, [this, columns] {
                    columns->clear();
                    m_pChannelList->Columns().FillMenu(*columns);
                });
                break;
            }
            case kSortChannelMenu:
                AddSubmenu(menu, tr("Sort Channel"), "menuSortChannel", tr("Sort Channel"), kSortChannelEntries);
                break;
            // Any other value is taken as a command id.
            default: menu->addAction(Action(entry)); break;
        }
    }
}

QMenu* CMainFrame::AddSubmenu(QMenu* menu, const QString& title, const char* objectName,
                              const QString& accessibleName, const std::vector<int>& entries) {
    // FillMenu and AddSubmenu call each other, so a submenu's entries may themselves be submenus.
    QMenu* submenu = menu->addMenu(title);
    submenu->setObjectName(QString::fromLatin1(objectName));
    submenu->setAccessibleName(accessibleName);
    FillMenu(submenu, entries);
    return submenu;
}

// View > Language: the system's language or one of the editor's, each in its own name; the
// choice is kept and taken at the next start.
void CMainFrame::AddLanguageMenu(QMenu* viewMenu) {
    QMenu* languages = viewMenu->addMenu(tr("&Language"));
    languages->setObjectName(QStringLiteral("menuLanguage"));
    languages->setAccessibleName(tr("Language"));
    // A QActionGroup is exclusive by default, so one language entry is checked at a time.
    auto* group = new QActionGroup(languages);
    const QString chosen = ChosenLanguageCode();
    auto add = [&](const QString& text, const QString& code) {
        QAction* action = languages->addAction(text);
        // The system entry's empty code becomes "system" in its object name.
        action->setObjectName(QStringLiteral("actionLanguage_") + (code.isEmpty() ? QStringLiteral("system") : code));
        action->setData(code);
        action->setCheckable(true);
        // With no stored choice the empty code matches, so System language is checked.
        action->setChecked(code == chosen);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { OnChooseLanguage(code); });
    };
    add(tr("System language"), QString());
    languages->addSeparator();
    for (const EditorLanguage& language : EditorLanguages()) add(language.ownName, language.code);
}

void CMainFrame::OnChooseLanguage(const QString& code) {
    // Picking the stored entry again does nothing; otherwise the code is stored and a message
    // shown, but the running program's language is left as it is.
    if (code == ChosenLanguageCode()) return;
    SetChosenLanguageCode(code);
    m_pPrompter->message(kAppTitle, tr("The language you chose is used from the next start of Tavrino."),
                         Prompter::Icon::Information);
}

void CMainFrame::CreateToolBar() {
    using namespace cmd;
    m_pToolBar = addToolBar(tr("Standard"));
    m_pToolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_pToolBar->setAccessibleName(tr("Tool bar"));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pToolBar->setMovable(true);
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    // Rows of int[][3] shorter than three are zero-filled, so {kAddChannel} is {kAddChannel, 0,
    // 0}; the loop below skips the zeros.
    const int groups[][3] = {{kFileNew, kFileOpen, kFileSave}, {kAddChannel}, {kEditChannel}, {kMoveChannel},
                             {kDeleteChannel}, {kAppAbout}, {kSortAToZ, kSortZToA}, {kViewTv, kViewRadio, kToolExport}};
    bool first = true;
    for (const auto& group : groups) {
        // A separator goes between groups, none before the first.
        if (!first) m_pToolBar->addSeparator();
        first = false;
        for (int id : group) {
            if (id == 0) continue;
            QAction* action = Action(id);
            m_pToolBar->addAction(action);
            // The button the tool bar made for the action is named toolButton followed by the id;
            // its accessible name is the icon text from the prompt's second line.
            QWidget* button = m_pToolBar->widgetForAction(action);
            button->setObjectName(QStringLiteral("toolButton%1").arg(id));
            button->setAccessibleName(action->iconText());
        }
    }
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setAccessibleName(tr("Status bar"));
    // The idle text; status prompts of menus and buttons cover it while they show.
    auto* message = new QLabel(tr("Ready"), bar);
    message->setObjectName(QStringLiteral("messagePane"));
    message->setAccessibleName(tr("Status message"));
    // Stretch 1 lets the message take whatever width the permanent widgets leave.
    bar->addWidget(message, 1);
    // While the find box narrows the channel list: how many of its channels show.
    bar->addPermanentWidget(m_pFindBar->CountLabel());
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
        // Each indicator is as wide as "SCRL" plus 10 pixels, so all three have the same width.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 10);
        bar->addPermanentWidget(label);
    }
}

// ---- state -------------------------------------------------------------------------------

// The list's context menu holds the channel commands' own actions: the Edit menu's entries and
// the "Sort Channel" pop-up of the sorts. The list becomes the active pane first, so that none
// of them is greyed; the selection stays as it is.
void CMainFrame::ShowChannelContextMenu(const QPoint& globalPos) {
    // The list becomes active before anything else, since UpdateCommandStates enables the list
    // commands only then.
    m_pActivePane = m_pChannelList;
    m_pChannelList->setFocus(Qt::PopupFocusReason);
    UpdateCommandStates();
    QMenu menu(m_pChannelList);
    menu.setObjectName(QStringLiteral("channelContextMenu"));
    menu.setAccessibleName(tr("Channel menu"));
    // The trailing separator parts the channel commands from the Sort submenu added next.
    FillMenu(&menu, {cmd::kAddChannel, cmd::kEditChannel, cmd::kDeleteChannel, cmd::kMoveChannel, kSeparator});
    AddSubmenu(&menu, tr("Sort Channel"), "channelContextSortMenu", tr("Sort Channel"), kSortChannelEntries);
    m_pChannelList->RunMenu(menu, globalPos);
}

// The tree's context menu holds the tree commands' own actions, those of the selected node (a
// right click made the clicked node the selected one), so that none of them is greyed.
void CMainFrame::ShowTreeContextMenu(const QPoint& globalPos) {
    // No menu appears without a loaded database, or for a node kind that has none.
    if (!m_doc.bDataLoaded) return;
    const std::vector<int> entries = treeMenuEntries(m_pLeftView->SelectedNode());
    if (entries.empty()) return;
    // The states follow the selected node before the menu shows.
    UpdateTreeActions();
    QMenu menu(m_pLeftView);
    menu.setObjectName(QStringLiteral("treeContextMenu"));
    // The menu is the tree's, and so is the name a screen reader reads.
    menu.setAccessibleName(CLeftView::tr("Tree node menu"));
    FillMenu(&menu, entries);
    m_pLeftView->RunMenu(menu, globalPos);
}

// QStatusBar hides the Ready label while the message shows and restores it after kStatusMessageMs
// milliseconds.
void CMainFrame::ShowStatus(const QString& text) { statusBar()->showMessage(text, kStatusMessageMs); }

void CMainFrame::RunTreeCommand(int commandId) {
    // A disabled QAction ignores trigger(); updating first matches the action's state to the
    // current node, so a command that does not apply there does nothing.
    UpdateTreeActions();
    Action(commandId)->trigger();
}

bool CMainFrame::IsChannelListActive() const { return m_pActivePane == m_pChannelList; }

void CMainFrame::OnFocusChanged(QWidget* now) {
    // Focus outside both panes (a menu, a dialog, the tool bar) leaves the active pane as it was
    // and triggers no update.
    if (!now) return;
    // The find box belongs to the channel list's pane.
    if (now == m_pListPane || m_pListPane->isAncestorOf(now)) m_pActivePane = m_pChannelList;
    else if (now == m_pLeftView || m_pLeftView->isAncestorOf(now)) m_pActivePane = m_pLeftView;
    else return;
    UpdateCommandStates();
}

void CMainFrame::UpdateCommandStates() {
    using namespace cmd;
    const bool loaded = m_pCommands->IsDataLoaded();
    for (int id : {kFileClose, kFileSaveAs}) Action(id)->setEnabled(loaded);
    // Save only when there is something to save; the title's mark says the same (once the
    // title names the database: New makes its changes before it sets the title).
    const bool modified = loaded && m_doc.IsModified();
    // Save is enabled only with unsaved changes.
    Action(kFileSave)->setEnabled(modified);
    // The title gets the modified mark only when it holds the "[*]" placeholder; the accessible
    // name is redone only when the mark changes.
    const bool marked = modified && windowTitle().contains(QStringLiteral("[*]"));
    if (marked != isWindowModified()) {
        setWindowModified(marked);
        UpdateAccessibleName();
    }
    Action(kFileExportSettingsDump)->setEnabled(m_pCommands->CanExportSettingsDump());
    // Printing stays enabled even without a loaded database.
    for (int id : {kFilePrint, kFilePrintDirect, kFilePrintPreview, kFilePrintSetup}) Action(id)->setEnabled(true);
    for (int id : {kFileExportCsv, kFileImportCsv, kToolSelectDuplicates, kToolSelectDuplicateNames,
                   kToolSelectByCriteria, kFileApplyOrder, kFileExportOrder})
        Action(id)->setEnabled(loaded);
    const bool listActive = IsChannelListActive();
    for (int id : listCommands()) Action(id)->setEnabled(listActive);
    m_pCompare->UpdateActions();
    m_pNamesCharTableMenu->Update();
    UpdateTreeActions();
    // The TV and Radio checks follow the list's table kind, not the last action triggered.
    const bool radio = GetChannelListView()->m_bRadio == TableKind::Radio;
    Action(kViewTv)->setChecked(!radio);
    Action(kViewRadio)->setChecked(radio);
    // Undo and Redo's texts and states are refreshed last.
    UpdateUndoRedo();
}

void CMainFrame::UpdateTreeActions() {
    using namespace cmd;
    const bool loaded = m_doc.bDataLoaded != 0;
    const CLeftView::NodeKind kind = m_pLeftView->SelectedNode().kind;
    const bool satellite = loaded && kind == CLeftView::kNodeSatellite;
    const bool transponder = loaded && kind == CLeftView::kNodeTransponder;
    // The root's commands, a new satellite and the imports, need only a loaded database, whatever
    // node is selected.
    for (int id : antennaCommands()) Action(id)->setEnabled(loaded);
    for (int id : {kEditAntenna, kMoveAntenna, kSwapAntenna, kDeleteAntenna, kModifyTransponders})
        Action(id)->setEnabled(satellite);
    // A satellite's new transponder, or one beside the selected transponder.
    Action(kAddTransponder)->setEnabled(satellite || transponder);
    for (int id : {kEditTransponder, kDeleteTransponder}) Action(id)->setEnabled(transponder);
    Action(kRenameFavGroup)->setEnabled(loaded && kind == CLeftView::kNodeFavGroup);
}

// The title as the window shows it: the placeholder "[*]" as the modified mark or nothing,
// and "[*][*]" (a "[*]" of the path) as "[*]".
void CMainFrame::UpdateAccessibleName() {
    // Modified, the title "a[*][*]b[*]" splits at "[*][*]" into "a" and "b[*]". The placeholder
    // then becomes "*", giving "a" and "b*", and the join gives "a[*]b*". Unmodified, the same
    // title gives "a[*]b".
    const QString escaped = QStringLiteral("[*][*]");
    QStringList parts = windowTitle().split(escaped);
    const QString mark = isWindowModified() ? QStringLiteral("*") : QString();
    for (QString& part : parts) part.replace(QStringLiteral("[*]"), mark);
    setAccessibleName(parts.join(QStringLiteral("[*]")));
}

// "Undo" and "Redo" name the step they would take back or do again.
void CMainFrame::UpdateUndoRedo() {
    const EditHistory& history = m_doc.History();
    const bool loaded = m_pCommands->IsDataLoaded();
    QAction* undo = Action(cmd::kEditUndo);
    QAction* redo = Action(cmd::kEditRedo);
    // Both are disabled without a loaded database, whatever the history holds.
    undo->setEnabled(loaded && history.CanUndo());
    redo->setEnabled(loaded && history.CanRedo());
    // The steps keep their English names; the menu shows them in the editor's language.
    const std::string undoStep = history.UndoText();
    const std::string redoStep = history.RedoText();
    // An empty step text leaves the plain "&Undo"; a step such as "Load Satellites" gives "&Undo
    // Load Satellites", with its name translated by MessageText.
    const QString undoText = undoStep.empty() ? QString() : MessageText(undoStep);
    const QString redoText = redoStep.empty() ? QString() : MessageText(redoStep);
    undo->setText(undoText.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undoText));
    redo->setText(redoText.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redoText));
}

void CMainFrame::UpdateRecentFileMenu() {
    const QStringList files = m_pCommands->RecentFiles();
    // Actions beyond the number of recent files are hidden; each shown one is numbered from 1,
    // with its digit as mnemonic.
    for (int i = 0; i < cmd::kRecentFileCount; ++i) {
        QAction* action = Action(cmd::kFileMru1 + i);
        const bool used = i < files.size();
        action->setVisible(used);
        if (used) {
            // An "&" in a path is doubled, so the menu shows it instead of taking it as a
            // mnemonic: "a&b" shows as "a&b".
            const QString shown = ShownPath(files[i]).replace(u'&', QStringLiteral("&&"));
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        }
    }
    m_pRecentPlaceholder->setVisible(files.isEmpty());
}

// ---- commands ----------------------------------------------------------------------------

bool CMainFrame::OpenFromCommandLine(const QString& path) { return m_pCommands->OpenFile(path); }

void CMainFrame::OnNextPane() {
    // The focus moves to the other pane, and m_pActivePane is set directly before the states are
    // updated.
    QWidget* other = IsChannelListActive() ? static_cast<QWidget*>(m_pLeftView) : m_pChannelList;
    other->setFocus(Qt::OtherFocusReason);
    m_pActivePane = other;
    UpdateCommandStates();
}

void CMainFrame::OnViewChannels(TableKind kind) {
    // The list switches its table and the states follow, the TV and Radio checks among them.
    GetChannelListView()->RefreshList(kind);
    UpdateCommandStates();
}

void CMainFrame::OnAppAbout() {
    CAboutDlg dlg(this);
    m_pPrompter->exec(dlg);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // When the user cancels saving, the event is ignored: the window stays open and no state is
    // saved.
    if (!m_pCommands->SaveModifiedBeforeExit()) {
        event->ignore();
        return;
    }
    ChosenWidths widths;
    // Only widths the user chose are stored; the others stay unset in `widths`.
    if (m_bTreeWidthChosen) widths.treePane = m_pSplitter->sizes().value(0);
    if (m_pChannelList->IsNameColumnWidthChosen()) widths.nameColumn = m_pChannelList->NameColumnWidth();
    SaveWindowState(*this, widths);
    m_pChannelList->Columns().Save();
    event->accept();
}

// ---- the tree pane's width -----------------------------------------------------------------

void CMainFrame::FitTreePane() {
    // Once the user has dragged the divider or a saved width was restored, the tree pane keeps its
    // width.
    if (m_bTreeWidthChosen) return;
    const int needed = m_pLeftView->PaneWidthForSatelliteLabels();
    // The upper bound is the larger of kLeftPaneWidth and the fitted share of the window width, so
    // clamp's lower bound never exceeds its upper one, and needed is kept between them.
    const int most = std::max(kLeftPaneWidth, int(kMaxFittedTreeShare * width()));
    SetTreePaneWidth(std::clamp(needed, kLeftPaneWidth, most));
}

void CMainFrame::SetTreePaneWidth(int width) {
    const QList<int> sizes = m_pSplitter->sizes();
    // Sizes {250, 750} and a width of 300 give {300, 700}; the list pane keeps at least 1 pixel.
    int total = sizes.value(0) + sizes.value(1);
    // Before the splitter is laid out its sizes add up to zero, so the window's width stands in
    // for the total.
    if (total <= 0) total = this->width();   // not laid out yet
    // The list pane takes what is left, and whatever the window gains or loses later.
    m_pSplitter->setSizes({width, std::max(total - width, 1)});
}
