// The "Persons & Places" page: persons, places and the hotspots of the place shown.
#include "editorparts.h"
#include "editorwindow.h"
#include "textboxes.h"
#include "picturepreview.h"
#include "voicesample.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qv::editor {

QWidget* EditorWindow::buildPersonsPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    Frame5 = new QGroupBox(QStringLiteral("Persons"), page);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* g5 = new QGridLayout(Frame5);
    SlideText2 = makeSelector("SlideText2", "Current person", true);
    g5->addWidget(SlideText2, 0, 0);
    g5->addWidget(makeBox(Box::Persons, 0), 0, 1);
    g5->addWidget(withPersonPreviews(makeBox(Box::Persons, 1), m_media), 0, 2, 1, 2);
    g5->addWidget(caption(QStringLiteral("days after start"), Frame5), 1, 2, Qt::AlignRight);
    g5->addWidget(makeBox(Box::Persons, 3), 1, 3);
    g5->addWidget(caption(QStringLiteral("place index"), Frame5), 2, 2, Qt::AlignRight);
    g5->addWidget(makeBox(Box::Persons, 4), 2, 3);
    g5->setColumnStretch(2, 1);
    v->addWidget(Frame5);

    Frame6 = new QGroupBox(QStringLiteral("Places"), page);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* g6 = new QGridLayout(Frame6);
    SlideText3 = makeSelector("SlideText3", "Current place", true);
    g6->addWidget(SlideText3, 0, 0);
    g6->addWidget(makeBox(Box::Places, 7), 0, 1);
    g6->addWidget(makeBox(Box::Places, 0), 0, 2, 1, 2);
    g6->addWidget(withPicturePreview(makeBox(Box::Places, 1), m_media, QStringLiteral("picPlacePreview")), 1, 2, 1, 2);
    SlideText4 = makeSelector("SlideText4", "Current hotspot", true);
    g6->addWidget(SlideText4, 2, 0);
    g6->addWidget(makeBox(Box::Places, 2), 2, 1);
    g6->addWidget(caption(QStringLiteral("object monologue index"), Frame6), 2, 2, Qt::AlignRight);
    g6->addWidget(makeBox(Box::Places, 8), 2, 3);
    g6->setColumnStretch(2, 1);

    // The corner boxes stand at the dots of the sketch: x1, y1 above the upper left, x2, y2 below the lower right.
    picHotspot = new HotspotSketch(Frame6);
    picHotspot->setObjectName(QStringLiteral("picHotspot"));
    const int boxH = QLineEdit().sizeHint().height();
    const int w = narrowWidth() - 60;
    const int gap = 6;
    const QRect area(30, boxH + gap + 4, w - 60, 150);
    picHotspot->setArea(area);
    picHotspot->setFixedSize(w, area.bottom() + 4 + gap + boxH + 2);
    auto place = [&](int index, int x, int y) {
        QWidget* b = makeBox(Box::Places, index);
        b->setParent(picHotspot);
        b->move(x, y);
    };
    place(3, area.left() - 8, 0);
    place(4, area.left() - 8 + kNumberWidth + gap, 0);
    place(5, area.right() + 8 - 2 * kNumberWidth - gap, area.bottom() + 4 + gap);
    place(6, area.right() + 8 - kNumberWidth, area.bottom() + 4 + gap);
    g6->addWidget(picHotspot, 3, 0, 1, 4, Qt::AlignHCenter);
    v->addWidget(Frame6);
    v->addStretch(1);

    connect(SlideText2, SIGNAL(NewMax(int)), this, SLOT(SlideText2_NewMax(int)));
    connect(SlideText2, SIGNAL(Change(int)), this, SLOT(SlideText2_Change(int)));
    connect(SlideText3, SIGNAL(NewMax(int)), this, SLOT(SlideText3_NewMax(int)));
    connect(SlideText3, SIGNAL(Change(int)), this, SLOT(SlideText3_Change(int)));
    connect(SlideText4, SIGNAL(NewMax(int)), this, SLOT(SlideText4_NewMax(int)));
    connect(SlideText4, SIGNAL(Change(int)), this, SLOT(SlideText4_Change(int)));
    return page;
}

void EditorWindow::SlideText2_NewMax(int m)
{
    if (!growList(m_case, Selector::Person, m))
        return void(refuseGrowth(Selector::Person, m));
    m_modified = true;
    fillBox(Box::Persons, 0, QString::number(m));
    if (m == 1)
        SlideText2->setProperty("Min", 1);
    setBounds(Selector::DialoguePerson, Bounds{1, m});
}

void EditorWindow::SlideText3_NewMax(int m)
{
    if (!growList(m_case, Selector::Place, m))
        return void(refuseGrowth(Selector::Place, m));
    m_modified = true;
    fillBox(Box::Places, 7, QString::number(m + 1));
}

void EditorWindow::SlideText4_NewMax(int m)
{
    if (!growList(m_case, Selector::Hotspot, m, num(Selector::Place)))
        return void(refuseGrowth(Selector::Hotspot, m));
    m_modified = true;
    fillBox(Box::Places, 2, QString::number(m));
    if (m == 1)
        SlideText4->setProperty("Min", 1);
}

void EditorWindow::SlideText2_Change(int)
{
    redraw();
}

void EditorWindow::SlideText3_Change(int n)
{
    fillBox(Box::Places, 2, countText(m_case, Box::Places, 2, n));
    setBounds(Selector::Hotspot, selectorBounds(m_case, Selector::Hotspot, n));
    redraw();
}

void EditorWindow::SlideText4_Change(int)
{
    redraw();
}

} // namespace qv::editor
