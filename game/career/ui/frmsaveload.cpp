#include "frmsaveload.h"

#include "careerscreens.h"
#include "casefile.h"
#include "clock.h"
#include "clockscreens.h"
#include "dayengine.h"
#include "game.h"
#include "media.h"
#include "programfolder.h"
#include "qtstage.h"
#include "shadowlabel.h"
#include "shell.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace qv {

QString saveFileName(const QString& typed)
{
    QString name = typed;
    if (name.endsWith(QStringLiteral(".sav"), Qt::CaseInsensitive) && name.size() > 4)
        name.chop(4);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QStringLiteral("..")))
        return QString();
    for (QChar c : name)
        if (c.unicode() < 32 || c.unicode() == 127 || c.category() == QChar::Other_Control)
            return QString();
    return name + QStringLiteral(".sav");
}

QString savePreviewText(const CareerState& s, const QString& caseName)
{
    QStringList lines;
    lines << QStringLiteral("PLAYER: ") + s.playerName;
    lines << QStringLiteral("REPUTATION: ") + QString::number(roundHalfEven(s.reputation));
    if (s.caseInProgress == -1) {
        const QString t = s.currentTime.size() >= 4 ? s.currentTime : QStringLiteral("0750");
        lines << QString() << QStringLiteral("CURRENT CASE: ") + caseName
              << QStringLiteral("SIDE: ") + (s.playerSide == 0 ? QStringLiteral("Defense") : QStringLiteral("Prosecution"))
              << QString() << QStringLiteral("DAYS AFTER START: ") + QString::number(s.currentDay)
              << QStringLiteral("CURRENT TURN: ") + QString::number(s.currentTurn)
              << QStringLiteral("CURRENT TIME: ") + QString::number(t.left(t.size() - 2).toInt()) + QLatin1Char(':') + t.right(2);
    }
    return lines.join(QLatin1Char('\n'));
}

frmSaveLoad::frmSaveLoad(Shell& shell, QWidget* caller, bool saveMode, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
    , m_caller(caller)
    , m_save(saveMode)
    , m_fromMenu(caller && caller == shell.menu())
{
    setObjectName(QStringLiteral("frmSaveLoad"));
    setFixedSize(800, 600);
    shell.game().saveMode = saveMode ? -1 : 0;
    auto* bg = new QLabel(this);
    bg->setGeometry(0, 0, 800, 600);
    bg->setScaledContents(true);
    bg->setPixmap(loadPicture(QStringLiteral("space"), QSize(800, 600)));
    auto head = ShadowLabel::make(this, QStringLiteral("title"), QStringLiteral("titleShadow"), QRect(0, 20, 800, 60),
                                  gameFont(QStringLiteral("HuxleyVertical BT"), 52), QColor(255, 255, 192));
    head.setAlignment(Qt::AlignCenter);
    title = head.text;
    slotList = new QListWidget(this);
    slotList->setObjectName(QStringLiteral("slotList"));
    slotList->setFont(gameFont(QStringLiteral("Arial"), 15));
    SaveName = new QLineEdit(this);
    SaveName->setObjectName(QStringLiteral("SaveName"));
    SaveName->setGeometry(40, 470, 390, 30);
    SaveName->setFont(gameFont(QStringLiteral("Arial"), 16, true));
    btnOK = screenButton(this, QStringLiteral("btnOK"), QString(), QRect(570, 460, 200, 50));
    lblInfo = makeLabel(this, QStringLiteral("lblInfo"), QRect(470, 100, 300, 300), gameFont(QStringLiteral("Arial"), 15, true),
                        QColor(255, 255, 192));
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo->setWordWrap(true);
    lblHelp = makeLabel(this, QStringLiteral("lblHelp"), QRect(40, 510, 500, 30), gameFont(QStringLiteral("Andy"), 20, true),
                        QColor(220, 220, 255));
    btnDelete = screenButton(this, QStringLiteral("btnDelete"), QStringLiteral("DELETE FILE"), QRect(470, 400, 170, 50));
    btnDelete->setToolTip(QStringLiteral("CAREFUL!"));
    btnBack = screenButton(this, QStringLiteral("btnBack"), m_fromMenu ? QStringLiteral("BACK TO MENU") : QStringLiteral("BACK TO OPTIONS"),
                           QRect(570, 530, 200, 50));

    fillList();
    if (m_save) {
        title->setText(QStringLiteral("Save Game"));
        head.shadow->setText(title->text());
        btnOK->setText(QStringLiteral("Save Game"));
        lblHelp->setText(QStringLiteral("Write the name and click SAVE GAME"));
        slotList->setGeometry(40, 100, 390, 350);
    } else {
        title->setText(QStringLiteral("Load Game"));
        head.shadow->setText(title->text());
        btnOK->setText(QStringLiteral("Load Game"));
        SaveName->hide();
        lblHelp->setText(QStringLiteral("Click the desired game slot and click LOAD GAME"));
        slotList->setGeometry(40, 100, 225, 350);
        btnDelete->move(lblInfo->x(), btnDelete->y());
    }
    refreshInfo();
    if (m_save)
        btnOK->setEnabled(false);

    connect(slotList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        refreshInfo();
        SaveName->setText(item->text().left(item->text().size() - 4));
    });
    connect(SaveName, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_save)
            btnOK->setEnabled(!t.isEmpty());
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { m_save ? save() : load(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = slotList->currentItem())
            QFile::remove(QDir(programFolder()).filePath(item->text()));
        fillList();
        refreshInfo();
    });
    connect(btnBack, &QPushButton::clicked, this, [this] { back(); });
    SaveName->clear();
    // The name box takes the keys once the screen shows.
    QTimer::singleShot(0, SaveName, [this] { SaveName->setFocus(); });
}

void frmSaveLoad::fillList()
{
    slotList->clear();
    slotList->addItems(QDir(programFolder()).entryList({QStringLiteral("*.sav")}, QDir::Files | QDir::Hidden,
                                                        QDir::Name | QDir::IgnoreCase));
    if (slotList->count() > 0)
        slotList->setCurrentRow(0);
}

void frmSaveLoad::refreshInfo()
{
    QListWidgetItem* item = slotList->currentItem();
    if (!item) {
        btnOK->setEnabled(m_save && !SaveName->text().isEmpty());
        btnDelete->hide();
        lblInfo->hide();
        return;
    }
    btnOK->setEnabled(!m_save || !SaveName->text().isEmpty());
    btnDelete->show();
    lblInfo->show();
    if (m_save) {
        lblInfo->clear();
        return;
    }
    // The preview shows whatever could be read; a damaged save is no reason to stop.
    CareerState preview;
    loadCareer(QDir(programFolder()).filePath(item->text()), preview);
    CaseFile previewCase;
    if (preview.caseInProgress == -1 && !preview.caseFileName.isEmpty())
        loadCaseFile(QDir(programFolder()).filePath(preview.caseFileName), previewCase);
    lblInfo->setText(savePreviewText(preview, previewCase.caseName));
}

void frmSaveLoad::save()
{
    const QString file = saveFileName(SaveName->text());
    if (file.isEmpty()) {
        m_shell.stage().message(QStringLiteral("Save Game"),
                                QStringLiteral("A save name cannot hold / or \\, \"..\" or control characters. Please choose another name."));
        return;
    }
    QString why;
    if (!saveCareer(QDir(programFolder()).filePath(file), m_shell.game().career, &why)) {
        m_shell.stage().message(QStringLiteral("Save Game"), QStringLiteral("The game could not be saved.\n") + why);
        return;
    }
    back();
}

void frmSaveLoad::load()
{
    QListWidgetItem* item = slotList->currentItem();
    if (!item)
        return;
    // Read everything first: a save or a case that cannot be read leaves the running game as it was.
    CareerState state;
    QString why;
    if (!loadCareer(QDir(programFolder()).filePath(item->text()), state, &why)) {
        m_shell.stage().message(QStringLiteral("Load Game"), QStringLiteral("The saved game cannot be read.\n") + why);
        return;
    }
    // A damaged or edited save may hold a clock and turn no day reaches: set them right, or refuse the clock.
    if (state.caseInProgress == -1
        && !resumableDay(state, isSaturday(state.currentDay) && state.playerSkill != SkillFullHourSaturday, &why)) {
        m_shell.stage().message(QStringLiteral("Load Game"), QStringLiteral("The saved game cannot be continued.\n") + why);
        return;
    }
    CaseFile c;
    if (state.caseInProgress == -1 && !loadCaseFile(QDir(programFolder()).filePath(state.caseFileName), c, &why)) {
        m_shell.stage().message(QStringLiteral("Load Game"),
                                QStringLiteral("The case %1 of this save cannot be read.\n%2").arg(state.caseFileName, why));
        return;
    }
    Game& g = m_shell.game();
    g.st().closeGameScreen();
    if (m_caller && m_caller != m_shell.menu() && m_caller != this)
        m_shell.stage().closePage(m_caller);
    if (m_shell.menu())
        m_shell.menu()->hide();
    g.career = std::move(state);
    g.justLoaded = -1;
    close();
    if (g.career.caseInProgress != -1) {
        showCaseList(m_shell);
        return;
    }
    g.loadedCase = std::move(c);
    if (m_shell.hasAudio() || !m_shell.options().noAudio) {
        m_shell.audio().StopMusic();
        m_shell.audio().switchPlaylist(g.loadedCase.songNumber);
    }
    openGameScreen(g);
    if (g.career.currentTime != QStringLiteral("0750")) {
        QStringList names;
        for (int t = 1; t <= 4; ++t)
            names << placeName(g, g.career.schedule[t]);
        g.st().showPlacesToGo(names, true);
        for (int t = 1; t < g.career.currentTurn; ++t)
            g.st().showTurnTick(t);
    }
}

void frmSaveLoad::back()
{
    Game& g = m_shell.game();
    if (!g.career.caseFileName.isEmpty()) {
        CaseFile c;
        if (loadCaseFile(QDir(programFolder()).filePath(g.career.caseFileName), c))
            g.loadedCase = std::move(c);
    }
    close();
}

void frmSaveLoad::close()
{
    // Over the options the screen is an overlay; from the menu it is a page.
    if (m_fromMenu)
        m_shell.stage().closePage(this);
    else
        m_shell.stage().finishOverlay(this);
}

void openSaveLoad(Shell& shell, QWidget* caller, bool saveMode)
{
    auto* w = new frmSaveLoad(shell, caller, saveMode);
    shell.stage().setBusyCursor(false);
    if (caller && caller == shell.menu()) {
        shell.stage().showPage(w);
        return;
    }
    shell.stage().execOverlay(w, QPoint(0, 0));
    delete w;
    // The scaled stage does not always repaint where an overlay was.
    shell.stage().surface()->update();
}

} // namespace qv
