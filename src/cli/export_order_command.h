// tavrino-cli export-order: the order of a database as an order list, as the editor's
// File > Export Order... writes it.
//
//   export-order FILE OUT.txt      (OUT - for standard output)
#pragma once

#include <string>
#include <vector>

class CTavrinoDoc;

int CommandExportOrder(CTavrinoDoc& doc, const std::vector<std::string>& args);
