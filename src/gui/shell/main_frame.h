// The main window: menu, tool bar, status bar, and the two panes (tree on the left, channel
// list on the right) in a splitter. It owns the command actions and decides which of them
// are enabled, from the active pane and the document's state.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <memory>
#include <vector>

#include "core/records/table_kind.h"

class CChannelCommands;
class CChannelKeyCommands;
class CInlineRename;
class CChannelTools;
class NamesCharTableMenu;
class CompareCommands;
class CCsvCommands;
class CDocumentCommands;
class CFavGroupCommands;
class CImportCommands;
class ChannelFindBar;
class DocumentSignals;
class CLeftView;
class COrderCommands;
class CPrintCommands;
class CSatelliteTreeCommands;
class CTavrinoDoc;
class CTavrinoView;
class Prompter;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The tree pane's width without a database, and the least it is fitted to; the most it is
    // fitted to, as a share of the panes' width.
    static constexpr int kLeftPaneWidth = 180;
    static constexpr double kMaxFittedTreeShare = 0.4;
    // How long a command's report (an import, a save) stays in the status bar.
    static constexpr int kStatusMessageMs = 20000;

    // Without a prompter the frame shows the platform's dialogs.
    explicit CMainFrame(CTavrinoDoc& doc, Prompter* prompter = nullptr, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CTavrinoView* GetChannelListView() const { return m_pChannelList; }
    CLeftView* GetLeftView() const { return m_pLeftView; }
    CDocumentCommands& DocumentCommands() const { return *m_pCommands; }
    CPrintCommands& PrintCommands() const { return *m_pPrinting; }
    ChannelFindBar& FindBar() const { return *m_pFindBar; }
    CompareCommands& Compare() const { return *m_pCompare; }
    CChannelCommands& ChannelCommands() const { return *m_pChannelCommands; }
    // The tree's commands on satellites and transponders.
    CSatelliteTreeCommands& SatelliteCommands() const { return *m_pSatelliteCommands; }
    // The "Antenna" node's imports of satellite and transponder lists.
    CImportCommands& Imports() const { return *m_pImports; }
    // The editor of a channel's name in the list itself (F2, a slow second click on the name).
    CInlineRename& InlineRename() const { return *m_pRename; }
    // The action of a command number (command_ids.h); nullptr for an unknown number.
    QAction* Action(int commandId) const { return m_actions.value(commandId); }
    // A database named on the command line opens as with File > Open.
    bool OpenFromCommandLine(const QString& path);
    // True while the channel list is the active pane (the last of the two that had the focus).
    bool IsChannelListActive() const;
    // Enabling and check marks of every command, from the active pane and the document.
    void UpdateCommandStates();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddCommand(int id, const QString& text, const char* objectName, const QString& prompt,
                        const QKeySequence& shortcut = {});
    void CreateActions();
    void CreateCompareActions();
    void CreateListKeyActions();
    void CreateTreeActions();
    void CreateMenus();
    void FillMenu(QMenu* menu, const std::vector<int>& entries);
    // A pop-up of `menu` holding `entries`, with its object and accessible names.
    QMenu* AddSubmenu(QMenu* menu, const QString& title, const char* objectName, const QString& accessibleName,
                      const std::vector<int>& entries);
    // A command's short report, for a while in the status bar.
    void ShowStatus(const QString& text);
    void CreateToolBar();
    void CreateStatusBar();
    void CreateClient();
    void UpdateRecentFileMenu();
    void OnNextPane();
    void ShowChannelContextMenu(const QPoint& globalPos);
    void ShowTreeContextMenu(const QPoint& globalPos);
    // The tree's commands are enabled while a database is open, each for the nodes it acts on.
    void UpdateTreeActions();
    // Runs the tree command `commandId` on the selected node (a key of the tree asked for it).
    void RunTreeCommand(int commandId);
    void OnViewChannels(TableKind kind);
    void OnAppAbout();
    void AddLanguageMenu(QMenu* viewMenu);
    void OnChooseLanguage(const QString& code);
    void UpdateUndoRedo();
    void UpdateAccessibleName();
    void OnFocusChanged(QWidget* now);
    // The tree pane wide enough for the satellites' labels, unless the user set its width.
    void FitTreePane();
    void SetTreePaneWidth(int width);

    CTavrinoDoc& m_doc;
    std::unique_ptr<Prompter> m_pOwnPrompter;
    Prompter* m_pPrompter;
    QSplitter* m_pSplitter = nullptr;
    QToolBar* m_pToolBar = nullptr;
    CLeftView* m_pLeftView = nullptr;
    CTavrinoView* m_pChannelList = nullptr;
    QWidget* m_pListPane = nullptr;        // the find box above the channel list
    ChannelFindBar* m_pFindBar = nullptr;
    CChannelCommands* m_pChannelCommands = nullptr;
    CSatelliteTreeCommands* m_pSatelliteCommands = nullptr;
    CFavGroupCommands* m_pFavGroupCommands = nullptr;
    CChannelTools* m_pTools = nullptr;
    CChannelKeyCommands* m_pKeyCommands = nullptr;
    CInlineRename* m_pRename = nullptr;
    CDocumentCommands* m_pCommands = nullptr;
    DocumentSignals* m_pDocumentSignals = nullptr;
    CPrintCommands* m_pPrinting = nullptr;
    CCsvCommands* m_pCsv = nullptr;
    CompareCommands* m_pCompare = nullptr;
    NamesCharTableMenu* m_pNamesCharTableMenu = nullptr;
    CImportCommands* m_pImports = nullptr;
    COrderCommands* m_pOrder = nullptr;
    QWidget* m_pActivePane = nullptr;
    bool m_bTreeWidthChosen = false;       // the user dragged the divider (now or in a former run)
    QMap<int, QAction*> m_actions;
    QAction* m_pRecentPlaceholder = nullptr;
    QMenu* m_pFileMenu = nullptr;
};
