/*
 * Implements Designer's plugin interfaces. The collection creates two entries, and each one
 * derives its include path and default form XML from its class name. Each entry passes widget
 * creation to ControlsVarnok::createControl.
 */
#include "controlsvarnokplugin.h"

#include <controlsvarnok/controlfactory.h>

#include <QIcon>
#include <QWidget>

ControlsVarnokWidget::ControlsVarnokWidget(const QString &className, const QString &toolTip, QSize initialSize,
                                           QObject *parent)
    : QObject(parent), m_className(className), m_toolTip(toolTip), m_initialSize(initialSize)
{
}

QString ControlsVarnokWidget::group() const
{
    return QStringLiteral("ControlsVarnok");
}

QString ControlsVarnokWidget::includeFile() const
{
    // "SlideText" becomes "controlsvarnok/slidetext.h".
    return QStringLiteral("controlsvarnok/") + m_className.toLower() + QStringLiteral(".h");
}

QIcon ControlsVarnokWidget::icon() const
{
    return QIcon();
}

QWidget *ControlsVarnokWidget::createWidget(QWidget *parent)
{
    return ControlsVarnok::createControl(m_className, parent);
}

QString ControlsVarnokWidget::domXml() const
{
    // Lowercases only the first letter for the object name: "ColorImage" becomes "colorImage".
    const QString name = m_className.left(1).toLower() + m_className.mid(1);
    // arg(className, name) fills %1 and %2 in one pass; width and height then fill %3 and %4.
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"%1\" name=\"%2\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(m_className, name)
        .arg(m_initialSize.width())
        .arg(m_initialSize.height());
}

ControlsVarnokPlugin::ControlsVarnokPlugin(QObject *parent) : QObject(parent)
{
    // The entries are children of the plugin, so Qt deletes them with it. ColorImage's 100 by 100
    // matches its sizeHint.
    m_widgets << new ControlsVarnokWidget(QStringLiteral("SlideText"),
                                          QStringLiteral("Whole-number selector with arrow buttons"),
                                          QSize(59, 17), this)
              << new ControlsVarnokWidget(QStringLiteral("ColorImage"),
                                          QStringLiteral("Two-picture button with selection and long press"),
                                          QSize(100, 100), this);
}
