// What loading satellites from transponder lists will do, before anything changes: per
// satellite whether it is new or which of the database's it brings up to date, and how many
// transponders are added, kept (and of those updated), left out (DVB-S2, an FEC the receiver
// lacks, or values it cannot take) and no longer listed; the rows left out for their values
// with their lines and reasons; and the choice to delete the no-longer-listed ones and what
// goes with them. The dialog gives that choice.
#pragma once

#include <QDialog>
#include <optional>

#include "core/imports/import_plan.h"

class CTavrinoDoc;
class Prompter;
class QCheckBox;
class QTreeWidget;

class CTransponderImportDlg : public QDialog {
    Q_OBJECT
public:
    // On OK whether the no-longer-listed transponders go, else nothing.
    static std::optional<bool> Run(QWidget* parent, Prompter& prompter, const CTavrinoDoc& doc,
                                   const ImportPlan& plan);

    CTransponderImportDlg(const CTavrinoDoc& doc, const ImportPlan& plan, QWidget* parent = nullptr);

    void accept() override;
    // The choice made at OK.
    bool DeleteNoLongerListed() const { return m_bDeleteNoLongerListed; }

    // The cells of a satellite's row, as the list shows them (for the list and for tests).
    static QStringList RowTexts(const CTavrinoDoc& doc, const SatelliteImportPlan& plan);

private:
    bool m_bDeleteNoLongerListed = false;
    QTreeWidget* m_pList;
    QCheckBox* m_pDelete;
};
