// The case editor's window: lists, binding, colour, help, files and the case check, driven through its
// controls as a user would, with the dialogs answered by a scripted prompter.
#include "aboutbox.h"
#include "casefile.h"
#include "cp1250.h"
#include "editorwindow.h"
#include "programfolder.h"
#include "textboxes.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>

using namespace qv;
using namespace qv::editor;

namespace {

// A prompter driven by queues that the test fills in advance. Each dialog takes the next answer,
// and an empty queue answers as a cancel: an empty file name, no input, or Cancel to the save
// question. It also records dialog titles, messages, input prompts and started programs, so tests
// can check what was asked.
class ScriptedPrompts : public EditorPrompts {
public:
    std::deque<QString> fileNames;             // answers to open and save dialogs; "" cancels
    std::deque<std::optional<QString>> inputs; // answers to input boxes
    std::deque<Answer> saveAnswers;
    QStringList dialogTitles;
    QStringList messages;
    QStringList inputPrompts;
    QStringList started;
    // Counts save questions, whether answered from the queue or by the default Cancel.
    int questions = 0;

    QString openFileName(QWidget*, QFileDialog& d) override { return nextFile(d); }
    QString saveFileName(QWidget*, QFileDialog& d) override { return nextFile(d); }
    std::optional<QString> inputText(QWidget*, const QString&, const QString& prompt) override
    {
        inputPrompts << prompt;
        if (inputs.empty())
            return std::nullopt;
        auto a = inputs.front();
        inputs.pop_front();
        return a;
    }
    Answer askSaveChanges(QWidget*, const QString&) override
    {
        ++questions;
        if (saveAnswers.empty())
            return Answer::Cancel;
        const Answer a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }
    void message(QWidget*, const QString&, const QString& text, Tone) override { messages << text; }
    bool startProgram(const QString& program) override
    {
        started << program;
        return true;
    }

private:
    // The title is recorded even when no answer is queued, so a cancelled dialog still shows it
    // was opened.
    QString nextFile(QFileDialog& d)
    {
        dialogTitles << d.windowTitle();
        if (fileNames.empty())
            return QString();
        const QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
};

// The file's bytes, or an empty array when it cannot be opened.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saves the case to a scratch file and returns those bytes, so a case in memory can be compared
// with a file the editor wrote; empty when the save fails.
QByteArray bytesOf(const CaseFile& c, const QString& scratch)
{
    if (!saveCaseFile(scratch, c))
        return QByteArray();
    return bytesOf(scratch);
}

// A small case with every list in use; multi-line texts keep the case's own line breaks.
CaseFile sampleCase()
{
    CaseFile c = newCaseFile();
    c.planetName = QStringLiteral("Ossery");
    // Multi-line text keeps CR LF, which the editor shows as plain newlines and must write back
    // unchanged.
    c.planetDescription = QStringLiteral("Dry.\r\nWindy.");
    c.deloonyPercent = 40;
    c.startDate = QStringLiteral("3.4.2401");
    c.paragraphCount = 2;
    c.lawParagraphs.redim(1, 2);
    c.lawParagraphs(1) = QStringLiteral("§ 1 Theft");
    c.lawParagraphs(2) = QStringLiteral("§ 2 Fraud");
    c.personCount = 2;
    c.persons.redim(1, 2);
    c.persons(1) = CasePerson{QStringLiteral("Kimdm1"), 1, 0};
    c.persons(2) = CasePerson{QStringLiteral("Leabf2"), 2, 1};
    c.placeLast = 1;
    // Places 0 and 1 exist. Only place 1 is named and holds the one hotspot, whose 77 boundFields
    // later checks as the reserved field.
    c.places.redim(0, 1);
    c.places(1).name = QStringLiteral("Court");
    c.places(1).hotspotCount = 1;
    c.places(1).hotspots.redim(1, 1);
    c.places(1).hotspots(1) = Hotspot{1, 2, 3, 4, 77, 0};
    c.keywordLast = 1;
    c.keywords.redim(0, 1);
    // Both keywords get dialogues for two sides and two persons, matching personCount.
    for (int k = 0; k <= 1; ++k) {
        c.keywords(k).name = QStringLiteral("kw%1").arg(k);
        c.keywords(k).dialogues.redim(1, 2, 1, 2);
    }
    c.keywords(1).dialogues(2, 2).lines[2] = QStringLiteral("Yes.\r\nNo.");
    return c;
}

QWidget* selectorOf(EditorWindow& w, const char* name)
{
    return w.findChild<QWidget*>(QLatin1String(name));
}

// Clicks one of the selector's child buttons by object name. "right" steps forward, or adds an
// item past the last one, and "left" steps back.
void press(EditorWindow& w, const char* selector, const char* button = "right")
{
    QWidget* s = selectorOf(w, selector);
    QTest::mouseClick(s->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

// Reads a selector's property: Num is the item shown, and Min and Max are its range.
int numOf(EditorWindow& w, const char* selector, const char* property = "Num")
{
    return selectorOf(w, selector)->property(property).toInt();
}

QString shown(EditorWindow& w, const QString& name)
{
    return qv::editor::boxText(static_cast<const QWidget*>(w.findChild<QWidget*>(name)));
}

// Replaces a box's text in one edit, as pasting over it does (typing stores each keystroke's text on the way).
void type(EditorWindow& w, const QString& name, const QString& text)
{
    QWidget* b = w.findChild<QWidget*>(name);
    // On failure the message names the missing box.
    QVERIFY2(b, qPrintable(name));
    if (auto e = qobject_cast<QLineEdit*>(b)) {
        e->selectAll();
        // An empty text is reached by deleting the selection with the Delete key.
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            e->insert(text);
    } else if (auto e = qobject_cast<QPlainTextEdit*>(b)) {
        e->selectAll();
        e->insertPlainText(text);
    }
}

// Key presses carrying any character (QTest::keyClicks only knows Latin-1).
void typeChars(QWidget* box, const QString& text)
{
    for (QChar ch : text) {
        // Only the event's text decides the character typed; every event uses Key_A as its key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Save As proposes the user's cases folder and makes it: a scratch one, not the tester's own.
        QVERIFY(userDir.isValid());
        setUserFolder(userDir.path());
        // The window gets the scripted prompts by raw pointer, so they are made before it.
        prompts = std::make_unique<ScriptedPrompts>();
        window = std::make_unique<EditorWindow>(prompts.get());
        QVERIFY(dir.isValid());
    }
    void cleanup()
    {
        // With delete-on-close off, only the unique_ptr frees the window when it is reset.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Any question about unsaved changes while the window goes is answered No; the empty queue
        // would answer Cancel.
        prompts->saveAnswers = {EditorPrompts::Answer::No};
        window.reset();
    }

    void freshEditor();
    void growingLists_data();
    void growingLists();
    void addingPersonGivesEveryKeywordADialogue();
    void listsStopAt255();
    void boundFields_data();
    void boundFields();
    void unselectedBoxKeepsTextAndStoresNothing();
    void hotspotCornersStoreXBeforeY();
    void colour_data();
    void colour();
    void onlyCodePage1250IsTyped();
    void help();
    void openEditSaveGivesTheRecordsBytes();
    void commandLineOpenThenSaveAsksForAName();
    void unreadableOrCancelledOpenChangesNothing();
    void unsavedChangesAreAskedAbout();
    void checkCaseListsProblemsAndGoesThere();
    void checkCaseListsUnreachableClues();
    void checkCaseListsImpossibleStartDates();
    void damagedListsAreShownWithoutHarm();
    void systemInfo();

private:
    QString path(const QString& name) const { return dir.filePath(name); }
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<EditorWindow> window;
    // Scratch folder for the case and help files each test writes.
    QTemporaryDir dir;
    QTemporaryDir userDir;
};

void TestEditor::freshEditor()
{
    EditorWindow& w = *window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Quorvane - Casewright"));
    // A new window starts at the narrow width, with help hidden.
    QCOMPARE(w.width(), EditorWindow::narrowWidth());
    QCOMPARE(w.SSTab1->count(), 4);
    // The doubled ampersand is Qt's escape for a literal & in a tab label.
    QCOMPARE(w.SSTab1->tabText(1), QStringLiteral("Trial Data && Law"));
    QCOMPARE(w.caseFile(), newCaseFile());
    // A new case already has one place and one keyword, both numbered from 0.
    QCOMPARE(shown(w, "txtPlaces(7)"), QStringLiteral("1"));
    QCOMPARE(shown(w, "txtKeyword(0)"), QStringLiteral("1"));
    for (const char* s : {"SlideText1", "SlideText2", "SlideText3", "SlideText4", "SlideText5", "SlideText6"}) {
        QVERIFY2(selectorOf(w, s), s);
        QCOMPARE(selectorOf(w, s)->metaObject()->className(), "SlideText");
        // Every selector starts on item 0 with a maximum of 0.
        QCOMPARE(numOf(w, s), 0);
        QCOMPARE(numOf(w, s, "Max"), 0);
    }
    QCOMPARE(selectorOf(w, "SlideText6")->property("AllowChangeMax").toBool(), false);
    // Every box of the binding tables is there under its name, with its field's name as the tooltip.
    for (const BoxSpec& b : boxSpecs()) {
        // Box names follow the pattern array(index), for example txtPlanet(0).
        const QString name = QStringLiteral("%1(%2)").arg(boxArrayName(b.array)).arg(b.index);
        QWidget* box = w.findChild<QWidget*>(name);
        QVERIFY2(box, qPrintable(name));
        QCOMPARE(box->toolTip(), QLatin1String(b.tooltip));
        // A box is a QPlainTextEdit exactly when its spec is multi-line.
        QCOMPARE(bool(qobject_cast<QPlainTextEdit*>(box)), b.multiLine);
    }
    // Each named frame, control and menu entry must exist as a child object.
    for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Frame7", "Command5", "Label2",
                             "Image1", "lblHelp", "mnuFile", "mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuSep1",
                             "mnuExit", "mnuHelp", "mnuHowto", "mnuAbout", "mnuCheck"})
        QVERIFY2(w.findChild<QObject*>(QLatin1String(name)), name);
}

void TestEditor::growingLists_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("countBox");
    QTest::addColumn<QString>("countAfter");
    // countAfter is the count box after one right press. Paragraphs, persons and hotspots go from
    // 0 to 1. Places and keywords, of which a new case already has one, go from 1 to 2.
    QTest::newRow("paragraph") << "SlideText1" << "txtLaw(0)" << "1";
    QTest::newRow("person") << "SlideText2" << "txtPersons(0)" << "1";
    QTest::newRow("place") << "SlideText3" << "txtPlaces(7)" << "2";
    QTest::newRow("hotspot") << "SlideText4" << "txtPlaces(2)" << "1";
    QTest::newRow("keyword") << "SlideText5" << "txtKeyword(0)" << "2";
}

void TestEditor::growingLists()
{
    QFETCH(QString, selector);
    QFETCH(QString, countBox);
    QFETCH(QString, countAfter);
    EditorWindow& w = *window;
    // Selector names are plain ASCII, so their Latin-1 bytes serve the helpers.
    const QByteArray name = selector.toLatin1();
    press(w, name);
    QCOMPARE(numOf(w, name), 1);
    QCOMPARE(shown(w, countBox), countAfter);
    QVERIFY(w.isModified());
    // A list numbered from 1 cannot go back to "nothing selected".
    press(w, name, "left");
    // Places and keywords are numbered from 0 and step back to it; the other lists stay on 1.
    QCOMPARE(numOf(w, name), selector == "SlideText3" || selector == "SlideText5" ? 0 : 1);

    const CaseFile& c = w.caseFile();
    if (selector == "SlideText1") {
        QCOMPARE(c.paragraphCount, 1);
        // Stored 1-based: one element, with lower bound 1.
        QVERIFY(c.lawParagraphs.has(1) && c.lawParagraphs.lbound() == 1 && c.lawParagraphs.extent() == 1);
    } else if (selector == "SlideText3") {
        QCOMPARE(c.placeLast, 1);
        // placeLast 1 means places 0 and 1, hence two elements.
        QCOMPARE(c.places.extent(), 2);
        // A further press adds a third place, which starts without hotspots, so its count box
        // reads 0.
        press(w, "SlideText3");
        QCOMPARE(numOf(w, "SlideText4"), 0); // the new place has no hotspots
        QCOMPARE(shown(w, "txtPlaces(2)"), QStringLiteral("0"));
    } else if (selector == "SlideText4") {
        QCOMPARE(c.places(0).hotspotCount, 1);
        // The hotspot went to place 0, the place selected in a new case.
        QVERIFY(c.places(0).hotspots.has(1));
    } else if (selector == "SlideText5") {
        QCOMPARE(c.keywordLast, 1);
        // With no persons, the new keyword's dialogues stay undimensioned.
        QVERIFY(!c.keywords(1).dialogues.dimensioned()); // no persons yet
    }
}

void TestEditor::addingPersonGivesEveryKeywordADialogue()
{
    EditorWindow& w = *window;
    press(w, "SlideText5");
    press(w, "SlideText5");
    // Keywords 0 to 2 exist when the first person is added; each must get dialogues for both sides
    // and that one person.
    press(w, "SlideText2");
    const CaseFile& c = w.caseFile();
    for (int k = 0; k <= 2; ++k) {
        QCOMPARE(c.keywords(k).dialogues.lbound(1), 1);
        QCOMPARE(c.keywords(k).dialogues.ubound(1), 2);
        QCOMPARE(c.keywords(k).dialogues.lbound(2), 1);
        QCOMPARE(c.keywords(k).dialogues.ubound(2), 1);
    }
    // The dialogue selector moves to person 1, its new minimum.
    QCOMPARE(numOf(w, "SlideText6"), 1);
    QCOMPARE(numOf(w, "SlideText6", "Min"), 1);

    // What was said keeps its place when the list of persons grows; later keywords get the full size.
    type(w, "txtKeyword(16)", QStringLiteral("Hello"));
    QCOMPARE(c.keywords(2).dialogues(2, 1).lines[1], QStringLiteral("Hello"));
    press(w, "SlideText2");
    // The second person widens every keyword's dialogues to two persons and keeps lines already
    // typed.
    QCOMPARE(c.keywords(2).dialogues(2, 1).lines[1], QStringLiteral("Hello"));
    QCOMPARE(c.keywords(2).dialogues.ubound(2), 2);
    QCOMPARE(numOf(w, "SlideText6", "Max"), 2);
    press(w, "SlideText5");
    // A keyword added after the second person gets both sides and both persons at once.
    QCOMPARE(c.keywords(3).dialogues.ubound(2), 2);
    QCOMPARE(c.keywords(3).dialogues.ubound(1), 2);
}

void TestEditor::listsStopAt255()
{
    CaseFile c = newCaseFile();
    c.personCount = 255;
    c.persons.redim(1, 255);
    c.keywordLast = 255;
    c.keywords.redim(0, 255);
    QVERIFY(saveCaseFile(path("full.qvx"), c));
    EditorWindow& w = *window;
    QVERIFY(w.loadCase(path("full.qvx")));
    // Moves straight to the last person and keyword, so the right buttons are pressed at the end
    // of full lists.
    selectorOf(w, "SlideText2")->setProperty("Num", 255);
    selectorOf(w, "SlideText5")->setProperty("Num", 255);
    press(w, "SlideText2");
    press(w, "SlideText5");
    // Each refused press gives one message instead of an item; the first message names the
    // 255-person limit.
    QCOMPARE(prompts->messages.size(), 2);
    QVERIFY(prompts->messages.at(0).contains(QStringLiteral("255 persons")));
    // Nothing was added, and the refused presses leave the case unmodified.
    QCOMPARE(w.caseFile(), c);
    QCOMPARE(numOf(w, "SlideText2"), 255);
    QCOMPARE(numOf(w, "SlideText2", "Max"), 255);
    QCOMPARE(numOf(w, "SlideText5", "Max"), 255);
    QCOMPARE(shown(w, "txtPersons(0)"), QStringLiteral("255"));
    QVERIFY(!w.isModified());
}

void TestEditor::boundFields_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    // expected is the field read back as text. A refused text leaves the field at its loaded
    // value, for example deloonyPercent stays 40.
    QTest::addColumn<QString>("expected"); // the field as text afterwards
    QTest::addColumn<bool>("rejected");    // the box shows text the field did not take

    QTest::newRow("percent stored") << "txtPlanet(3)" << "45" << "deloonyPercent" << "45" << false;
    QTest::newRow("percent too big") << "txtPlanet(3)" << "300" << "deloonyPercent" << "40" << true;
    QTest::newRow("percent negative") << "txtPlanet(3)" << "-1" << "deloonyPercent" << "40" << true;
    QTest::newRow("percent not a number") << "txtPlanet(3)" << "4x" << "deloonyPercent" << "40" << true;
    QTest::newRow("percent emptied") << "txtPlanet(3)" << "" << "deloonyPercent" << "40" << true;
    // Fractions are rounded half to even: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("byte half to even") << "txtCase(5)" << "2.5" << "songNumber" << "2" << false;
    QTest::newRow("byte rounds") << "txtCase(5)" << "3.5" << "songNumber" << "4" << false;
    QTest::newRow("colour int32") << "txtCase(6)" << "16777215" << "textColor" << "16777215" << false;
    // 2147483648 is one past the largest 32-bit signed value, so the text is refused.
    QTest::newRow("colour past int32") << "txtCase(6)" << "2147483648" << "textColor" << "0" << true;
    QTest::newRow("start date text") << "txtTrial(5)" << "1.2.2400" << "startDate" << "1.2.2400" << false;
    QTest::newRow("judge picture") << "txtTrial(1)" << "6" << "judgePicture" << "6" << false;
    QTest::newRow("paragraph 2") << "txtLaw(1)" << "§ 9" << "lawParagraphs(2)" << "§ 9" << false;
    // A newline typed into a multi-line box is stored as CR LF.
    QTest::newRow("paragraph lines") << "txtLaw(1)" << "a\nb" << "lawParagraphs(2)" << "a\r\nb" << false;
    QTest::newRow("person name") << "txtPersons(1)" << "Ozzzm3" << "persons(2).name" << "Ozzzm3" << false;
    QTest::newRow("person day") << "txtPersons(3)" << "7" << "persons(2).daysAfterStart" << "7" << false;
    QTest::newRow("place name") << "txtPlaces(0)" << "Court room" << "places(1).name" << "Court room" << false;
    QTest::newRow("x2") << "txtPlaces(5)" << "-300" << "hotspot.x2" << "-300" << false;
    // 32768 is one past the 16-bit signed range, so y2 keeps 4.
    QTest::newRow("y2 too big") << "txtPlaces(6)" << "32768" << "hotspot.y2" << "4" << true;
    QTest::newRow("monologue") << "txtPlaces(8)" << "1" << "hotspot.monologueKeyword" << "1" << false;
    QTest::newRow("keyword name") << "txtKeyword(30)" << "Cargo$" << "keyword.name" << "Cargo$" << false;
    QTest::newRow("keyword kind") << "txtKeyword(1)" << "3" << "keyword.kind" << "3" << false;
    QTest::newRow("defense line 3") << "txtKeyword(4)" << "Where were you?" << "dialogue(1).lines(3)" << "Where were you?" << false;
    QTest::newRow("prosecution places") << "txtKeyword(23)" << "1,0" << "dialogue(2).newPlaces" << "1,0" << false;
    QTest::newRow("prosecution exact") << "txtKeyword(28)" << "-5" << "dialogue(2).exactEffect" << "-5" << false;
    // -40000 is below the 16-bit signed range; the field keeps 0.
    QTest::newRow("defense protective") << "txtKeyword(15)" << "-40000" << "dialogue(1).protectiveEffect" << "0" << true;
}

// The sample case, showing paragraph 2, person 2, place 1 with hotspot 1, keyword 1 and person 2's dialogues.
void TestEditor::boundFields()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QFETCH(bool, rejected);
    QVERIFY(saveCaseFile(path("s.qvx"), sampleCase()));
    EditorWindow& w = *window;
    QVERIFY(w.loadCase(path("s.qvx")));
    // One right press on each selector moves from the item shown after loading to the items named
    // above. Choosing place 1 also shows its hotspot 1, which the next check confirms.
    press(w, "SlideText1");
    press(w, "SlideText2");
    press(w, "SlideText3");
    press(w, "SlideText5");
    press(w, "SlideText6");
    QCOMPARE(w.selection().hotspot, 1);
    QCOMPARE(w.selection().dialoguePerson, 2);
    type(w, box, text);

    const CaseFile& c = w.caseFile();
    const Hotspot& h = c.places(1).hotspots(1);
    const auto& d1 = c.keywords(1).dialogues(1, 2);
    const auto& d2 = c.keywords(1).dialogues(2, 2);
    // Each field read back as text, keyed by the names the data rows use. d1 is the defense
    // dialogue and d2 the prosecution one, both for person 2.
    const QHash<QString, QString> fields = {
        {"deloonyPercent", QString::number(c.deloonyPercent)},
        {"songNumber", QString::number(c.songNumber)},
        {"textColor", QString::number(c.textColor)},
        {"startDate", c.startDate},
        {"judgePicture", QString::number(c.judgePicture)},
        {"lawParagraphs(2)", c.lawParagraphs(2)},
        {"persons(2).name", c.persons(2).name},
        {"persons(2).daysAfterStart", QString::number(c.persons(2).daysAfterStart)},
        {"places(1).name", c.places(1).name},
        {"hotspot.x2", QString::number(h.x2)},
        {"hotspot.y2", QString::number(h.y2)},
        {"hotspot.monologueKeyword", QString::number(h.monologueKeyword)},
        {"keyword.name", c.keywords(1).name},
        {"keyword.kind", QString::number(c.keywords(1).kind)},
        {"dialogue(1).lines(3)", d1.lines[3]},
        {"dialogue(2).newPlaces", d2.newPlaces},
        {"dialogue(2).exactEffect", QString::number(d2.exactEffect)},
        {"dialogue(1).protectiveEffect", QString::number(d1.protectiveEffect)},
    };
    QVERIFY2(fields.contains(field), qPrintable(field));
    QCOMPARE(fields.value(field), expected);
    // The box's rejected property must match whether the field refused the text.
    QCOMPARE(w.findChild<QWidget*>(box)->property("rejected").toBool(), rejected);
    // Nothing else moved: the other person's dialogue and the other hotspot fields are as loaded.
    QCOMPARE(c.keywords(1).dialogues(2, 1), sampleCase().keywords(1).dialogues(2, 1));
    QCOMPARE(h.reserved, 77);
}

void TestEditor::unselectedBoxKeepsTextAndStoresNothing()
{
    EditorWindow& w = *window;
    // A new case has no persons, no hotspot and no dialogue to bind these boxes to, so typing
    // changes no field and leaves the case unmodified.
    type(w, "txtPersons(1)", QStringLiteral("Nobodydm1"));
    type(w, "txtPlaces(3)", QStringLiteral("12"));
    type(w, "txtKeyword(2)", QStringLiteral("Hello?"));
    QCOMPARE(w.caseFile(), newCaseFile());
    QVERIFY(!w.isModified());
    // The redraw caused by adding a keyword keeps the typed but unstored texts in their boxes.
    press(w, "SlideText5"); // a redraw
    QCOMPARE(shown(w, "txtPersons(1)"), QStringLiteral("Nobodydm1"));
    QCOMPARE(shown(w, "txtKeyword(2)"), QStringLiteral("Hello?"));
    // Once the item exists the box shows it.
    press(w, "SlideText2");
    QCOMPARE(shown(w, "txtPersons(1)"), QString());
    QCOMPARE(shown(w, "txtKeyword(2)"), QString());
}

void TestEditor::hotspotCornersStoreXBeforeY()
{
    EditorWindow& w = *window;
    // Adds hotspot 1 to place 0, so the corner boxes are bound.
    press(w, "SlideText4");
    type(w, "txtPlaces(3)", QStringLiteral("11")); // x1
    type(w, "txtPlaces(4)", QStringLiteral("22")); // y1
    type(w, "txtPlaces(5)", QStringLiteral("33")); // x2
    type(w, "txtPlaces(6)", QStringLiteral("44")); // y2
    type(w, "txtPlaces(8)", QStringLiteral("5"));
    // The case has no file name yet, so Save opens the save dialog, answered with h.qvx.
    prompts->fileNames = {path("h.qvx")};
    QVERIFY(w.mnuSave_Click());
    // The stored hotspot's expected bytes, looked for anywhere in the saved file.
    const QByteArray hotspot = QByteArray::fromHex("0b00" "2100" "1600" "2c00" "0000" "05");
    QVERIFY(bytesOf(path("h.qvx")).contains(hotspot));
}

void TestEditor::colour_data()
{
    QTest::addColumn<QStringList>("answers"); // "<cancel>" cancels that question
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("messages");
    // The box shows red + green × 256 + blue × 65536. For example, 1, 2, 3 gives 1 + 512 + 196608
    // = 197121, and three values clamped to 255 give 16777215. A cancel or a non-number stops the
    // questions and keeps 77; only a non-number, the empty answer included, gives a message.
    QTest::newRow("red") << QStringList{"255", "0", "0"} << "255" << 0;
    QTest::newRow("blue 1") << QStringList{"0", "0", "1"} << "65536" << 0;
    QTest::newRow("mixed") << QStringList{"1", "2", "3"} << "197121" << 0;
    QTest::newRow("above 255 counts as 255") << QStringList{"300", "999", "256"} << "16777215" << 0;
    QTest::newRow("negative counts as 0") << QStringList{"-5", "1", "0"} << "256" << 0;
    QTest::newRow("cancelled") << QStringList{"10", "<cancel>"} << "77" << 0;
    QTest::newRow("not a number") << QStringList{"10", "lots"} << "77" << 1;
    QTest::newRow("empty") << QStringList{""} << "77" << 1;
}

void TestEditor::colour()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, box);
    QFETCH(int, messages);
    EditorWindow& w = *window;
    // 77 shows when the colour button leaves the box unchanged.
    type(w, "txtCase(6)", QStringLiteral("77"));
    for (const QString& a : answers)
        prompts->inputs.push_back(a == "<cancel>" ? std::nullopt : std::optional<QString>(a));
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    // The questions stop at the first cancelled or unusable answer, so only as many prompts appear
    // as answers were given.
    QCOMPARE(prompts->inputPrompts, (QStringList{"Red", "Green", "Blue"}.mid(0, answers.size())));
    QCOMPARE(shown(w, "txtCase(6)"), box);
    // The box and the stored textColor agree.
    QCOMPARE(QString::number(w.caseFile().textColor), box);
    QCOMPARE(prompts->messages.size(), messages);
}

void TestEditor::onlyCodePage1250IsTyped()
{
    EditorWindow& w = *window;
    typeChars(w.findChild<QWidget*>("txtPlanet(0)"), QStringLiteral("Zá€\u2713ř"));
    QCOMPARE(w.caseFile().planetName, QStringLiteral("Zá€ř"));
    auto* lines = w.findChild<QPlainTextEdit*>("txtPlanet(2)");
    typeChars(lines, QStringLiteral("a\u4e2db"));
    QCOMPARE(w.caseFile().planetDescription, QStringLiteral("ab"));
    // The stored name has no character outside code page 1250.
    QCOMPARE(firstNonCp1250(w.caseFile().planetName), -1);
}

void TestEditor::help()
{
    EditorWindow& w = *window;
    for (int i = 1; i <= 3; ++i) { // help4.dat is missing
        QFile f(path(QStringLiteral("help%1.dat").arg(i)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each help file is written in code page 1250 with CR LF; the window shows the text
        // converted, with plain newlines.
        f.write(QByteArray("Page ") + QByteArray::number(i) + " \x8a\x9a\r\nmore"); // Š š in code page 1250
    }
    // Setting the folder loads the current tab's page, which is tab 0's help1.dat.
    w.setHelpFolder(dir.path());
    QCOMPARE(w.lblHelp->text(), QStringLiteral("Page 1 Šš\nmore"));

    // Tab changes load the page's help whether the panel shows or not.
    w.SSTab1->setCurrentIndex(2);
    // Tab 2 loaded help3.dat although the help panel is hidden.
    QCOMPARE(w.lblHelp->text(), QStringLiteral("Page 3 Šš\nmore"));
    QVERIFY(!w.helpShown());

    // Turning help on shows the first page's file, but short texts for the others until the next tab change.
    w.mnuHowto->trigger();
    QVERIFY(w.helpShown());
    QVERIFY(w.mnuHowto->isChecked());
    QCOMPARE(w.width(), EditorWindow::wideWidth());
    // Turning help on widens the window and, on tab 2, shows the short text instead of help3.dat.
    QCOMPARE(w.lblHelp->text(), QStringLiteral("HELP #"));
    // The narrow width is 62% of the wide one, rounded.
    QCOMPARE(qRound(EditorWindow::wideWidth() * 6200.0 / 10000), EditorWindow::narrowWidth());
    w.mnuHowto->trigger();
    QCOMPARE(w.width(), EditorWindow::narrowWidth());
    QVERIFY(!w.mnuHowto->isChecked());

    // Each pair is a tab and the text shown when help is turned on there; only tab 0 shows its
    // file.
    const std::pair<int, QString> shownOnToggle[] = {{1, "HELP ''"}, {3, "HELP $"}, {0, "Page 1 Šš\nmore"}};
    for (const auto& [tab, text] : shownOnToggle) {
        w.SSTab1->setCurrentIndex(tab);
        w.mnuHowto->trigger();
        QCOMPARE(w.lblHelp->text(), text);
        w.mnuHowto->trigger();
    }
    w.SSTab1->setCurrentIndex(3);
    // Tab 3 has no help4.dat, and the text shown names the missing file.
    QVERIFY(w.lblHelp->text().contains(QStringLiteral("help4.dat")));
}

void TestEditor::openEditSaveGivesTheRecordsBytes()
{
    CaseFile expected = sampleCase();
    QVERIFY(saveCaseFile(path("a.qvx"), expected));
    EditorWindow& w = *window;
    prompts->fileNames = {path("a.qvx")};
    // Open takes the queued file name, and the dialog's title is recorded.
    w.mnuOpen_Click();
    QCOMPARE(prompts->dialogTitles, QStringList{"Open Quorvane Case"});
    QCOMPARE(w.fileName(), path("a.qvx"));
    // The case's CR LF is shown as a plain newline.
    QCOMPARE(shown(w, "txtPlanet(2)"), QStringLiteral("Dry.\nWindy."));

    // Walking every list and saving untouched writes the file back byte for byte.
    for (const char* s : {"SlideText1", "SlideText2", "SlideText3", "SlideText5", "SlideText6"})
        press(w, s);
    QCOMPARE(w.selection().hotspot, 1);
    QVERIFY(!w.isModified());
    QVERIFY(w.mnuSave_Click());
    // The bytes equal those of the original case saved directly.
    QCOMPARE(bytesOf(path("a.qvx")), bytesOf(expected, path("expected.qvx")));

    // Each edit below is mirrored in expected: a planet name, a two-line text stored with CR LF, a
    // second hotspot on place 1 with y2 99, and a third paragraph. The second save must match it
    // byte for byte.
    type(w, "txtPlanet(0)", QStringLiteral("Ossery Prime"));
    expected.planetName = QStringLiteral("Ossery Prime");
    type(w, "txtKeyword(17)", QStringLiteral("I saw it.\nTwice."));
    expected.keywords(1).dialogues(2, 2).lines[2] = QStringLiteral("I saw it.\r\nTwice.");
    press(w, "SlideText4");
    expected.places(1).hotspotCount = 2;
    expected.places(1).hotspots.redimPreserve(1, 2);
    type(w, "txtPlaces(6)", QStringLiteral("99"));
    expected.places(1).hotspots(2).y2 = 99;
    press(w, "SlideText1");
    expected.paragraphCount = 3;
    expected.lawParagraphs.redimPreserve(1, 3);
    type(w, "txtLaw(1)", QStringLiteral("§ 3"));
    expected.lawParagraphs(3) = QStringLiteral("§ 3");
    QVERIFY(w.isModified());
    QVERIFY(w.mnuSave_Click());
    QVERIFY(!w.isModified());
    QCOMPARE(bytesOf(path("a.qvx")), bytesOf(expected, path("expected.qvx")));
    QCOMPARE(prompts->dialogTitles.size(), 1); // Save wrote to the opened file without asking
}

void TestEditor::commandLineOpenThenSaveAsksForAName()
{
    QVERIFY(saveCaseFile(path("cmd line.qvx"), sampleCase()));
    EditorWindow& w = *window;
    // The spaces around the path are trimmed. A case opened this way loads but keeps no file name.
    w.openFromCommandLine(QStringLiteral("  ") + path("cmd line.qvx") + QStringLiteral(" "));
    QCOMPARE(w.caseFile(), sampleCase());
    QCOMPARE(w.fileName(), QString());
    QCOMPARE(shown(w, "txtPersons(0)"), QStringLiteral("2"));
    QCOMPARE(numOf(w, "SlideText2", "Max"), 2);
    QCOMPARE(numOf(w, "SlideText2", "Min"), 1);
    QCOMPARE(numOf(w, "SlideText5", "Max"), 1);

    prompts->fileNames = {QString()}; // cancelled
    // With no file name, Save goes to Save As; the empty answer cancels it and Save returns false.
    QVERIFY(!w.mnuSave_Click());
    QCOMPARE(prompts->dialogTitles, QStringList{"Save Quorvane Case As"});
    QCOMPARE(w.fileName(), QString());

    prompts->fileNames = {path("copy.qvx")};
    QVERIFY(w.mnuSave_Click());
    QCOMPARE(w.fileName(), path("copy.qvx"));
    // An unedited case saves to the same bytes as the file it came from.
    QCOMPARE(bytesOf(path("copy.qvx")), bytesOf(path("cmd line.qvx")));
}

void TestEditor::unreadableOrCancelledOpenChangesNothing()
{
    QVERIFY(saveCaseFile(path("a.qvx"), sampleCase()));
    QFile bad(path("bad.qvx"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // A file cut to its first 40 bytes cannot be read.
    bad.write(bytesOf(path("a.qvx")).left(40));
    bad.close();

    EditorWindow& w = *window;
    // Answers in order: the good file, the cut file, a missing file, then a cancel.
    prompts->fileNames = {path("a.qvx"), path("bad.qvx"), path("none.qvx"), QString()};
    w.mnuOpen_Click();
    // Person 2 is selected before the failed opens, to show that they keep the selection.
    press(w, "SlideText2");
    for (int i = 0; i < 3; ++i)
        w.mnuOpen_Click();
    // Only the two unreadable files give messages, the first naming bad.qvx; the cancel gives
    // none.
    QCOMPARE(prompts->messages.size(), 2);
    QVERIFY(prompts->messages.at(0).contains(QStringLiteral("bad.qvx")));
    QCOMPARE(w.caseFile(), sampleCase());
    QCOMPARE(w.fileName(), path("a.qvx"));
    QCOMPARE(numOf(w, "SlideText2"), 2);
    QCOMPARE(shown(w, "txtPersons(1)"), QStringLiteral("Leabf2"));
}

void TestEditor::unsavedChangesAreAskedAbout()
{
    EditorWindow& w = *window;
    w.show();
    press(w, "SlideText2");
    // Adding a person and naming it marks the case modified.
    type(w, "txtPersons(1)", QStringLiteral("Kimdm1"));

    // Cancel keeps the case, so New does nothing.
    prompts->saveAnswers = {EditorPrompts::Answer::Cancel};
    w.mnuNew_Click();
    QCOMPARE(w.caseFile().personCount, 1);
    // The queue is empty now, so the Exit question gets the default Cancel and the window stays.
    w.mnuExit_Click();
    QVERIFY(w.isVisible());
    prompts->saveAnswers = {EditorPrompts::Answer::Cancel};
    // Cancelled before any file dialog opens, so no title is recorded.
    w.mnuOpen_Click();
    QVERIFY(prompts->dialogTitles.isEmpty());

    // Yes saves first; a cancelled Save As keeps the case.
    prompts->saveAnswers = {EditorPrompts::Answer::Yes};
    // Yes starts a save; the empty file name cancels the Save As, and New does nothing.
    prompts->fileNames = {QString()};
    w.mnuNew_Click();
    QCOMPARE(w.caseFile().personCount, 1);
    prompts->saveAnswers = {EditorPrompts::Answer::Yes};
    prompts->fileNames = {path("kept.qvx")};
    w.mnuNew_Click();
    // The case was saved as kept.qvx and replaced by a new one, whose selectors and counts are
    // back at 0.
    QCOMPARE(w.caseFile(), newCaseFile());
    CaseFile saved;
    QVERIFY(loadCaseFile(path("kept.qvx"), saved));
    QCOMPARE(saved.persons(1).name, QStringLiteral("Kimdm1"));
    QCOMPARE(numOf(w, "SlideText2"), 0);
    QCOMPARE(shown(w, "txtPersons(0)"), QStringLiteral("0"));

    const int asked = prompts->questions;
    w.mnuNew_Click(); // nothing to lose: no question
    QCOMPARE(prompts->questions, asked);
    // Adding a place modifies the case again, so Exit asks; No closes the window without saving.
    press(w, "SlideText3");
    prompts->saveAnswers = {EditorPrompts::Answer::No};
    w.mnuExit_Click();
    QVERIFY(!w.isVisible());
}

void TestEditor::checkCaseListsProblemsAndGoesThere()
{
    CaseFile c = sampleCase();
    // Place 9 lies beyond the case's places 0 and 1, so the check reports this field.
    c.keywords(1).dialogues(1, 2).newPlaces = QStringLiteral("1,9");
    QVERIFY(saveCaseFile(path("c.qvx"), c));
    EditorWindow& w = *window;
    prompts->fileNames = {path("c.qvx")};
    w.mnuOpen_Click();
    w.mnuCheck->trigger();
    QVERIFY(w.frmProblems && w.frmProblems->isVisible());
    // Named as the author knows the field; the record's name for it is the line's tooltip.
    QListWidgetItem* target = nullptr;
    for (int i = 0; i < w.lstProblems->count(); ++i)
        if (w.lstProblems->item(i)->toolTip() == QStringLiteral("keywords(1).dialogues(1, 2).newPlaces"))
            target = w.lstProblems->item(i);
    QVERIFY(target);
    QVERIFY2(target->text().startsWith(QStringLiteral("Keyword 1 (kw1), defense text with person 2 (Lea): new places: ")),
             qPrintable(target->text()));
    // Activating the line opens the keyword tab with keyword 1 and person 2 selected, so the
    // faulty box is on screen.
    emit w.lstProblems->itemActivated(target);
    QCOMPARE(w.SSTab1->currentIndex(), 3);
    QCOMPARE(w.selection().keyword, 1);
    QCOMPARE(w.selection().dialoguePerson, 2);
    QCOMPARE(shown(w, "txtKeyword(9)"), QStringLiteral("1,9"));

    // Mended in the window, checked again: the error is gone.
    type(w, "txtKeyword(9)", QStringLiteral("1"));
    // Check again reruns the check on the mended case.
    QTest::mouseClick(w.frmProblems->findChild<QPushButton*>("cmdCheckAgain"), Qt::LeftButton);
    for (int i = 0; i < w.lstProblems->count(); ++i)
        QVERIFY(!w.lstProblems->item(i)->text().contains(QStringLiteral("newPlaces")));
}

// A start date the game cannot count from: a two-digit day, or a trial that would pass the month's end.
void TestEditor::checkCaseListsImpossibleStartDates()
{
    CaseFile c = sampleCase();
    c.startDate = QStringLiteral("14.6.2412");
    QVERIFY(saveCaseFile(path("d.qvx"), c));
    EditorWindow& w = *window;
    QVERIFY(w.loadCase(path("d.qvx")));
    auto dateLine = [&w]() -> QListWidgetItem* {
        for (int i = 0; i < w.lstProblems->count(); ++i)
            if (w.lstProblems->item(i)->text().startsWith(QStringLiteral("Date at start (d.m.y): ")))
                return w.lstProblems->item(i);
        return nullptr;
    };
    w.mnuCheck->trigger();
    QVERIFY(dateLine());
    // The line quotes the expected d.m.y form.
    QVERIFY(dateLine()->text().contains(QStringLiteral("\"d.m.y\"")));
    emit w.lstProblems->itemActivated(dateLine());
    QCOMPARE(shown(w, "txtTrial(5)"), QStringLiteral("14.6.2412"));

    const struct {
        const char* date;
        const char* trialDay;
        bool listed;
    } steps[] = {{"4.6.2412", "3", false}, {"9.6.2412", "22", true}, {"9.6.2412", "20", false}};
    for (const auto& step : steps) {
        type(w, "txtTrial(5)", QLatin1String(step.date));
        type(w, "txtTrial(6)", QLatin1String(step.trialDay));
        QTest::mouseClick(w.frmProblems->findChild<QPushButton*>("cmdCheckAgain"), Qt::LeftButton);
        QCOMPARE(dateLine() != nullptr, step.listed);
    }
}

// The panel follows the clues too, as the command line does: a keyword with texts that nobody ever mentions.
void TestEditor::checkCaseListsUnreachableClues()
{
    CaseFile c = sampleCase();
    // Song and judge picture are set to 1, and both keyword kinds are set, so the unreachable
    // keyword is the only problem left, as the count of 1 below confirms.
    c.songNumber = 1;
    c.judgePicture = 1;
    c.keywords(0).kind = KeywordPolice;
    c.keywords(1).kind = KeywordDialog;
    c.keywords(0).dialogues(1, 1).newPersons = QStringLiteral("1,2"); // the police report names both
    QVERIFY(saveCaseFile(path("u.qvx"), c));
    EditorWindow& w = *window;
    QVERIFY(w.loadCase(path("u.qvx")));
    const QString unreachable = QStringLiteral("Keyword 1 (kw1): \"kw1\" has texts but can never become known to the prosecution");
    auto listed = [&w](const QString& text) {
        for (int i = 0; i < w.lstProblems->count(); ++i)
            if (w.lstProblems->item(i)->text() == text)
                return w.lstProblems->item(i);
        return static_cast<QListWidgetItem*>(nullptr);
    };
    w.mnuCheck->trigger();
    QListWidgetItem* item = listed(unreachable);
    QVERIFY(item);
    QVERIFY(w.lblProblems->text().startsWith(QStringLiteral("1 problem(s)")));
    emit w.lstProblems->itemActivated(item);
    QCOMPARE(w.SSTab1->currentIndex(), 3);
    QCOMPARE(w.selection().keyword, 1);

    // Known from the first day, it is no longer lost.
    type(w, "txtKeyword(30)", QStringLiteral("kw1$"));
    QTest::mouseClick(w.frmProblems->findChild<QPushButton*>("cmdCheckAgain"), Qt::LeftButton);
    QVERIFY(!listed(unreachable));
    QVERIFY(w.lblProblems->text().startsWith(QStringLiteral("Nothing the game cannot use")));
}

// Counts that disagree with their arrays, and a keyword without dialogues although persons exist.
void TestEditor::damagedListsAreShownWithoutHarm()
{
    CaseFile c = sampleCase();
    c.places(1).hotspotCount = 3;    // one element only
    c.keywords(1).dialogues.clear(); // a reader must accept this
    c.personCount = 3;               // two elements only
    QVERIFY(saveCaseFile(path("d.qvx"), c));
    EditorWindow& w = *window;
    QVERIFY(w.loadCase(path("d.qvx")));
    // The selectors are set directly, some past the real items: hotspot 3 and person 3 do not
    // exist.
    selectorOf(w, "SlideText3")->setProperty("Num", 1);
    selectorOf(w, "SlideText4")->setProperty("Num", 3);
    selectorOf(w, "SlideText2")->setProperty("Num", 3);
    selectorOf(w, "SlideText5")->setProperty("Num", 1);
    selectorOf(w, "SlideText6")->setProperty("Num", 2);
    // A missing hotspot shows 0 in its boxes, and a missing dialogue shows empty text.
    QCOMPARE(shown(w, "txtPlaces(3)"), QStringLiteral("0"));
    QCOMPARE(shown(w, "txtKeyword(2)"), QString());
    QCOMPARE(w.caseFile(), c); // looking changes nothing
    // Typing into the boxes of missing items stores nothing.
    type(w, "txtPlaces(3)", QStringLiteral("5"));
    type(w, "txtPersons(1)", QStringLiteral("Ghostzm1"));
    QCOMPARE(w.caseFile(), c);

    // The first real line creates the keyword's dialogues for every person, keeping the case well formed.
    type(w, "txtKeyword(17)", QStringLiteral("Hm."));
    const auto& d = w.caseFile().keywords(1).dialogues;
    // The dialogues now span two sides and three persons, as personCount says, with the typed line
    // at side 2, person 2.
    QCOMPARE(d.ubound(1), 2);
    QCOMPARE(d.ubound(2), 3);
    QCOMPARE(d(2, 2).lines[2], QStringLiteral("Hm."));
}

void TestEditor::systemInfo()
{
    // The AboutBox gets the programs it may start for system information. None of these exists, so
    // the button gives a message and starts nothing.
    AboutBox none(prompts.get(), {QStringLiteral("no-such-info-tool-here")}, window.get());
    QCOMPARE(none.windowTitle(), QStringLiteral("About Casewright for Quorvane"));
    none.cmdSysInfo->click();
    QCOMPARE(prompts->messages, QStringList{"System Information Is Unavailable At This Time"});
    QVERIFY(prompts->started.isEmpty());

    // The missing tool is passed over and sh is started, by a path ending in /sh.
    AboutBox some(prompts.get(), {QStringLiteral("no-such-info-tool-here"), QStringLiteral("sh")}, window.get());
    some.cmdSysInfo->click();
    QCOMPARE(prompts->started.size(), 1);
    QVERIFY(prompts->started.at(0).endsWith(QStringLiteral("/sh")));
}

QTEST_MAIN(TestEditor)
#include "test_editor.moc"
