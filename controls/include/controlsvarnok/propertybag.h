#pragma once

#include "controlsvarnok_global.h"

#include <QString>
#include <QVariant>

class QSettings;

// Where a host keeps a control's persisted properties, as named values stored with its window.
// A value equal to its default need not be stored; reading a missing key gives the default.
class CONTROLSVARNOK_EXPORT PropertyBag
{
public:
    virtual ~PropertyBag();
    virtual QVariant readProperty(const QString &key, const QVariant &defaultValue) const = 0;
    virtual void writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue) = 0;
};

// Keeps the properties in a QSettings store, under an optional group (one group per control instance).
class CONTROLSVARNOK_EXPORT SettingsPropertyBag : public PropertyBag
{
public:
    explicit SettingsPropertyBag(QSettings &settings, const QString &group = QString());

    QVariant readProperty(const QString &key, const QVariant &defaultValue) const override;
    // A value equal to its default removes the key, so an older stored value cannot come back on reading.
    void writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue) override;

private:
    QString fullKey(const QString &key) const;

    QSettings &m_settings;
    QString m_group;
};
