/*
 * Chooses each printout font's family from a preference list and makes fonts sized in device
 * pixels. TableFont, TitleFont and SansFont each resolve their family once, through
 * FirstInstalledFamily, into a function-local static. pixelFont then sets the size and hinting,
 * and each function adds its own style hint, pitch, italic or bold.
 */
#include "printing/print_fonts.h"

#include <QFontDatabase>

const QStringList& TableFontFamilies() {
    static const QStringList families{"Courier New", "Liberation Mono", "DejaVu Sans Mono"};
    return families;
}

const QStringList& TitleFontFamilies() {
    static const QStringList families{"Monotype Corsiva", "Liberation Serif", "DejaVu Serif"};
    return families;
}

const QStringList& SansFontFamilies() {
    static const QStringList families{"Tahoma", "Liberation Sans", "DejaVu Sans"};
    return families;
}

QString FirstInstalledFamily(const QStringList& families, const QFont& fallback) {
    for (const QString& family : families)
        if (QFontDatabase::hasFamily(family)) return family;
    return fallback.family();
}

namespace {

QFont pixelFont(const QString& family, int pixelSize) {
    QFont font(family);
    // A size below 1 pixel becomes 1.
    font.setPixelSize(qMax(1, pixelSize));
    // Pages keep the font's own outlines and advances, whatever the screen's hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QFont TableFont(int pixelSize) {
    // Resolved on the first call and kept, so a family installed later is not seen while the
    // program runs.
    static const QString family =
        FirstInstalledFamily(TableFontFamilies(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFont font = pixelFont(family, pixelSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont TitleFont(int pixelSize) {
    // The fallback asks for a generic serif family name rather than a system font.
    static const QString family = FirstInstalledFamily(TitleFontFamilies(), QFont(QStringLiteral("serif")));
    QFont font = pixelFont(family, pixelSize);
    font.setStyleHint(QFont::Serif);
    font.setItalic(true);
    return font;
}

QFont SansFont(int pixelSize, bool bold) {
    static const QString family =
        FirstInstalledFamily(SansFontFamilies(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    QFont font = pixelFont(family, pixelSize);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}
