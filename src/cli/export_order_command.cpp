/*
 * Opens a database only to read it and writes its order list to OUT or to standard output; the
 * exit code comes from whichever step ends the command.
 */
#include "export_order_command.h"

#include "cli_support.h"
#include "core/document/tavrino_doc.h"
#include "core/exchange/order_list.h"

int CommandExportOrder(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    if (!OpenForReading(doc, args[0])) return kCliExitFailed;
    return WriteTextOutput(args[1], BuildOrderList(doc));
}
