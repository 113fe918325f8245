// The Check case panel: the problems of the case being edited, each leading to the box that edits it.
#include "editorparts.h"
#include "editorwindow.h"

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
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace qv::editor {

namespace {

// Which box edits a field that the case check names (the last part of its "where").
std::optional<std::pair<Box, int>> boxForField(CaseProblem::Area area, const QString& field, int side)
{
    static const QHash<QString, std::pair<Box, int>> top = {
        {QStringLiteral("planetName"), {Box::Planet, 0}},     {QStringLiteral("planetPicture"), {Box::Planet, 1}},
        {QStringLiteral("planetDescription"), {Box::Planet, 2}}, {QStringLiteral("deloonyPercent"), {Box::Planet, 3}},
        {QStringLiteral("bedoraPercent"), {Box::Planet, 4}},  {QStringLiteral("zanattiPercent"), {Box::Planet, 5}},
        {QStringLiteral("caseName"), {Box::Case, 0}},         {QStringLiteral("casePicture"), {Box::Case, 1}},
        {QStringLiteral("levelIntroduction"), {Box::Case, 2}}, {QStringLiteral("defenseIntroduction"), {Box::Case, 3}},
        {QStringLiteral("prosecutionIntroduction"), {Box::Case, 4}}, {QStringLiteral("songNumber"), {Box::Case, 5}},
        {QStringLiteral("textColor"), {Box::Case, 6}},        {QStringLiteral("judgeName"), {Box::Trial, 0}},
        {QStringLiteral("judgePicture"), {Box::Trial, 1}},    {QStringLiteral("charge"), {Box::Trial, 2}},
        {QStringLiteral("prosecutionParty"), {Box::Trial, 3}}, {QStringLiteral("defenseParty"), {Box::Trial, 4}},
        {QStringLiteral("startDate"), {Box::Trial, 5}},       {QStringLiteral("trialStartDay"), {Box::Trial, 6}},
    };
    static const QHash<QString, int> dialogue = {
        {QStringLiteral("newKeywords"), 6}, {QStringLiteral("newPlaces"), 7}, {QStringLiteral("newPersons"), 8},
        {QStringLiteral("newNetKeywords"), 9}, {QStringLiteral("logNote"), 10}, {QStringLiteral("sensitiveEffect"), 11},
        {QStringLiteral("exactEffect"), 12}, {QStringLiteral("protectiveEffect"), 13},
    };
    switch (area) {
    case CaseProblem::Planet:
    case CaseProblem::Trial:
        if (top.contains(field))
            return top.value(field);
        break;
    case CaseProblem::Law: return std::pair{Box::Law, 1};
    case CaseProblem::Persons:
        if (field == QLatin1String("daysAfterStart"))
            return std::pair{Box::Persons, 3};
        if (field == QLatin1String("placeIndex"))
            return std::pair{Box::Persons, 4};
        return std::pair{Box::Persons, 1};
    case CaseProblem::Places: {
        static const QHash<QString, int> place = {{QStringLiteral("picture"), 1}, {QStringLiteral("x1"), 3},
                                                  {QStringLiteral("y1"), 4},      {QStringLiteral("x2"), 5},
                                                  {QStringLiteral("y2"), 6},      {QStringLiteral("monologueKeyword"), 8}};
        return std::pair{Box::Places, place.value(field, 0)};
    }
    case CaseProblem::Keywords:
        if (field == QLatin1String("kind"))
            return std::pair{Box::Keyword, 1};
        if (side != 0 && dialogue.contains(field))
            return std::pair{Box::Keyword, dialogue.value(field) + (side == 1 ? 2 : 16)};
        return std::pair{Box::Keyword, 30};
    }
    return std::nullopt;
}

} // namespace

// ---- checking the case

QString EditorWindow::mediaFolder() const
{
    const QString path = !m_fileName.isEmpty() ? m_fileName : m_loadedPath;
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
        dlg->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    refreshProblems();
    frmProblems->show();
    frmProblems->raise();
}

void EditorWindow::refreshProblems()
{
    ++m_checkRun; // a check still running on the worker is older than this one
    showProblems(checkCaseFully(m_case, mediaFolder()));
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
    QThread* worker = QThread::create([found, c = m_case, folder = mediaFolder()] { *found = checkCaseFully(c, folder); });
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
        auto* item = new QListWidgetItem(p.where + QStringLiteral(": ") + (warning ? QStringLiteral("warning: ") : QString()) + p.what,
                                         lstProblems);
        item->setIcon(style()->standardIcon(warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxCritical));
        item->setData(Qt::UserRole, i);
    }
    const int warnings = int(m_problems.size()) - errors;
    const QString folder = QDir::toNativeSeparators(mediaFolder());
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
