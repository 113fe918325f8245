// The "Persons & Places" page: persons, places and the hotspots of the place shown.
#include "casemedia.h"
#include "editorparts.h"
#include "editorwindow.h"
#include "hotspotpicture.h"
#include "media.h"
#include "programfolder.h"
#include "textboxes.h"
#include "picturepreview.h"
#include "voicesample.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QVBoxLayout>

namespace qv::editor {

// Builds the page as two group boxes, persons and places, and wires their boxes together. The
// stored person entry is split into a name and a portrait code and joined back again. Number boxes
// show the name of the place or keyword they point at. The place picture follows the picture-name
// and corner boxes, and dragging on it moves the corners. The three selectors are connected last,
// by signal name.
QWidget* EditorWindow::buildPersonsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pagePersons"));
    auto* v = new QVBoxLayout(page);

    Frame5 = new QGroupBox(QStringLiteral("Persons"), page);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* f5 = new QFormLayout(Frame5);
    SlideText2 = makeSelector("SlideText2", "Current person", true);
    auto* top5 = new QHBoxLayout;
    top5->addWidget(SlideText2);
    top5->addSpacing(12);
    // The count box sits beside the selector; SlideText2_NewMax writes the new count into it.
    QWidget* persons = makeBox(Box::Persons, 0);
    top5->addWidget(labelFor(persons));
    top5->addWidget(persons);
    top5->addStretch();
    f5->addRow(caption(QStringLiteral("Person"), Frame5, "lblPerson"), top5);

    // The name as the game shows it and the portrait code, kept apart; the case stores them joined.
    txtPersonName = new LineBox(Frame5);
    txtPersonName->setObjectName(QStringLiteral("txtPersonName"));
    txtPersonName->setToolTip(QStringLiteral("The name shown in the game"));
    txtPortrait = new LineBox(Frame5);
    txtPortrait->setObjectName(QStringLiteral("txtPortrait"));
    txtPortrait->setMaxLength(kPortraitCodeLength);
    txtPortrait->setFixedWidth(kNumberWidth);
    txtPortrait->setToolTip(QStringLiteral("Portrait code: race d, b or z, sex m or f, a digit (\"dm1\")"));
    txtPortrait->setPlaceholderText(QStringLiteral("dm1"));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(txtPersonName, 1);
    nameRow->addWidget(labelFor(txtPortrait, QStringLiteral("Portrait")));
    nameRow->addWidget(txtPortrait);
    f5->addRow(labelFor(txtPersonName, QStringLiteral("Name")), nameRow);
    QWidget* stored = makeBox(Box::Persons, 1);
    // The previews are built on the stored entry box. Their picture goes at the end of the name
    // row and their message on a row of its own below.
    const PersonPreviews previews = personPreviews(stored, m_media);
    placeBeside(nameRow, previews.beside);
    f5->addRow(labelFor(stored), stored);
    f5->addRow(QString(), previews.message);
    auto* whenWhere = new QHBoxLayout;
    QWidget* days = makeBox(Box::Persons, 3);
    QWidget* placeIndex = makeBox(Box::Persons, 4);
    whenWhere->addWidget(days);
    whenWhere->addSpacing(12);
    whenWhere->addWidget(labelFor(placeIndex));
    whenWhere->addWidget(placeIndex);
    // The place's name, so the number can be checked at a glance.
    lblPersonPlace = caption(QString(), Frame5, "lblPersonPlace");
    lblPersonPlace->setTextFormat(Qt::PlainText);
    whenWhere->addWidget(lblPersonPlace, 1);
    f5->addRow(labelFor(days), whenWhere);
    v->addWidget(Frame5);
    // Editing the stored entry refills the name and portrait boxes, and the two connections below
    // send edits of those boxes back. The m_splitting and m_joining flags stop each direction from
    // setting off the other.
    connect(static_cast<QLineEdit*>(stored), &QLineEdit::textChanged, this, &EditorWindow::splitPersonName);
    // An empty or non-numeric index clears the caption. A number the case lacks says so: for
    // example, "12" with no place 12 shows "(not in the case)".
    connect(static_cast<QLineEdit*>(placeIndex), &QLineEdit::textChanged, this, [this](const QString& text) {
        bool ok = false;
        const int q = text.trimmed().toInt(&ok);
        lblPersonPlace->setText(!ok || text.trimmed().isEmpty() ? QString()
                                : m_case.places.has(q) ? m_case.places(q).name
                                                       : QStringLiteral("(not in the case)"));
    });
    connect(txtPersonName, &QLineEdit::textChanged, this, &EditorWindow::joinPersonName);
    connect(txtPortrait, &QLineEdit::textChanged, this, &EditorWindow::joinPersonName);

    Frame6 = new QGroupBox(QStringLiteral("Places"), page);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* f6 = new QFormLayout(Frame6);
    SlideText3 = makeSelector("SlideText3", "Current place", true);
    auto* top6 = new QHBoxLayout;
    top6->addWidget(SlideText3);
    top6->addSpacing(12);
    QWidget* places = makeBox(Box::Places, 7);
    top6->addWidget(labelFor(places));
    top6->addWidget(places);
    top6->addStretch();
    f6->addRow(caption(QStringLiteral("Place"), Frame6, "lblPlace"), top6);
    // Only box 1 gets a preview, because it names the place's picture (updatePlacePicture reads it
    // from there); box 0 stands alone.
    for (int i : {0, 1}) {
        QWidget* b = makeBox(Box::Places, i);
        QLabel* label = labelFor(b);
        f6->addRow(label, i == 1 ? withPicturePreview(b, m_media, QStringLiteral("picPlacePreview")) : b);
    }
    SlideText4 = makeSelector("SlideText4", "Current hotspot", true);
    auto* spotRow = new QHBoxLayout;
    spotRow->addWidget(SlideText4);
    spotRow->addSpacing(12);
    QWidget* spots = makeBox(Box::Places, 2);
    spotRow->addWidget(labelFor(spots, QStringLiteral("Hotspots")));
    spotRow->addWidget(spots);
    spotRow->addSpacing(12);
    QWidget* monologue = makeBox(Box::Places, 8);
    spotRow->addWidget(labelFor(monologue, QStringLiteral("Monologue keyword")));
    spotRow->addWidget(monologue);
    spotRow->addStretch();
    f6->addRow(caption(QStringLiteral("Hotspot"), Frame6, "lblHotspot"), spotRow);

    // The corner boxes stand at the dots of the sketch: x1, y1 above the upper left, x2, y2 below the lower right,
    // each under or over its label.
    picHotspot = new HotspotSketch(Frame6);
    picHotspot->setObjectName(QStringLiteral("picHotspot"));
    // Sizes are measured from throwaway widgets, so the sketch fits the current style's boxes and
    // labels.
    const int boxH = QLineEdit().sizeHint().height();
    const int labelH = QLabel(QStringLiteral("x1")).sizeHint().height();
    const int w = 2 * kNumberWidth + 110;
    const int gap = 6;
    // The area starts below a row of labels, a row of boxes, the gap and 4 px. With labelH 16 and
    // boxH 22, its top is 48 and its bottom is 143. The fixed height is then 143 + 4 + 6 + 22 + 16
    // + 2 = 193, which leaves room for the lower boxes and their labels.
    const QRect area(30, labelH + boxH + gap + 4, w - 60, 96);
    picHotspot->setArea(area);
    picHotspot->setFixedSize(w, area.bottom() + 4 + gap + boxH + labelH + 2);
    // Moves a corner box and its label onto the sketch and positions them by hand. The label is as
    // wide as the box and is centred over or under it.
    auto place = [&](int index, int x, int y, int labelY) {
        QWidget* b = makeBox(Box::Places, index);
        b->setParent(picHotspot);
        b->move(x, y);
        QLabel* l = labelFor(b);
        l->setParent(picHotspot);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(x, labelY, kNumberWidth, labelH);
    };
    const int below = area.bottom() + 4 + gap;
    // Boxes 3 and 4 start 8 px left of the area's left edge, one number width plus the gap apart.
    // Boxes 5 and 6 end 8 px right of its right edge. The upper labels sit at y 0, and the lower
    // labels sit at below + boxH.
    place(3, area.left() - 8, labelH, 0);
    place(4, area.left() - 8 + kNumberWidth + gap, labelH, 0);
    place(5, area.right() + 8 - 2 * kNumberWidth - gap, below, below + boxH);
    place(6, area.right() + 8 - kNumberWidth, below, below + boxH);

    // Beside the sketch, the place's picture as the game finds it, with the hotspots to draw and drag.
    picPlace = new HotspotPicture(Frame6);
    picPlace->setObjectName(QStringLiteral("picPlace"));
    picPlace->setToolTip(QStringLiteral("Drag the yellow hotspot to move it, its edges to resize it; drag elsewhere to draw it anew"));
    // The picture is at least as tall as the sketch and takes the rest of the row.
    picPlace->setMinimumHeight(picHotspot->height());
    picPlace->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Under the sketch, the keyword whose examination the hotspot opens, by name.
    lblMonologueKeyword = caption(QString(), Frame6, "lblMonologueKeyword");
    lblMonologueKeyword->setTextFormat(Qt::PlainText);
    lblMonologueKeyword->setWordWrap(true);
    lblMonologueKeyword->setFixedWidth(picHotspot->width());
    auto* sketch = new QVBoxLayout;
    sketch->addWidget(picHotspot);
    sketch->addWidget(lblMonologueKeyword);
    sketch->addStretch();
    auto* pictures = new QHBoxLayout;
    pictures->addLayout(sketch);
    pictures->addWidget(picPlace, 1);
    f6->addRow(pictures);
    v->addWidget(Frame6, 1);
    // The picture name (box 1) and the four corners (boxes 3 to 6) each redraw the picture. A drag
    // on the picture writes the corners back through moveHotspot, which brings the redraw round
    // again.
    for (int i : {1, 3, 4, 5, 6})
        connect(static_cast<QLineEdit*>(box(Box::Places, i)), &QLineEdit::textChanged, this, &EditorWindow::updatePlacePicture);
    connect(picPlace, &HotspotPicture::cornersChanged, this, &EditorWindow::moveHotspot);
    // When the text is not a number, k stays 0, its lookup is not shown and the caption is
    // cleared.
    connect(static_cast<QLineEdit*>(monologue), &QLineEdit::textChanged, this, [this](const QString& text) {
        bool ok = false;
        const int k = text.trimmed().toInt(&ok);
        const QString name = m_case.keywords.has(k) ? KeywordDisplayName(m_case.keywords(k).name) : QStringLiteral("(not in the case)");
        lblMonologueKeyword->setText(ok ? QStringLiteral("Opens keyword %1: %2").arg(k).arg(name) : QString());
    });
    // Clicking a hotspot on the picture selects that number in the hotspot selector.
    connect(picPlace, &HotspotPicture::hotspotClicked, this, [this](int h) { setNum(Selector::Hotspot, h); });

    // These old-style connections are matched by signal and slot name at run time, so the slot
    // names must stay exactly as written.
    connect(SlideText2, SIGNAL(NewMax(int)), this, SLOT(SlideText2_NewMax(int)));
    connect(SlideText2, SIGNAL(Change(int)), this, SLOT(SlideText2_Change(int)));
    connect(SlideText3, SIGNAL(NewMax(int)), this, SLOT(SlideText3_NewMax(int)));
    connect(SlideText3, SIGNAL(Change(int)), this, SLOT(SlideText3_Change(int)));
    connect(SlideText4, SIGNAL(NewMax(int)), this, SLOT(SlideText4_NewMax(int)));
    connect(SlideText4, SIGNAL(Change(int)), this, SLOT(SlideText4_Change(int)));
    alignFormLabels(page);
    return page;
}

// Copies the stored entry into the two boxes. m_splitting is held while they are set, so their
// textChanged signals reach joinPersonName and return at once instead of writing the entry back. A
// call made during a join is ignored for the same reason.
void EditorWindow::splitPersonName()
{
    if (m_joining)
        return;
    const QString entry = boxText(box(Box::Persons, 1));
    const PersonEntryParts parts = splitPersonEntry(entry);
    m_splitting = true;
    txtPersonName->setText(parts.name.toString());
    txtPortrait->setText(parts.portrait.toString());
    m_splitting = false;
    // What was just split comes from the case, so any red mark left on an incomplete code is
    // cleared.
    markRejected(txtPortrait, false);
}

void EditorWindow::joinPersonName()
{
    if (m_splitting)
        return;
    // Joined only when the code has its three characters: any other length would move letters between the
    // name and the code as the game reads them. Until then the code shows in red and the case keeps its name.
    const QString name = txtPersonName->text();
    const QString code = txtPortrait->text();
    // For example, name "Rix Valo" with code "zm" is not whole: the code turns red and nothing is
    // written. Both boxes empty counts as whole and is written.
    const bool whole = code.size() == kPortraitCodeLength || (code.isEmpty() && name.isEmpty());
    markRejected(txtPortrait, !whole);
    if (!whole)
        return;
    // m_joining keeps the stored box's textChanged from splitting the entry straight back into the
    // boxes being typed in.
    m_joining = true;
    setBoxText(box(Box::Persons, 1), joinPersonEntry(name, code));
    m_joining = false;
}

void EditorWindow::updatePlacePicture()
{
    // Does nothing until buildPersonsPage has made the picture.
    if (!picPlace)
        return;
    const Selection s = selection();
    // Found as the game finds it: the name as typed, beside the case, then in the program's folder. Looked
    // up again only when the name or the case's folder changes, not on every step of a selector.
    const QString name = boxText(box(Box::Places, 1));
    // The folder and the name form one key, so a change to either reloads the picture. A name that
    // means no picture gives an empty pixmap and no file name.
    const QString key = mediaFolder() + QLatin1Char('\n') + name;
    if (key != m_placePictureKey) {
        m_placePictureKey = key;
        const bool none = namesNoPicture(name);
        const QString path = none ? QString() : m_media->resolvePicture(name);
        QPixmap pm;
        if (!path.isEmpty())
            pm.load(path);
        picPlace->setPicture(pm, none ? QString() : pictureFileName(name));
    }
    // The hotspot list is rebuilt on every call, so a corner edit or a change of the selected
    // hotspot redraws at once.
    QList<HotspotCorners> spots;
    if (m_case.places.has(s.place)) {
        const CasePlace& p = m_case.places(s.place);
        if (p.hotspots.dimensioned() && p.hotspots.rank() == 1)
            // Numbered from 1 as the selector counts them; a damaged list draws only what it holds.
            for (int h = 1; h <= std::min(p.hotspots.ubound(), 255); ++h) {
                const Hotspot spot = p.hotspots.has(h) ? p.hotspots(h) : Hotspot{};
                spots.append(HotspotCorners{spot.x1, spot.y1, spot.x2, spot.y2});
            }
    }
    picPlace->setHotspots(spots, s.hotspot);
}

void EditorWindow::moveHotspot(const HotspotCorners& corners)
{
    // Writes x1, y1, x2 and y2 into boxes 3 to 6 in that order. Each write that changes a box
    // triggers updatePlacePicture; an unchanged value writes nothing, because setBoxText compares
    // first.
    const int values[] = {corners.x1, corners.y1, corners.x2, corners.y2};
    for (int i = 0; i < 4; ++i)
        setBoxText(box(Box::Places, 3 + i), QString::number(values[i]));
}

// Grows the persons list to m. When the case refuses, refuseGrowth handles it and nothing else
// changes.
void EditorWindow::SlideText2_NewMax(int m)
{
    if (!growList(m_case, Selector::Person, m))
        return void(refuseGrowth(Selector::Person, m));
    m_modified = true;
    fillBox(Box::Persons, 0, QString::number(m));
    // Once the first person exists, the selector's minimum becomes 1. The dialogue-person selector
    // is limited to 1..m, for example 1..4 after the fourth person.
    if (m == 1)
        SlideText2->setProperty("Min", 1);
    setBounds(Selector::DialoguePerson, Bounds{1, m});
}

void EditorWindow::SlideText3_NewMax(int m)
{
    // Grows the places list to m, and leaves everything as it was when the case refuses.
    if (!growList(m_case, Selector::Place, m))
        return void(refuseGrowth(Selector::Place, m));
    m_modified = true;
    fillBox(Box::Places, 7, QString::number(m + 1));
}

void EditorWindow::SlideText4_NewMax(int m)
{
    // Hotspots belong to a place, so the list grown is the one of the place currently selected.
    if (!growList(m_case, Selector::Hotspot, m, num(Selector::Place)))
        return void(refuseGrowth(Selector::Hotspot, m));
    m_modified = true;
    fillBox(Box::Places, 2, QString::number(m));
    // As with persons, the first hotspot raises the selector's minimum to 1.
    if (m == 1)
        SlideText4->setProperty("Min", 1);
}

void EditorWindow::SlideText2_Change(int)
{
    redraw();
}

void EditorWindow::SlideText3_Change(int n)
{
    // Each place has its own hotspots, so the count box and the hotspot selector's range are
    // refilled for place n before the redraw. This keeps the selector from offering the previous
    // place's numbers.
    fillBox(Box::Places, 2, countText(m_case, Box::Places, 2, n));
    setBounds(Selector::Hotspot, selectorBounds(m_case, Selector::Hotspot, n));
    redraw();
}

void EditorWindow::SlideText4_Change(int)
{
    redraw();
}

} // namespace qv::editor
