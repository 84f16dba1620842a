/*
 * Asks fontconfig which families it substitutes for "sans-serif", maps them onto the families Qt
 * reports as installed, and keeps the proportional ones. HeaviestSansFonts then compares the
 * heaviest style weight of each of those families. It builds one font at the requested pixel size
 * for every family that reaches the overall maximum.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace {

struct PatternDeleter {
    // Lets unique_ptr free the parsed pattern on every return path.
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};

// The families the configuration substitutes for the generic name, installed or not, in order.
QStringList ConfiguredFamilies(const char* generic)
{
    QStringList names;
    if (!FcInit())
        return names;
    const std::unique_ptr<FcPattern, PatternDeleter> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(generic)));
    // With a null configuration, substitution uses the current default one and fills the pattern's
    // family list in preference order.
    if (!pattern || !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return names;
    FcChar8* family = nullptr;
    // Family values are read by index until fontconfig reports no more; a repeated name keeps its
    // first place.
    for (int i = 0; FcPatternGetString(pattern.get(), FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
        if (!names.contains(name))
            names << name;
    }
    return names;
}

int HeaviestWeight(const QString& family)
{
    int heaviest = -1;
    for (const QString& style : QFontDatabase::styles(family))
        heaviest = std::max(heaviest, QFontDatabase::weight(family, style));
    return heaviest;
}

} // namespace

QStringList SansSerifFamilies()
{
    // The toolkit names a family that several foundries make "Family [foundry]".
    QHash<QString, QString> installed;
    for (const QString& name : QFontDatabase::families()) {
        const qsizetype foundry = name.indexOf(QLatin1String(" ["));
        // Case folding makes the lookup ignore case, so "DejaVu Sans [foundry]" is found under
        // "dejavu sans"; the first spelling seen wins.
        const QString bare = (foundry < 0 ? name : name.left(foundry)).toCaseFolded();
        if (!installed.contains(bare))
            installed.insert(bare, name);
    }
    QStringList sans;
    for (const QString& name : ConfiguredFamilies("sans-serif")) {
        const QString family = installed.value(name.toCaseFolded());
        if (!family.isEmpty() && !sans.contains(family) && !QFontDatabase::isFixedPitch(family))
            sans << family;
    }
    if (sans.isEmpty()) {
        // No configuration to ask: the family the toolkit picks for the sans style.
        QFont f;
        f.setStyleHint(QFont::SansSerif);
        sans << QFontInfo(f).family();
    }
    return sans;
}

QList<QFont> HeaviestSansFonts(int pixelSize)
{
    QStringList families;
    int heaviest = -1;
    for (const QString& family : SansSerifFamilies()) {
        const int weight = HeaviestWeight(family);
        // A heavier family clears the list and an equal one is appended, so weights 700, 900, 900
        // keep the last two families.
        if (weight > heaviest) {
            heaviest = weight;
            families.clear();
        }
        if (weight == heaviest)
            families << family;
    }
    QList<QFont> fonts;
    for (const QString& family : families) {
        QFont f(family);
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(pixelSize);
        // A heaviest weight of -1 (no styles found) or 0 falls back to QFont::Black.
        f.setWeight(heaviest > 0 ? QFont::Weight(heaviest) : QFont::Black);
        fonts << f;
    }
    return fonts;
}
