// What the editor shows beside its boxes as the author types: the picture a name stands for, found as the
// game finds it (the case's own folder first, then the program folder), or a placeholder naming the missing
// file; the colour the game reads from the colour number; a person's voice set played through the game's
// sound player, or a message when it cannot be; and the Check case panel running again after an edit.
#include "audio.h"
#include "casemedia.h"
#include "colourswatch.h"
#include "editorprompts.h"
#include "quietprompts.h"
#include "editorwindow.h"
#include "hotspotpicture.h"
#include "media.h"
#include "picturepreview.h"
#include "programfolder.h"
#include "testcase.h"
#include "voicesample.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace qv;
using namespace qv::editor;

namespace {

// Each pair of these three colours differs by at least 170 in some channel, so near() can tell
// from a picture's centre which folder it came from, even after JPEG and scaling shift a channel
// by a few steps.
const QColor kCaseRed(220, 30, 30);
const QColor kProgramBlue(30, 30, 220);
const QColor kGreen(30, 200, 30);

// Creates the parent folders first, then saves a solid fill as JPEG at quality 100 whatever the
// extension says, so frame.png holds JPEG data. A failed save is recorded as a test failure but
// only leaves this helper, not the calling test.
void writePicture(const QString& path, const QColor& colour, QSize size = QSize(80, 60))
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY2(image.save(path, "JPG", 100), qPrintable(path));
}

// A WAV of `ms` milliseconds of silence, 8 kHz mono 8-bit.
void writeVoice(const QString& path, int ms)
{
    // One byte per sample at 8000 samples a second gives 8 per millisecond, so 60 ms is 480 bytes
    // of data.
    const quint32 samples = quint32(8 * ms);
    QByteArray wav("RIFF");
    auto le32 = [&wav](quint32 v) { v = qToLittleEndian(v); wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [&wav](quint16 v) { v = qToLittleEndian(v); wav.append(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the fmt chunk with
    // its header, 8 for the data header, plus the data, so 480 samples give 516.
    le32(36 + samples);
    wav.append("WAVEfmt ");
    // The fmt chunk in order: its length 16, format 1 (PCM), 1 channel, 8000 samples a second,
    // 8000 bytes a second (8000 × 1 channel × 1 byte), block alignment 1, 8 bits per sample.
    le32(16);
    le16(1);
    le16(1);
    le32(8000);
    le32(8000);
    le16(1);
    le16(8);
    wav.append("data");
    le32(samples);
    // 8-bit PCM is unsigned, so 0x80 is the midpoint, which is silence.
    wav.append(QByteArray(int(samples), char(0x80)));
    QFile f(path);
    // The file is flushed and closed when f goes out of scope at the end of the helper.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

// Allows a difference of up to 11 per channel, enough for JPEG loss and scaling but far below the
// gap between the three test colours.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

// Reads the middle pixel, where a scaled solid fill still has its own colour.
QColor centreOf(const QPixmap& pm)
{
    const QImage image = pm.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// QtTest calls initTestCase once before all slots, cleanup after each test function and each data
// row, and cleanupTestCase once at the end.
class TestPreviews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void previewShowsThePictureTheGameWouldShow_data();
    void previewShowsThePictureTheGameWouldShow();
    void previewsBesideTheWindowsBoxesFollowTyping_data();
    void previewsBesideTheWindowsBoxesFollowTyping();
    void previewsFollowTheFolderOfTheCaseBeingEdited();
    void swatchShowsTheColourAsTheGameReadsIt_data();
    void swatchShowsTheColourAsTheGameReadsIt();
    void voiceButtonPlaysTheSetOrSaysWhyNot_data();
    void voiceButtonPlaysTheSetOrSaysWhyNot();
    void voiceButtonWithAMissingSetInTheWindow();
    void voiceThePlayerCannotPlaySaysSo();
    void checkPanelRunsAgainAMomentAfterAnEdit();

private:
    // Both folders lie inside m_dir; they only exist once writePicture's mkpath creates them in
    // initTestCase.
    QString program() const { return m_dir.filePath(QStringLiteral("program")); }
    QString caseFolder() const { return m_dir.filePath(QStringLiteral("case")); }
    // The small case saved in the case folder, open in a new window.
    std::unique_ptr<EditorWindow> openWindow(const CaseFile& c, QuietPrompts& prompts);

    // Lives for the whole run; QTemporaryDir removes it and everything written into it when the
    // test object is destroyed.
    QTemporaryDir m_dir;
};

void TestPreviews::initTestCase()
{
    // Without a valid temporary folder, no later path would be usable, so the run stops here.
    QVERIFY(m_dir.isValid());
    // The program folder has the shipped pictures and voices; the case brings its own "office" and "own".
    writePicture(program() + QStringLiteral("/office.jpg"), kProgramBlue);
    writePicture(program() + QStringLiteral("/court.jpg"), kProgramBlue);
    // A picture one folder down, for names given with a slash or a backslash.
    writePicture(program() + QStringLiteral("/sub/deep.jpg"), kGreen);
    // A dot inside the base name, which must not be taken as the start of an extension.
    writePicture(program() + QStringLiteral("/St.Ann.jpg"), kGreen);
    writePicture(program() + QStringLiteral("/frame.png"), kGreen);
    // These are larger than the 80×60 default.
    writePicture(program() + QStringLiteral("/judge3.jpg"), kGreen, QSize(140, 150));
    writePicture(program() + QStringLiteral("/zm2.jpg"), kGreen, QSize(140, 150));
    writePicture(caseFolder() + QStringLiteral("/office.jpg"), kCaseRed);
    writePicture(caseFolder() + QStringLiteral("/own.jpg"), kCaseRed);
    // Lies one level above both folders, so it is the target that the ".." rows must not reach.
    writePicture(m_dir.filePath(QStringLiteral("secret.jpg")), kGreen);
    // A .jpg name over plain text, so the file exists but cannot be loaded as a picture.
    QFile broken(program() + QStringLiteral("/broken.jpg"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // Voice set "zm" has two samples in the program folder; set "qq" has only qq1, and only in the
    // case folder.
    writeVoice(program() + QStringLiteral("/zm1.wav"), 60);
    writeVoice(program() + QStringLiteral("/zm2.wav"), 60);
    writeVoice(caseFolder() + QStringLiteral("/qq1.wav"), 60);
    // A program-wide setting kept for every slot; cleanupTestCase clears it again.
    setProgramFolder(program());
}

void TestPreviews::cleanupTestCase()
{
    setProgramFolder(QString());
    setCaseFolder(QString());
}

void TestPreviews::cleanup()
{
    // Rows set the case folder before calling loadPicture; clearing it here and resetting the
    // missing reports gives each row the same start.
    setCaseFolder(QString());
    resetMissingReports();
}

std::unique_ptr<EditorWindow> TestPreviews::openWindow(const CaseFile& c, QuietPrompts& prompts)
{
    // The window is shown before loading, so its widgets are laid out when the tests grab or click
    // them.
    auto w = std::make_unique<EditorWindow>(&prompts);
    w->show();
    // Every call overwrites small.qvx in the case folder, so the loaded window's case folder is
    // always caseFolder().
    const QString path = caseFolder() + QStringLiteral("/small.qvx");
    // Returns null when saving or loading fails; each caller stops with QVERIFY(w).
    if (!saveCaseFile(path, c) || !w->loadCase(path))
        return nullptr;
    return w;
}

void TestPreviews::previewShowsThePictureTheGameWouldShow_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");  // under the test's folder; "" when nothing is found
    QTest::addColumn<QString>("shown"); // what the placeholder says, "" when the picture is shown

    QTest::newRow("the case's own picture wins") << true << "office" << "case/office.jpg" << "";
    QTest::newRow("an unsaved case has only the program's") << false << "office" << "program/office.jpg" << "";
    QTest::newRow("the letters' case does not matter") << true << "OFFICE" << "case/office.jpg" << "";
    QTest::newRow("only the program folder has it") << true << "court" << "program/court.jpg" << "";
    QTest::newRow("a leading backslash") << true << "\\court" << "program/court.jpg" << "";
    QTest::newRow("a backslash folder") << true << "sub\\deep" << "program/sub/deep.jpg" << "";
    QTest::newRow("a slash folder") << true << "sub/deep" << "program/sub/deep.jpg" << "";
    QTest::newRow("dots in a base name") << true << "St.Ann" << "program/St.Ann.jpg" << "";
    QTest::newRow("a name with its extension") << true << "frame.png" << "program/frame.png" << "";
    // own.jpg lies only in the case folder, and an unsaved case has none, so the placeholder names
    // it.
    QTest::newRow("the case's picture, case unsaved") << false << "own" << "" << "own.jpg";
    QTest::newRow("missing") << true << "nothere" << "" << "nothere.jpg";
    QTest::newRow("missing, named from the root") << true << "\\gone" << "" << "gone.jpg";
    // secret.jpg exists one level up, yet is not found; the placeholder keeps the name exactly as
    // typed, with ".jpg" added.
    QTest::newRow("no climbing out of the folder") << true << "..\\secret" << "" << "..\\secret.jpg";
    QTest::newRow("no climbing out, slash") << true << "../secret" << "" << "../secret.jpg";
    // ".." with ".jpg" appended reads "...jpg".
    QTest::newRow("dot dot alone") << true << ".." << "" << "...jpg";
    QTest::newRow("not a picture") << true << "broken" << "" << "broken.jpg";
    const QString longName(300, QLatin1Char('x'));
    QTest::newRow("very long") << true << longName << "" << longName + ".jpg";
    // Empty text, or only blanks and backslashes, gives the words "no picture" and no named
    // placeholder.
    QTest::newRow("empty") << true << "" << "" << "no picture";
    QTest::newRow("blanks and backslashes") << true << " \\ " << "" << "no picture";
}

void TestPreviews::previewShowsThePictureTheGameWouldShow()
{
    QFETCH(bool, saved);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, shown);
    // An empty path is how an unsaved case is given; CaseMedia gets a function returning the path,
    // not a fixed folder.
    const QString casePath = saved ? caseFolder() + QStringLiteral("/x.qvx") : QString();
    CaseMedia media([casePath] { return casePath; });
    PicturePreview preview(&media, QSize(64, 48));
    preview.setBoxText(name);

    // The preview counts as missing exactly for the rows with no expected file.
    QCOMPARE(preview.isMissing(), file.isEmpty());
    // Canonical paths make "sub\\deep", "sub/deep" and "OFFICE" compare equal to the real file; a
    // missing file gives an empty canonical path, which matches the empty expectation.
    QCOMPARE(QFileInfo(preview.resolvedPath()).canonicalFilePath(),
             file.isEmpty() ? QString() : QFileInfo(m_dir.filePath(file)).canonicalFilePath());
    QCOMPARE(preview.missingText(), shown);
    if (file.isEmpty()) {
        // The "no picture" rows have no placeholder picture to check.
        if (shown != QLatin1String("no picture")) {
            // The game's mark for a missing picture, naming the file; the tip says where it was looked for.
            const QImage image = preview.pixmap().toImage();
            // The shown pixmap must equal the placeholder drawn for that text at the same size,
            // and its corner pixel must match the placeholder drawn without a name, so only the
            // text differs.
            QCOMPARE(image, previewPlaceholder(shown, QSize(64, 48)).toImage());
            QCOMPARE(image.pixelColor(1, 1), placeholderPicture(QString(), QSize(64, 48)).toImage().pixelColor(1, 1));
            QVERIFY2(preview.toolTip().contains(QDir::toNativeSeparators(program())), qPrintable(preview.toolTip()));
        }
        return;
    }
    // Example: "case/office.jpg" gives red, "program/court.jpg" gives blue, and
    // "program/sub/deep.jpg" falls through to green.
    const QColor expected = file.startsWith(QLatin1String("case/")) ? kCaseRed
                            : file.contains(QLatin1String("office")) || file.contains(QLatin1String("court")) ? kProgramBlue
                                                                                                              : kGreen;
    QVERIFY2(near(centreOf(preview.pixmap()), expected), qPrintable(centreOf(preview.pixmap()).name()));
    // The picture is scaled to fit inside 64×48; an 80×60 source must not be shown at full size.
    QVERIFY(preview.pixmap().width() <= 64 && preview.pixmap().height() <= 48);
    // The game's loader, with the same case folder, finds the same picture.
    setCaseFolder(media.folder());
    QVERIFY(near(centreOf(loadPicture(name)), expected));
}

void TestPreviews::previewsBesideTheWindowsBoxesFollowTyping_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");

    // The box names carry their index, as the window's controls do; each row pairs a box with the
    // preview beside it.
    QTest::newRow("planet, the case's own") << "txtPlanet(1)" << "picPlanetPreview" << "own" << "case/own.jpg" << "";
    QTest::newRow("planet, missing") << "txtPlanet(1)" << "picPlanetPreview" << "nothere" << "" << "nothere.jpg";
    QTest::newRow("case picture") << "txtCase(1)" << "picCasePreview" << "court" << "program/court.jpg" << "";
    // A judge is typed as a number: "3" finds judge3.jpg, "9" names the absent judge9.jpg, and "x"
    // is not a number, so no picture is named.
    QTest::newRow("judge by number") << "txtTrial(1)" << "picJudgePreview" << "3" << "program/judge3.jpg" << "";
    QTest::newRow("judge out of range") << "txtTrial(1)" << "picJudgePreview" << "9" << "" << "judge9.jpg";
    QTest::newRow("judge not a number") << "txtTrial(1)" << "picJudgePreview" << "x" << "" << "no picture";
    QTest::newRow("place picture") << "txtPlaces(1)" << "picPlacePreview" << "office" << "case/office.jpg" << "";
    // The portrait comes from the entry's last three characters: "zm2" from "Kob Rulzm2", "df9"
    // from "Kob Ruldf9"; "Ko" is too short to have a code.
    QTest::newRow("portrait of the code") << "txtPersons(1)" << "picPortraitPreview" << "Kob Rulzm2" << "program/zm2.jpg" << "";
    QTest::newRow("portrait missing") << "txtPersons(1)" << "picPortraitPreview" << "Kob Ruldf9" << "" << "df9.jpg";
    QTest::newRow("entry without a code") << "txtPersons(1)" << "picPortraitPreview" << "Ko" << "" << "no picture";
}

void TestPreviews::previewsBesideTheWindowsBoxesFollowTyping()
{
    QFETCH(QString, box);
    QFETCH(QString, preview);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QuietPrompts prompts;
    auto w = openWindow(test::smallCase(), prompts);
    QVERIFY(w);
    w->selector(Selector::Place)->setProperty("Num", 2);
    auto* edit = w->findChild<QLineEdit*>(box);
    auto* pic = w->findChild<PicturePreview*>(preview);
    QVERIFY(edit && pic);
    // Clears the text that smallCase put in the box, so the preview sees only what is typed.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    // Checked straight after the keys with no wait, so the preview must update as each key is
    // typed.
    QCOMPARE(pic->missingText(), shown);
    QCOMPARE(QFileInfo(pic->resolvedPath()).canonicalFilePath(),
             file.isEmpty() ? QString() : QFileInfo(m_dir.filePath(file)).canonicalFilePath());
}

void TestPreviews::previewsFollowTheFolderOfTheCaseBeingEdited()
{
    // The same name in the box: another folder, another picture, without the text changing.
    QuietPrompts prompts;
    CaseFile c = test::smallCase();
    c.planetPicture = QStringLiteral("office");
    auto w = openWindow(c, prompts);
    QVERIFY(w);
    auto* pic = w->findChild<PicturePreview*>(QStringLiteral("picPlanetPreview"));
    QVERIFY(pic);
    // smallCase is saved into the case folder, so "office" finds the case's red picture.
    QVERIFY(near(centreOf(pic->pixmap()), kCaseRed));

    // New: nothing saved, so only the program folder; the unsaved planet picture is typed again.
    w->mnuNew_Click();
    QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtPlanet(1)")), QStringLiteral("office"));
    QCOMPARE(QFileInfo(pic->resolvedPath()).canonicalFilePath(), QFileInfo(program() + QStringLiteral("/office.jpg")).canonicalFilePath());
    QVERIFY(near(centreOf(pic->pixmap()), kProgramBlue));
    // own.jpg exists only in the case folder, which an unsaved case cannot see.
    QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtCase(1)")), QStringLiteral("own"));
    QCOMPARE(w->findChild<PicturePreview*>(QStringLiteral("picCasePreview"))->missingText(), QStringLiteral("own.jpg"));

    // Saved into the case folder, the same names now find the case's own pictures.
    prompts.messages.clear();
    // Returns the preset path in place of asking, so mnuSaveAs_Click saves without a dialog.
    class SaveTo : public QuietPrompts {
    public:
        QString path;
        QString saveFileName(QWidget*, QFileDialog&) override { return path; }
    } saveTo;
    saveTo.path = caseFolder() + QStringLiteral("/new.qvx");
    // A fresh window that has never been saved, like the one after New.
    EditorWindow w2(&saveTo);
    w2.show();
    QTest::keyClicks(w2.findChild<QLineEdit*>(QStringLiteral("txtPlanet(1)")), QStringLiteral("office"));
    QTest::keyClicks(w2.findChild<QLineEdit*>(QStringLiteral("txtPlaces(1)")), QStringLiteral("office"));
    auto* pic2 = w2.findChild<PicturePreview*>(QStringLiteral("picPlanetPreview"));
    // Before saving, "office" resolves to the program folder's blue picture.
    QVERIFY(near(centreOf(pic2->pixmap()), kProgramBlue));
    w2.SSTab1->setCurrentIndex(2);
    // grab() renders picPlace as it is now drawn, showing which office picture the place uses.
    QVERIFY(near(centreOf(w2.picPlace->grab()), kProgramBlue));
    // Saving as new.qvx gives the case a folder, and the previews change with no new typing.
    QVERIFY(w2.mnuSaveAs_Click());
    QVERIFY(near(centreOf(pic2->pixmap()), kCaseRed));
    // The place's picture with its hotspots too.
    QVERIFY(near(centreOf(w2.picPlace->grab()), kCaseRed));
}

void TestPreviews::swatchShowsTheColourAsTheGameReadsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isColour");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    // Red lies in the lowest byte, blue in the third; the highest byte is not read.
    QTest::newRow("red") << "255" << true << 255 << 0 << 0;
    QTest::newRow("green") << "65280" << true << 0 << 255 << 0;
    QTest::newRow("blue") << "16711680" << true << 0 << 0 << 255;
    QTest::newRow("the villa's") << "9886975" << true << 255 << 220 << 150;
    QTest::newRow("black") << "0" << true << 0 << 0 << 0;
    // -1 is 0xFFFFFFFF as 32 bits; the three bytes read are all 0xFF, so white.
    QTest::newRow("-1: the high byte is not read") << "-1" << true << 255 << 255 << 255;
    // -16777216 is 0xFF000000, set only in the byte that is not read, so black.
    QTest::newRow("highest byte only") << "-16777216" << true << 0 << 0 << 0;
    // Blanks are trimmed and 42.6 is rounded to 43, which lies in the red byte.
    QTest::newRow("rounded as the box stores it") << " 42.6 " << true << 43 << 0 << 0;
    // 2147483648 is one past the largest signed 32-bit value, so it is not read as a colour.
    QTest::newRow("past 32 bits") << "2147483648" << false << 0 << 0 << 0;
    QTest::newRow("not a number") << "red" << false << 0 << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0 << 0;
}

void TestPreviews::swatchShowsTheColourAsTheGameReadsIt()
{
    QFETCH(QString, text);
    QFETCH(bool, isColour);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QuietPrompts prompts;
    // A new window with no case loaded; the colour box is edited directly.
    EditorWindow w(&prompts);
    w.show();
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("txtCase(6)"));
    auto* swatch = w.findChild<ColourSwatch*>(QStringLiteral("shpColourSwatch"));
    QVERIFY(box && swatch);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    // colour() is an optional that is empty whenever the text is not read as a colour.
    QCOMPARE(swatch->colour().has_value(), isColour);
    if (!isColour)
        return;
    const QColor expected(red, green, blue);
    QCOMPARE(*swatch->colour(), expected);
    // What is painted, and what the case now holds read the game's way.
    const QImage painted = swatch->grab().toImage();
    // The swatch is a plain fill, so the painted centre must match exactly, with no tolerance.
    QCOMPARE(painted.pixelColor(painted.width() / 2, painted.height() / 2), expected);
    // The number stored in the case, read by caseTextColor, must give the same colour the swatch
    // shows.
    QCOMPARE(caseTextColor(w.caseFile().textColor), expected);
}

void TestPreviews::voiceButtonPlaysTheSetOrSaysWhyNot_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("saved");
    // What the output check reports: whether a sound output is there.
    QTest::addColumn<bool>("output");
    QTest::addColumn<QString>("first"); // the first sample played, under the test's folder; "" none
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");

    QTest::newRow("the program's set") << "Kob Rulzm2" << true << true << "program/zm1.wav" << "program/zm2.wav" << "";
    // The qq set has only qq1.wav, so nothing follows the first sample.
    QTest::newRow("the case's own set") << "Ida Mosqq1" << true << true << "case/qq1.wav" << "" << "";
    // Unsaved, the case folder is not searched, and qq1.wav lies only there.
    QTest::newRow("the case's set, unsaved") << "Ida Mosqq1" << false << true << "" << "" << "qq1.wav is not in";
    QTest::newRow("no such set") << "Kob Rulxy2" << true << true << "" << "" << "No voice set \"xy\"";
    // "Ko" has no three-character code.
    QTest::newRow("no code") << "Ko" << true << true << "" << "" << "No voice";
    QTest::newRow("no sound output") << "Kob Rulzm2" << true << false << "" << "" << "No sound output";
}

void TestPreviews::voiceButtonPlaysTheSetOrSaysWhyNot()
{
    QFETCH(QString, entry);
    QFETCH(bool, saved);
    QFETCH(bool, output);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    const QString casePath = saved ? caseFolder() + QStringLiteral("/x.qvx") : QString();
    CaseMedia media([casePath] { return casePath; });
    Audio audio(true, nullptr); // the game's player with its silent channels
    VoiceSample voice(&media);
    voice.setAudio(&audio);
    // Replaces the real check for a sound output with the row's value.
    voice.setOutputCheck([output] { return output; });
    QSignalSpy said(&voice, &VoiceSample::messageShown);
    voice.setEntry(entry);
    QTest::mouseClick(voice.button(), Qt::LeftButton);

    auto canonical = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };
    // A row with a message must signal it once and leave the first channel unstarted, with no play
    // tried.
    if (!message.isEmpty()) {
        QCOMPARE(said.count(), 1);
        QVERIFY2(voice.message().contains(message), qPrintable(voice.message()));
        QVERIFY(!audio.Voice(1)->isPlaying());
        QCOMPARE(audio.Voice(1)->playCount(), 0);
        return;
    }
    // A row that plays must show no message.
    QCOMPARE(said.count(), 0);
    QVERIFY(voice.message().isEmpty());
    QVERIFY(audio.Voice(1)->isPlaying());
    QCOMPARE(canonical(audio.Voice(1)->source()), canonical(m_dir.filePath(first)));
    // Then the set's second sample, as in a spoken line.
    static_cast<SilentChannel*>(audio.Voice(1))->finish();
    if (second.isEmpty()) {
        QCOMPARE(audio.Voice(2)->playCount(), 1); // tried, and found silent
        QVERIFY(audio.Voice(2)->source().isEmpty());
    } else {
        QVERIFY(audio.Voice(2)->isPlaying());
        QCOMPARE(canonical(audio.Voice(2)->source()), canonical(m_dir.filePath(second)));
    }
}

void TestPreviews::voiceThePlayerCannotPlaySaysSo()
{
    // A sound device that is listed but will not play: the player says so, and so does the button.
    const QString casePath = caseFolder() + QStringLiteral("/x.qvx");
    CaseMedia media([casePath] { return casePath; });
    Audio audio(true, nullptr);
    VoiceSample voice(&media);
    voice.setAudio(&audio);
    voice.setOutputCheck([] { return true; });
    voice.setEntry(QStringLiteral("Kob Rulzm2"));
    // Calls play() directly rather than clicking; with output reported, no message appears at
    // first.
    voice.play();
    QVERIFY(voice.message().isEmpty());
    // Raises the channel's failure signal by hand, as a device would; the button adds its own
    // prefix to the reason given.
    emit audio.Voice(1)->failed(QStringLiteral("the device is busy"));
    QCOMPARE(voice.message(), QStringLiteral("The voice cannot be played: the device is busy"));
}

void TestPreviews::voiceButtonWithAMissingSetInTheWindow()
{
    // The window's own button and player: a set that is not there gives a message, never a crash, and the
    // message goes when the entry changes.
    QuietPrompts prompts;
    auto w = openWindow(test::smallCase(), prompts);
    QVERIFY(w);
    w->SSTab1->setCurrentIndex(2);
    auto* name = w->findChild<QLineEdit*>(QStringLiteral("txtPersons(1)"));
    auto* button = w->findChild<QPushButton*>(QStringLiteral("cmdVoiceSample"));
    auto* line = w->findChild<QLabel*>(QStringLiteral("lblVoiceSample"));
    QVERIFY(name && button && line);
    name->selectAll();
    // Typing over the selection replaces the whole entry; no "xx" set exists in either folder.
    QTest::keyClicks(name, QStringLiteral("Ann Velxx1"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(line->isVisible() && line->text().contains(QStringLiteral("\"xx\"")), qPrintable(line->text()));
    // The message names the case folder as one of the places searched.
    QVERIFY(line->text().contains(QDir::toNativeSeparators(caseFolder())));
    // Any change to the entry hides the message.
    QTest::keyClick(name, Qt::Key_Backspace);
    QVERIFY(!line->isVisible());
    // The missing set is reported beside the button only, never through a prompt.
    QVERIFY(prompts.messages.isEmpty());
}

void TestPreviews::checkPanelRunsAgainAMomentAfterAnEdit()
{
    QuietPrompts prompts;
    auto w = openWindow(test::smallCase(), prompts);
    QVERIFY(w);
    auto* percent = w->findChild<QLineEdit*>(QStringLiteral("txtPlanet(3)"));
    QVERIFY(percent);
    // Counts the finished check runs.
    QSignalSpy checked(w.get(), &EditorWindow::problemsChecked);

    // Closed, the panel is not run by edits.
    QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtPlanet(0)")), QStringLiteral("x"));
    QVERIFY(w->isModified());
    // 800 ms is also the wait used below to show no extra run happens, so no run here shows that
    // edits do not start a check while the panel is closed.
    QTest::qWait(800);
    QCOMPARE(checked.count(), 0);

    // Opening the panel runs the check once, straight away.
    w->mnuCheck_Click();
    QCOMPARE(checked.count(), 1);
    auto listed = [&w] {
        QStringList lines;
        for (int i = 0; i < w->lstProblems->count(); ++i)
            lines << w->lstProblems->item(i)->text();
        return lines.join(QLatin1Char('\n'));
    };
    QVERIFY(!listed().contains(QStringLiteral("add up to")));

    // Three keys typed quickly: one run, a moment after the last, with no click.
    percent->selectAll();
    // Right after the three keys the count is still 1, so the run is delayed, not made per key.
    QTest::keyClicks(percent, QStringLiteral("100"));
    QCOMPARE(checked.count(), 1);
    QVERIFY(!listed().contains(QStringLiteral("add up to")));
    QTRY_VERIFY_WITH_TIMEOUT(listed().contains(QStringLiteral("add up to")), 3000);
    // After the problem appears, a further 800 ms with a count of exactly 2 shows the three keys
    // led to a single run.
    QTest::qWait(800);
    QCOMPARE(checked.count(), 2);

    // Mended, the problem goes.
    percent->selectAll();
    // The percentage now reads 10, and the delayed run clears the "add up to" problem.
    QTest::keyClicks(percent, QStringLiteral("10"));
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 3, 3000);
    QVERIFY(!listed().contains(QStringLiteral("add up to")));

    // A grown list is an edit too.
    w->selector(Selector::Person)->setProperty("Num", 2);
    // With Num set to 2, the right button adds a person, bringing the count to 3, which also
    // starts a run.
    QTest::mouseClick(w->selector(Selector::Person)->findChild<QPushButton*>(QStringLiteral("right")), Qt::LeftButton);
    QCOMPARE(w->caseFile().personCount, 3);
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 4, 3000);

    // The window may be closed while a check runs on its worker.
    QTest::keyClicks(percent, QStringLiteral("5"));
    // The window is destroyed 620 ms after the edit, with the check pending or under way; the test
    // only passes if that teardown finishes cleanly.
    QTest::qWait(620);
    w.reset();
}

// Creates the application object and runs the slots; the class is declared in this .cpp with
// Q_OBJECT, so its moc output is included below.
QTEST_MAIN(TestPreviews)
#include "test_previews.moc"
