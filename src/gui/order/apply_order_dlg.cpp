/*
 * Builds the Apply Order dialog from a document, a loaded reference and a precomputed match, and
 * returns the user's choices without changing the document. Run constructs the dialog on the
 * stack, executes it through the Prompter and, only on Accepted, returns the options that accept()
 * copied from the widgets. The dialog keeps references to the document and the match, so both must
 * outlive it, as they do inside Run. ListUnmatched reads the current widget state through
 * OptionsChosen, so the list always reflects the chosen kinds; it runs once at construction and
 * again whenever an Apply to button becomes checked.
 */
#include "order/apply_order_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QRadioButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include "common/dialog_parts.h"
#include "common/prompter.h"
#include "common/shown_locale.h"
#include "core/document/orbital_position.h"
#include "core/document/tavrino_doc.h"
#include "core/listing/channel_listing.h"
#include "core/names/name_bytes.h"

namespace {

// Formats a count with ShownLocale's digit grouping, so large counts read as the rest of the
// application shows numbers.
QString number(int n) { return ShownLocale().toString(n); }

// Untranslated kind word, used only to build object names so that they stay the same in every
// translation.
const char* kindWord(TableKind kind) { return kind == TableKind::TV ? "TV" : "Radio"; }

// The kind as the dialog shows it.
QString shownKind(TableKind kind) {
    return kind == TableKind::TV ? CApplyOrderDlg::tr("TV") : CApplyOrderDlg::tr("Radio");
}

// A right-aligned count label whose object name and accessible name let tests and screen readers
// find each count separately.
QLabel* countLabel(int n, const QString& objectName, const QString& accessibleName, QWidget* parent) {
    auto* label = new QLabel(number(n), parent);
    label->setObjectName(objectName);
    label->setAccessibleName(accessibleName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

// Returns nullopt on Cancel or close; on OK, Options() already holds what accept() stored.
std::optional<ApplyOrderOptions> CApplyOrderDlg::Run(QWidget* parent, Prompter& prompter, const CTavrinoDoc& doc,
                                                     const OrderReference& reference, const OrderMatch& match,
                                                     const QString& referenceName) {
    CApplyOrderDlg dlg(doc, reference, match, referenceName, parent);
    if (prompter.exec(dlg) != QDialog::Accepted) return std::nullopt;
    return dlg.Options();
}

// m_doc and m_match are references, not copies: the caller must keep the document and the match
// alive while the dialog exists.
CApplyOrderDlg::CApplyOrderDlg(const CTavrinoDoc& doc, const OrderReference& reference, const OrderMatch& match,
                               const QString& referenceName, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_match(match) {
    setObjectName(QStringLiteral("applyOrderDialog"));
    setWindowTitle(tr("Apply Order"));
    setAccessibleName(tr("Apply Order"));
    setFont(DialogFont());

    // The counts come from the reference itself, not from the match, so they give the size of the
    // reference's TV and radio tables.
    auto* source = new QLabel(tr("Reference: %1, %2 TV and %3 radio programs")
                                  .arg(referenceName, number(int(reference.Programs(TableKind::TV).size())),
                                       number(int(reference.Programs(TableKind::Radio).size()))),
                              this);
    source->setObjectName(QStringLiteral("referenceLabel"));
    source->setWordWrap(true);

    // How many match, by kind.
    auto* counts = new QGridLayout;
    // Headings fill columns 1 to 3 of row 0; column 0 is left for the kind word of each row.
    const QString headings[] = {tr("By key"), tr("By name"), tr("Unmatched")};
    for (int c = 0; c < 3; ++c) {
        auto* heading = new QLabel(headings[c], this);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        counts->addWidget(heading, 0, c + 1);
    }
    int row = 1;
    // TV goes in row 1 and radio in row 2, each with its by key, by name and unmatched counts.
    for (const TableKind kind : {TableKind::TV, TableKind::Radio}) {
        const KindMatch& m = match.Of(kind);
        const QString word = shownKind(kind);
        // Gives "tv" or "radio", so the object names become, for example, tvByKey or
        // radioUnmatched.
        const QString prefix = QString::fromLatin1(kindWord(kind)).toLower();
        counts->addWidget(new QLabel(word, this), row, 0);
        counts->addWidget(countLabel(m.byKey, prefix + QStringLiteral("ByKey"), tr("%1 by key").arg(word), this), row, 1);
        counts->addWidget(countLabel(m.byName, prefix + QStringLiteral("ByName"), tr("%1 by name").arg(word), this), row,
                          2);
        counts->addWidget(
            countLabel(m.unmatched, prefix + QStringLiteral("Unmatched"), tr("%1 unmatched").arg(word), this), row, 3);
        ++row;
    }
    // The empty fifth column takes all spare width, keeping the four count columns packed to the
    // left.
    counts->setColumnStretch(4, 1);
    counts->setHorizontalSpacing(16);

    auto* explanation = new QLabel(
        tr("The matched programs come first, in the order of the reference; the unmatched ones follow "
                       "in their own order. Nothing is deleted or added, and Edit > Undo takes it all back."),
        this);
    explanation->setWordWrap(true);

    auto* unmatchedLabel = new QLabel(tr("&Unmatched programs:"), this);
    m_pUnmatchedModel = new QStringListModel(this);
    m_pUnmatched = new QListView(this);
    m_pUnmatched->setObjectName(QStringLiteral("unmatchedList"));
    m_pUnmatched->setAccessibleName(tr("Unmatched programs"));
    m_pUnmatched->setModel(m_pUnmatchedModel);
    m_pUnmatched->setUniformItemSizes(true);
    m_pUnmatched->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pUnmatched->setMinimumHeight(160);
    unmatchedLabel->setBuddy(m_pUnmatched);

    // The choices.
    auto* take = new QGroupBox(tr("Take from the reference"), this);
    take->setObjectName(QStringLiteral("takeGroup"));
    m_pFavourites = new QCheckBox(tr("&Favourite groups and their names"), take);
    m_pFavourites->setObjectName(QStringLiteral("favouritesCheck"));
    m_pLocks = new QCheckBox(tr("Parental &locks"), take);
    m_pLocks->setObjectName(QStringLiteral("locksCheck"));
    m_pNames = new QCheckBox(tr("&Names"), take);
    m_pNames->setObjectName(QStringLiteral("namesCheck"));
    auto* takeLayout = new QHBoxLayout(take);
    for (QCheckBox* check : {m_pFavourites, m_pLocks, m_pNames}) {
        // The accessible name drops the ampersand that marks the mnemonic, so "&Names" is read as
        // "Names".
        check->setAccessibleName(check->text().remove(u'&'));
        takeLayout->addWidget(check);
    }
    takeLayout->addStretch(1);

    auto* apply = new QGroupBox(tr("Apply to"), this);
    apply->setObjectName(QStringLiteral("applyToGroup"));
    m_pBoth = new QRadioButton(tr("TV &and radio"), apply);
    m_pBoth->setObjectName(QStringLiteral("bothRadio"));
    m_pTvOnly = new QRadioButton(tr("&TV only"), apply);
    m_pTvOnly->setObjectName(QStringLiteral("tvOnlyRadio"));
    m_pRadioOnly = new QRadioButton(tr("&Radio only"), apply);
    m_pRadioOnly->setObjectName(QStringLiteral("radioOnlyRadio"));
    // A QButtonGroup is exclusive by default, so exactly one of the three buttons is checked at
    // any time.
    auto* kinds = new QButtonGroup(this);
    auto* applyLayout = new QHBoxLayout(apply);
    for (QRadioButton* button : {m_pBoth, m_pTvOnly, m_pRadioOnly}) {
        button->setAccessibleName(button->text().remove(u'&'));
        kinds->addButton(button);
        applyLayout->addWidget(button);
    }
    applyLayout->addStretch(1);

    // The defaults, or what the caller proposes.
    m_pFavourites->setChecked(m_options.takeFavourites);
    m_pLocks->setChecked(m_options.takeLocks);
    m_pNames->setChecked(m_options.takeNames);
    // TV and radio are both selected at first, whatever m_options holds.
    m_pBoth->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addLayout(counts);
    layout->addWidget(explanation);
    layout->addWidget(unmatchedLabel);
    layout->addWidget(m_pUnmatched, 1);
    layout->addWidget(take);
    layout->addWidget(apply);
    layout->addWidget(DialogButtons(*this, true));
    resize(620, 520);

    // buttonToggled fires for the button losing its check as well as for the one gaining it;
    // acting only on checked rebuilds the list once per change.
    connect(kinds, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (checked) ListUnmatched();
    });
    // Called after the defaults are set, because the list depends on which Apply to button is
    // checked.
    ListUnmatched();
}

// Reads the widgets as they are now; m_options changes only in accept().
ApplyOrderOptions CApplyOrderDlg::OptionsChosen() const {
    ApplyOrderOptions options;
    options.takeFavourites = m_pFavourites->isChecked();
    options.takeLocks = m_pLocks->isChecked();
    options.takeNames = m_pNames->isChecked();
    // Both flags derive from the two single-kind buttons: TV only gives tv true and radio false,
    // Radio only gives the reverse, and TV and radio leaves both true.
    options.tv = !m_pRadioOnly->isChecked();
    options.radio = !m_pTvOnly->isChecked();
    return options;
}

void CApplyOrderDlg::accept() {
    // Stored before QDialog::accept ends exec, so Options() is valid once Run reads it.
    m_options = OptionsChosen();
    QDialog::accept();
}

// "TV 12: Name (19.2E, 11494 H, service id 301)": the program's number in its table, as the
// list of all channels shows it, and where it is.
void CApplyOrderDlg::ListUnmatched() {
    // Uses the live choice, so switching to TV only hides the radio rows straight away.
    const ApplyOrderOptions options = OptionsChosen();
    const int code = m_doc.CurrentCharTableCode();
    const std::vector<int> transponderOf = TransponderIndexById(m_doc);
    QStringList rows;
    for (const TableKind kind : {TableKind::TV, TableKind::Radio}) {
        if (!options.Applies(kind)) continue;
        const KindMatch& match = m_match.Of(kind);
        const PROGRAM_STRUCT* table = ProgramTable(m_doc, kind);
        // referenceOf has one entry per program of the document's table, in table order; a
        // negative value means the program found no counterpart in the reference.
        for (size_t i = 0; i < match.referenceOf.size(); ++i) {
            if (match.referenceOf[i] >= 0) continue;
            const PROGRAM_STRUCT& p = table[i];
            QString where = tr("no transponder");
            // A negative index means the program has no transponder, and the default text stays.
            const int t = TransponderOfProgram(transponderOf, p);
            if (t >= 0) {
                const TRANSPONDER_STRUCT& transponder = m_doc.astTransponder[t];
                const std::optional<OrbitalPosition> position = TransponderPosition(m_doc, transponder);
                where = QStringLiteral("%1, %2 %3")
                            .arg(position ? QString::fromStdString(FormatOrbitalPosition(*position))
                                          : tr("no satellite"))
                            .arg(transponder.usFreq)
                            .arg(QLatin1Char("HVLR"[uiPolar(transponder) & 3]));
            }
            // The shown number is the 1-based table position: the program at index 11 of the TV
            // table appears as "TV 12".
            rows << tr("%1 %2: %3 (%4, service id %5)")
                        .arg(shownKind(kind))
                        .arg(i + 1)
                        .arg(QString::fromStdString(NameToUtf8(p.acName, sizeof p.acName, code)), where)
                        .arg(p.usServiceId);
        }
    }
    // Replaces the whole list each time; an empty list results when every program of the chosen
    // kinds matched.
    m_pUnmatchedModel->setStringList(rows);
}
