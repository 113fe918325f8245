/*
 * Shows the clue map SVG in a zoomable widget and maps clicks back to case items. ClueMapView
 * reads node rectangles from the SVG's node groups when it is given a drawing, and both painting
 * and hit testing scale by one zoom factor from the view box. ClueMapWindow holds the side choice,
 * zoom buttons, an info line and a scroll area around the view. showCase draws through
 * drawClueMap, hands the SVG to the view and fits the zoom on the first success. A click travels
 * from nodeClicked through clueMapNodeItem to itemClicked, while side changes and Redraw only emit
 * redrawRequested, so each new drawing comes from the editor calling showCase.
 */
#include "cluemapwindow.h"

#include "cluemap.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace qv::editor {

ClueMapView::ClueMapView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picClueMap"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

ClueMapView::~ClueMapView() = default;

// Node rectangles are cleared first, so a failed drawing leaves none to hit. An unreadable SVG
// drops the renderer and shrinks the view to 10 by 10.
bool ClueMapView::setSvg(const QByteArray& svg)
{
    m_nodes.clear();
    m_renderer = std::make_unique<QSvgRenderer>(svg);
    if (!m_renderer->isValid()) {
        m_renderer.reset();
        resize(10, 10);
        update();
        return false;
    }
    // Graphviz writes each node as a group carrying the id the map gave it.
    static const QRegularExpression nodeGroup(QStringLiteral("<g id=\"([kqp]\\d{1,3}|start)\" class=\"node\""));
    // Ids are found by matching the SVG text and kept only if the renderer knows the element.
    // Their bounds are mapped through the element's transform into view-box coordinates.
    for (auto it = nodeGroup.globalMatch(QString::fromUtf8(svg)); it.hasNext();) {
        const QString id = it.next().captured(1);
        if (m_renderer->elementExists(id))
            m_nodes.insert(id, m_renderer->transformForElement(id).mapRect(m_renderer->boundsOnElement(id)));
    }
    // Resizes the widget to the new drawing at the zoom already chosen.
    setZoom(m_zoom);
    return true;
}

void ClueMapView::setZoom(double zoom)
{
    // Zoom is clamped to 0.1..4, and the widget is never smaller than 10 by 10. A 2000 by 800 view
    // box at 0.5 makes it 1000 by 400.
    m_zoom = qBound(0.1, zoom, 4.0);
    const QSizeF size = m_renderer ? m_renderer->viewBoxF().size() * m_zoom : QSizeF(10, 10);
    resize(qMax(10, qCeil(size.width())), qMax(10, qCeil(size.height())));
    update();
}

// Same mapping as paintEvent: the view box's corner goes to the widget's origin, and everything
// scales by the zoom.
QRectF ClueMapView::toWidget(const QRectF& r) const
{
    if (!m_renderer)
        return {};
    const QRectF box = m_renderer->viewBoxF();
    return QRectF((r.left() - box.left()) * m_zoom, (r.top() - box.top()) * m_zoom, r.width() * m_zoom, r.height() * m_zoom);
}

QPoint ClueMapView::nodeCenter(const QString& id) const
{
    const auto it = m_nodes.constFind(id);
    return it == m_nodes.constEnd() ? QPoint() : toWidget(*it).center().toPoint();
}

// Linear search. Where rectangles overlap, the first in hash order wins; an empty string means no
// node.
QString ClueMapView::nodeAt(const QPoint& pos) const
{
    for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it)
        if (toWidget(*it).contains(pos))
            return it.key();
    return QString();
}

void ClueMapView::paintEvent(QPaintEvent*)
{
    if (!m_renderer)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&p, QRectF(QPointF(0, 0), m_renderer->viewBoxF().size() * m_zoom));
}

void ClueMapView::mousePressEvent(QMouseEvent* e)
{
    // Clicks outside every node, or with no drawing, emit nothing.
    const QString id = nodeAt(e->position().toPoint());
    if (!id.isEmpty())
        emit nodeClicked(id);
}

ClueMapWindow::ClueMapWindow(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmClueMap"));
    setWindowTitle(QStringLiteral("Clue map"));
    auto* v = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* sideLabel = new QLabel(QStringLiteral("Side:"), this);
    cboSide = new QComboBox(this);
    cboSide->setObjectName(QStringLiteral("cboSide"));
    cboSide->addItems({QStringLiteral("defense"), QStringLiteral("prosecution")});
    sideLabel->setBuddy(cboSide);
    cmdRedraw = new QPushButton(QStringLiteral("Redraw"), this);
    cmdRedraw->setObjectName(QStringLiteral("cmdRedraw"));
    cmdZoomOut = new QPushButton(QStringLiteral("-"), this);
    cmdZoomOut->setObjectName(QStringLiteral("cmdZoomOut"));
    cmdZoomOut->setToolTip(QStringLiteral("Zoom out"));
    cmdZoomIn = new QPushButton(QStringLiteral("+"), this);
    cmdZoomIn->setObjectName(QStringLiteral("cmdZoomIn"));
    cmdZoomIn->setToolTip(QStringLiteral("Zoom in"));
    for (QPushButton* b : {cmdZoomOut, cmdZoomIn})
        b->setFixedWidth(32);
    bar->addWidget(sideLabel);
    bar->addWidget(cboSide);
    bar->addWidget(cmdRedraw);
    bar->addStretch(1);
    bar->addWidget(cmdZoomOut);
    bar->addWidget(cmdZoomIn);
    v->addLayout(bar);
    lblMapInfo = new QLabel(this);
    lblMapInfo->setObjectName(QStringLiteral("lblMapInfo"));
    lblMapInfo->setWordWrap(true);
    v->addWidget(lblMapInfo);
    scrMap = new QScrollArea(this);
    scrMap->setObjectName(QStringLiteral("scrMap"));
    // The view has no parent here because setWidget makes the scroll area own it. Turning widget
    // resizing off keeps the size setZoom gives, so the area scrolls.
    picClueMap = new ClueMapView;
    scrMap->setWidget(picClueMap);
    scrMap->setWidgetResizable(false);
    scrMap->setBackgroundRole(QPalette::Base);
    v->addWidget(scrMap, 1);

    // Changing the side only asks for a redraw, since the window holds no case to draw itself;
    // setSide triggers this too when it changes the index.
    connect(cboSide, &QComboBox::currentIndexChanged, this, &ClueMapWindow::redrawRequested);
    connect(cmdRedraw, &QPushButton::clicked, this, &ClueMapWindow::redrawRequested);
    // Each click scales by 1.25, within setZoom's bounds.
    connect(cmdZoomIn, &QPushButton::clicked, this, [this] { picClueMap->setZoom(picClueMap->zoom() * 1.25); });
    connect(cmdZoomOut, &QPushButton::clicked, this, [this] { picClueMap->setZoom(picClueMap->zoom() / 1.25); });
    // Clicks on the start node are dropped, because clueMapNodeItem returns false for it.
    connect(picClueMap, &ClueMapView::nodeClicked, this, [this](const QString& id) {
        CaseProblem::Area area{};
        int item = -1;
        if (clueMapNodeItem(id, area, item))
            emit itemClicked(area, item);
    });
    resize(900, 640);
}

// Index 1 is the prosecution (2); anything else is the defense.
int ClueMapWindow::side() const { return cboSide->currentIndex() == 1 ? 2 : 1; }

void ClueMapWindow::setSide(int side)
{
    cboSide->setCurrentIndex(side == 2 ? 1 : 0);
}

void ClueMapWindow::showCase(const CaseFile& c)
{
    QElapsedTimer t;
    t.start();
    const ClueMapDrawing d = drawClueMap(c, side());
    const bool first = !m_drawn;
    const bool shown = d.error.isEmpty() && picClueMap->setSvg(d.svg);
    // The time includes Graphviz and reading the SVG into the view.
    m_lastMs = t.elapsed();
    // Only the first successful drawing fits the zoom; later drawings keep the zoom the user set.
    if (shown && first) {
        m_drawn = true;
        // The first look shows the whole map where it fits, and never smaller than can be read.
        const QSize room = scrMap->viewport()->size();
        // Dividing by the zoom gives the drawing's size at zoom 1. A 1760 by 700 drawing in an 880
        // by 560 viewport gives min(0.5, 0.8) = 0.5. A 400 by 300 drawing would go above 1 and is
        // capped there, and a very large one stops at 0.45.
        const QSizeF size = picClueMap->size() / picClueMap->zoom();
        picClueMap->setZoom(qBound(0.45, qMin(room.width() / size.width(), room.height() / size.height()), 1.0));
    }
    if (!shown) {
        // With no Graphviz error, the view itself could not read the SVG, so a general message is
        // shown.
        lblMapInfo->setText(d.error.isEmpty() ? QStringLiteral("The map could not be drawn.") : d.error);
        return;
    }
    QString info = QStringLiteral("%1 items, %2 arrows, drawn in %3 ms. Red: can never become known; violet: known only in court; "
                                  "grey: nothing written for this side. Click an item to edit it.")
                       .arg(d.graph.nodes)
                       .arg(d.graph.arrows)
                       .arg(m_lastMs);
    if (d.graph.arrowsLeftOut > 0)
        info += QStringLiteral(" A large case: each item shows one way in; %1 more ways are left out.").arg(d.graph.arrowsLeftOut);
    lblMapInfo->setText(info);
}

} // namespace qv::editor
