#include "gamefonts.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringDecoder>
#include <gtest/gtest.h>

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Height the text takes when word-wrapped into `width` pixels.
int wrappedHeight(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

struct Box {
    const char* family;
    int points;
    bool bold;
    int width, height;
};

void checkFile(const QString& source, const QString& shipped, const Box& box)
{
    SCOPED_TRACE(shipped.toStdString());
    const QByteArray utf8 = readAll(QStringLiteral(QV_TEXT_SOURCES "/") + source);
    const QByteArray bytes = readAll(QStringLiteral(QV_PROGRAM_DIR "/") + shipped);
    ASSERT_FALSE(utf8.isEmpty());
    ASSERT_FALSE(bytes.isEmpty());

    // The game reads these bytes as code page 1250: they must say exactly what the source says.
    QStringDecoder decode("windows-1250");
    const QString text = decode(bytes);
    EXPECT_FALSE(decode.hasError());
    EXPECT_EQ(text, QString::fromUtf8(utf8));
    for (QChar c : text)
        EXPECT_TRUE(c == u'\n' || c.isPrint()) << "control character " << int(c.unicode());

    QFont font(QString::fromLatin1(box.family), box.points, box.bold ? QFont::Bold : QFont::Normal);
    EXPECT_LE(wrappedHeight(text, font, box.width), box.height) << "does not fit its page";
}

TEST(GameTexts, ManualPagesAreCodePage1250AndFitTheirPage)
{
    qv::registerGameFonts(QStringLiteral(QV_PROGRAM_DIR));
    // Each half of the open handbook leaves a text area of about 330 x 450 pixels.
    const Box page{"Andy", 11, true, 330, 450};
    for (int n = 1; n <= 8; ++n)
        checkFile(QStringLiteral("manual/page%1.txt").arg(n), QStringLiteral("page%1.txt").arg(n), page);
}

// The manual tells a skill as the character screen does, where the player chose it.
TEST(GameTexts, ManualSkillsAgreeWithTheCharacterScreen)
{
    const QString page = QString::fromUtf8(readAll(QStringLiteral(QV_TEXT_SOURCES "/manual/page2.txt")));
    const struct {
        const char* skill;
        const char* says; // what the character screen's description says of it
    } cases[] = {
        {"Full hour Saturday - ", "like other days"},
        {"Full hour Saturday - ", "8 to 12"},
        {"Expert writer - ", "more influence on the jury"},
        {"Hacker - ", "no time"},
        {"Spy - ", "whom the other lawyer calls"},
    };
    for (const auto& c : cases) {
        const qsizetype at = page.indexOf(QLatin1String(c.skill));
        ASSERT_GE(at, 0) << c.skill;
        const QString line = page.mid(at, page.indexOf(u'\n', at) - at);
        EXPECT_TRUE(line.contains(QLatin1String(c.says))) << line.toStdString() << " / " << c.says;
    }
}

TEST(GameTexts, EditorHelpIsCodePage1250AndFitsThePanel)
{
    qv::registerGameFonts(QStringLiteral(QV_PROGRAM_DIR));
    // The help panel right of the tabs is about 240 pixels wide and as tall as the window.
    const Box panel{"Arial", 8, false, 240, 560};
    for (int n = 1; n <= 4; ++n)
        checkFile(QStringLiteral("help/help%1.dat").arg(n), QStringLiteral("help%1.dat").arg(n), panel);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
