/*
 * Builds the fixed 800×600 pages that lead from creating the lawyer into a case: character
 * generation, the case list with the choice of side, the planet welcome and the case introduction.
 * Each page keeps the Shell and reaches the game and the stage through it. Every page that moves
 * on shows the next page before it closes itself. The path runs from frmCharacter (applyCharacter)
 * to frmVarnok (selectCase on each list move, startCase on START GAME) to frmPlanetWelcome, and
 * then to frmCaseIntro, whose click hands control to caseIntroClicked. Shared helpers give the
 * pages their background, their radio options and their captioned frames.
 */
#include "careerscreens.h"

#include "clockscreens.h"
#include "comfort.h"
#include "cp1250.h"
#include "game.h"
#include "media.h"
#include "programfolder.h"
#include "qtstage.h"
#include "shell.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>
#include <QValidator>

namespace qv {

// Rejects, rather than trims, text longer than the sheet's limit or holding a control character or
// one outside cp1250. txtName can therefore only ever hold a name that can be saved. An empty name
// passes here, and whether it may start is left to the sheet's canStart.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // Names are stored in the code page of the save files; anything else could not be written back.
        if (input.size() > CharacterSheet::maxNameLength)
            return Invalid;
        for (QChar c : input)
            if (!isCp1250(c) || c.category() == QChar::Other_Control)
                return Invalid;
        return Acceptable;
    }
};

static QLabel* background(QWidget* page, const QString& picture)
{
    // Created before the page's other children, so Qt stacks every later sibling above it.
    auto* bg = new QLabel(page);
    bg->setObjectName(QStringLiteral("background"));
    bg->setGeometry(0, 0, 800, 600);
    bg->setScaledContents(true);
    bg->setPixmap(loadPicture(picture, QSize(800, 600)));
    return bg;
}

static QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, QRect r)
{
    // Every radio option on these pages looks the same: a pale-yellow caption and a round 12-pixel
    // indicator that fills when checked.
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    b->setFont(gameFont(QStringLiteral("Arial"), 14, true));
    b->setStyleSheet(QStringLiteral("QRadioButton{color:#ffffc0;}"
                                    "QRadioButton::indicator{width:12px; height:12px; border-radius:7px; border:2px solid #ffffc0;}"
                                    "QRadioButton::indicator:checked{background:#ffdc78;}"));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

static QLabel* groupFrame(QWidget* parent, const QString& name, const QString& caption, QRect r)
{
    // The caption label is created after the frame so that it lies over the top border, 12 pixels
    // above it, and its width is cut to the text plus 12 pixels. Only the frame is returned; the
    // caption stays a sibling owned by the parent.
    auto* f = new QLabel(parent);
    f->setObjectName(name);
    f->setGeometry(r);
    f->setStyleSheet(QStringLiteral("border:1px solid #c0c090; border-radius:4px; background:rgba(0,0,30,140);"));
    auto* t = makeLabel(parent, name + QStringLiteral("Caption"), QRect(r.left() + 10, r.top() - 12, 200, 22),
                        gameFont(QStringLiteral("Andy"), 20, true), QColor(255, 220, 120), caption);
    t->setStyleSheet(QStringLiteral("color:#ffdc78; background:#000018; padding:0 4px;"));
    t->resize(t->fontMetrics().horizontalAdvance(caption) + 12, 22);
    return f;
}

frmCharacter::frmCharacter(Shell& shell, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("frmCharacter"));
    setFixedSize(800, 600);
    background(this, QStringLiteral("space"));
    auto title = ShadowLabel::make(this, QStringLiteral("lblTitle"), QStringLiteral("lblTitleShadow"), QRect(0, 10, 800, 60),
                                   gameFont(QStringLiteral("HuxleyVertical BT"), 52), QColor(255, 255, 192));
    title.setText(QStringLiteral("Character Generation"));
    title.setAlignment(Qt::AlignCenter);

    makeLabel(this, QStringLiteral("lblName"), QRect(30, 82, 80, 28), gameFont(QStringLiteral("Andy"), 22, true),
              QColor(255, 220, 120), QStringLiteral("Name:"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(110, 82, 250, 28);
    txtName->setFont(gameFont(QStringLiteral("Arial"), 16, true));
    // The length cap and the validator both use maxNameLength, so the box and the sheet agree on
    // the limit.
    txtName->setMaxLength(CharacterSheet::maxNameLength);
    txtName->setValidator(new NameValidator(txtName));

    groupFrame(this, QStringLiteral("fraSex"), QStringLiteral("SEX"), QRect(30, 135, 330, 50));
    opMale = option(this, QStringLiteral("opMale"), QStringLiteral("Male"), QRect(45, 148, 120, 28));
    opFemale = option(this, QStringLiteral("opFemale"), QStringLiteral("female"), QRect(200, 148, 120, 28));
    // One QButtonGroup per set keeps sex, race and skill exclusive only within their own set,
    // although all the options share one parent.
    auto* sexGroup = new QButtonGroup(this);
    sexGroup->addButton(opMale);
    sexGroup->addButton(opFemale);

    groupFrame(this, QStringLiteral("fraRace"), QStringLiteral("Race"), QRect(30, 205, 330, 150));
    const QStringList races = {QStringLiteral("Deloony"), QStringLiteral("Bedora"), QStringLiteral("Zanatti")};
    auto* raceGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        // Button i stands for race i + 1 in the sheet: opRace(0) sets race 1.
        opRace[i] = option(this, QStringLiteral("opRace(%1)").arg(i), races[i], QRect(45, 218 + i * 26, 110, 24));
        raceGroup->addButton(opRace[i]);
    }
    lblRaceInfo = makeLabel(this, QStringLiteral("lblRaceInfo"), QRect(160, 214, 195, 136), gameFont(QStringLiteral("Arial"), 12),
                            QColor(220, 220, 255));
    lblRaceInfo->setWordWrap(true);
    lblRaceInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    groupFrame(this, QStringLiteral("fraSkill"), QStringLiteral("SPECIAL SKILL"), QRect(30, 375, 460, 165));
    const QStringList skills = {QStringLiteral("fast talking"), QStringLiteral("Full hour saturday"), QStringLiteral("SPY"),
                                QStringLiteral("sex appeal"), QStringLiteral("expert writer"), QStringLiteral("hacker")};
    auto* skillGroup = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        opSkill[i] = option(this, QStringLiteral("opSkill(%1)").arg(i), skills[i], QRect(45, 388 + i * 25, 190, 24));
        skillGroup->addButton(opSkill[i]);
    }
    lblSkillInfo = makeLabel(this, QStringLiteral("lblSkillInfo"), QRect(240, 386, 245, 150), gameFont(QStringLiteral("Arial"), 13),
                             QColor(220, 220, 255));
    lblSkillInfo->setWordWrap(true);
    lblSkillInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Photo = new QLabel(this);
    Photo->setObjectName(QStringLiteral("Photo"));
    Photo->setGeometry(500, 82, 270, 360);
    Photo->setScaledContents(true);
    Photo->setStyleSheet(QStringLiteral("border:2px solid #c0c090;"));

    btnStart = screenButton(this, QStringLiteral("btnStart"), QStringLiteral("sTART GAME"), QRect(560, 470, 180, 50));
    btnBack = screenButton(this, QStringLiteral("btnBack"), QStringLiteral("BACK TO MENU"), QRect(560, 530, 180, 50));

    // setChecked emits no clicked signal, so the race and skill info labels stay empty until a
    // choice is clicked.
    opMale->setChecked(true);
    opRace[0]->setChecked(true);
    opSkill[0]->setChecked(true);
    // Each edit stores the name in the sheet and decides again whether START may be pressed.
    connect(txtName, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_sheet.setName(t);
        btnStart->setEnabled(m_sheet.canStart());
    });
    // The sheet stores male as 0 and female as -1, the same value that redraw passes to
    // bigPortraitPath.
    connect(opMale, &QRadioButton::clicked, this, [this] { m_sheet.female = 0; redraw(); });
    connect(opFemale, &QRadioButton::clicked, this, [this] { m_sheet.female = -1; redraw(); });
    for (int i = 0; i < 3; ++i)
        connect(opRace[i], &QRadioButton::clicked, this, [this, i] {
            m_sheet.race = i + 1;
            lblRaceInfo->setText(raceDescription(i + 1));
            redraw();
        });
    for (int i = 0; i < 6; ++i)
        connect(opSkill[i], &QRadioButton::clicked, this, [this, i] {
            // Buttons count from 0 and sheet skills from 1, so opSkill(0) sets skill 1.
            m_sheet.skill = i + 1;
            lblSkillInfo->setText(skillDescription(i + 1));
            redraw();
        });
    connect(btnStart, &QPushButton::clicked, this, [this] {
        if (!m_sheet.canStart())
            return;
        // The busy cursor covers applyCharacter and the building of the case list. showCaseList
        // clears it once the list page is up, and only then does this page close.
        m_shell.stage().setBusyCursor(true);
        applyCharacter(m_shell.game(), m_sheet);
        showCaseList(m_shell);
        m_shell.stage().closePage(this);
    });
    connect(btnBack, &QPushButton::clicked, this, [this] {
        m_shell.showMenu();
        m_shell.stage().closePage(this);
    });
    // START stays disabled until a name edit makes the sheet pass canStart.
    btnStart->setEnabled(false);
    redraw();
    // The name box has the keyboard once the screen shows.
    QTimer::singleShot(0, txtName, [this] { txtName->setFocus(); });
}

void frmCharacter::redraw()
{
    // Only the portrait depends on sex and race. It is reloaded at 270×360 after each of those
    // clicks.
    Photo->setPixmap(loadPicture(bigPortraitPath(m_sheet.race, m_sheet.female), QSize(270, 360)));
}

frmVarnok::frmVarnok(Shell& shell, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("frmVarnok"));
    setFixedSize(800, 600);
    background(this, QStringLiteral("space"));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(30, 20, 220, 450);
    File1->setFont(gameFont(QStringLiteral("Arial"), 14));
    // Only the names caseFileNames could read reach the list; the rest come back in unreadable.
    QStringList unreadable;
    File1->addItems(caseFileNames(&unreadable));
    if (!unreadable.isEmpty()) {
        // Told once the list is up; the readable cases stay playable.
        const QString text = QStringLiteral("These cases cannot be read and are left out: ") + unreadable.join(QStringLiteral(", "));
        QTimer::singleShot(0, this, [this, text] { m_shell.stage().message(QStringLiteral("Cases"), text); });
    }

    frame = new QLabel(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(270, 20, 500, 450);
    frame->setStyleSheet(QStringLiteral("border:1px solid #c0c090; border-radius:4px; background:rgba(0,0,30,150);"));
    lblTitle = ShadowLabel::make(this, QStringLiteral("lblTitle"), QStringLiteral("lblTitleShadow"), QRect(285, 30, 470, 50),
                                 gameFont(QStringLiteral("HuxleyVertical BT"), 40), QColor(255, 220, 120));
    lblTitle.setAlignment(Qt::AlignCenter);
    lblIntro = makeLabel(this, QStringLiteral("lblIntro"), QRect(290, 90, 460, 290), gameFont(QStringLiteral("Arial"), 14),
                         QColor(220, 220, 255));
    lblIntro->setWordWrap(true);
    lblIntro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSide = makeLabel(this, QStringLiteral("lblSide"), QRect(290, 395, 200, 28), gameFont(QStringLiteral("Andy"), 22, true),
                        QColor(255, 220, 120), QStringLiteral("Select your side:"));
    opDefense = option(this, QStringLiteral("opDefense"), QStringLiteral("defense"), QRect(300, 428, 140, 28));
    opProsecution = option(this, QStringLiteral("opProsecution"), QStringLiteral("prosecution"), QRect(470, 428, 160, 28));
    opDefense->setChecked(true);

    btnStart = screenButton(this, QStringLiteral("btnStart"), QStringLiteral("START GAME"), QRect(600, 490, 170, 50));
    btnOptions = screenButton(this, QStringLiteral("btnOptions"), QStringLiteral("options"), QRect(30, 490, 170, 50));
    btnBack = screenButton(this, QStringLiteral("btnBack"), QStringLiteral("BACK TO MENU"), QRect(30, 545, 170, 50));
    // The case panel stays hidden and START stays disabled until a picked case loads.
    setCaseShown(false);

    // The case shown follows the current file however it moves, mouse or keys.
    connect(File1, &QListWidget::itemClicked, this, &frmVarnok::caseClicked);
    // currentItemChanged may pass a null item, for example when the list empties; caseClicked
    // returns early on that.
    connect(File1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) { caseClicked(item); });
    connect(btnOptions, &QPushButton::clicked, this, [this] { m_shell.openOptions(this); });
    connect(btnBack, &QPushButton::clicked, this, [this] {
        m_shell.showMenu();
        m_shell.stage().closePage(this);
    });
    connect(btnStart, &QPushButton::clicked, this, [this] {
        m_shell.stage().setBusyCursor(true);
        // The side comes from the prosecution option, and the case is the one selectCase last
        // loaded for the list's current item.
        startCase(m_shell.game(), opProsecution->isChecked());
        m_shell.stage().showPage(new frmPlanetWelcome(m_shell));
        m_shell.stage().closePage(this);
    });
}

// Gating START here means a page with nothing loaded cannot start a case.
void frmVarnok::setCaseShown(bool shown)
{
    frame->setVisible(shown);
    lblTitle.setVisible(shown);
    lblIntro->setVisible(shown);
    lblSide->setVisible(shown);
    opDefense->setVisible(shown);
    opProsecution->setVisible(shown);
    btnStart->setEnabled(shown);
}

void frmVarnok::caseClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    Game& g = m_shell.game();
    // START GAME never starts a case other than the one the list points at.
    if (!selectCase(g, QFileInfo(caseFilePath(item->text())).absolutePath(), item->text())) {
        // A case that fails to load hides the panel and disables START, so the previous case's
        // title and intro do not stay on show.
        setCaseShown(false);
        return;
    }
    lblTitle.setText(g.loadedCase.caseName);
    lblIntro->setText(g.loadedCase.levelIntroduction);
    setCaseShown(true);
}

frmPlanetWelcome::frmPlanetWelcome(Shell& shell, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("frmPlanetWelcome"));
    setFixedSize(800, 600);
    Game& g = shell.game();
    // Music is switched when an audio device exists or when audio was not turned off in the
    // options.
    if (shell.hasAudio() || !shell.options().noAudio) {
        shell.audio().StopMusic();
        shell.audio().switchPlaylist(g.loadedCase.songNumber);
    }
    background(this, QStringLiteral("stars"));
    auto* pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("imgPlanet"));
    pic->setGeometry(440, 120, 320, 320);
    pic->setScaledContents(true);
    // The picture's own sky is darker than the stars around it: a frame makes it a view, not a patch.
    pic->setStyleSheet(QStringLiteral("border: 2px solid #c0a060; border-radius: 4px;"));
    // Case pictures get a leading backslash before loadPicture, as the intro page's background
    // does too.
    pic->setPixmap(loadPicture(QStringLiteral("\\") + g.loadedCase.planetPicture, QSize(320, 320)));
    auto welcome = ShadowLabel::make(this, QStringLiteral("lblWelcome"), QStringLiteral("lblWelcomeShadow"), QRect(40, 40, 380, 50),
                                     gameFont(QStringLiteral("HuxleyVertical BT"), 40), QColor(255, 255, 192));
    welcome.setText(QStringLiteral("Welcome to"));
    auto name = ShadowLabel::make(this, QStringLiteral("lblPlanet"), QStringLiteral("lblPlanetShadow"), QRect(40, 90, 380, 70),
                                  gameFont(QStringLiteral("HuxleyVertical BT"), 60), QColor(255, 220, 120));
    name.setText(g.loadedCase.planetName);
    auto* desc = makeLabel(this, QStringLiteral("lblDescription"), QRect(40, 180, 380, 380), gameFont(QStringLiteral("Arial"), 15),
                           QColor(220, 220, 255), g.loadedCase.planetDescription);
    desc->setWordWrap(true);
    desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A click anywhere goes on: the labels and the picture pass their clicks to the screen.
    for (QLabel* l : findChildren<QLabel*>())
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // This ends the busy cursor that START GAME on the case list turned on.
    shell.stage().setBusyCursor(false);
    addClickHint(this);
}

void frmPlanetWelcome::mousePressEvent(QMouseEvent*) { goOn(); }

// Escape goes on as a click does.
void frmPlanetWelcome::keyPressEvent(QKeyEvent* e)
{
    // Only the first press of a held Escape counts, and the m_done guard in goOn covers any later
    // ones.
    if (e->key() == Qt::Key_Escape && !e->isAutoRepeat()) {
        goOn();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmPlanetWelcome::goOn()
{
    // m_done lets goOn run once. Without it a click followed by an Escape, or two quick clicks,
    // would each open another intro page.
    if (m_done)
        return;
    m_done = true;
    m_shell.stage().showPage(new frmCaseIntro(m_shell));
    m_shell.stage().closePage(this);
}

frmCaseIntro::frmCaseIntro(Shell& shell, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("frmCaseIntro"));
    setFixedSize(800, 600);
    const Game& g = shell.game();
    background(this, QStringLiteral("\\") + g.loadedCase.casePicture);
    const QColor color = caseTextColor(g.loadedCase.textColor);
    lblIntro = ShadowLabel::make(this, QStringLiteral("lblIntro"), QStringLiteral("lblIntroShadow"), QRect(40, 40, 720, 520),
                                 gameFont(QStringLiteral("Arial"), 18, true), color, Qt::black, 2, 1);
    lblIntro.setWordWrap(true);
    lblIntro.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A nonzero playerSide means the prosecution, the same rule trialInfo uses.
    lblIntro.setText(g.career.playerSide != 0 ? g.loadedCase.prosecutionIntroduction : g.loadedCase.defenseIntroduction);
    // Both halves of the shadow label let presses through, so a click on the text still reaches
    // mousePressEvent.
    lblIntro.text->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblIntro.shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    addClickHint(this);
}

void frmCaseIntro::mousePressEvent(QMouseEvent*) { goOn(); }

void frmCaseIntro::keyPressEvent(QKeyEvent* e)
{
    // Any other key, or a repeated Escape, goes to QWidget's default handling.
    if (e->key() == Qt::Key_Escape && !e->isAutoRepeat()) {
        goOn();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmCaseIntro::goOn()
{
    if (m_done)
        return;
    m_done = true;
    // Only a QtStage is given this page through setReplacedByNews; with any other stage
    // caseIntroClicked runs alone. Unlike the earlier pages, this one does not close itself here.
    if (auto* st = dynamic_cast<QtStage*>(m_shell.game().stage))
        st->setReplacedByNews(this);
    caseIntroClicked(m_shell.game());
}

void showCharacterScreen(Shell& shell)
{
    shell.stage().showPage(new frmCharacter(shell));
    // The cursor is cleared after the page is shown, so the busy state of whatever led here lasts
    // until the page is up.
    shell.stage().setBusyCursor(false);
}

void showCaseList(Shell& shell)
{
    shell.stage().showPage(new frmVarnok(shell));
    // This clears the busy cursor that START on frmCharacter turned on before applyCharacter.
    shell.stage().setBusyCursor(false);
}

} // namespace qv
