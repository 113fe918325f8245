// The editor as an author reads it: labels, the person's name and portrait apart, discovery lists picked by
// name, the colour dialog, hotspots dragged on the place's picture, New and Open leaving nothing of the case
// before, Save As away from the shipped cases, and the Check case panel in the author's words.
#include "aboutbox.h"
#include "casefile.h"
#include "editorwindow.h"
#include "fieldnames.h"
#include "hotspotpicture.h"
#include "programfolder.h"
#include "textboxes.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <deque>

using namespace qv;
using namespace qv::editor;

namespace {

// Answers the editor's dialogs from queues the test fills beforehand, and records what each dialog
// was opened with so tests can check the folder, the proposed file and the starting colour.
// Questions about unsaved changes are always answered No, so New and Open never stop to ask.
class FormPrompts : public EditorPrompts {
public:
    // Each file dialog takes the front answer; an empty queue also gives an empty name, so a
    // dialog with nothing queued cancels.
    std::deque<QString> fileNames; // answers to the file dialogs; "" cancels
    // The front entry answers the next colour dialog; a nullopt entry, or an empty queue, cancels
    // it.
    std::deque<std::optional<QColor>> colours;
    // The colour each colour dialog opened on, in call order, whether it was answered or
    // cancelled.
    QList<QColor> colourStarts;
    QStringList dialogFolders;  // the folder each file dialog opened in
    QStringList dialogProposals; // the file each one proposed
    // Texts of every message box the editor showed.
    QStringList messages;

    QString openFileName(QWidget*, QFileDialog& d) override { return next(d); }
    QString saveFileName(QWidget*, QFileDialog& d) override { return next(d); }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    Answer askSaveChanges(QWidget*, const QString&) override { return Answer::No; }
    void message(QWidget*, const QString&, const QString& text, Tone) override { messages << text; }
    bool startProgram(const QString&) override { return false; }
    std::optional<QColor> pickColor(QWidget*, const QString&, const QColor& initial) override
    {
        // The starting colour is recorded before the queue is looked at, so a cancelled dialog
        // still leaves its start behind.
        colourStarts << initial;
        if (colours.empty())
            return std::nullopt;
        auto c = colours.front();
        colours.pop_front();
        return c;
    }

private:
    // Shared by the open and save dialogs. It records where the dialog opened and which file it
    // proposed before taking the next queued answer.
    QString next(QFileDialog& d)
    {
        dialogFolders << QDir(d.directory()).absolutePath();
        // The first selected file is what the editor proposed; a dialog proposing nothing is
        // recorded as an empty string, which keeps the two lists in step with the calls.
        dialogProposals << (d.selectedFiles().isEmpty() ? QString() : d.selectedFiles().constFirst());
        if (fileNames.empty())
            return QString();
        const QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
};

// Two persons, three places (the last with a picture and two hotspots), two keywords, law, a dialogue.
CaseFile sampleCase()
{
    // Hotspot braces list x1, x2, y1, y2, as the drag test shows: hotspot 1 spans 100..300 across
    // and 100..200 down, and hotspot 2 spans 400..500 by 300..400. Place 9 in newPlaces is not in
    // the case, and the trailing '#' of keyword 0 and the portrait codes dm1 and bf2 are not part
    // of the names the editor shows.
    CaseFile c = newCaseFile();
    c.caseName = QStringLiteral("Rain/../Man");
    c.planetPicture = QStringLiteral("ossery");
    c.judgePicture = 1;
    c.paragraphCount = 1;
    c.lawParagraphs.redim(1, 1);
    c.lawParagraphs(1) = QStringLiteral("§ 1 Theft");
    c.personCount = 2;
    c.persons.redim(1, 2);
    c.persons(1) = CasePerson{QStringLiteral("Rix Valozdm1"), 0, 2};
    c.persons(2) = CasePerson{QStringLiteral("Leabf2"), 1, 2};
    c.placeLast = 2;
    c.places.redim(0, 2);
    c.places(0).name = QStringLiteral("Office");
    c.places(1).name = QStringLiteral("Court");
    c.places(2).name = QStringLiteral("Harbour");
    c.places(2).picture = QStringLiteral("harbour");
    c.places(2).hotspotCount = 2;
    c.places(2).hotspots.redim(1, 2);
    c.places(2).hotspots(1) = Hotspot{100, 300, 100, 200, 0, 1};
    c.places(2).hotspots(2) = Hotspot{400, 500, 300, 400, 0, 0};
    c.keywordLast = 1;
    c.keywords.redim(0, 1);
    c.keywords(0).name = QStringLiteral("Police report#");
    c.keywords(1).name = QStringLiteral("Knife");
    for (int k = 0; k <= 1; ++k)
        c.keywords(k).dialogues.redim(1, 2, 1, 2);
    c.keywords(1).dialogues(1, 2).lines[1] = QStringLiteral("Where were you?");
    c.keywords(1).dialogues(1, 2).newPlaces = QStringLiteral("9,1");
    return c;
}

// A missing widget yields a non-empty "<no name>" text, so a box that does not exist fails both
// the non-empty and the empty checks instead of passing silently.
QString shown(EditorWindow& w, const QString& name)
{
    QWidget* b = w.findChild<QWidget*>(name);
    return b ? qv::editor::boxText(static_cast<const QWidget*>(b)) : QStringLiteral("<no %1>").arg(name);
}

// Selecting everything first makes the insert replace the whole text. An empty text is entered by
// pressing Delete on the selection.
void type(QLineEdit* e, const QString& text)
{
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        e->insert(text);
}

// The selector is driven through its Num property, which is how these tests move the editor to a
// paragraph, person, place, hotspot, keyword or dialogue person.
void select(EditorWindow& w, Selector s, int n)
{
    w.selector(s)->setProperty("Num", n);
}

// A mouse event at an exact point: the picture's scale puts corners between whole widget pixels.
void mouse(QWidget* target, QEvent::Type type, QPointF at)
{
    // On release the button that went up is no longer among the held buttons, while press and move
    // carry the left button as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Points are in picture coordinates and mapped through toWidget. One move at the midpoint comes
// before the move to the end, so the picture sees a drag in progress and not a jump.
void drag(HotspotPicture* pic, QPoint from, QPoint to)
{
    mouse(pic, QEvent::MouseButtonPress, pic->toWidget(from));
    mouse(pic, QEvent::MouseMove, pic->toWidget((from + to) / 2));
    mouse(pic, QEvent::MouseMove, pic->toWidget(to));
    mouse(pic, QEvent::MouseButtonRelease, pic->toWidget(to));
}

} // namespace

class TestEditorForm : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before every test function and every data row, so each one gets a fresh
    // temporary program and author folder, new prompts and a new window.
    void init()
    {
        QVERIFY(dir.isValid());
        oldProgram = programFolder();
        oldUser = userFolder();
        QDir().mkpath(path("program"));
        QDir().mkpath(path("author"));
        // The program and user folders are pointed into the temporary directory, so shipped and
        // user cases are looked up there and not in the real installation.
        setProgramFolder(path("program"));
        setUserFolder(path("user"));
        prompts = std::make_unique<FormPrompts>();
        window = std::make_unique<EditorWindow>(prompts.get());
    }
    void cleanup()
    {
        // The window goes first, while the folders still point at the temporary directory, and
        // only then are the saved folders restored.
        window.reset();
        setProgramFolder(oldProgram);
        setUserFolder(oldUser);
    }

    void everyBoxHasAVisibleLabel();
    void newAndOpenClearWhatNoLongerBelongs_data();
    void newAndOpenClearWhatNoLongerBelongs();
    void nameAndPortraitSplitAndJoin_data();
    void nameAndPortraitSplitAndJoin();
    void portraitCodeOfOtherLengthsIsNotStored();
    void discoveryListsArePickedByName();
    void colourDialog_data();
    void colourDialog();
    void hotspotsAreDrawnOnThePlacesPicture();
    void saveAsProposesTheUsersCasesFolder();
    void checkPanelNamesFieldsAsTheAuthorKnowsThem_data();
    void checkPanelNamesFieldsAsTheAuthorKnowsThem();
    void checkPanelFindsPicturesAsTheGameDoes();
    void aboutShowsTheVersion();

private:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Saves into the author folder under a name with a space in it. Pictures written to that
    // folder lie beside the case, where the editor looks for them.
    QString saveSample(const CaseFile& c = sampleCase())
    {
        const QString p = path("author/harbour case.qvx");
        if (!saveCaseFile(p, c))
            return QString();
        return p;
    }
    // Declared before window so that, with members destroyed in reverse order, the window holding
    // its raw pointer is gone before the prompts.
    std::unique_ptr<FormPrompts> prompts;
    std::unique_ptr<EditorWindow> window;
    QTemporaryDir dir;
    QString oldProgram, oldUser;
};

// Each box is checked on the first tab where it is visible and then taken off the list. Whatever
// remains at the end was visible on no tab, and the failure names it.
void TestEditorForm::everyBoxHasAVisibleLabel()
{
    EditorWindow& w = *window;
    w.show();
    QList<QWidget*> boxes;
    for (const BoxSpec& b : boxSpecs())
        boxes << w.box(b.array, b.index);
    boxes << w.txtPersonName << w.txtPortrait;
    // Only the current tab's widgets count as visible, so every tab is switched to in turn.
    for (int tab = 0; tab < w.SSTab1->count(); ++tab) {
        w.SSTab1->setCurrentIndex(tab);
        for (QWidget* b : boxes) {
            if (!b->isVisibleTo(&w))
                continue;
            QLabel* label = nullptr;
            // A label counts when its buddy is the box, which is what ties a caption to its field
            // for keyboard access.
            for (QLabel* l : w.findChildren<QLabel*>())
                if (l->buddy() == b)
                    label = l;
            QVERIFY2(label, qPrintable(b->objectName()));
            QVERIFY2(label->isVisibleTo(&w) && !label->text().trimmed().isEmpty(), qPrintable(b->objectName()));
            boxes.removeOne(b);
        }
    }
    // A box left over was never shown on any tab, so its label could not be checked either.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.first()->objectName()));
    // The documented captions and tooltips stay.
    QCOMPARE(w.findChild<QLabel*>("lbl_txtPlanet(3)")->text(), QStringLiteral("D"));
    QCOMPARE(w.findChild<QLabel*>("lbl_txtCase(5)")->text(), QStringLiteral("Song"));
    QCOMPARE(w.box(Box::Persons, 1)->toolTip(), QStringLiteral("Name of person"));
}

void TestEditorForm::newAndOpenClearWhatNoLongerBelongs_data()
{
    // One row uses New and the other opens a bare case from disk. Both must leave no trace of the
    // sample case in any box or label.
    QTest::addColumn<bool>("open"); // else New
    QTest::newRow("New") << false;
    QTest::newRow("Open a case without persons, hotspots or law") << true;
}

void TestEditorForm::newAndOpenClearWhatNoLongerBelongs()
{
    QFETCH(bool, open);
    EditorWindow& w = *window;
    QVERIFY(w.loadCase(saveSample()));
    // Selecting an item of every kind fills the detail boxes and labels first, so their emptiness
    // afterwards proves they were cleared.
    select(w, Selector::Paragraph, 1);
    select(w, Selector::Person, 1);
    select(w, Selector::Place, 2);
    select(w, Selector::Hotspot, 1);
    select(w, Selector::Keyword, 1);
    select(w, Selector::DialoguePerson, 2);
    const QStringList stale = {"txtLaw(1)", "txtPersons(1)", "txtPersons(4)", "txtPlaces(3)", "txtPlaces(6)",
                               "txtPlaces(8)", "txtKeyword(2)", "txtKeyword(9)", "txtPersonName", "txtPortrait"};
    // Every box in the list must hold text before the switch; otherwise the emptiness check after
    // it would prove nothing.
    for (const QString& name : stale)
        QVERIFY2(!shown(w, name).isEmpty(), qPrintable(name));
    QCOMPARE(w.lblPersonPlace->text(), QStringLiteral("Harbour"));
    // Hotspot 1 of the Harbour opens keyword 1, whose name is Knife.
    QCOMPARE(w.lblMonologueKeyword->text(), QStringLiteral("Opens keyword 1: Knife"));
    QCOMPARE(w.lblDialoguePerson->text(), QStringLiteral("Lea"));

    CaseFile other = newCaseFile();
    other.caseName = QStringLiteral("Bare");
    if (open) {
        QVERIFY(saveCaseFile(path("bare.qvx"), other));
        prompts->fileNames = {path("bare.qvx")};
        w.mnuOpen_Click();
    } else {
        w.mnuNew_Click();
        // After New the editor's case is a fresh case with no name at all, so the expected case
        // drops the name too.
        other.caseName.clear();
    }
    QCOMPARE(w.caseFile(), other);
    for (const QString& name : stale)
        QVERIFY2(shown(w, name).isEmpty(), qPrintable(name + QStringLiteral(": ") + shown(w, name)));
    QCOMPARE(w.lblDialoguePerson->text(), QString());
    QCOMPARE(w.lblPersonPlace->text(), QString());
    QCOMPARE(w.lblMonologueKeyword->text(), QString());
    // Loading or starting a case is not an edit, so there is nothing unsaved afterwards.
    QVERIFY(!w.isModified());
}

// The last three characters of the stored name are the portrait code and the rest is the name. For
// "Ann bf2 " the split gives "Ann b" and "f2 ", and an entry of three or fewer characters such as
// "zf3" is all code.
void TestEditorForm::nameAndPortraitSplitAndJoin_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("portrait");
    QTest::newRow("name and code") << "Rix Valozdm1" << "Rix Valoz" << "dm1";
    QTest::newRow("code only") << "zf3" << "" << "zf3";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("blank before the code") << "Ann bf2" << "Ann " << "bf2";
    QTest::newRow("blank inside the code") << "Ann bf2 " << "Ann b" << "f2 ";
    QTest::newRow("letters beyond Latin-1") << "Žofie Čápzf3" << "Žofie Čáp" << "zf3";
    QTest::newRow("comma and quote") << "O'Neil, Jrdm9" << "O'Neil, Jr" << "dm9";
}

// The boxes split the stored name exactly as the game reads it, and joining them gives the stored name back.
void TestEditorForm::nameAndPortraitSplitAndJoin()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QFETCH(QString, portrait);
    EditorWindow& w = *window;
    QVERIFY(w.loadCase(saveSample()));
    select(w, Selector::Person, 2);
    // Typed into person 2's stored-name box, the entry must split into the name and portrait boxes
    // exactly as the game's own split does.
    type(static_cast<QLineEdit*>(w.box(Box::Persons, 1)), stored);
    QCOMPARE(w.txtPersonName->text(), name);
    QCOMPARE(w.txtPortrait->text(), portrait);
    const PersonEntryParts game = splitPersonEntry(stored);
    QCOMPARE(game.name.toString(), name);
    QCOMPARE(game.portrait.toString(), portrait);

    // Typed apart into a fresh person, they join into the same stored name.
    select(w, Selector::Person, 1);
    type(w.txtPortrait, QString());
    type(w.txtPersonName, name);
    type(w.txtPortrait, portrait);
    // Person 1 now holds the joined name, and person 2 still holds the stored text typed into it
    // earlier.
    QCOMPARE(w.caseFile().persons(1).name, stored);
    QCOMPARE(shown(w, "txtPersons(1)"), stored);
    QCOMPARE(w.caseFile().persons(2).name, stored);
}

void TestEditorForm::portraitCodeOfOtherLengthsIsNotStored()
{
    EditorWindow& w = *window;
    QVERIFY(w.loadCase(saveSample()));
    select(w, Selector::Person, 1);
    // Two letters would make the game read "Rix Valo" with the code "zdm": the case keeps its name meanwhile.
    type(w.txtPortrait, QStringLiteral("dm"));
    // The two-letter code is flagged through the box's "rejected" property and not written, so the
    // case is still unchanged and unmodified.
    QCOMPARE(w.caseFile().persons(1).name, QStringLiteral("Rix Valozdm1"));
    QVERIFY(w.txtPortrait->property("rejected").toBool());
    QVERIFY(!w.isModified());
    type(w.txtPortrait, QStringLiteral("dm2"));
    QCOMPARE(w.caseFile().persons(1).name, QStringLiteral("Rix Valozdm2"));
    QVERIFY(!w.txtPortrait->property("rejected").toBool());
    type(w.txtPersonName, QStringLiteral("Rix"));
    // The name box and the three-letter code join without a separator: "Rix" and "dm2" give
    // "Rixdm2".
    QCOMPARE(w.caseFile().persons(1).name, QStringLiteral("Rixdm2"));
    QVERIFY(w.isModified());
    // A code longer than three characters cannot be typed.
    type(w.txtPortrait, QStringLiteral("dm23"));
    // The fourth character is not taken, so the box still reads dm2.
    QCOMPARE(w.txtPortrait->text(), QStringLiteral("dm2"));
}

void TestEditorForm::discoveryListsArePickedByName()
{
    EditorWindow& w = *window;
    QVERIFY(w.loadCase(saveSample()));
    select(w, Selector::Keyword, 1);
    select(w, Selector::DialoguePerson, 2);
    // Clicks the pick button belonging to a detail box number and returns the list of the pick
    // window it opened, or null if either is missing.
    auto openPicker = [&w](int box) -> QListWidget* {
        QToolButton* button = w.cmdPickList.value(box);
        if (!button)
            return nullptr;
        button->click();
        return w.frmPickList ? w.frmPickList->findChild<QListWidget*>("lstPickList") : nullptr;
    };
    // Renders each item as its text with " [x]" appended when ticked, so one comparison checks
    // both the order and the ticks.
    auto texts = [](QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? QStringLiteral(" [x]") : QString());
        return out;
    };

    // Keywords by their shown names; ticking adds at the end, in the order ticked.
    QListWidget* list = openPicker(8);
    QVERIFY(list);
    QCOMPARE(texts(list), (QStringList{"0  Police report", "1  Knife"}));
    list->item(1)->setCheckState(Qt::Checked);
    list->item(0)->setCheckState(Qt::Checked);
    // Ticking Knife and then Police report gives "1,0": entries are written in the order ticked,
    // not in list order.
    QCOMPARE(shown(w, "txtKeyword(8)"), QStringLiteral("1,0"));
    QCOMPARE(w.caseFile().keywords(1).dialogues(1, 2).newKeywords, QStringLiteral("1,0"));
    list->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(w.caseFile().keywords(1).dialogues(1, 2).newKeywords, QStringLiteral("0"));

    // Places: a number the case lacks stays listed, ticked, and can be taken out; the rest keeps its order.
    list = openPicker(9);
    QVERIFY(list);
    // Stored "9,1": the places 0 to 2 come in order with Court ticked, and 9 is listed last as not
    // in the case but still ticked.
    QCOMPARE(texts(list), (QStringList{"0  Office", "1  Court [x]", "2  Harbour", "9  (not in the case) [x]"}));
    list->item(3)->setCheckState(Qt::Unchecked);
    list->item(2)->setCheckState(Qt::Checked);
    // Unticking 9 drops it, and ticking Harbour appends 2 after the 1 that was already there.
    QCOMPARE(w.caseFile().keywords(1).dialogues(1, 2).newPlaces, QStringLiteral("1,2"));

    // Persons by the name the game shows, on the prosecution's side.
    list = openPicker(24);
    QVERIFY(list);
    QCOMPARE(texts(list), (QStringList{"1  Rix Valoz", "2  Lea"}));
    list->item(1)->setCheckState(Qt::Checked);
    QCOMPARE(w.caseFile().keywords(1).dialogues(2, 2).newPersons, QStringLiteral("2"));
    QCOMPARE(w.caseFile().keywords(1).dialogues(1, 2).newPersons, QString());
}

void TestEditorForm::colourDialog_data()
{
    // The stored colour keeps red in the lowest byte, green in the next and blue above them. 65280
    // opens on pure green, and (18, 52, 86) gives 18 + 52·256 + 86·65536 = 5649426.
    QTest::addColumn<qint32>("before");
    QTest::addColumn<QColor>("start"); // what the dialog opens on
    QTest::addColumn<QColor>("picked"); // invalid: cancelled
    QTest::addColumn<QString>("after");
    QTest::newRow("red") << 0 << QColor(0, 0, 0) << QColor(255, 0, 0) << "255";
    QTest::newRow("blue's lowest step") << 255 << QColor(255, 0, 0) << QColor(0, 0, 1) << "65536";
    QTest::newRow("mixed") << 65280 << QColor(0, 255, 0) << QColor(18, 52, 86) << "5649426";
    QTest::newRow("white") << 0 << QColor(0, 0, 0) << QColor(255, 255, 255) << "16777215";
    // A cancelled dialog leaves the stored number alone; 9886975 is 255 + 220·256 + 150·65536, so
    // the dialog opened on (255, 220, 150).
    QTest::newRow("cancelled") << 9886975 << QColor(255, 220, 150) << QColor() << "9886975";
}

void TestEditorForm::colourDialog()
{
    QFETCH(qint32, before);
    QFETCH(QColor, start);
    QFETCH(QColor, picked);
    QFETCH(QString, after);
    CaseFile c = sampleCase();
    c.textColor = before;
    EditorWindow& w = *window;
    QVERIFY(w.loadCase(saveSample(c)));
    // Exactly one answer is queued, and the list of starting colours must show exactly one dialog
    // opened.
    prompts->colours = {picked.isValid() ? std::optional<QColor>(picked) : std::nullopt};
    w.cmdPickColor->click();
    QCOMPARE(prompts->colourStarts, QList<QColor>{start});
    QCOMPARE(shown(w, "txtCase(6)"), after);
    QCOMPARE(QString::number(w.caseFile().textColor), after);
}

void TestEditorForm::hotspotsAreDrawnOnThePlacesPicture()
{
    // The place's picture lies beside the case, as the game finds a user case's own pictures.
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(path("author/harbour.jpg"), "JPG"));
    EditorWindow& w = *window;
    QVERIFY(w.loadCase(saveSample()));
    HotspotPicture* pic = w.picPlace;
    QVERIFY(pic);
    // With the widget one pixel wider and taller than the 400 by 300 picture, picture coordinates
    // map one to one, and the far corner (400, 300) can still be hit.
    pic->setFixedSize(401, 301); // one widget pixel a picture pixel
    select(w, Selector::Place, 2);
    QCOMPARE(pic->pictureSize(), QSize(400, 300));
    select(w, Selector::Hotspot, 1);

    auto corners = [&w](int h) {
        const Hotspot& s = w.caseFile().places(2).hotspots(h);
        return QList<int>{s.x1, s.y1, s.x2, s.y2};
    };
    auto boxes = [&w] {
        return QList<int>{shown(w, "txtPlaces(3)").toInt(), shown(w, "txtPlaces(4)").toInt(), shown(w, "txtPlaces(5)").toInt(),
                          shown(w, "txtPlaces(6)").toInt()};
    };
    // Hotspot 1 starts at 100, 100, 300, 200. A drag from inside by (30, 20) moves all four
    // corners: 130, 120, 330, 220, and the four corner boxes show the same.
    drag(pic, QPoint(200, 150), QPoint(230, 170)); // the inside moves it whole
    QCOMPARE(corners(1), (QList<int>{130, 120, 330, 220}));
    QCOMPARE(boxes(), corners(1));
    drag(pic, QPoint(330, 170), QPoint(380, 170)); // the right edge resizes it
    QCOMPARE(corners(1), (QList<int>{130, 120, 380, 220}));
    drag(pic, QPoint(130, 120), QPoint(140, 110)); // the upper left corner
    QCOMPARE(corners(1), (QList<int>{140, 110, 380, 220}));
    // Corners are kept within the picture, so dragging to (500, 400) stops at (400, 300).
    drag(pic, QPoint(380, 220), QPoint(500, 400)); // held to the picture
    QCOMPARE(corners(1), (QList<int>{140, 110, 400, 300}));
    // (60, 280) lies outside hotspot 1, now spanning 140..400 by 110..300, so a new rectangle is
    // drawn from there. Its corners are put in order, so dragging up and left still gives 10, 240,
    // 60, 280.
    drag(pic, QPoint(60, 280), QPoint(10, 240)); // outside it, drawn anew whichever way the mouse goes
    QCOMPARE(corners(1), (QList<int>{10, 240, 60, 280}));
    // Hotspot 2 was never selected, so none of the drags touched it or hotspot 1's keyword.
    QCOMPARE(corners(2), (QList<int>{400, 300, 500, 400}));
    QCOMPARE(w.caseFile().places(2).hotspots(1).monologueKeyword, 1);
    QVERIFY(w.isModified());

    // Typed corners move the drawing; a click on another hotspot selects it. Hotspot 2 lies past the
    // picture's corner, so only its corner can be hit.
    type(static_cast<QLineEdit*>(w.box(Box::Places, 5)), QStringLiteral("100"));
    QCOMPARE(corners(1), (QList<int>{10, 240, 100, 280}));
    // Hotspot 1 now ends at 100, so the picture's far corner can only hit hotspot 2, which starts
    // exactly there.
    mouse(pic, QEvent::MouseButtonPress, pic->toWidget(QPointF(400, 300)));
    QCOMPARE(w.selection().hotspot, 2);
    QCOMPARE(shown(w, "txtPlaces(3)"), QStringLiteral("400"));

    // With no hotspot selected, a drag changes nothing.
    select(w, Selector::Place, 1);
    // A place without a picture uses the fixed size of the game's place view.
    QCOMPARE(pic->pictureSize(), HotspotPicture::kPlaceSize); // no picture: the game's place view
    const CaseFile before = w.caseFile();
    drag(pic, QPoint(10, 10), QPoint(50, 50));
    QCOMPARE(w.caseFile(), before);
}

void TestEditorForm::saveAsProposesTheUsersCasesFolder()
{
    // A shipped case opened from the program folder.
    const QString shipped = path("program/villa.qvx");
    QVERIFY(saveCaseFile(shipped, sampleCase()));
    // The shipped file's bytes are read before anything is done, so the final comparison shows
    // that no save touched it.
    const QByteArray shippedBytes = [&] {
        QFile f(shipped);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EditorWindow& w = *window;
    // The first answer opens the shipped case and the empty second one cancels the Save As that
    // follows.
    prompts->fileNames = {shipped, QString()};
    w.mnuOpen_Click();
    QCOMPARE(w.fileName(), shipped);
    prompts->dialogProposals.clear();
    // Save As returns false when its dialog is cancelled, but the proposal is recorded before that
    // answer.
    QVERIFY(!w.mnuSaveAs_Click()); // cancelled
    const QString cases = QDir(userCasesFolder()).absolutePath();
    QCOMPARE(prompts->dialogFolders.last(), cases);
    // The proposal keeps the shipped file's name but moves it into the user's cases folder.
    QCOMPARE(prompts->dialogProposals.last(), cases + QStringLiteral("/villa.qvx"));

    // Taken names are numbered; nothing proposed is ever the shipped file.
    QVERIFY(saveCaseFile(cases + QStringLiteral("/villa.qvx"), sampleCase()));
    prompts->fileNames = {QString()};
    w.mnuSaveAs_Click();
    // With villa.qvx already taken there, the next proposal is numbered "villa 2".
    QCOMPARE(prompts->dialogProposals.last(), cases + QStringLiteral("/villa 2.qvx"));

    // A new case is named after its case name, made safe for a file name.
    w.mnuNew_Click();
    QLineEdit* caseName = static_cast<QLineEdit*>(w.box(Box::Case, 0));
    type(caseName, QStringLiteral("Rain/../Man"));
    prompts->fileNames = {QString()};
    // A new case has no file yet, so Save opens the file dialog and its proposal can be checked.
    w.mnuSave_Click();
    // The slashes of "Rain/../Man" become spaces, so the name cannot climb out of the cases
    // folder.
    QCOMPARE(prompts->dialogProposals.last(), cases + QStringLiteral("/Rain .. Man.qvx"));
    type(caseName, QStringLiteral("../.."));
    prompts->fileNames = {QString()};
    w.mnuSave_Click();
    // A case name made only of dots and slashes must still be proposed inside the cases folder,
    // whatever file name it turns into.
    QVERIFY2(QFileInfo(prompts->dialogProposals.last()).absolutePath() == cases, qPrintable(prompts->dialogProposals.last()));
    type(caseName, QString());
    prompts->fileNames = {QString()};
    w.mnuSave_Click();
    // An empty case name falls back to "New case".
    QCOMPARE(prompts->dialogProposals.last(), cases + QStringLiteral("/New case.qvx"));

    // Every proposal recorded in this test is checked again: none lies under the program folder.
    for (const QString& proposal : prompts->dialogProposals)
        QVERIFY2(!proposal.startsWith(QDir(programFolder()).absolutePath()), qPrintable(proposal));
    QFile f(shipped);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), shippedBytes);
}

void TestEditorForm::checkPanelNamesFieldsAsTheAuthorKnowsThem_data()
{
    // authorWhere turns a problem's internal path into the words of the editor's labels. It adds
    // names from the case where the index exists, and passes an unknown path through unchanged.
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("named");
    QTest::newRow("keyword kind") << int(CaseProblem::Keywords) << "keywords(0).kind" << "Keyword 0 (Police report): kind";
    QTest::newRow("keyword") << int(CaseProblem::Keywords) << "keywords(1)" << "Keyword 1 (Knife)";
    QTest::newRow("dialogue list") << int(CaseProblem::Keywords) << "keywords(1).dialogues(1, 2).newPlaces"
                                   << "Keyword 1 (Knife), defense text with person 2 (Lea): new places";
    QTest::newRow("prosecution effect") << int(CaseProblem::Keywords) << "keywords(1).dialogues(2, 1).exactEffect"
                                        << "Keyword 1 (Knife), prosecution text with person 1 (Rix Valoz): exact";
    // Keyword 7 and person 9 are not in the sample case, so only their numbers are given, without
    // names.
    QTest::newRow("missing person") << int(CaseProblem::Keywords) << "keywords(7).dialogues(2, 9).newPersons"
                                    << "Keyword 7, prosecution text with person 9: new persons";
    QTest::newRow("person code") << int(CaseProblem::Persons) << "persons(1).name" << "Person 1 (Rix Valoz): name with portrait code";
    QTest::newRow("person place") << int(CaseProblem::Persons) << "persons(2).placeIndex" << "Person 2 (Lea): place index";
    QTest::newRow("hotspot keyword") << int(CaseProblem::Places) << "places(2).hotspots(1).monologueKeyword"
                                     << "Place 2 (Harbour), hotspot 1: object monologue keyword";
    QTest::newRow("empty hotspot") << int(CaseProblem::Places) << "places(2).hotspots(2)" << "Place 2 (Harbour), hotspot 2";
    QTest::newRow("place picture") << int(CaseProblem::Places) << "places(2).picture" << "Place 2 (Harbour): picture";
    QTest::newRow("planet picture") << int(CaseProblem::Planet) << "planetPicture" << "Planet picture";
    QTest::newRow("shares") << int(CaseProblem::Planet) << "deloonyPercent + bedoraPercent + zanattiPercent"
                            << "Deloony %, Bedora % and Zanatti %";
    QTest::newRow("date") << int(CaseProblem::Trial) << "startDate" << "Date at start (d.m.y)";
    QTest::newRow("law") << int(CaseProblem::Law) << "lawParagraphs" << "Law paragraphs";
    QTest::newRow("unknown") << int(CaseProblem::Trial) << "somethingNew" << "somethingNew";
}

void TestEditorForm::checkPanelNamesFieldsAsTheAuthorKnowsThem()
{
    QFETCH(int, area);
    QFETCH(QString, where);
    QFETCH(QString, named);
    CaseProblem p;
    p.area = CaseProblem::Area(area);
    p.where = where;
    QCOMPARE(authorWhere(sampleCase(), p), named);
}

// Pictures are looked for beside the case being edited, then in the program folder, as the game finds them.
void TestEditorForm::checkPanelFindsPicturesAsTheGameDoes()
{
    // Empty files are enough to be found. Two pictures go into the program folder and two beside
    // the saved case, leaving only the planet picture, ossery, nowhere.
    for (const char* name : {"program/judge1.jpg", "program/dm1.jpg", "author/bf2.jpg", "author/harbour.jpg"}) {
        QFile f(path(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The panel is open on a case from another folder; opening this one checks it again, beside it.
    QDir().mkpath(path("other"));
    QVERIFY(saveCaseFile(path("other/first.qvx"), newCaseFile()));
    EditorWindow& w = *window;
    // saveSample runs while the queue is filled, so the sample file already exists when the second
    // Open takes its path.
    prompts->fileNames = {path("other/first.qvx"), saveSample()};
    w.mnuOpen_Click();
    // The check runs first on the case from the other folder. Opening the sample must check it
    // again against its own folder; otherwise bf2 and harbour, which lie only beside the sample,
    // would be reported missing.
    w.mnuCheck->trigger();
    w.mnuOpen_Click();
    QCOMPARE(w.fileName(), path("author/harbour case.qvx"));
    QStringList missing;
    for (int i = 0; i < w.lstProblems->count(); ++i)
        if (w.lstProblems->item(i)->text().contains(QStringLiteral("warning: picture")))
            missing << w.lstProblems->item(i)->text();
    // Exactly one missing-picture warning is expected, the planet picture's; every picture found
    // in either folder must raise none.
    QCOMPARE(missing.size(), 1);
    QVERIFY2(missing.first().startsWith(QStringLiteral("Planet picture: warning: picture \"ossery.jpg\" is neither in ")),
             qPrintable(missing.first()));
}

void TestEditorForm::aboutShowsTheVersion()
{
    // Only the prompts and the parent window are passed in; the empty braces leave the box's
    // remaining argument at its default.
    AboutBox about(prompts.get(), {}, window.get());
    QLabel* version = about.findChild<QLabel*>("lblVersionNumber");
    QVERIFY(version);
    // The label shows the version macro from the build, and the macro must begin with a major and
    // a minor number.
    QCOMPARE(version->text(), QStringLiteral("Version " QUORVANE_VERSION));
    QVERIFY(QStringLiteral(QUORVANE_VERSION).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+"))));
    QCOMPARE(about.lblVersion->text(), QStringLiteral("by Varnok"));
    // Not clipped: the label is as wide as its text and inside the box.
    QVERIFY(version->width() >= version->sizeHint().width());
    QVERIFY(about.rect().contains(version->geometry()));
}

// Creates the application object the widgets need and runs each private slot, with init and
// cleanup around every test and data row.
QTEST_MAIN(TestEditorForm)
#include "test_editorform.moc"
