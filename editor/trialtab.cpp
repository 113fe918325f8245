// The "Trial Data & Law" page: the trial data and the law paragraphs with their selector.
#include "editorparts.h"
#include "editorwindow.h"
#include "textboxes.h"
#include "picturepreview.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qv::editor {

// Builds the page in two group boxes: seven trial boxes in a form, then a row with the paragraph
// selector and count, and the paragraph text below. SlideText1 is kept in a member because
// SlideText1_NewMax later sets its Min.
QWidget* EditorWindow::buildTrialPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageTrial"));
    auto* v = new QVBoxLayout(page);

    Frame3 = new QGroupBox(QStringLiteral("Trial Data"), page);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* g = new QFormLayout(Frame3);
    for (int i : {0, 1, 2, 3, 4, 5, 6}) {
        QWidget* b = makeBox(Box::Trial, i);
        QLabel* label = labelFor(b);
        // Only trial box 1 is wrapped with a 45 by 48 preview named by judgePictureName; the form
        // still gets the box's own label.
        g->addRow(label, i == 1 ? withPicturePreview(b, m_media, QStringLiteral("picJudgePreview"), QSize(45, 48), judgePictureName) : b);
    }
    // The casts assume makeBox made trial boxes 1 and 6 as line edits; they run after the loop has
    // made them.
    static_cast<QLineEdit*>(box(Box::Trial, 1))->setPlaceholderText(QStringLiteral("judge"));
    static_cast<QLineEdit*>(box(Box::Trial, 6))->setPlaceholderText(QStringLiteral("trial"));
    v->addWidget(Frame3);

    Frame4 = new QGroupBox(QStringLiteral("Law paragraphs"), page);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QVBoxLayout(Frame4);
    auto* row = new QHBoxLayout;
    SlideText1 = makeSelector("SlideText1", "Current paragraph", true);
    row->addWidget(caption(QStringLiteral("Paragraph"), Frame4, "lblParagraph"));
    row->addWidget(SlideText1);
    row->addSpacing(12);
    QWidget* count = makeBox(Box::Law, 0);
    row->addWidget(labelFor(count));
    row->addWidget(count);
    row->addStretch();
    f4->addLayout(row);
    QWidget* text = makeBox(Box::Law, 1);
    f4->addWidget(labelFor(text));
    f4->addWidget(text, 1);
    v->addWidget(Frame4, 1);

    // String-based connections: a name that does not match is only reported at run time, and
    // nothing gets connected.
    connect(SlideText1, SIGNAL(NewMax(int)), this, SLOT(SlideText1_NewMax(int)));
    connect(SlideText1, SIGNAL(Change(int)), this, SLOT(SlideText1_Change(int)));
    alignFormLabels(page);
    return page;
}

// Grows the paragraph list to m. On refusal it returns before the case is marked modified.
// Otherwise the count box (Law 0) shows m, so m = 3 writes "3", and the first paragraph also sets
// the selector's Min to 1.
void EditorWindow::SlideText1_NewMax(int m)
{
    if (!growList(m_case, Selector::Paragraph, m))
        return void(refuseGrowth(Selector::Paragraph, m));
    m_modified = true;
    fillBox(Box::Law, 0, QString::number(m));
    if (m == 1)
        SlideText1->setProperty("Min", 1);
}

// The new index is not used; all refreshing is left to redraw().
void EditorWindow::SlideText1_Change(int)
{
    redraw();
}

} // namespace qv::editor
