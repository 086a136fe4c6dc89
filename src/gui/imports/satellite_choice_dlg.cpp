/*
 * A modal list of checkable rows for choosing which satellites to load. The search box hides rows
 * that match in no column, the two buttons check every row shown or clear all of them, and each
 * change of a check updates the count label and the OK button. Run shows the dialog through the
 * prompter and returns the checked rows' indexes in row order, or nothing when it is cancelled.
 */
#include "imports/satellite_choice_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/dialog_parts.h"
#include "common/prompter.h"

namespace {

// Down in the search box goes on to the list, at its first row shown.
class SearchKeys : public QObject {
public:
    // Parented to the search box, so the filter lives as long as the box.
    SearchKeys(QLineEdit* search, QTreeWidget* list) : QObject(search), m_list(list) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only Down is taken; every other event goes on to the default handling.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down)
            return QObject::eventFilter(watched, event);
        // The first row the search leaves shown becomes current. When all rows are hidden no row
        // changes, but focus still moves to the list and the key is consumed.
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            if (m_list->topLevelItem(i)->isHidden()) continue;
            m_list->setCurrentItem(m_list->topLevelItem(i));
            break;
        }
        m_list->setFocus();
        return true;
    }

private:
    QTreeWidget* m_list;
};

}  // namespace

std::optional<std::vector<int>> CSatelliteChoiceDlg::Run(QWidget* parent, Prompter& prompter, const QString& title,
                                                         const QStringList& columns,
                                                         const std::vector<QStringList>& rows) {
    CSatelliteChoiceDlg dlg(title, columns, rows, parent);
    // accept stores the checked indexes before closing and does not close with none checked.
    if (prompter.exec(dlg) != QDialog::Accepted) return std::nullopt;
    return dlg.Chosen();
}

CSatelliteChoiceDlg::CSatelliteChoiceDlg(const QString& title, const QStringList& columns,
                                         const std::vector<QStringList>& rows, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("satelliteChoiceDialog"));
    setWindowTitle(title);
    setAccessibleName(title);
    setFont(DialogFont());

    auto* searchLabel = new QLabel(tr("&Search:"), this);
    m_pSearch = new QLineEdit(this);
    m_pSearch->setObjectName(QStringLiteral("searchEdit"));
    m_pSearch->setAccessibleName(tr("Search"));
    m_pSearch->setPlaceholderText(tr("name or position, e.g. Astra or 19.2E"));
    m_pSearch->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_pSearch);

    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QStringLiteral("satelliteList"));
    m_pList->setAccessibleName(tr("Satellites: check the ones to load"));
    m_pList->setRootIsDecorated(false);
    m_pList->setUniformRowHeights(true);
    m_pList->setHeaderLabels(columns);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const QStringList& row : rows) {
        auto* item = new QTreeWidgetItem(m_pList, row);
        // Rows can be checked and selected but not edited; each starts unchecked, so OK starts
        // disabled.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    m_pList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* checkShown = new QPushButton(tr("Check &All Shown"), this);
    checkShown->setObjectName(QStringLiteral("checkShownButton"));
    // Not auto-default, so these buttons do not become the dialog's default button when they have
    // focus.
    checkShown->setAutoDefault(false);
    auto* uncheckAll = new QPushButton(tr("Check &None"), this);
    uncheckAll->setObjectName(QStringLiteral("uncheckAllButton"));
    uncheckAll->setAutoDefault(false);
    m_pCount = new QLabel(this);
    m_pCount->setObjectName(QStringLiteral("countLabel"));

    QDialogButtonBox* buttons = DialogButtons(*this, true);
    m_pOk = buttons->button(QDialogButtonBox::Ok);

    auto* search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(m_pSearch, 1);
    auto* checks = new QHBoxLayout;
    checks->addWidget(checkShown);
    checks->addWidget(uncheckAll);
    checks->addStretch(1);
    checks->addWidget(m_pCount);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_pList, 1);
    layout->addLayout(checks);
    layout->addWidget(buttons);
    resize(640, 480);

    m_pSearch->installEventFilter(new SearchKeys(m_pSearch, m_pList));
    connect(m_pSearch, &QLineEdit::textChanged, this, &CSatelliteChoiceDlg::Search);
    connect(checkShown, &QPushButton::clicked, this, &CSatelliteChoiceDlg::CheckShown);
    connect(uncheckAll, &QPushButton::clicked, this, &CSatelliteChoiceDlg::UncheckAll);
    // itemChanged fires on each check change, so the count and OK follow single clicks; during
    // CheckShown and UncheckAll it fires once per changed row.
    connect(m_pList, &QTreeWidget::itemChanged, this, &CSatelliteChoiceDlg::UpdateControls);
    // Sets the first count, e.g. "0 checked, 40 of 40 shown".
    UpdateControls();
}

void CSatelliteChoiceDlg::Search(const QString& text) {
    // Surrounding spaces are ignored, and empty text shows all rows. A row matches by
    // case-insensitive substring in any column: "19.2e" matches "19.2E".
    const QString wanted = text.trimmed();
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pList->topLevelItem(i);
        bool shown = wanted.isEmpty();
        for (int c = 0; c < item->columnCount() && !shown; ++c)
            shown = item->text(c).contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
    }
    UpdateControls();
}

void CSatelliteChoiceDlg::CheckShown() {
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        if (!m_pList->topLevelItem(i)->isHidden()) m_pList->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void CSatelliteChoiceDlg::UncheckAll() {
    // Clears hidden rows too, unlike CheckShown.
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) m_pList->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

std::vector<int> CSatelliteChoiceDlg::Checked() const {
    std::vector<int> checked;
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        if (m_pList->topLevelItem(i)->checkState(0) == Qt::Checked) checked.push_back(i);
    return checked;
}

void CSatelliteChoiceDlg::UpdateControls() {
    int shown = 0;
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) shown += m_pList->topLevelItem(i)->isHidden() ? 0 : 1;
    const size_t checked = Checked().size();
    m_pCount->setText(
        tr("%1 checked, %2 of %3 shown").arg(checked).arg(shown).arg(m_pList->topLevelItemCount()));
    // OK is enabled only while at least one row, shown or hidden, is checked.
    m_pOk->setEnabled(checked > 0);
}

void CSatelliteChoiceDlg::accept() {
    std::vector<int> checked = Checked();
    // Does not close with nothing checked, whatever triggered the accept.
    if (checked.empty()) return;
    m_chosen = std::move(checked);
    QDialog::accept();
}
