/*
 * Declares the Designer plugin. Designer loads ControlsVarnokPlugin through Q_PLUGIN_METADATA and
 * asks it for ControlsVarnokWidget entries, one per control class, whose name, tooltip and size
 * are fixed when they are constructed.
 */
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QObject>

// One Designer entry per control class of the library.
class ControlsVarnokWidget : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    // The parent owns the entry; toolTip also serves as the What's This text.
    ControlsVarnokWidget(const QString &className, const QString &toolTip, QSize initialSize, QObject *parent);

    QString name() const override { return m_className; }
    QString group() const override;
    QString toolTip() const override { return m_toolTip; }
    QString whatsThis() const override { return m_toolTip; }
    QString includeFile() const override;
    QIcon icon() const override;
    // Not a container, so Designer will not accept child widgets dropped onto these controls.
    bool isContainer() const override { return false; }
    QWidget *createWidget(QWidget *parent) override;
    QString domXml() const override;
    bool isInitialized() const override { return m_initialized; }
    // Only records the call; the form editor passed in is not kept.
    void initialize(QDesignerFormEditorInterface *) override { m_initialized = true; }

private:
    QString m_className;
    QString m_toolTip;
    QSize m_initialSize;
    bool m_initialized = false;
};

class ControlsVarnokPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit ControlsVarnokPlugin(QObject *parent = nullptr);
    // Returns a copy of the pointer list; the entries stay owned by the plugin.
    QList<QDesignerCustomWidgetInterface *> customWidgets() const override { return m_widgets; }

private:
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};
