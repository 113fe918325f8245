#pragma once
// The clue map window: the drawing of the case being edited for one side, zoomable; a click on a keyword,
// place or person asks the editor to select it. It only reads the case.
#include "casecheck.h"
#include "casefile.h"

#include <QDialog>
#include <QHash>
#include <QRectF>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSvgRenderer;

namespace qv::editor {

// The drawing itself; finds the node under a click from the drawing's own element bounds.
class ClueMapView : public QWidget {
    Q_OBJECT
public:
    explicit ClueMapView(QWidget* parent = nullptr);
    ~ClueMapView() override;
    // False when the SVG cannot be read.
    bool setSvg(const QByteArray& svg);
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // The node's centre in this widget's coordinates; a null point when there is no such node.
    QPoint nodeCenter(const QString& id) const;
    QString nodeAt(const QPoint& pos) const;
    QStringList nodeIds() const { return m_nodes.keys(); }

signals:
    void nodeClicked(const QString& id);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QRectF toWidget(const QRectF& r) const;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QHash<QString, QRectF> m_nodes; // in the drawing's view box
    double m_zoom = 1.0;
};

class ClueMapWindow : public QDialog {
    Q_OBJECT
public:
    explicit ClueMapWindow(QWidget* parent = nullptr);

    // Draws the map of `c` for the side chosen in the window. Reads the case only.
    void showCase(const CaseFile& c);
    int side() const; // 1 defense, 2 prosecution
    void setSide(int side);
    // How long the last drawing took, Graphviz included.
    qint64 lastDrawMs() const { return m_lastMs; }

    QComboBox* cboSide = nullptr;
    QPushButton* cmdRedraw = nullptr;
    QPushButton* cmdZoomIn = nullptr;
    QPushButton* cmdZoomOut = nullptr;
    QLabel* lblMapInfo = nullptr;
    QScrollArea* scrMap = nullptr;
    ClueMapView* picClueMap = nullptr;

signals:
    // A node was clicked: the item to select in the editor's tabs.
    void itemClicked(qv::CaseProblem::Area area, int item);
    // The side changed or Redraw was pressed: the editor hands the case again.
    void redrawRequested();

private:
    qint64 m_lastMs = 0;
    bool m_drawn = false;
};

} // namespace qv::editor
