// The "Keywords" page: a keyword and what each person says about it to either side.
#include "editorparts.h"
#include "editorwindow.h"
#include "textboxes.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qv::editor {

QWidget* EditorWindow::buildKeywordsPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    Frame7 = new QGroupBox(QStringLiteral("Keywords"), page);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    auto* f7 = new QVBoxLayout(Frame7);
    v->addWidget(Frame7);

    auto* top = new QGridLayout;
    SlideText5 = makeSelector("SlideText5", "Current keyword", true);
    top->addWidget(SlideText5, 0, 0);
    top->addWidget(makeBox(Box::Keyword, 0), 0, 1);
    QWidget* name = makeBox(Box::Keyword, 30);
    static_cast<QLineEdit*>(name)->setAlignment(Qt::AlignCenter);
    top->addWidget(name, 0, 2);
    top->addWidget(makeBox(Box::Keyword, 1), 0, 3);
    auto* personRow = new QHBoxLayout;
    personRow->addStretch();
    personRow->addWidget(caption(QStringLiteral("dialog with person number:"), Frame7, "lblPersonNumber"));
    SlideText6 = makeSelector("SlideText6", "Person index", false);
    personRow->addWidget(SlideText6);
    top->addLayout(personRow, 1, 0, 1, 4);
    top->setColumnStretch(2, 1);
    f7->addLayout(top);

    auto* columns = new QHBoxLayout;
    for (int side = 1; side <= 2; ++side) {
        const int base = side == 1 ? 2 : 16;
        auto* col = new QVBoxLayout;
        col->setSpacing(3);
        auto* head = caption(side == 1 ? QStringLiteral("defense text") : QStringLiteral("prosecution text"), Frame7);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        head->setAlignment(Qt::AlignCenter);
        col->addWidget(head);
        for (int i = 0; i < 6; ++i)
            col->addWidget(makeBox(Box::Keyword, base + i), 1);
        col->addWidget(caption(QStringLiteral("new things:   5,6,34,2"), Frame7));
        auto* lists = new QGridLayout;
        lists->setSpacing(3);
        for (int i = 0; i < 4; ++i)
            lists->addWidget(makeBox(Box::Keyword, base + 6 + i), i / 2, i % 2);
        col->addLayout(lists);
        col->addWidget(makeBox(Box::Keyword, base + 10), 1);
        col->addWidget(caption(QStringLiteral("+ more guilty   - more innocent"), Frame7));
        auto* effects = new QHBoxLayout;
        for (int i = 11; i <= 13; ++i) {
            auto* effect = static_cast<QLineEdit*>(makeBox(Box::Keyword, base + i));
            effect->setFixedWidth(kNumberWidth + 28);
            effect->setPlaceholderText(effect->toolTip());
            effects->addWidget(effect);
        }
        effects->addStretch();
        col->addLayout(effects);
        columns->addLayout(col, 1);
        if (side == 1) {
            auto* line = new QFrame(Frame7);
            line->setObjectName(QStringLiteral("Line2"));
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            columns->addWidget(line);
        }
    }
    f7->addLayout(columns, 1);

    connect(SlideText5, SIGNAL(NewMax(int)), this, SLOT(SlideText5_NewMax(int)));
    connect(SlideText5, SIGNAL(Change(int)), this, SLOT(SlideText5_Change(int)));
    connect(SlideText6, SIGNAL(Change(int)), this, SLOT(SlideText6_Change(int)));
    return page;
}

void EditorWindow::SlideText5_NewMax(int m)
{
    if (!growList(m_case, Selector::Keyword, m))
        return void(refuseGrowth(Selector::Keyword, m));
    m_modified = true;
    fillBox(Box::Keyword, 0, QString::number(m + 1));
}

void EditorWindow::SlideText5_Change(int)
{
    redraw();
}

void EditorWindow::SlideText6_Change(int)
{
    redraw();
}

} // namespace qv::editor
