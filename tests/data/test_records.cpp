// The record encoding: worked byte examples, round trips of every layout, damaged files, atomic writes
// and the code page.
#include "careerstate.h"
#include "casefile.h"
#include "cp1250.h"
#include "randomrecord.h"
#include "recordjson.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// A small record that shows every shape of field the encoding knows.
struct Sample {
    // Sample covers a Byte, a String, 16- and 32-bit integers, a double, an array of records, a
    // two-dimensional integer array and a fixed array, so the tests below show the encoding of
    // each kind of field.
    quint8 b = 0;
    QString s;
    qint16 flag = 0;
    qint32 colour = 0;
    double d = 0;
    DynArray<CasePerson> people;
    DynArray<qint16> grid;
    // A fixed array with bounds 1 to 2 is written as its two bytes alone, with no dimension count
    // or bounds; that is the trailing 00 00 of the worked example.
    FixedArray<quint8, 1, 2> pair;
};
// Field order is the order of bytes in the encoding and of keys in the JSON. grid is declared with
// 2 dimensions, while people, as a plain field, must have 1, so a file claiming 5 dimensions for
// it is refused.
inline constexpr Field kSampleFields[] = {
    QV_FIELD(Sample, b),      QV_FIELD(Sample, s),    QV_FIELD(Sample, flag),          QV_FIELD(Sample, colour),
    QV_FIELD(Sample, d),      QV_FIELD(Sample, people), QV_DYN_FIELD(Sample, grid, 2), QV_FIELD(Sample, pair),
};
inline constexpr RecordLayout kSampleLayout{"Sample", kSampleFields, int(std::size(kSampleFields))};
} // namespace
// Registering the layout lets the generic encoder, decoder and JSON functions handle Sample in the
// same way as the game's own records.
template <> inline constexpr const RecordLayout* qv::layoutFor<Sample> = &kSampleLayout;

namespace {

// Spaces are stripped, so expected bytes can be written grouped by field.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// A failed encoding is reported as a test failure with its error, but the output is still
// returned, so the following comparison shows what was produced.
template <class R>
QByteArray encode(const R& r)
{
    QByteArray out;
    QString error;
    EXPECT_TRUE(encodeRecord(r, out, &error)) << error.toStdString();
    return out;
}

TEST(RecordEncoding, WorkedExamples)
{
    CasePerson kim{QStringLiteral("Kim"), 2, 5};
    // The String is a little-endian 16-bit length (03 00) followed by its bytes, then the two Byte
    // fields 2 and 5.
    EXPECT_EQ(encode(kim), hex("03 00 4B 69 6D 02 05"));

    Sample s;
    s.people.redim(1, 2);
    s.people(1) = kim;
    s.people(2) = kim;
    // Each value is i * 10 + j, so a value names its own index: grid(2, 3) holds 23, written 17
    // 00.
    s.grid.redim(1, 2, 1, 3);
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 2; ++i)
            s.grid(i, j) = qint16(i * 10 + j);
    s.flag = -1;
    const QByteArray bytes = encode(s);
    // The fixed part comes first: b, the empty s, flag -1 as FF FF, colour and d. Each array has a
    // 16-bit dimension count, then a 32-bit element count and lower bound for each dimension. The
    // grid lists its dimensions last first (count 3, then count 2), and its elements run with the
    // first index fastest.
    const QByteArray expected = hex("00 0000 FFFF 00000000 0000000000000000")
        + hex("0100 02000000 01000000") + hex("03004B696D0205") + hex("03004B696D0205")
        + hex("0200 03000000 01000000 02000000 01000000")
        + hex("0B00 1500 0C00 1600 0D00 1700") // (1,1) (2,1) (1,2) (2,2) (1,3) (2,3)
        + hex("0000");
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

    Sample back;
    // The spot checks at (2, 3) and (1, 2) would fail if decoding read the elements in transposed
    // order.
    ASSERT_TRUE(decodeRecord(bytes, back));
    EXPECT_EQ(back.grid(2, 3), 23);
    EXPECT_EQ(back.grid(1, 2), 12);
    EXPECT_EQ(back.flag, -1);
    EXPECT_EQ(back.people(2).name, QStringLiteral("Kim"));
}

TEST(RecordEncoding, EdgeCases)
{
    Sample s;
    // Never dimensioned is 00 00 and stays not dimensioned; (0 To 0) stores count 1 and lower bound 0.
    s.grid.redim(0, 0, 0, 0);
    s.s = QString();
    // The offsets follow from the fixed part: b at 0, s at 1, flag 3, colour 5 and d 9. That puts
    // people at 17; being undimensioned it takes two zero bytes, so grid starts at 19 and takes 2
    // + 4 × 4 = 18 bytes.
    QByteArray bytes = encode(s);
    EXPECT_EQ(bytes.mid(1, 2), hex("0000")) << "empty string";
    EXPECT_EQ(bytes.mid(17, 2), hex("0000")) << "undimensioned array";
    EXPECT_EQ(bytes.mid(19, 18), hex("0200 01000000 00000000 01000000 00000000"));
    // A longer file still reads: the extra bytes are ignored.
    Sample back;
    // Encoding the result again gives the original bytes, so the 50 extra bytes leave no trace in
    // the record.
    ASSERT_TRUE(decodeRecord(bytes + QByteArray(50, '\x7f'), back));
    EXPECT_FALSE(back.people.dimensioned());
    EXPECT_TRUE(back.grid.dimensioned());
    EXPECT_EQ(back.grid.lbound(1), 0);
    EXPECT_EQ(encode(back), bytes);
}

TEST(RecordEncoding, NewCaseFileAndBlankCareer)
{
    const QByteArray c = encode(newCaseFile());
    // 11 empty strings, planet shares, colour, song, judge... then the start date "0".
    EXPECT_TRUE(c.contains(hex("0100 30")));
    CaseFile back;
    ASSERT_TRUE(decodeRecord(c, back));
    EXPECT_FALSE(back.persons.dimensioned());
    EXPECT_FALSE(back.lawParagraphs.dimensioned());
    EXPECT_EQ(back.places.lbound(), 0);
    EXPECT_EQ(back.places.ubound(), 0);
    EXPECT_FALSE(back.places(0).hotspots.dimensioned());
    EXPECT_FALSE(back.keywords(0).dialogues.dimensioned());
    // Equality with a fresh case file shows that the empty arrays nested in places and keywords
    // come back not dimensioned.
    EXPECT_EQ(back, newCaseFile());

    const QByteArray blank = encode(CareerState{});
    CareerState loaded;
    loaded.playerName = QStringLiteral("x");
    // loaded starts with a name set, so the check also proves that decoding overwrites fields that
    // differ from the defaults.
    ASSERT_TRUE(decodeRecord(blank, loaded));
    EXPECT_EQ(loaded, CareerState{});
    // 47 bytes of the lawyer, 11 of the calendar, 36 + 24 of the opponent, 700 of jurors, 20 of the trial,
    // 3 + 400 of the jury counts and 24 of the session.
    EXPECT_EQ(blank.size(), 1265);
}

TEST(RecordEncoding, OpponentTable)
{
    // The table is indexed from 1 to 6, and each entry carries its own index as its number.
    const OpponentTable t = makeOpponentTable();
    EXPECT_EQ(t[3].name, QStringLiteral("Rorodore River"));
    EXPECT_EQ(t[3].level, 9);
    EXPECT_EQ(t[6].female, -1);
    EXPECT_EQ(t[6].skill, SkillSpy);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(t[i].number, i);
}

// Any record of any layout goes to bytes, back, to JSON and back, always to the same bytes.
template <class R>
void roundTrip(quint64 seeds)
{
    // Seeds run from 1 upward, and a failure prints its seed, so one failing record can be made
    // again alone.
    for (quint64 seed = 1; seed <= seeds; ++seed) {
        test::RandomRecord gen(seed);
        const R r = gen.template make<R>();
        const QByteArray bytes = encode(r);
        R back;
        QString error;
        ASSERT_TRUE(decodeRecord(bytes, back, &error)) << error.toStdString();
        // Bytes are compared rather than records, so any difference the encoding can see fails the
        // test.
        ASSERT_EQ(encode(back), bytes) << "seed " << seed;
        const QByteArray json = recordToJson(r);
        R fromJson;
        ASSERT_TRUE(recordFromJson(json, fromJson, &error)) << "seed " << seed << ": " << error.toStdString();
        ASSERT_EQ(encode(fromJson), bytes) << "seed " << seed;
        // The JSON must be stable as well: reading it and writing it again gives the same text.
        ASSERT_EQ(recordToJson(fromJson), json);
    }
}

TEST(RecordRoundTrip, EveryLayout)
{
    roundTrip<Sample>(300);
    roundTrip<CasePerson>(50);
    roundTrip<Hotspot>(50);
    roundTrip<Dialogue>(100);
    roundTrip<CaseFile>(60);
    roundTrip<CareerState>(60);
}

TEST(RecordJson, Shape)
{
    Sample s;
    // A single element at index -3 checks that negative bounds go into the JSON unchanged.
    s.people.redim(-3, -3);
    s.people(-3).name = QStringLiteral("Kimdm1\n\"");
    s.grid.redim(1, 2, 1, 3);
    s.grid(2, 1) = 7;
    // A negative zero must come out as the hex string of its bits, 0x8000000000000000, so its sign
    // bit is kept.
    s.d = -0.0;
    const QString json = QString::fromUtf8(recordToJson(s));
    // Keys in file order, null for never dimensioned, nested items with the first index outermost.
    const QStringList keys = {"\"b\"", "\"s\"", "\"flag\"", "\"colour\"", "\"d\"", "\"people\"", "\"grid\"", "\"pair\""};
    qsizetype at = 0;
    for (const QString& k : keys) {
        const qsizetype next = json.indexOf(k, at);
        // indexOf returns -1 for a missing key, which is never greater than at - 1, and each key
        // must be found at or after the previous one, so all keys are both present and in order.
        ASSERT_GT(next, at - 1) << k.toStdString();
        at = next;
    }
    EXPECT_TRUE(json.contains(QStringLiteral("\"d\": \"0x8000000000000000\"")));
    EXPECT_TRUE(json.contains(QStringLiteral("\"bounds\": [[-3, -3]]")));
    EXPECT_TRUE(json.contains(QStringLiteral("\"bounds\": [[1, 2], [1, 3]]")));
    // Items nest with the first index outermost, so grid(2, 1) = 7 puts 7 first in the second
    // inner list, [7, 0, 0].
    EXPECT_TRUE(json.contains(QStringLiteral("[0, 0, 0]"))) << "grid(1, *)";
    EXPECT_TRUE(json.contains(QStringLiteral("[7, 0, 0]"))) << "grid(2, *)";
    // The newline and the quote in the name must come out escaped as \n and \".
    EXPECT_TRUE(json.contains(QStringLiteral("\"Kimdm1\\n\\\"\"")));
    Sample none;
    EXPECT_TRUE(QString::fromUtf8(recordToJson(none)).contains(QStringLiteral("\"people\": null")));
}

// An array with an empty inner dimension is written nested, first index outermost; the older flat [] reads too.
TEST(RecordJson, EmptyDimensionIsNested)
{
    struct Case {
        std::pair<int, int> first, second;
        const char* items;
    } cases[] = {
        {{0, 2}, {1, 0}, "[[],[],[]]"},
        {{1, 0}, {0, 2}, "[]"},
        {{5, 4}, {1, 0}, "[]"},
    };
    // In the first case 3 outer entries of 0 elements give three empty lists. When the outer
    // dimension is empty (1 To 0, or 5 To 4) there is nothing to nest, and items is just [].
    for (const Case& c : cases) {
        Sample s;
        s.grid.redim(c.first.first, c.first.second, c.second.first, c.second.second);
        QByteArray json = recordToJson(s);
        QByteArray flat = json;
        flat.replace(' ', "").replace('\n', "");
        EXPECT_TRUE(flat.contains("\"items\":" + QByteArray(c.items) + "}")) << json.toStdString();
        // Each case is read twice, as written and in the flat form with items replaced by [], and
        // both reads must give back the same dimensions.
        for (const QByteArray& form : {json, flat.replace("\"items\":" + QByteArray(c.items), "\"items\":[]")}) {
            Sample back;
            QString error;
            ASSERT_TRUE(recordFromJson(form, back, &error)) << error.toStdString() << "\n" << form.toStdString();
            EXPECT_EQ(back.grid.dims(), s.grid.dims());
        }
    }
    // A nested form must match the bounds it claims.
    Sample s;
    s.grid.redim(0, 2, 1, 0);
    // Dropping one of the three inner lists must be refused rather than read as a smaller array.
    QByteArray wrong = recordToJson(s).replace(' ', "").replace('\n', "").replace("[[],[],[]]", "[[],[]]");
    Sample back;
    QString error;
    EXPECT_FALSE(recordFromJson(wrong, back, &error));
    EXPECT_TRUE(error.contains(QLatin1String("grid: expected 3 elements, found 2"))) << error.toStdString();
}

TEST(RecordJson, RejectsWithThePath)
{
    Sample s;
    s.people.redim(1, 1);
    const QByteArray good = recordToJson(s);
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"\"b\": 0", "\"b\": 256", "b: 256 is not a whole number from 0 to 255"},
        {"\"b\": 0", "\"b\": 1.5", "b: 1.5 is not a whole number"},
        {"\"flag\": 0", "\"flag\": \"x\"", "flag: expected a number"},
        {"\"s\": \"\"", "\"s\": \"\\u3042\"", "s: character U+3042 at position 1 is not in code page 1250"},
        {"\"colour\": 0,", "", "colour: missing"},
        {"\"b\": 0", "\"b\": 0, \"extra\": 1", "unknown field \"extra\""},
        {"\"bounds\": [[1, 1]]", "\"bounds\": [[1, 2]]", "people: expected 2 elements, found 1"},
        {"\"bounds\": [[1, 1]]", "\"bounds\": [[1, 1], [1, 1]]", "people: expected 1 pairs of bounds"},
        {"\"bounds\": [[1, 1]]", "\"bounds\": [[1, 99999999999]]", "is not a whole number"},
        {"\"bounds\": [[1, 1]]", "\"bounds\": [[1, 2000000]]", "more elements than the document holds"},
        // Counts past 2^31 and upper bounds at the top of the range are refused before anything is allocated.
        {"\"bounds\": [[1, 1]]", "\"bounds\": [[-1, 2147483646]]", "span 2147483648 elements, more than a dimension can hold"},
        {"\"bounds\": [[1, 1]]", "\"bounds\": [[-2147483648, 2147483646]]", "more than a dimension can hold"},
        {"\"bounds\": [[1, 1]]", "\"bounds\": [[2147483647, 2147483647]]", "upper bound 2147483647 is too high"},
        {"\"bounds\": [[1, 1]]", "\"bounds\": [[0, 2147483647]]", "upper bound 2147483647 is too high"},
        {"\"grid\": null", "\"grid\": {\"bounds\": [[1, 100000000], [1, 0]], \"items\": []}", "grid: bounds claim more elements"},
        {"\"daysAfterStart\": 0", "\"daysAfterStart\": -1", "people(1).daysAfterStart: -1 is not"},
        {"\"pair\": [0, 0]", "\"pair\": [0]", "pair: expected 2 elements, found 1"},
        {"\"d\": 0", "\"d\": \"0x12\"", "d: expected a number or"},
        {"{", "[", "not valid JSON"},
    };
    // Each case edits only the first match in valid JSON, and with grid null the first bounds are
    // the people array's (1 To 1). For [-1, 2147483646] the count is 2147483646 - (-1) + 1 =
    // 2147483648, one past the largest 32-bit signed value.
    for (const Case& c : cases) {
        QByteArray bad = good;
        ASSERT_TRUE(bad.contains(c.from)) << c.from;
        bad.replace(bad.indexOf(c.from), qsizetype(strlen(c.from)), c.to);
        Sample target;
        // target.b is set to 42, a value no case writes, so a failed read that had changed the
        // target would show.
        target.b = 42;
        QString error;
        EXPECT_FALSE(recordFromJson(bad, target, &error)) << c.to;
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString() << " / expected " << c.message;
        EXPECT_EQ(target.b, 42) << "the target stays untouched";
    }
}

// Damaged files: every one is refused with the byte offset and the field, and nothing is changed.
TEST(RecordDamage, RefusedWithOffsetAndField)
{
    Sample s;
    s.s = QStringLiteral("abc");
    s.people.redim(1, 2);
    s.grid.redim(1, 1, 1, 1);
    const QByteArray good = encode(s);
    // b takes 1 byte, s ("abc") 2 + 3, flag 2, colour 4 and d 8, which puts people's dimension
    // count at byte 20.
    const int peopleAt = 1 + 5 + 2 + 4 + 8; // offset of the people array's dimension count
    // 00CA9A3B read little-endian is 1000000000, far more elements than the 8 following bytes hold
    // at 4 bytes each. FFFFFF7F as a lower bound is 2147483647, so a count of 2 pushes the upper
    // bound past 32 bits. peopleAt + 10 skips the header to the first person, whose name claims
    // 256 bytes (00 01).
    struct Case {
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {good.left(2), "byte 1: s: file ends inside the length of a String"},
        {good.left(5), "byte 1: s: String of 3 bytes runs past the end"},
        {good.left(peopleAt) + hex("0100 FFFFFFFF 01000000"), "people: negative element count -1"},
        {good.left(peopleAt) + hex("0100 00CA9A3B 01000000") + QByteArray(8, 0), "people: array claims 1000000000 elements of at least 4 bytes"},
        {good.left(peopleAt) + hex("0500") + QByteArray(40, 0), "people: array has 5 dimensions, 1 expected"},
        {good.left(peopleAt) + hex("FFFF"), "people: array has 65535 dimensions"},
        {good.left(peopleAt) + hex("0100 02000000 FFFFFF7F"), "bounds of dimension 1 overflow"},
        {good.left(peopleAt + 10) + hex("0001 4142434445464748"), "people(1).name: String of 256 bytes runs past"},
        {good.left(peopleAt + 10 + 4) + hex("0300 414243"), "people(2).daysAfterStart: file ends inside a Byte"},
        {good.left(good.size() - 1), "pair(2): file ends inside a Byte"},
    };
    QTemporaryDir dir;
    // Each case goes through a real file, so the error must also begin with the path, not only
    // give the offset and field.
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("bad.bin"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        Sample target;
        target.s = QStringLiteral("kept");
        QString error;
        EXPECT_FALSE(readRecordFile(path, target, &error)) << c.message;
        EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString() << "\n expected: " << c.message;
        // target.s still reads "kept", so a refused file changed nothing in the target.
        EXPECT_EQ(target.s, QStringLiteral("kept"));
    }
}

// Every truncation of real files fails cleanly, never reads past the end.
TEST(RecordDamage, EveryTruncation)
{
    test::RandomRecord gen(7);
    // Results are ignored here: each prefix only has to be decoded without reading past its end,
    // and each one is also fed to the other layout.
    for (const QByteArray& bytes : {encode(gen.make<CaseFile>()), encode(gen.make<CareerState>())}) {
        for (qsizetype n = 0; n < bytes.size(); ++n) {
            const QByteArray part = bytes.left(n);
            CaseFile c;
            CareerState s;
            QString e;
            decodeRecord(part, c, &e);
            decodeRecord(part, s, &e);
        }
    }
    const QByteArray career = encode(gen.make<CareerState>());
    for (qsizetype n = 0; n < career.size(); ++n) {
        CareerState s;
        // Every strict prefix of a career, from empty to one byte short, must be refused, so a
        // short file is never taken as a whole career.
        EXPECT_FALSE(decodeRecord(career.left(n), s)) << n;
    }
}

TEST(RecordFiles, AtomicWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.sav"));
    CareerState s;
    s.playerName = QStringLiteral("Tamsin");
    ASSERT_TRUE(saveCareer(path, s));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    // A text the file cannot hold fails the write, naming the field; the old file is whole.
    s.playerName = QStringLiteral("Tam\u3042sin");
    QString error;
    EXPECT_FALSE(saveCareer(path, s, &error));
    EXPECT_TRUE(error.contains(QLatin1String("playerName: character U+3042 at position 4"))) << error.toStdString();
    // 70000 single-byte characters exceed the 65535 bytes that a 16-bit length can give a String.
    s.playerName = QString(70000, QLatin1Char('a'));
    EXPECT_FALSE(saveCareer(path, s, &error));
    EXPECT_TRUE(error.contains(QLatin1String("playerName: text of 70000 bytes"))) << error.toStdString();
    s.playerName = QStringLiteral("ok");
    s.logTopics.redim(1, 2);
    // An array element is named in the error with its index, as logTopics(2).
    s.logTopics(2) = QStringLiteral("\u4e00");
    EXPECT_FALSE(saveCareer(path, s, &error));
    EXPECT_TRUE(error.contains(QLatin1String("logTopics(2)"))) << error.toStdString();

    s.logTopics(2) = QStringLiteral("fine");
    // A folder that cannot be written to: the write fails and says so.
    EXPECT_FALSE(saveCareer(dir.filePath(QStringLiteral("missing/dir/game.sav")), s, &error));
    // The failure must mention not being able to write, and the check below shows the existing
    // save still has its old bytes.
    EXPECT_TRUE(error.contains(QLatin1String("cannot write"))) << error.toStdString();

    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // Only game.sav remains, so none of the failed saves left a temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("game.sav")}) << "no leftovers";

    // A missing file is an error, not an empty record.
    CareerState loaded;
    EXPECT_FALSE(loadCareer(dir.filePath(QStringLiteral("nothing.sav")), loaded, &error));
    EXPECT_TRUE(error.contains(QLatin1String("cannot open")));
}

TEST(CodePage1250, RoundTripAndRefusal)
{
    QByteArray all;
    // All 256 byte values must map to text and back unchanged, so the conversion loses nothing,
    // even for the bytes the comparison below skips.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromCp1250(all);
    EXPECT_EQ(firstNonCp1250(text), -1);
    EXPECT_EQ(toCp1250(text), all);

    // The assigned characters agree with the system's converter, where it has one.
    QStringDecoder system("windows-1250");
    if (system.isValid()) {
        for (int b = 0x80; b < 256; ++b) {
            // The five skipped bytes are left out of the comparison with the system converter; for
            // them only the round trip above applies.
            if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98)
                continue;
            const QString s = system.decode(QByteArray(1, char(b)));
            EXPECT_EQ(s, text.mid(b, 1)) << b;
        }
    }
    // č, € and ˙ map to the single bytes E8, 80 and FF.
    EXPECT_EQ(toCp1250(QStringLiteral("\u010D\u20AC\u02D9")), hex("E8 80 FF"));
    // firstNonCp1250 gives the 0-based index of the first character with no byte, or -1 when every
    // character has one.
    EXPECT_EQ(firstNonCp1250(QStringLiteral("ab\u00E8")), 2) << "è is not in the code page";
    // The emoji is a surrogate pair in UTF-16, and index 1 is its first unit.
    EXPECT_EQ(firstNonCp1250(QStringLiteral("a\U0001F600")), 1);
}

TEST(Arrays, RedimPreserveAndBounds)
{
    DynArray<qint16> a;
    EXPECT_FALSE(a.dimensioned());
    // An array that was never dimensioned reports ubound -1 rather than failing.
    EXPECT_EQ(a.ubound(), -1);
    a.redim(1, 3);
    a(1) = 1;
    a(3) = 3;
    // Values at indices shared by the old and new ranges are kept, and new elements start at zero,
    // so a(5) reads 0.
    a.redimPreserve(1, 5);
    EXPECT_EQ(a(1), 1);
    EXPECT_EQ(a(3), 3);
    EXPECT_EQ(a(5), 0);
    // Shrinking to 2 To 2 also moves the lower bound, so index 1 no longer exists and extent is 1.
    a.redimPreserve(2, 2);
    EXPECT_EQ(a.lbound(), 2);
    EXPECT_EQ(a.extent(), 1);
    EXPECT_FALSE(a.has(1));

    DynArray<qint16> g;
    g.redim(1, 2, 1, 2);
    g(2, 2) = 9;
    // (2, 2) keeps its value while the second dimension grows to 4, and has() checks every
    // dimension, so (3, 1) is out of range.
    g.redimPreserve({{1, 2}, {1, 4}});
    EXPECT_EQ(g(2, 2), 9);
    EXPECT_TRUE(g.has(1, 4));
    EXPECT_FALSE(g.has(3, 1));
}

} // namespace
