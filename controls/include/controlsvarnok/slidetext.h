#pragma once

#include "controlsvarnok_global.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class PropertyBag;

// A whole-number selector: "<", a centred text box and ">" in one row. The number moves by ChangeNum
// between Min and Max, may wrap (Modulo) and may grow Max one step at a time (AllowChangeMax).
// All values are signed 16-bit; writes that do not fit are ignored.
class CONTROLSVARNOK_EXPORT SlideText : public QWidget
{
    Q_OBJECT
    // Declared in restore order, so forms that set properties in declaration order set the bounds before Num.
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Num READ Num WRITE setNum)
    Q_PROPERTY(bool AllowChangeMax READ AllowChangeMax WRITE setAllowChangeMax)
    Q_PROPERTY(bool Modulo READ Modulo WRITE setModulo)
    Q_PROPERTY(int ChangeNum READ ChangeNum WRITE setChangeNum)

public:
    Q_INVOKABLE explicit SlideText(QWidget *parent = nullptr);
    ~SlideText() override;

    int Num() const { return m_num; }
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int ChangeNum() const { return m_changeNum; }
    bool AllowChangeMax() const { return m_allowChangeMax; }
    bool Modulo() const { return m_modulo; }

    // An out-of-range Num is ignored (not clamped); raises Change when the number changed.
    void setNum(int v);
    // Pull Num into the new bound without raising Change.
    void setMin(int v);
    void setMax(int v);
    void setChangeNum(int v);
    void setAllowChangeMax(bool v) { m_allowChangeMax = v; }
    void setModulo(bool v) { m_modulo = v; }

    // Validates the typed text; returns Cancel: true when the text is not a number (nothing changes).
    Q_INVOKABLE bool Text1_Validate();

    // The initial assignments of a newly placed control.
    void initProperties();
    // Keys "min", "max", "num", "allowChangeMax", "modulo", "changeNum", in that order.
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    QSize sizeHint() const override;

signals:
    void NewMax(int Max);
    void Change(int Num);

protected:
    // Tells the user a key or a step was refused.
    virtual void beep();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void stepDown();
    void stepUp();
    int wrapped(int n, bool down) const;
    void showNum();
    void ShowMaxMarker();

    QPushButton *left;
    QLineEdit *Text1;
    QPushButton *right;
    qint16 m_num = 0;
    qint16 m_min = 0;
    qint16 m_max = 0;
    qint16 m_changeNum = 1;
    bool m_allowChangeMax = false;
    bool m_modulo = false;
};
