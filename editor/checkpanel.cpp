// The Check case panel: the problems of the case being edited, each leading to the box that edits it.
#include "editorparts.h"
#include "editorwindow.h"
#include "fieldnames.h"

#include "programfolder.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QThread>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace qv::editor {

// ---- checking the case

QString EditorWindow::mediaFolder() const
{
    // The file the case came from or went to last: while Open loads a case, fileName still names the one before.
    const QString path = !m_loadedPath.isEmpty() ? m_loadedPath : m_fileName;
    return path.isEmpty() ? programFolder() : QFileInfo(path).absolutePath();
}

void EditorWindow::mnuCheck_Click()
{
    if (!frmProblems) {
        auto* dlg = new QDialog(this, Qt::Tool);
        frmProblems = dlg;
        dlg->setObjectName(QStringLiteral("frmProblems"));
        dlg->setWindowTitle(QStringLiteral("Check case"));
        auto* v = new QVBoxLayout(dlg);
        lblProblems = new QLabel(dlg);
        lblProblems->setObjectName(QStringLiteral("lblProblems"));
        lblProblems->setTextFormat(Qt::PlainText); // it names the folder, which may look like markup
        lblProblems->setWordWrap(true);
        v->addWidget(lblProblems);
        lstProblems = new QListWidget(dlg);
        lstProblems->setObjectName(QStringLiteral("lstProblems"));
        lstProblems->setWordWrap(true);
        v->addWidget(lstProblems, 1);
        auto* buttons = new QDialogButtonBox(dlg);
        QPushButton* again = buttons->addButton(QStringLiteral("Check again"), QDialogButtonBox::ActionRole);
        again->setObjectName(QStringLiteral("cmdCheckAgain"));
        QPushButton* closeButton = buttons->addButton(QDialogButtonBox::Close);
        v->addWidget(buttons);
        connect(again, &QPushButton::clicked, this, &EditorWindow::mnuCheck_Click);
        connect(closeButton, &QPushButton::clicked, dlg, &QDialog::close);
        connect(lstProblems, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
            const int i = item->data(Qt::UserRole).toInt();
            if (i >= 0 && i < m_problems.size())
                showProblem(m_problems.at(i).problem);
        });
        dlg->resize(520, 360);
        // Beside the window where the screen has room, else over its right edge: never off the screen.
        QPoint at = frameGeometry().topRight() + QPoint(8, 0);
        if (const QScreen* screen = this->screen()) {
            const QRect room = screen->availableGeometry();
            at.setX(std::max(room.left(), std::min(at.x(), room.right() - dlg->width())));
            at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - dlg->height())));
        }
        dlg->move(at);
    }
    refreshProblems();
    frmProblems->show();
    frmProblems->raise();
}

void EditorWindow::refreshProblems()
{
    ++m_checkRun; // a check still running on the worker is older than this one
    // Pictures are looked for as the game finds them: beside the case, then in the program's folder.
    showProblems(checkCaseFully(m_case, mediaFolder(), programFolder()));
}

void EditorWindow::recheckProblems()
{
    if (!frmProblems || !frmProblems->isVisible())
        return;
    const int run = ++m_checkRun;
    // One worker at a time: when it ends, a newer edit starts the next.
    if (m_checkThread && m_checkThread->isRunning())
        return;
    // The largest cases take a good part of a second to check: the author types on meanwhile.
    auto found = std::make_shared<QList<CheckFinding>>();
    QThread* worker = QThread::create([found, c = m_case, folder = mediaFolder(), shared = programFolder()] {
        *found = checkCaseFully(c, folder, shared);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, this, [this, run, found] {
        // Finished is said at the worker's very end: this wait returns at once, and a next one may start.
        if (m_checkThread)
            m_checkThread->wait();
        m_checkThread.clear();
        if (run != m_checkRun)
            recheckProblems();
        else if (frmProblems->isVisible())
            showProblems(*found);
    });
    m_checkThread = worker;
    worker->start();
}

void EditorWindow::showProblems(const QList<CheckFinding>& found)
{
    if (!lstProblems)
        return;
    // Run again after an edit, the list keeps the author's place.
    const int row = lstProblems->currentRow();
    const int scrolled = lstProblems->verticalScrollBar()->value();
    m_problems = found;
    lstProblems->clear();
    int errors = 0;
    for (int i = 0; i < m_problems.size(); ++i) {
        const CaseProblem& p = m_problems.at(i).problem;
        const bool warning = m_problems.at(i).warning;
        errors += warning ? 0 : 1;
        // Named as the author knows the field; the record's own name stays in the tooltip.
        auto* item = new QListWidgetItem(authorWhere(m_case, p) + QStringLiteral(": ") + (warning ? QStringLiteral("warning: ") : QString()) + p.what,
                                         lstProblems);
        item->setIcon(style()->standardIcon(warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxCritical));
        item->setData(Qt::UserRole, i);
        item->setToolTip(p.where);
    }
    const int warnings = int(m_problems.size()) - errors;
    QString folder = QDir::toNativeSeparators(mediaFolder());
    if (QFileInfo(mediaFolder()) != QFileInfo(programFolder()))
        folder += QStringLiteral(" and then ") + QDir::toNativeSeparators(programFolder());
    if (m_problems.isEmpty())
        lblProblems->setText(QStringLiteral("No problems found; every clue can be reached. Pictures were looked for in %1.").arg(folder));
    else if (errors == 0)
        lblProblems->setText(QStringLiteral("Nothing the game cannot use; %1 warning(s): missing pictures (looked for in %2) or clues "
                                            "reachable only the hard way. Double-click a line to go there.")
                                 .arg(warnings)
                                 .arg(folder));
    else
        lblProblems->setText(QStringLiteral("%1 problem(s) the game cannot use or clues that can never be reached, %2 warning(s). "
                                            "Double-click a line to go there.")
                                 .arg(errors)
                                 .arg(warnings));
    if (row >= 0 && row < lstProblems->count())
        lstProblems->setCurrentRow(row);
    lstProblems->verticalScrollBar()->setValue(scrolled);
    emit problemsChecked();
}

void EditorWindow::showProblem(const CaseProblem& problem)
{
    static const int tabOf[] = {0, 1, 1, 2, 2, 3}; // Planet, Trial, Law, Persons, Places, Keywords
    SSTab1->setCurrentIndex(tabOf[problem.area]);
    static const QRegularExpression hotspotPattern(QStringLiteral("\\.hotspots\\((\\d+)\\)"));
    static const QRegularExpression dialoguePattern(QStringLiteral("\\.dialogues\\((\\d+), *(\\d+)\\)"));
    int side = 0;
    if (problem.item >= 0) {
        switch (problem.area) {
        case CaseProblem::Law: setNum(Selector::Paragraph, problem.item); break;
        case CaseProblem::Persons: setNum(Selector::Person, problem.item); break;
        case CaseProblem::Places: {
            setNum(Selector::Place, problem.item);
            const auto m = hotspotPattern.match(problem.where);
            if (m.hasMatch())
                setNum(Selector::Hotspot, m.captured(1).toInt());
            break;
        }
        case CaseProblem::Keywords: {
            setNum(Selector::Keyword, problem.item);
            const auto m = dialoguePattern.match(problem.where);
            if (m.hasMatch()) {
                side = m.captured(1).toInt();
                setNum(Selector::DialoguePerson, m.captured(2).toInt());
            }
            break;
        }
        default: break;
        }
    }
    const QString field = problem.where.section(QLatin1Char('.'), -1).section(QLatin1Char('('), 0, 0);
    if (const auto target = boxForField(problem.area, field, side))
        if (QWidget* w = box(target->first, target->second))
            w->setFocus(Qt::OtherFocusReason);
    activateWindow();
}

} // namespace qv::editor
