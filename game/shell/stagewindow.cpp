#include "stagewindow.h"

#include "look.h"
#include "media.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

StageWindow* g_instance = nullptr;

// Lies between an overlay and the stage under it and swallows the mouse, so a modal overlay is modal.
class Scrim : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }
};

// A label that scales its picture would first shrink a large picture to its own pixels, as the label does not
// know the stage is drawn larger: such labels draw the picture straight into their rectangle instead.
class LargePictureLabels : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !largePictures())
            return false;
        auto* label = qobject_cast<QLabel*>(watched);
        if (!label || !label->hasScaledContents() || label->frameWidth() != 0)
            return false;
        const QPixmap pm = label->pixmap();
        if (pm.isNull() || pm.devicePixelRatio() <= 1.0)
            return false;
        QPainter p(label);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(label->contentsRect(), pm);
        return true;
    }
};

// The keyboard on the stage: Tab and Backtab go round the controls of the top overlay, or of the top page
// when no overlay is open, never into what lies under it; Enter and Return press the focused button as Space
// does; and the focused button wears the focus ring.
class StageKeyboard : public QObject {
public:
    explicit StageKeyboard(StageWindow* stage) : QObject(stage), m_stage(stage) {}
    ~StageKeyboard() override
    {
        if (m_ring && !m_ring->parent())
            delete m_ring;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w)
            return false;
        const bool onStage = w == m_stage || w == m_stage->viewport() || w->window() == m_stage->surface();
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (onStage)
                m_stage->setKeyboardInUse(false);
            return false;
        case QEvent::KeyPress: {
            if (!onStage)
                return false;
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                m_stage->setKeyboardInUse(true);
                break;
            default:
                break;
            }
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (tab && (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier)
                return moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                return escapeOverlay();
            if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() != Qt::NoModifier
                || key->isAutoRepeat())
                return false;
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                return press(button);
            // A list hands Enter to the button that acts on its row.
            if (auto* target = qobject_cast<QAbstractButton*>(w->property("qvEnterButton").value<QObject*>()))
                return press(target);
            // An overlay that holds the keyboard itself presses its default button.
            if (w == topOverlay()) {
                for (auto* b : w->findChildren<QPushButton*>())
                    if (b->isDefault())
                        return press(b);
            }
            return false;
        }
        case QEvent::FocusIn:
            // A list without a current row would make its first row current, unselected, as it takes the
            // keyboard: the first Down would then skip it. It stays without one, and Down selects the first.
            if (auto* view = qobject_cast<QAbstractItemView*>(w); view && w->window() == m_stage->surface()
                && !view->currentIndex().isValid())
                view->setCurrentIndex(QModelIndex());
            // A click keeps the look it always had: the ring is for the keyboard.
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && w->window() == m_stage->surface()
                && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
                placeRing(button);
            return false;
        case QEvent::FocusOut:
        case QEvent::Hide:
            if (w == m_ringFor)
                placeRing(nullptr);
            return false;
        default:
            return false;
        }
    }

private:
    static bool press(QAbstractButton* b)
    {
        if (b->isVisible() && b->isEnabled())
            b->click();
        return true;
    }

    // The ring lies in the button's parent just outside the button, so it never changes the button's own look;
    // out of use it belongs to nobody, so no page takes it along when it closes.
    void placeRing(QWidget* w)
    {
        m_ringFor = w;
        if (!w) {
            if (m_ring) {
                m_ring->hide();
                m_ring->setParent(nullptr);
            }
            return;
        }
        if (!m_ring) {
            m_ring = new QWidget;
            m_ring->setObjectName(QStringLiteral("focusRing"));
            m_ring->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_ring->setAttribute(Qt::WA_StyledBackground);
            m_ring->setFocusPolicy(Qt::NoFocus);
        }
        m_ring->setParent(w->parentWidget());
        m_ring->setGeometry(w->geometry().adjusted(-3, -3, 3, 3));
        m_ring->show();
        m_ring->raise();
    }

    QWidget* topOverlay() const
    {
        QWidget* top = nullptr;
        for (QObject* child : m_stage->surface()->children()) {
            auto* c = qobject_cast<QWidget*>(child);
            if (c && c->isVisible() && c->property("qvOverlay").toBool())
                top = c;
        }
        return top;
    }

    // The widget whose controls the keyboard goes round now: the top overlay, else the top page.
    QWidget* scope() const
    {
        QWidget* top = topOverlay();
        return top ? top : m_stage->currentPage();
    }

    // Escape on an overlay presses the button that closes it (marked "qvEscape"); an overlay without one
    // handles Escape itself.
    bool escapeOverlay()
    {
        QWidget* top = topOverlay();
        if (!top)
            return false;
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
            if (b->property("qvEscape").toBool() && b->isVisibleTo(top) && b->isEnabled()) {
                b->click();
                return true;
            }
        }
        return false;
    }

    // A control that a panel lies over cannot be clicked, so Tab passes it by as well.
    static bool reachable(QWidget* root, QWidget* c)
    {
        QWidget* hit = root->childAt(c->mapTo(root, c->rect().center()));
        return !hit || hit == c || c->isAncestorOf(hit) || hit->isAncestorOf(c);
    }

    bool moveFocus(bool forward)
    {
        QWidget* root = scope();
        if (!root)
            return false;
        QList<QWidget*> chain;
        for (QWidget* c : root->findChildren<QWidget*>()) {
            if ((c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(root) && c->isEnabled() && !c->focusProxy() && reachable(root, c))
                chain << c;
        }
        if (chain.isEmpty())
            return true;
        // Reading order: top to bottom, then left to right.
        auto at = [root](QWidget* c) { return c->mapTo(root, QPoint(0, 0)); };
        std::stable_sort(chain.begin(), chain.end(), [&](QWidget* a, QWidget* b) {
            const QPoint pa = at(a), pb = at(b);
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        const int now = int(chain.indexOf(m_stage->surface()->focusWidget()));
        const int n = int(chain.size());
        const int next = now < 0 ? (forward ? 0 : n - 1) : (now + (forward ? 1 : n - 1)) % n;
        chain[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

    StageWindow* m_stage;
    QPointer<QWidget> m_ring;
    QPointer<QWidget> m_ringFor;
};

} // namespace

StageWindow::StageWindow(QWidget* parent)
    : QGraphicsView(parent), m_scene(new QGraphicsScene(0, 0, kWidth, kHeight, this)), m_surface(new QWidget)
{
    g_instance = this;
    setObjectName(QStringLiteral("stage"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setScene(m_scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Nothing on the stage moves by itself between updates, so only what changed is repainted.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setMinimumSize(200, 150);
    resize(kWidth, kHeight);

    m_surface->setObjectName(QStringLiteral("stageSurface"));
    m_surface->setFixedSize(kWidth, kHeight);
    m_surface->setAutoFillBackground(true);
    QPalette pal = m_surface->palette();
    pal.setColor(QPalette::Window, Qt::black);
    m_surface->setPalette(pal);
    // Every page and overlay is placed on the surface, so the game's look is set here once.
    applyGameLook(m_surface);
    m_proxy = m_scene->addWidget(m_surface);
    m_proxy->setPos(0, 0);
    m_proxy->setFocus();

    for (const QKeySequence& keys : {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return),
                                     QKeySequence(Qt::ALT | Qt::Key_Enter)}) {
        auto* sc = new QShortcut(keys, this);
        sc->setContext(Qt::ApplicationShortcut);
        connect(sc, &QShortcut::activated, this, &StageWindow::toggleFullScreen);
    }
    qApp->installEventFilter(new LargePictureLabels(this));
    qApp->installEventFilter(new StageKeyboard(this));
    fitStage();
}

StageWindow::~StageWindow()
{
    for (Overlay* o : m_overlays)
        if (o->loop)
            o->loop->exit(0);
    setBusyCursor(false);
    if (g_instance == this)
        g_instance = nullptr;
}

StageWindow* StageWindow::instance() { return g_instance; }

void StageWindow::showPage(QWidget* page)
{
    if (page->parentWidget() != m_surface)
        page->setParent(m_surface);
    page->setGeometry(0, 0, kWidth, kHeight);
    page->show();
    page->raise();
    ++m_screenChanges;
    // Overlays stay above any page that opens under them.
    for (Overlay* o : m_overlays) {
        if (o->scrim)
            o->scrim->raise();
        if (o->widget)
            o->widget->raise();
    }
    if (m_overlays.isEmpty()) {
        page->setFocusPolicy(page->focusPolicy() == Qt::NoFocus ? Qt::StrongFocus : page->focusPolicy());
        page->setFocus();
    }
}

void StageWindow::closePage(QWidget* page)
{
    if (!page)
        return;
    // A closed page takes no more clicks, not even the second half of a double click already on its way.
    page->setEnabled(false);
    page->hide();
    page->deleteLater();
    if (QWidget* top = currentPage(); top && m_overlays.isEmpty())
        top->setFocus();
}

void StageWindow::closePagesExcept(const QList<QWidget*>& keep)
{
    for (QObject* child : m_surface->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || keep.contains(w) || w->property("qvOverlay").toBool() || w->objectName() == QLatin1String("overlayScrim"))
            continue;
        bool scrim = false;
        for (const Overlay* o : m_overlays)
            scrim = scrim || o->scrim == w;
        if (!scrim)
            closePage(w);
    }
}

QWidget* StageWindow::currentPage() const
{
    const QObjectList& kids = m_surface->children();
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || !w->isVisible() || w->property("qvOverlay").toBool() || w->objectName() == QLatin1String("overlayScrim"))
            continue;
        return w;
    }
    return nullptr;
}

int StageWindow::execOverlay(QWidget* overlay, QPoint pos)
{
    auto* o = new Overlay;
    o->widget = overlay;
    auto* scrim = new Scrim(m_surface);
    scrim->setObjectName(QStringLiteral("overlayScrim"));
    scrim->setGeometry(0, 0, kWidth, kHeight);
    scrim->setAttribute(Qt::WA_NoSystemBackground);
    scrim->show();
    scrim->raise();
    o->scrim = scrim;

    overlay->setProperty("qvOverlay", true);
    overlay->setParent(m_surface);
    if (overlay->layout())
        overlay->adjustSize();
    if (overlay->width() > kWidth || overlay->height() > kHeight)
        overlay->resize(qMin(overlay->width(), kWidth), qMin(overlay->height(), kHeight));
    if (pos == QPoint(-1, -1))
        pos = QPoint((kWidth - overlay->width()) / 2, (kHeight - overlay->height()) / 2);
    overlay->move(pos);
    overlay->show();
    overlay->raise();
    overlay->setFocus();
    overlay->installEventFilter(this);
    m_overlays.append(o);
    ++m_screenChanges;
    releaseMouseGrab();

    QEventLoop loop;
    o->loop = &loop;
    const QPointer<QWidget> guard(overlay);
    int result = 0;
    if (overlay->isVisible())
        result = loop.exec();
    o->loop = nullptr;

    m_overlays.removeOne(o);
    delete o;
    delete scrim;
    if (guard) {
        guard->removeEventFilter(this);
        guard->hide();
    }
    if (!m_overlays.isEmpty() && m_overlays.last()->widget)
        m_overlays.last()->widget->setFocus();
    else if (QWidget* top = currentPage())
        top->setFocus();
    return result;
}

void StageWindow::finishOverlay(QWidget* overlay, int result)
{
    endOverlay(overlay, result);
}

void StageWindow::endOverlay(QWidget* overlay, int result)
{
    ++m_screenChanges;
    for (Overlay* o : m_overlays) {
        if (o->widget == overlay && o->loop) {
            o->result = result;
            o->loop->exit(result);
            o->loop = nullptr;
        }
    }
}

bool StageWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::Hide || type == QEvent::Close || type == QEvent::Destroy || type == QEvent::DeferredDelete) {
        for (Overlay* o : m_overlays)
            if (o->widget == watched && o->loop)
                endOverlay(qobject_cast<QWidget*>(watched), 0);
    }
    return QGraphicsView::eventFilter(watched, event);
}

namespace {
qint64 g_pausedMs = 0;
}

qint64 StageWindow::pausedMs() { return g_pausedMs; }

void StageWindow::pause(int ms)
{
    const int scaled = scaledMs(ms);
    g_pausedMs += scaled;
    if (scaled <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    if (g_instance)
        g_instance->releaseMouseGrab();
    QEventLoop loop;
    QTimer::singleShot(scaled, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool StageWindow::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A press that follows the last one at the same spot within a double click's time, after that one
        // changed the screen, is the second half of a double click: the new screen never sees it (nor its
        // release).
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const bool secondHalf = m_lastPress.isValid() && m_lastPress.elapsed() < QApplication::doubleClickInterval()
            && (at - m_lastPressAt).manhattanLength() <= QApplication::startDragDistance() && m_screenAtPress != m_screenChanges;
        if (secondHalf || (event->type() == QEvent::MouseButtonDblClick && m_swallowRelease)) {
            m_swallowRelease = true;
            return true;
        }
        m_lastPress.start();
        m_lastPressAt = at;
        m_screenAtPress = m_screenChanges;
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_swallowRelease) {
            m_swallowRelease = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

void StageWindow::releaseMouseGrab()
{
    // A click handler that waits (a modal overlay, a pause) runs inside the mouse release, and until that
    // returns the surface keeps sending every later click to the button that was pressed, hidden or not: a
    // double click would act twice and a click on the overlay would reach the screen under it.
    if (m_scene->mouseGrabberItem() == m_proxy)
        m_proxy->ungrabMouse();
}

void StageWindow::pressOnEnter(QWidget* list, QAbstractButton* button)
{
    list->setProperty("qvEnterButton", QVariant::fromValue<QObject*>(button));
}

void StageWindow::offerFocus(QWidget* w)
{
    if (m_keyboardInUse && w && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::TabFocusReason);
}

void StageWindow::message(const QString& title, const QString& text)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("messageOverlay"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#messageOverlay { background: #101428; border: 2px solid #c0a060; border-radius: 6px; }"
                                      "QLabel { color: #e6e6a0; }"));
    box->setFixedWidth(420);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    auto* head = new QLabel(title, box);
    head->setObjectName(QStringLiteral("messageTitle"));
    head->setTextFormat(Qt::PlainText);
    QFont hf(QStringLiteral("HuxleyVertical BT"));
    hf.setPixelSize(30);
    head->setFont(hf);
    head->setAlignment(Qt::AlignCenter);
    auto* body = new QLabel(text, box);
    body->setObjectName(QStringLiteral("messageText"));
    body->setTextFormat(Qt::PlainText); // it may name a save or a case
    QFont bf(QStringLiteral("Arial"));
    bf.setPixelSize(16);
    body->setFont(bf);
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton(QStringLiteral("OK"), box);
    ok->setObjectName(QStringLiteral("messageOk"));
    ok->setFont(bf);
    ok->setDefault(true);
    layout->addWidget(head);
    layout->addWidget(body);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    ok->setProperty("qvEscape", true);
    connect(ok, &QPushButton::clicked, this, [this, box] { finishOverlay(box, 1); });
    execOverlay(box);
    delete box;
}

void StageWindow::setBusyCursor(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void StageWindow::setFullScreenMode(bool fullScreen)
{
    if (fullScreen) {
        if (!isFullScreen() && isVisible())
            m_windowedGeometry = geometry();
        // Decided before the window manager answers, so pictures loaded meanwhile already fit the screen.
        if (QScreen* s = screen())
            useLargePictures(qMin(s->geometry().width() / double(kWidth), s->geometry().height() / double(kHeight)));
        showFullScreen();
        // Without a window manager the full-screen request is not granted: take the screen ourselves.
        if (QScreen* s = screen(); s && geometry() != s->geometry())
            setGeometry(s->geometry());
    } else {
        showNormal();
        QRect g = m_windowedGeometry;
        if (!g.isValid()) {
            g = QRect(0, 0, kWidth, kHeight);
            if (QScreen* s = screen())
                g.moveCenter(s->availableGeometry().center());
        }
        setGeometry(g);
    }
}

void StageWindow::toggleFullScreen()
{
    setFullScreenMode(!isFullScreen());
}

QPoint StageWindow::viewFromStage(QPointF stagePos) const
{
    return mapFromScene(stagePos);
}

QPointF StageWindow::stageFromView(QPoint viewPos) const
{
    return mapToScene(viewPos);
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitStage();
}

void StageWindow::fitStage()
{
    const QSize vp = viewport()->size();
    m_scale = qMax(0.05, qMin(vp.width() / double(kWidth), vp.height() / double(kHeight)));
    setTransform(QTransform::fromScale(m_scale, m_scale));
    centerOn(kWidth / 2.0, kHeight / 2.0);
    if (isVisible())
        useLargePictures(m_scale);
}

void StageWindow::useLargePictures(double scale)
{
    const bool large = scale > kLargePictureScale;
    if (large == largePictures())
        return;
    setLargePictures(large);
    reloadPictures(m_surface);
}

void StageWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

} // namespace qv
