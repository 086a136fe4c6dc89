// "Apply Order": what applying the order of a reference will do, before anything changes: how
// many TV and radio programs match it by key and by name and how many stay unmatched (those
// listed), and the choices of what to take from it. The dialog only gives the choices;
// File > Apply Order From... applies them.
#pragma once

#include <QDialog>
#include <optional>
#include <QString>

#include "core/exchange/apply_order.h"

class CTavrinoDoc;
class Prompter;
class QCheckBox;
class QListView;
class QRadioButton;
class QStringListModel;

class CApplyOrderDlg : public QDialog {
    Q_OBJECT
public:
    // On OK the choices, else nothing. `referenceName`: how the reference is named to the
    // user (its file name).
    static std::optional<ApplyOrderOptions> Run(QWidget* parent, Prompter& prompter, const CTavrinoDoc& doc,
                                                const OrderReference& reference, const OrderMatch& match,
                                                const QString& referenceName);

    CApplyOrderDlg(const CTavrinoDoc& doc, const OrderReference& reference, const OrderMatch& match,
                   const QString& referenceName, QWidget* parent = nullptr);

    void accept() override;
    // The choices made at OK.
    const ApplyOrderOptions& Options() const { return m_options; }

private:
    ApplyOrderOptions OptionsChosen() const;
    // The unmatched programs of the kinds chosen.
    void ListUnmatched();

    const CTavrinoDoc& m_doc;
    const OrderMatch& m_match;
    ApplyOrderOptions m_options;
    QCheckBox* m_pFavourites;
    QCheckBox* m_pLocks;
    QCheckBox* m_pNames;
    QRadioButton* m_pBoth;
    QRadioButton* m_pTvOnly;
    QRadioButton* m_pRadioOnly;
    QListView* m_pUnmatched;
    QStringListModel* m_pUnmatchedModel;
};
