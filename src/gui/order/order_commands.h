// File > Apply Order From... and File > Export Order...: a database put into the order of a
// reference (another database, or an order list), and its own order kept as an order list.
// The tables change only through the core's Apply Order, one step of the history; the
// views follow its change notices.
#pragma once

#include <QObject>
#include <QString>

class CTavrinoDoc;
class Prompter;
class QWidget;

// The commands' messages. %1: the number of entries; %2: the groups.
inline constexpr char kMsgFavouriteEntriesLeftOut[] = QT_TRANSLATE_NOOP(
    "Messages",
    "%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio "
    "together. They keep their group, as after opening a database with more members than fit.");

class COrderCommands : public QObject {
    Q_OBJECT
public:
    COrderCommands(CTavrinoDoc& doc, Prompter& prompter, QWidget* window, QObject* parent = nullptr);

    // The reference's file dialog, then what applying it will do, then, on OK, Apply Order.
    void OnApplyOrderFrom();
    // The file dialog, then the order list of the database.
    void OnExportOrder();

private:
    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    QWidget* m_pWindow;
};
