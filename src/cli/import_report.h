// What the command-line tool prints of an import (import_command.cpp): per satellite of a
// transponder list what was added, kept and left out, with the rows left out for their values;
// per band of a listing page the satellite it added, or why it added none.
#pragma once

#include <iosfwd>

#include "core/imports/import_apply.h"
#include "core/imports/listing_page_import.h"

class CTavrinoDoc;

// The plan as applied: the <sat>s left out, then one line per satellite, each followed by its
// rows left out for their values. `deleted`: the no-longer-listed transponders were deleted.
void PrintListImport(const CTavrinoDoc& doc, const ImportPlan& plan, const ImportReport& report, bool deleted,
                     std::ostream& out);

// A listing page's passes: what each added to `out`, the refusals to `err`.
void PrintListingPageImport(const CTavrinoDoc& doc, const HtmlImportResult& result, std::ostream& out,
                            std::ostream& err);
