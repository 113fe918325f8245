// The "Trial Data & Law" page: the trial data and the law paragraphs with their selector.
#include "editorparts.h"
#include "editorwindow.h"
#include "textboxes.h"
#include "picturepreview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qv::editor {

QWidget* EditorWindow::buildTrialPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    Frame3 = new QGroupBox(QStringLiteral("Trial Data"), page);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* g = new QGridLayout(Frame3);
    g->addWidget(makeBox(Box::Trial, 0), 0, 0);
    g->addWidget(withPicturePreview(makeBox(Box::Trial, 1), m_media, QStringLiteral("picJudgePreview"), QSize(45, 48), judgePictureName), 0, 1);
    g->addWidget(makeBox(Box::Trial, 2), 1, 0, 1, 2);
    g->addWidget(makeBox(Box::Trial, 3), 2, 0, 1, 2);
    g->addWidget(makeBox(Box::Trial, 4), 3, 0, 1, 2);
    g->addWidget(makeBox(Box::Trial, 5), 4, 0);
    g->addWidget(makeBox(Box::Trial, 6), 4, 1);
    static_cast<QLineEdit*>(box(Box::Trial, 1))->setPlaceholderText(QStringLiteral("judge"));
    static_cast<QLineEdit*>(box(Box::Trial, 6))->setPlaceholderText(QStringLiteral("trial"));
    v->addWidget(Frame3);

    Frame4 = new QGroupBox(QStringLiteral("Law paragraphs"), page);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QVBoxLayout(Frame4);
    auto* row = new QHBoxLayout;
    SlideText1 = makeSelector("SlideText1", "Current paragraph", true);
    row->addWidget(SlideText1);
    row->addWidget(makeBox(Box::Law, 0));
    row->addStretch();
    f4->addLayout(row);
    f4->addWidget(makeBox(Box::Law, 1), 1);
    v->addWidget(Frame4, 1);

    connect(SlideText1, SIGNAL(NewMax(int)), this, SLOT(SlideText1_NewMax(int)));
    connect(SlideText1, SIGNAL(Change(int)), this, SLOT(SlideText1_Change(int)));
    return page;
}

void EditorWindow::SlideText1_NewMax(int m)
{
    if (!growList(m_case, Selector::Paragraph, m))
        return void(refuseGrowth(Selector::Paragraph, m));
    m_modified = true;
    fillBox(Box::Law, 0, QString::number(m));
    if (m == 1)
        SlideText1->setProperty("Min", 1);
}

void EditorWindow::SlideText1_Change(int)
{
    redraw();
}

} // namespace qv::editor
