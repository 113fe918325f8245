#include "frmsaveload.h"

#include "comfort.h"
#include "careerscreens.h"
#include "casefile.h"
#include "clock.h"
#include "clockscreens.h"
#include "dayengine.h"
#include "organiser.h"
#include "game.h"
#include "media.h"
#include "programfolder.h"
#include "qtstage.h"
#include "shadowlabel.h"
#include "savelist.h"
#include "shell.h"
#include "transcriptview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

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
    btnBack->setProperty("qvEscape", true);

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

    // The preview and the name box follow the current file however it moves (mouse or keys), as Load and
    // DELETE FILE act on it; a click on the current file fills the name box too.
    const auto chosen = [this](QListWidgetItem* item) {
        refreshInfo();
        if (item)
            SaveName->setText(item->text().left(item->text().size() - 4));
    };
    connect(slotList, &QListWidget::itemClicked, this, chosen);
    connect(slotList, &QListWidget::currentItemChanged, this, chosen);
    connect(SaveName, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_save)
            btnOK->setEnabled(!t.isEmpty());
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { m_save ? save() : load(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = slotList->currentItem()) {
            const QString path = item->data(Qt::UserRole).toString();
            QFile file(path);
            if (file.remove())
                QFile::remove(transcriptPathFor(path));
            else if (file.exists()) // a save in a read-only folder stays; the player is told so
                m_shell.stage().message(QStringLiteral("Save Game"),
                                        QStringLiteral("The save could not be deleted.\n") + file.errorString());
        }
        fillList();
        refreshInfo();
    });
    connect(btnBack, &QPushButton::clicked, this, [this] { back(); });
    SaveName->clear();
    // The name box takes the keys once the screen shows; in load mode it is hidden, so the list takes them
    // and the arrow keys pick the save at once.
    QTimer::singleShot(0, this, [this] { (m_save ? static_cast<QWidget*>(SaveName) : slotList)->setFocus(); });
}

void frmSaveLoad::fillList()
{
    // Filling the list (opening, after a delete) is no choice of the player: the name box stays as it is.
    const QSignalBlocker block(slotList);
    slotList->clear();
    // Newest first, so the save the player last made or the game last kept is at hand; autosaves stand out.
    for (const SaveEntry& e : listSaves()) {
        auto* item = new QListWidgetItem(e.name, slotList);
        item->setData(Qt::UserRole, e.path);
        item->setData(Qt::UserRole + 1, e.autosave);
        if (e.autosave) {
            item->setForeground(QColor(120, 230, 220));
            item->setToolTip(QStringLiteral("Autosave"));
        }
    }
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
    // The preview shows whatever could be read: the fields are decoded in file order up to the damage (the
    // player and the reputation come first). A damaged save is no reason to stop.
    CareerState preview;
    QByteArray bytes;
    if (readFileBytes(item->data(Qt::UserRole).toString(), bytes, nullptr))
        decodeRecord(*layoutFor<CareerState>, bytes.constData(), bytes.size(), &preview, nullptr);
    CaseFile previewCase;
    if (preview.caseInProgress == -1 && !preview.caseFileName.isEmpty())
        loadCaseFile(caseFilePath(preview.caseFileName), previewCase);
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
    // Saves go to the player's own folder: an installed program folder is read-only.
    const QString folder = makeSavesFolder(&why);
    if (folder.isEmpty() || !writeSaveFiles(m_shell.game(), QDir(folder).filePath(file), &why)) {
        m_shell.stage().message(QStringLiteral("Save Game"), QStringLiteral("The game could not be saved.\n") + why);
        return;
    }
    back();
    showNotice(QStringLiteral("Game saved"));
}

void frmSaveLoad::load()
{
    QListWidgetItem* item = slotList->currentItem();
    if (!item || !loadSavedGame(m_shell, item->data(Qt::UserRole).toString(), this))
        return;
    // This screen and the options under it leave first; the loaded game then goes on from the main loop, so
    // no page or overlay of the old game stays behind the next morning's planning.
    close();
    if (!m_fromMenu && m_caller && m_caller->property("qvOverlay").toBool()) {
        m_caller->hide();
        m_shell.stage().finishOverlay(m_caller);
    }
}

bool loadSavedGame(Shell& shell, const QString& path, QWidget* keep)
{
    // Read everything first: a save or a case that cannot be read leaves the running game as it was.
    CareerState state;
    QString why;
    if (!loadCareer(path, state, &why)) {
        shell.stage().message(QStringLiteral("Load Game"), QStringLiteral("The saved game cannot be read.\n") + why);
        return false;
    }
    // A damaged or edited save may hold a clock and turn no day reaches: set them right, or refuse the clock.
    if (state.caseInProgress == -1
        && !resumableDay(state, isSaturday(state.currentDay) && state.playerSkill != SkillFullHourSaturday, &why)) {
        shell.stage().message(QStringLiteral("Load Game"), QStringLiteral("The saved game cannot be continued.\n") + why);
        return false;
    }
    CaseFile c;
    const QString casePath = caseFilePath(state.caseFileName);
    if (state.caseInProgress == -1 && !loadCaseFile(casePath, c, &why)) {
        shell.stage().message(QStringLiteral("Load Game"),
                              QStringLiteral("The case %1 of this save cannot be read.\n%2").arg(state.caseFileName, why));
        return false;
    }
    // The transcript is a comfort: a missing or damaged one never stops the load.
    QString notice;
    Transcript transcript = readTranscript(path, &notice);
    Game& g = shell.game();
    // The running game goes entirely: its game screen and every other page (the night screen or the case
    // list that opened the options, a save screen...). The menu stays loaded, hidden.
    g.st().closeGameScreen();
    QList<QWidget*> kept{shell.menu()};
    if (keep)
        kept << keep;
    shell.stage().closePagesExcept(kept);
    if (shell.menu())
        shell.menu()->hide();
    g.career = std::move(state);
    g.transcript = std::move(transcript);
    g.justLoaded = -1;
    if (g.career.caseInProgress == -1) {
        g.loadedCase = std::move(c);
        setCaseFolder(QFileInfo(casePath).absolutePath());
    }
    Shell* sh = &shell;
    QTimer::singleShot(0, sh, [sh, notice] {
        continueLoadedGame(*sh);
        if (!notice.isEmpty())
            showNotice(*sh, notice);
    });
    return true;
}

void continueLoadedGame(Shell& shell)
{
    // Only once the save and options screens' waits have returned.
    if (shell.stage().overlayDepth() > 0) {
        QTimer::singleShot(0, &shell, [&shell] { continueLoadedGame(shell); });
        return;
    }
    Game& g = shell.game();
    if (g.career.caseInProgress != -1) {
        showCaseList(shell);
        return;
    }
    if (shell.hasAudio() || !shell.options().noAudio) {
        shell.audio().StopMusic();
        shell.audio().switchPlaylist(g.loadedCase.songNumber);
    }
    g.resumingSave = true;
    openGameScreen(g);
    g.resumingSave = false;
    // A night save has run its planning by now; either way the mini organiser shows the day's plan.
    QStringList names;
    for (int t = 1; t <= 4; ++t)
        names << placeName(g, g.career.schedule[t]);
    g.st().showPlacesToGo(names, !isShortSaturday(g));
    for (int t = 1; t < g.career.currentTurn; ++t)
        g.st().showTurnTick(t);
}

void frmSaveLoad::back()
{
    Game& g = m_shell.game();
    if (!g.career.caseFileName.isEmpty()) {
        CaseFile c;
        const QString path = caseFilePath(g.career.caseFileName);
        if (loadCaseFile(path, c)) {
            g.loadedCase = std::move(c);
            setCaseFolder(QFileInfo(path).absolutePath());
        }
    }
    close();
}

void frmSaveLoad::close()
{
    // Over the options the screen is an overlay; from the menu it is a page.
    if (m_fromMenu) {
        // Saves may have been made or deleted here: the menu's CONTINUE follows.
        if (m_shell.menu())
            m_shell.menu()->updateContinue();
        m_shell.stage().closePage(this);
    } else {
        hide();
        m_shell.stage().finishOverlay(this);
    }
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
