#pragma once

#include "controlsvarnok_global.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QTimer;
class PropertyBag;

// A picture button: shows OffPicture, lights up to OnPicture while the pointer is over it, can be marked
// as selected with a frame, and reports clicks, right clicks, long presses and the pointer coming over it.
class CONTROLSVARNOK_EXPORT ColorImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool UseOnPicture READ UseOnPicture WRITE setUseOnPicture)
    Q_PROPERTY(int HoldResponseTime READ HoldResponseTime WRITE setHoldResponseTime)
    Q_PROPERTY(QPixmap OnPicture READ OnPicture WRITE setOnPicture)
    Q_PROPERTY(QPixmap OffPicture READ OffPicture WRITE setOffPicture)
    Q_PROPERTY(bool Selected READ Selected WRITE setSelected)

public:
    Q_INVOKABLE explicit ColorImage(QWidget *parent = nullptr);
    ~ColorImage() override;

    bool UseOnPicture() const { return m_useOnPicture; }
    void setUseOnPicture(bool v);
    // Milliseconds before a held button reports HoldDown; 0 turns long presses off.
    int HoldResponseTime() const;
    void setHoldResponseTime(int ms);
    QPixmap OnPicture() const { return m_onPicture; }
    void setOnPicture(const QPixmap &picture);
    QPixmap OffPicture() const { return m_offPicture; }
    void setOffPicture(const QPixmap &picture);
    bool Selected() const { return m_selected; }
    // Selecting lights the control and shows the frame; a selected control stays lit.
    void setSelected(bool v);

    // -1 while lit, 0 otherwise.
    int litState() const { return m_lit; }

    // Asks for the light off; a selected control stays lit.
    Q_INVOKABLE void ForceDeselect();

    void initProperties();
    // Keys "onPicture", "offPicture", "useOnPicture", "selected", "holdTime". Restoring stores the values
    // without running the selecting rules.
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    QSize sizeHint() const override;

signals:
    void Click();
    void HoldDown();
    void MouseOver();
    void RClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void SetLit(int s);
    void showPicture();

    QLabel *Pic;
    QWidget *mouseDetector;
    QWidget *Shape;
    QTimer *holdTimer;
    QTimer *Timer;
    QPixmap m_onPicture;
    QPixmap m_offPicture;
    bool m_useOnPicture = true;
    bool m_selected = false;
    int m_lit = 0;
};
