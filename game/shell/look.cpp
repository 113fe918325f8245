/*
 * Reads the game style sheet from the resources once, caching even an empty result, and sets it on
 * a root widget.
 */
#include "look.h"

#include <QFile>
#include <QWidget>

namespace qv {

QString gameStyleSheet()
{
    static const QString sheet = [] {
        QFile f(QStringLiteral(":/look/game.qss"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    return sheet;
}

void applyGameLook(QWidget* root)
{
    root->setStyleSheet(gameStyleSheet());
}

} // namespace qv
