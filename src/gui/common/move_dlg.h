// The "Move" dialog: a source position (shown only) and a target position typed by the user.
// It takes the two places and gives them back as typed; the callers check the range of both.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class Prompter;

class CMoveDlg : public QDialog {
    Q_OBJECT
public:
    // "From" and "To" as the user sees them, counted from 1.
    struct Places {
        int from = 0;
        int to = 0;
        // "To" as a place from 0 among `count` places (To - 1); -1 when it names none: 0, a
        // negative number (the most negative int too) or one beyond `count`.
        int TargetIndex(int count) const { return to >= 1 && to <= count ? to - 1 : -1; }
    };

    // Shows `initial` below `summary`, a line that says what moves ("Move 3 channels, from 12
    // to:"; none while empty); on OK the places as typed, else nothing.
    static std::optional<Places> Run(QWidget* parent, Prompter& prompter, const Places& initial,
                                     const QString& summary = QString());

    CMoveDlg(Prompter& prompter, const Places& initial, const QString& summary = QString(), QWidget* parent = nullptr);

    // Values -> controls (false), or controls -> values with the integer check (true). A
    // failed check shows "Please enter an integer.", puts the focus on the field and
    // returns false.
    bool UpdateData(bool bSaveAndValidate);
    // OK: reads the controls; the dialog stays open when a field is not an integer.
    void accept() override;
    // The places: `initial` until OK, then as typed.
    const Places& Result() const { return m_places; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Prompter& m_prompter;
    Places m_places;
    const QString m_strSummary;
    QLabel* m_pSummaryLabel;
    QLineEdit* m_pFromEdit;
    QLineEdit* m_pToEdit;
};
