/*
 * Builds a widget from a class name by looking it up in a fixed table of name and constructor
 * pairs, after dropping an optional qualifier from the front of the name. The same table supplies
 * the list of names. A C-callable wrapper converts a UTF-8 name before the lookup.
 */
#include "controlsvarnok/controlfactory.h"
#include "controlsvarnok/colorimage.h"
#include "controlsvarnok/slidetext.h"

namespace ControlsVarnok {

namespace {

// Stripped once from the front of a requested name, so qualified and bare names find the same
// entry.
const QLatin1String kQualifier("ControlsVarnok.");

struct ControlClass
{
    QLatin1String name;
    QWidget *(*create)(QWidget *parent);
};

const ControlClass kClasses[] = {
    {QLatin1String("SlideText"), [](QWidget *parent) -> QWidget * { return new SlideText(parent); }},
    {QLatin1String("ColorImage"), [](QWidget *parent) -> QWidget * { return new ColorImage(parent); }},
};

} // namespace

// The match is case-sensitive and returns nullptr when nothing matches; "ControlsVarnok.SlideText"
// becomes "SlideText" and builds a SlideText.
QWidget *createControl(const QString &className, QWidget *parent)
{
    QStringView name(className);
    if (name.startsWith(kQualifier))
        name = name.mid(kQualifier.size());
    for (const ControlClass &c : kClasses) {
        if (name == c.name)
            return c.create(parent);
    }
    return nullptr;
}

// Names come out bare, without the qualifier, in table order.
QStringList controlClassNames()
{
    QStringList names;
    for (const ControlClass &c : kClasses)
        names << c.name;
    return names;
}

QString libraryDescription()
{
    return QStringLiteral("custom controls for Varnok");
}

} // namespace ControlsVarnok

QWidget *ControlsVarnok_createControl(const char *className, QWidget *parent)
{
    // A null name gives nullptr instead of reaching fromUtf8.
    if (!className)
        return nullptr;
    return ControlsVarnok::createControl(QString::fromUtf8(className), parent);
}
