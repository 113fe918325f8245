#include "gamefonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QStringDecoder>
#include <gtest/gtest.h>

// Failures show the characters, not bytes.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Every character code page 1250 can hold, as the game's texts are written in it.
QString cp1250Repertoire()
{
    QByteArray bytes;
    for (int b = 0x21; b <= 0xFF; ++b) {
        if (b == 0x7F || b == 0xA0 || b == 0xAD)
            continue; // controls, no-break space and soft hyphen have no visible glyph
        bytes.append(char(b));
    }
    QStringDecoder decode("windows-1250");
    QString all = decode(bytes);
    // The five unassigned bytes decode to C1 controls.
    all.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter; });
    return all;
}

QString missingGlyphs(const QString& family)
{
    QFont font(family);
    font.setPixelSize(20);
    const QRawFont raw = QRawFont::fromFont(font);
    QString missing;
    for (QChar c : cp1250Repertoire()) {
        if (!raw.supportsCharacter(c))
            missing.append(c);
    }
    return missing;
}

TEST(GameFonts, DocumentedNamesDrawInTheBundledFacesWithKnownGaps)
{
    ASSERT_EQ(cp1250Repertoire().size(), 215);
    const int loaded = qv::registerGameFonts(QStringLiteral(QV_PROGRAM_DIR));
    EXPECT_GE(loaded, 21);

    // The gaps are the faces' own; anything more means a wrong or broken file.
    struct Row { const char* name; const char* family; QString missing; };
    const Row rows[] = {
        {"Andy", "Comic Neue", QStringLiteral("†‡‰Ţ")},
        {"HuxleyVertical BT", "Yanone Kaffeesatz", QStringLiteral("˘")},
        {"BroadwayEngraved BT", "okolaks", QStringLiteral("†‡‹™›¬")},
        {"Arial", "Liberation Sans", QString()},
        {"Times New Roman", "Liberation Serif", QString()},
        {"Courier New", "Liberation Mono", QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(row.name))).family(), QString::fromLatin1(row.family));
        EXPECT_EQ(missingGlyphs(QString::fromLatin1(row.name)), row.missing);
    }
    // Bebas Neue stands behind Yanone Kaffeesatz and covers the whole code page.
    EXPECT_EQ(missingGlyphs(QStringLiteral("Bebas Neue")), QString());

    // The seven-segment face only shows the organiser's clock: digits and the colon.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Quartz"))).family(), QStringLiteral("DSEG7 Classic"));
    QFont quartz(QStringLiteral("Quartz"));
    const QRawFont raw = QRawFont::fromFont(quartz);
    for (QChar c : QStringLiteral("0123456789:-. "))
        EXPECT_TRUE(raw.supportsCharacter(c)) << int(c.unicode());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
