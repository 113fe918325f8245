#pragma once
// The way out: frmOutro shows the closing picture until clicked, then frmPreview runs a slide show with a
// countdown of 95 seconds, after which (or at a click) the program ends.
#include "shadowlabel.h"

#include <QTimer>
#include <QWidget>

namespace qv {

class Shell;

class frmOutro : public QWidget {
    Q_OBJECT
public:
    explicit frmOutro(Shell& shell, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap m_background;
};

class frmPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSeconds = 95;

    explicit frmPreview(Shell& shell, QWidget* parent = nullptr);

    void tick();
    int elapsed() const { return m_elapsed; }
    QString pictureName() const { return m_pictureName; }
    QString countdownText() const { return m_countdown.text->text(); }
    // The picture shown from `seconds` on, or "" when it does not change then.
    static QString pictureAt(int seconds);
    QTimer* timer() { return &m_timer; }
    void finish();

signals:
    void ended();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setPicture(const QString& name);
    void showCountdown();

    QTimer m_timer;
    int m_elapsed = 0;
    bool m_finished = false;
    QString m_pictureName;
    QPixmap m_picture;
    ShadowLabel m_countdown;
};

} // namespace qv
