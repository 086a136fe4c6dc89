// tavrino-cli import-html: the satellite import of a saved listing page, as the editor's
// "Load Satellite from html file" runs it, with what it added printed.
#pragma once

#include <iosfwd>
#include <string>

class CTavrinoDoc;

// Imports the page at `pagePath` (file-system bytes) into the open database. Prints one line
// per satellite added to `out`, and the messages the editor would show to `err`. True when a
// satellite was added.
bool ImportHtmlPage(CTavrinoDoc& doc, const std::string& pagePath, std::ostream& out, std::ostream& err);
