#pragma once
// The game's one window. It shows an 800 x 600 stage scaled to fit the window or the screen, aspect kept
// and letterboxed in black. Every screen is a page of the stage and every modal window an overlay on it,
// so both scale with the stage and nothing leaves it. Widgets are laid out in stage pixels; the view maps
// the mouse and draws text at the scaled size.
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QGraphicsProxyWidget;
class QEventLoop;

namespace qv {

class StageWindow : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    explicit StageWindow(QWidget* parent = nullptr);
    ~StageWindow() override;

    // The window of the running game, if any (screens use it to show pages and overlays).
    static StageWindow* instance();

    // The 800 x 600 surface on which pages and overlays live.
    QWidget* surface() const { return m_surface; }

    // Shows `page` on top of the other pages at 0,0, 800 x 600, and gives it the keyboard. The stage takes
    // ownership; pages underneath stay as they are (hidden or shown) until closed.
    void showPage(QWidget* page);
    // Hides the page and deletes it once control returns to the event loop.
    void closePage(QWidget* page);
    // The topmost shown page, or null.
    QWidget* currentPage() const;
    // Closes every page but `keep`, shown or hidden (the overlays stay).
    void closePagesExcept(const QList<QWidget*>& keep);

    // Shows `overlay` over everything, at `pos` in stage pixels or centred when pos is (-1, -1), blocks the
    // mouse and keys from what lies under it, and waits in a nested event loop until finishOverlay() is
    // called for it or it is hidden, closed or deleted. Returns the result given to finishOverlay (0 else).
    // Afterwards the overlay is hidden and still a child of the surface: the caller deletes it.
    int execOverlay(QWidget* overlay, QPoint pos = QPoint(-1, -1));
    void finishOverlay(QWidget* overlay, int result = 0);
    // Number of overlays waiting now.
    int overlayDepth() const { return int(m_overlays.size()); }

    // Waits `ms` milliseconds scaled by the wait speed while the interface keeps running (Escape, clicks,
    // the players' ends). Sleeps in the event loop; at wait speed 0 it only lets pending events through.
    static void pause(int ms);
    // The milliseconds the pauses have waited in all, after scaling: how a reading speed shows in the waits.
    static qint64 pausedMs();
    // Call before waiting inside a click handler: later clicks then go where the mouse is, not to the
    // control that was clicked (pause and execOverlay do it themselves).
    void releaseMouseGrab();

    // Enter or Return in `list` presses `button` when it is shown and enabled, as a click on it would.
    static void pressOnEnter(QWidget* list, QAbstractButton* button);
    // Gives `w` the keyboard when the player's last input was a key: a keyboard player lands in the list
    // that has just opened, a mouse player's screen keeps its look.
    void offerFocus(QWidget* w);
    bool keyboardInUse() const { return m_keyboardInUse; }
    void setKeyboardInUse(bool on) { m_keyboardInUse = on; }

    // A plain modal message with an "OK" button.
    void message(const QString& title, const QString& text);

    // The hourglass pointer, set by a menu click and reset by the screen it opens.
    void setBusyCursor(bool busy);
    bool busyCursor() const { return m_busy; }

    void setFullScreenMode(bool fullScreen);
    void toggleFullScreen();

    // Stage pixels <-> viewport pixels, for tests and for the screens' own drawing.
    QPoint viewFromStage(QPointF stagePos) const;
    QPointF stageFromView(QPoint viewPos) const;
    double scale() const { return m_scale; }
    // Above this scale the stage shows the twice-as-large pictures (see largePictures()).
    static constexpr double kLargePictureScale = 1.25;

signals:
    // The player closed the window (window manager or Alt+F4).
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Overlay {
        QPointer<QWidget> widget;
        QPointer<QWidget> scrim;
        QEventLoop* loop = nullptr;
        int result = 0;
    };
    void fitStage();
    void useLargePictures(double scale);
    void endOverlay(QWidget* overlay, int result);

    QGraphicsScene* m_scene;
    QWidget* m_surface;
    QGraphicsProxyWidget* m_proxy;
    QList<Overlay*> m_overlays;
    double m_scale = 1.0;
    QRect m_windowedGeometry;
    bool m_busy = false;
    bool m_keyboardInUse = false;
    // The rest of a double click never reaches the screen that its first click opened.
    QElapsedTimer m_lastPress;
    QPoint m_lastPressAt;
    int m_screenChanges = 0;
    int m_screenAtPress = 0;
    bool m_swallowRelease = false;
};

} // namespace qv
