// The author's workbench in the editor's menu: play the case being edited, see its balance, draw its clue map.
#include "balancewindow.h"
#include "cluemapwindow.h"
#include "editorwindow.h"
#include "playcase.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace qv::editor {

void EditorWindow::buildWorkbenchMenu()
{
    m_player = std::make_unique<CasePlayer>();
    mnuCase = menuBar()->addMenu(QStringLiteral("&Case"));
    mnuCase->setObjectName(QStringLiteral("mnuCase"));
    mnuPlay = mnuCase->addAction(QStringLiteral("&Play this case"));
    mnuPlay->setObjectName(QStringLiteral("mnuPlay"));
    mnuPlay->setShortcut(Qt::Key_F5);
    auto* sides = new QActionGroup(this);
    mnuPlayDefense = mnuCase->addAction(QStringLiteral("Play as &defense"));
    mnuPlayDefense->setObjectName(QStringLiteral("mnuPlayDefense"));
    mnuPlayProsecution = mnuCase->addAction(QStringLiteral("Play as p&rosecution"));
    mnuPlayProsecution->setObjectName(QStringLiteral("mnuPlayProsecution"));
    for (QAction* a : {mnuPlayDefense, mnuPlayProsecution}) {
        a->setCheckable(true);
        sides->addAction(a);
    }
    mnuPlayDefense->setChecked(true);
    mnuCase->addSeparator();
    mnuBalance = mnuCase->addAction(QStringLiteral("&Balance report..."));
    mnuBalance->setObjectName(QStringLiteral("mnuBalance"));
    mnuBalance->setShortcut(Qt::Key_F6);
    mnuClueMap = mnuCase->addAction(QStringLiteral("Clue &map..."));
    mnuClueMap->setObjectName(QStringLiteral("mnuClueMap"));
    connect(mnuPlay, &QAction::triggered, this, &EditorWindow::mnuPlay_Click);
    connect(mnuClueMap, &QAction::triggered, this, &EditorWindow::mnuClueMap_Click);
    connect(mnuBalance, &QAction::triggered, this, &EditorWindow::mnuBalance_Click);
}

void EditorWindow::mnuPlay_Click()
{
    const int side = mnuPlayProsecution->isChecked() ? 2 : 1;
    QString message;
    // The case as it stands now, saved or not; its folder is where its pictures are.
    const QString path = !m_fileName.isEmpty() ? m_fileName : m_loadedPath;
    if (!m_player->play(m_case, path, side, &message))
        m_prompts->message(this, QStringLiteral("Play this case"), message, EditorPrompts::Tone::Warning);
}

void EditorWindow::mnuClueMap_Click()
{
    if (!frmClueMap) {
        frmClueMap = new ClueMapWindow(this);
        frmClueMap->setSide(mnuPlayProsecution->isChecked() ? 2 : 1);
        connect(frmClueMap, &ClueMapWindow::redrawRequested, this, [this] { frmClueMap->showCase(m_case); });
        connect(frmClueMap, &ClueMapWindow::itemClicked, this, [this](CaseProblem::Area area, int item) {
            showProblem(CaseProblem{CaseProblem::Error, area, item, QString(), QString()});
        });
        frmClueMap->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    frmClueMap->showCase(m_case);
    frmClueMap->show();
    frmClueMap->raise();
}

BalanceWindow& EditorWindow::balanceWindow()
{
    if (!frmBalance) {
        frmBalance = new BalanceWindow(this);
        // Each run plays the case as it stands then, unsaved edits included; the window keeps its own copy.
        // The games are told the file's bare name, as casewright --balance tells them.
        connect(frmBalance, &BalanceWindow::runRequested, this, [this] {
            frmBalance->run(m_case, QFileInfo(!m_fileName.isEmpty() ? m_fileName : m_loadedPath).fileName());
        });
        // Beside the editor where the screen has room, else as far right as it fits.
        QPoint at = frameGeometry().topRight() + QPoint(8, 0);
        if (const QScreen* s = screen()) {
            const QRect room = s->availableGeometry();
            at.setX(qMax(room.left(), qMin(at.x(), room.right() - frmBalance->width())));
            at.setY(qMax(room.top(), qMin(at.y(), room.bottom() - frmBalance->height())));
        }
        frmBalance->move(at);
    }
    return *frmBalance;
}

void EditorWindow::mnuBalance_Click()
{
    BalanceWindow& w = balanceWindow();
    w.show();
    w.raise();
    w.activateWindow();
    if (!w.isRunning())
        emit w.runRequested();
}

} // namespace qv::editor
