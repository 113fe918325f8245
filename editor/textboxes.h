#pragma once
// Text boxes that take only what a case file can hold (code page 1250), and the hotspot sketch.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace qv::editor {

// Drops characters that code page 1250 lacks and tells the user once per edit.
QString keepCp1250(const QString& text, QWidget* box);

class Cp1250Validator : public QValidator {
public:
    explicit Cp1250Validator(QLineEdit* box);
    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* m_box;
};

// A single-line box. Holds as much as a record's string can.
class LineBox : public QLineEdit {
    Q_OBJECT
public:
    explicit LineBox(QWidget* parent = nullptr);
};

// A several-line box; Tab moves on to the next box as in the rest of the window.
class LinesBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LinesBox(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

// A box's text, whichever kind it is.
QString boxText(const QWidget* box);
void setBoxText(QWidget* box, const QString& text);

// The picture of a hotspot: a rectangle captioned "HOTSPOT AREA" with a dot at its upper left and lower right
// corners. The corner boxes are placed by the owner around those dots.
class HotspotSketch : public QWidget {
    Q_OBJECT
public:
    explicit HotspotSketch(QWidget* parent = nullptr);
    QRect area() const; // the rectangle, in this widget
    void setArea(const QRect& r);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_area;
};

} // namespace qv::editor
