#include "export_order_command.h"

#include "order_list.h"
#include "tavrino_doc.h"

int CommandExportOrder(CTavrinoDoc& doc, const std::vector<std::string>& args, const CliFiles& files) {
    if (!files.open(doc, args[0])) return kCliExitFailed;
    return files.write(args[1], BuildOrderList(doc));
}
