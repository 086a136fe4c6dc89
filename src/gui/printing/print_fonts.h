// The fonts of the printouts. Each asks for the family the pages were designed with and
// falls back to an installed family of the same kind, so that a machine without those
// families still prints columns that line up.
#pragma once

#include <QFont>
#include <QStringList>

// Families in the order they are tried; the last resort is the system's own font of the kind.
//  table text: "Courier New", then the metric-compatible fixed-pitch Liberation Mono, then
//              DejaVu Sans Mono;
//  titles:     "Monotype Corsiva", then the italic of Liberation Serif or DejaVu Serif;
//  tree text and page numbers: "Tahoma", then Liberation Sans or DejaVu Sans.
const QStringList& TableFontFamilies();
const QStringList& TitleFontFamilies();
const QStringList& SansFontFamilies();

// The first of `families` that is installed; `fallback` (a system font's family) when none is.
QString FirstInstalledFamily(const QStringList& families, const QFont& fallback);

// The fonts, sized in pixels of the device they are drawn on (print units on the pages).
QFont TableFont(int pixelSize);   // fixed pitch
QFont TitleFont(int pixelSize);   // italic serif
QFont SansFont(int pixelSize, bool bold = false);
