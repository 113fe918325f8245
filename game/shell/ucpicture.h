#pragma once
// ucPicture: a person's portrait in a fixed frame with the name underneath, 150 x 200.
#include <QLabel>
#include <QWidget>

namespace qv {

class ucPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
public:
    explicit ucPicture(QWidget* parent = nullptr);

    // The name under the portrait.
    void setText(const QString& text);
    // The portrait: a full path, or a name in the program folder ("\lawyer3.jpg"); stretched to 140 x 150.
    void setPicture(const QString& path);
    QString text() const { return lblText->text(); }
    QString picture() const { return m_picture; }

    QLabel* imgPicture = nullptr;
    QLabel* lblText = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_frame;
    QString m_picture;
};

} // namespace qv
