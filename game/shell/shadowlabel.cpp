#include "shadowlabel.h"

#include "media.h"

namespace qv {

QFont gameFont(const QString& family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Text is drawn again at each scale of the stage, so hinting for one size only blurs the others.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QLabel* makeLabel(QWidget* parent, const QString& name, QRect rect, const QFont& font, QColor color, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // Labels show texts of cases, saves and players: a name that looks like markup is still just a name.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(rect);
    l->setFont(font);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

ShadowLabel ShadowLabel::make(QWidget* parent, const QString& textName, const QString& shadowName, QRect rect,
                              const QFont& font, QColor color, QColor shadowColor, int dx, int dy)
{
    ShadowLabel s;
    s.shadow = makeLabel(parent, shadowName, rect.translated(dx, dy), font, shadowColor);
    s.text = makeLabel(parent, textName, rect, font, color);
    // Clicks go to the screen under both labels, as if the text were painted on it.
    s.shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    s.text->setAttribute(Qt::WA_TransparentForMouseEvents);
    return s;
}

void ShadowLabel::setText(const QString& s) const
{
    text->setText(s);
    shadow->setText(s);
}

void ShadowLabel::setVisible(bool visible) const
{
    text->setVisible(visible);
    shadow->setVisible(visible);
}

void ShadowLabel::setAlignment(Qt::Alignment a) const
{
    text->setAlignment(a);
    shadow->setAlignment(a);
}

void ShadowLabel::setWordWrap(bool on) const
{
    text->setWordWrap(on);
    shadow->setWordWrap(on);
}

QLabel* pictureLabel(QWidget* parent, const QString& name, QRect rect, const QString& picture)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(rect);
    l->setScaledContents(true);
    if (!picture.isEmpty())
        l->setPixmap(loadPicture(picture, rect.size()));
    return l;
}

void makeStagePage(QWidget* page, const QString& name)
{
    page->setObjectName(name);
    page->setFixedSize(800, 600);
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, Qt::black);
    page->setPalette(pal);
    page->setFocusPolicy(Qt::StrongFocus);
}

} // namespace qv
