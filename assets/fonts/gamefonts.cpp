#include "gamefonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace qv {

const std::vector<std::pair<QString, QStringList>>& gameFontMap()
{
    // Liberation Sans follows each display face so that the few characters a face lacks still draw
    // in a face we ship rather than whatever the system happens to have.
    static const std::vector<std::pair<QString, QStringList>> map = {
        {QStringLiteral("Andy"), {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")}},
        {QStringLiteral("HuxleyVertical BT"),
         {QStringLiteral("Yanone Kaffeesatz"), QStringLiteral("Bebas Neue"), QStringLiteral("Liberation Sans")}},
        {QStringLiteral("BroadwayEngraved BT"), {QStringLiteral("okolaks"), QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Quartz"), {QStringLiteral("DSEG7 Classic"), QStringLiteral("Liberation Mono")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")}},
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")}},
    };
    return map;
}

int registerGameFonts(const QString& programFolder)
{
    int loaded = 0;
    const QDir dir(QDir(programFolder).filePath(QStringLiteral("fonts")));
    const QStringList files =
        dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) >= 0)
            ++loaded;
    }
    for (const auto& [name, families] : gameFontMap()) {
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, families);
    }
    return loaded;
}

} // namespace qv
