// The game's lists and text boxes wear the game's look on every screen: a font of at least 11 pixels at the
// 800 x 600 stage, a dark panel instead of the desktop's white, light text on it, a selection that shows,
// tick boxes and scroll bars that stand out from the dark panel.
#include "careerscreens.h"
#include "careerstart.h"
#include "casegen.h"
#include "frmcourt.h"
#include "frmgame.h"
#include "frmsaveload.h"
#include "frmvisor.h"
#include "game.h"
#include "knowledge.h"
#include "organiser.h"
#include "qtstage.h"
#include "screens.h"
#include "screensfixture.h"
#include "transcriptview.h"
#include "shell.h"

#include <QAbstractScrollArea>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace qv;

namespace {

int lightness(QColor c) { return c.toHsl().lightness(); }

// A pixel as the player sees it over the darkest stage: a translucent panel is drawn over black.
QColor seen(const QImage& img, QPoint at)
{
    const QColor c = img.pixelColor(at);
    const double a = c.alphaF();
    return QColor::fromRgbF(float(c.redF() * a), float(c.greenF() * a), float(c.blueF() * a));
}

QImage shot(QWidget* w) { return w->grab().toImage(); }

// A point inside the box that no text or row covers: the bottom right of its viewport (or of the line).
QPoint emptySpot(QWidget* box)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) {
        QWidget* vp = area->viewport();
        return vp->mapTo(box, QPoint(vp->width() - 4, vp->height() - 4));
    }
    return QPoint(box->width() - 6, box->height() / 2);
}

bool insideComputer(QWidget* w)
{
    // The office computer's programs are a desktop inside the game and keep their documented white boxes.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->objectName() == QLatin1String("picComputer"))
            return true;
    return false;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void boxesWearTheLook_data();
    void boxesWearTheLook();
    void witnessNameReadable_data();
    void witnessNameReadable();

private:
    Game& g() { return m_shell->game(); }
    QWidget* openScreen(const QString& screen);
    template <class T>
    T* page()
    {
        for (T* p : m_shell->stage().surface()->findChildren<T*>())
            if (p->isVisible())
                return p;
        return nullptr;
    }
    std::unique_ptr<test::ProgramFolderFixture> m_folder;
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<Organiser> m_organiser;
};

void LookTest::init()
{
    test::startScreens(m_folder, m_shell, 3);
    // QV_LOOK_ART names a built program folder whose pictures replace the placeholders in those pictures.
    if (const QString art = qEnvironmentVariable("QV_LOOK_ART"); !art.isEmpty()) {
        QDirIterator it(art, {QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = m_folder->path(QDir(art).relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
    }
    Rnd r(9);
    CaseShape shape;
    shape.persons = 4;
    shape.trialStartDay = 3;
    CaseFile c = makeCase(r, shape);
    c.caseName = QStringLiteral("LOOK");
    QVERIFY(saveCaseFile(m_folder->path(QStringLiteral("look.qvx")), c));
    QVERIFY(saveCareer(m_folder->path(QStringLiteral("Evening.sav")), CareerState{}));
    g().career.playerName = QStringLiteral("Ana");
    QVERIFY(selectCase(g(), m_folder->path(QString()), QStringLiteral("look.qvx")));
    startCase(g(), false);
}

void LookTest::cleanup()
{
    m_organiser.reset();
    m_shell.reset();
    m_folder.reset();
}

QWidget* LookTest::openScreen(const QString& screen)
{
    Game& game = g();
    QtStage* stage = static_cast<QtStage*>(game.stage);
    auto openPanel = [&](Panel panel) -> QWidget* {
        game.career.currentTime = QStringLiteral("0805");
        game.career.currentTurn = 1;
        game.career.currentPlace = 2;
        game.st().openGameScreen(game);
        game.st().hidePanels();
        game.st().showPanel(panel);
        return stage->gameScreen();
    };
    if (screen == QLatin1String("character")) {
        m_shell->newCareer();
        return page<frmCharacter>();
    }
    if (screen == QLatin1String("case list")) {
        showCaseList(*m_shell);
        return page<frmVarnok>();
    }
    if (screen == QLatin1String("save") || screen == QLatin1String("load")) {
        openSaveLoad(*m_shell, m_shell->menu(), screen == QLatin1String("save"));
        return page<frmSaveLoad>();
    }
    if (screen == QLatin1String("place"))
        return openPanel(Panel::Other);
    if (screen.endsWith(QLatin1String("transcript"))) {
        recordLine(game, QStringLiteral("Ula"), QStringLiteral("I was at the harbour all night."));
        QWidget* host = screen == QLatin1String("transcript") ? openPanel(Panel::Other) : openScreen(QStringLiteral("court"));
        if (host)
            toggleTranscript(game, host);
        return host;
    }
    if (screen == QLatin1String("talk"))
        return openPanel(Panel::Talk);
    if (screen == QLatin1String("chat"))
        return openPanel(Panel::Irc);
    if (screen == QLatin1String("organiser")) {
        // Shown as a plain child of the stage rather than through its modal wait, so the test can look at it.
        m_organiser = std::make_unique<Organiser>(game);
        AddLogEntry(game, QStringLiteral("Police report"), QStringLiteral("The report of the case."));
        AddLogEntry(game, QStringLiteral("Harbour - Ula"), QStringLiteral("What Ula said."));
        auto* visor = new frmVisor(*m_shell, game, *m_organiser, m_shell->stage().surface());
        visor->move(250, 100);
        visor->show();
        visor->Image[2]->click();
        return visor;
    }
    if (screen == QLatin1String("court")) {
        CareerState& s = game.career;
        s.currentDay = game.loadedCase.trialStartDay;
        s.currentTurn = 2;
        s.currentTime = QStringLiteral("1000");
        s.currentPlace = 1;
        for (int p = 1; p <= game.loadedCase.personCount; ++p) {
            game.loadedCase.persons(p).daysAfterStart = 0;
            s.knownPersons(p) = -1;
        }
        game.st().openGameScreen(game);
        game.st().showCourt();
        game.OpenWitnessSelection(game);
        return stage->court();
    }
    return nullptr;
}

void LookTest::boxesWearTheLook_data()
{
    // Each screen with the boxes the player reads there; every other list or text box found on the screen is
    // checked as well.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("character") << "character" << QStringList{"txtName"};
    QTest::newRow("case list") << "case list" << QStringList{"File1"};
    QTest::newRow("save") << "save" << QStringList{"slotList", "SaveName"};
    QTest::newRow("load") << "load" << QStringList{"slotList"};
    QTest::newRow("place") << "place" << QStringList{"listOther"};
    QTest::newRow("talk") << "talk" << QStringList{"TalkList", "talkDisplay"};
    QTest::newRow("chat") << "chat" << QStringList{"IRClist", "IRCdisplay", "IRCinput"};
    QTest::newRow("organiser") << "organiser" << QStringList{"Locationlist", "LogList", "txtlogEntry"};
    QTest::newRow("court") << "court" << QStringList{"ISlist", "TalkList"};
    QTest::newRow("transcript") << "transcript" << QStringList{"txtTranscript", "listOther"};
    QTest::newRow("court transcript") << "court transcript" << QStringList{"txtTranscript", "ISlist"};
}

void LookTest::boxesWearTheLook()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, boxes);
    QWidget* root = openScreen(screen);
    QVERIFY(root);

    QList<QWidget*> found;
    for (QWidget* w : root->findChildren<QWidget*>())
        if ((qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QLineEdit*>(w)) && !insideComputer(w)
            && !qobject_cast<QAbstractItemView*>(w->parentWidget()))
            found << w;
    for (const QString& name : boxes) {
        const auto it = std::find_if(found.cbegin(), found.cend(), [&name](QWidget* w) { return w->objectName() == name; });
        QVERIFY2(it != found.cend(), qPrintable(name));
    }

    // Every list gets a row, to see its selection.
    for (QWidget* box : found)
        if (auto* list = qobject_cast<QListWidget*>(box)) {
            if (list->count() == 0)
                list->addItem(QStringLiteral("Row"));
            list->setCurrentRow(0);
            // A ticked row beside unticked ones, where a list has tick boxes.
            if (list->count() > 1 && (list->item(1)->flags() & Qt::ItemIsUserCheckable))
                list->item(1)->setCheckState(Qt::Checked);
        }
    // For a look by eye: QV_LOOK_SHOTS names a folder for a picture of each screen as it opened.
    if (const QString dir = qEnvironmentVariable("QV_LOOK_SHOTS"); !dir.isEmpty())
        m_shell->stage().surface()->grab().save(QDir(dir).filePath(screen + QStringLiteral(".png")));

    for (QWidget* box : found) {
        const QByteArray what = box->objectName().toUtf8();
        // Hidden panels are shown for the look: what matters is how the box draws, not when it appears.
        for (QWidget* w = box; w && w != root; w = w->parentWidget())
            w->show();
        box->ensurePolished();

        QVERIFY2(QFontInfo(box->font()).pixelSize() >= 11, what);

        const QImage plain = shot(box);
        const QColor background = seen(plain, emptySpot(box));
        QVERIFY2(lightness(background) < 80, what + " is drawn on " + background.name().toUtf8());
        const QColor text = box->palette().color(QPalette::Text);
        QVERIFY2(lightness(text) - lightness(background) > 140, what + " writes " + text.name().toUtf8());

        if (box->focusPolicy() != Qt::NoFocus) {
            // The box that has the keyboard shows it in its border.
            m_shell->stage().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&m_shell->stage()));
            const QPoint border(0, box->height() / 2);
            box->clearFocus();
            const QColor without = seen(shot(box), border);
            box->setFocus();
            QVERIFY2(box->hasFocus(), what);
            const QColor with = seen(shot(box), border);
            QVERIFY2(without != with, what + " hides its focus");
            box->clearFocus();
        }

        if (auto* list = qobject_cast<QListWidget*>(box)) {
            // The border and rows of the look cost no row that the plain list of the same size showed.
            QListWidget plain;
            plain.setFont(list->font());
            plain.resize(list->size());
            auto* plainRow = new QListWidgetItem(list->item(0)->text(), &plain);
            plainRow->setFlags(list->item(0)->flags());
            if (plainRow->flags() & Qt::ItemIsUserCheckable)
                plainRow->setCheckState(Qt::Unchecked);
            plain.show();
            const int plainRows = plain.viewport()->height() / plain.sizeHintForRow(0);
            const int rows = list->viewport()->height() / list->sizeHintForRow(0);
            QVERIFY2(rows >= plainRows, what + " shows " + QByteArray::number(rows) + " rows, was " + QByteArray::number(plainRows));

            QListWidgetItem* first = list->item(0);
            first->setSelected(false);
            list->setCurrentRow(-1);
            const QRect row = list->visualItemRect(first);
            const QPoint rowEnd = list->viewport()->mapTo(list, QPoint(row.right() - 3, row.center().y()));
            const QColor unselected = seen(shot(list), rowEnd);
            list->setCurrentRow(0);
            const QColor selected = seen(shot(list), rowEnd);
            QVERIFY2(qAbs(lightness(selected) - lightness(unselected)) > 80,
                     what + " selects with " + selected.name().toUtf8() + " on " + unselected.name().toUtf8());
            list->setCurrentRow(-1);

            if (first->flags() & Qt::ItemIsUserCheckable) {
                // The tick box's frame stands out of the dark row.
                const QImage img = shot(list);
                int brightest = 0;
                for (int x = 0; x < 24; ++x)
                    brightest = qMax(brightest, lightness(seen(img, list->viewport()->mapTo(list, QPoint(row.left() + x, row.center().y())))));
                QVERIFY2(brightest > 150, what + " hides its tick boxes");
            }
        }

        if (auto* area = qobject_cast<QAbstractScrollArea*>(box); area && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
            // A scroll bar on the dark panel: a dark groove with a bright handle and arrows.
            QScrollBar* bar = area->verticalScrollBar();
            const QImage img = bar->grab().toImage();
            int bright = 0, dark = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const int l = lightness(seen(img, QPoint(x, y)));
                    bright += l > 150;
                    dark += l < 60;
                }
            QVERIFY2(bright > 0 && dark > img.width() * img.height() / 2, what + " has a desktop scroll bar");
        }
    }

}

void LookTest::witnessNameReadable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short") << "Ula Pin" << true;
    QTest::newRow("long") << "Ottokar Wendelin Abernathy" << true;
    QTest::newRow("very long") << "Maximiliana Theodora Kasimira von Hohenstein-Brandtberg the Third of Orbit Seven" << false;
}

void LookTest::witnessNameReadable()
{
    // The name above the keyword list keeps a readable font and its whole text, and leaves the list alone.
    QFETCH(QString, name);
    QFETCH(bool, whole);
    auto* court = static_cast<frmCourt*>(openScreen(QStringLiteral("court")));
    QVERIFY(court);
    court->closeSelection();
    const QString who = QStringLiteral("Currently interogating ") + name;
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        QLabel* label = court->lblWho;
        if (whole) {
            QCOMPARE(label->text(), who);
        } else {
            QVERIFY(label->text().startsWith(QStringLiteral("Currently interogating Maximiliana")));
            QVERIFY(label->text().endsWith(QChar(0x2026)));
            QCOMPARE(label->toolTip(), who);
        }
        QVERIFY(QFontInfo(label->font()).pixelSize() >= 11);
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QVERIFY(label->geometry().bottom() < court->TalkList->geometry().top());
        QCOMPARE(label->geometry().topLeft(), QPoint(630, 20));
        seen = true;
        court->TalkList->setCurrentRow(0);
        court->talkOK->click();
    });
    QCOMPARE(court->askQuestion(who, {ListEntry{QStringLiteral("End interogation"), 0}}), 0);
    QVERIFY(seen);
}

QTEST_MAIN(LookTest)
#include "test_look.moc"
