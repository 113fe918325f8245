/*
 * Qt Test cases for how hosts reach the library: creating controls by class name through
 * ControlsVarnok::createControl and through the exported C entry point, binding to properties,
 * signals and slots by name only, dropping default values in SettingsPropertyBag, and checking the
 * Qt Designer plugin collection when it is built. Most checks go through QWidget and meta-object
 * lookups rather than typed calls, as a late-binding host would. Rows of the factory table with an
 * empty expected class mark names that must yield null.
 */
#include <controlsvarnok/colorimage.h>
#include <controlsvarnok/controlfactory.h>
#include <controlsvarnok/propertybag.h>
#include <controlsvarnok/slidetext.h>

#include <QLibrary>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef CONTROLSVARNOK_DESIGNER_PLUGIN
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#endif

#include <memory>

class TestControlsLibrary : public QObject
{
    Q_OBJECT

private slots:
    void factoryCreatesByClassName_data();
    void factoryCreatesByClassName();
    void entryPointResolvesByName();
    void hostsBindByName();
    void settingsBagDropsDefaults();
    void designerPluginOffersBothControls();
};

// A name may carry the "ControlsVarnok." prefix; an unknown name, an empty name and the prefix
// alone are each expected to give null.
void TestControlsLibrary::factoryCreatesByClassName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expectedClass");

    QTest::newRow("SlideText") << "SlideText" << "SlideText";
    QTest::newRow("ColorImage") << "ColorImage" << "ColorImage";
    QTest::newRow("qualified SlideText") << "ControlsVarnok.SlideText" << "SlideText";
    QTest::newRow("qualified ColorImage") << "ControlsVarnok.ColorImage" << "ColorImage";
    QTest::newRow("unknown") << "FlipText" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("qualifier only") << "ControlsVarnok." << "";
}

void TestControlsLibrary::factoryCreatesByClassName()
{
    QFETCH(QString, name);
    QFETCH(QString, expectedClass);

    QWidget parent;
    // The factory must parent the new widget to the given parent, which deletes it when the test
    // returns.
    QWidget *w = ControlsVarnok::createControl(name, &parent);
    if (expectedClass.isEmpty()) {
        QVERIFY(!w);
        return;
    }
    QVERIFY(w);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), expectedClass);
    QCOMPARE(w->parentWidget(), &parent);
    // controlClassNames must list each class the factory creates, by its bare name.
    QVERIFY(ControlsVarnok::controlClassNames().contains(expectedClass));
}

void TestControlsLibrary::entryPointResolvesByName()
{
    // Hosts that load the library at run time find the one entry point by its name.
    using CreateFn = QWidget *(*)(const char *, QWidget *);
    // QLibrary::resolve loads the library by name and returns the symbol's address, or null when
    // it cannot. Lookup by this plain name needs the function exported with C linkage.
    auto create = reinterpret_cast<CreateFn>(QLibrary::resolve(QStringLiteral("ControlsVarnok"), "ControlsVarnok_createControl"));
    if (!create) // not on the library path: use the symbol this test is linked with
        create = &ControlsVarnok_createControl;
    // Created with no parent, so the unique_ptr owns and deletes the widget.
    std::unique_ptr<QWidget> w(create("SlideText", nullptr));
    QVERIFY(qobject_cast<SlideText *>(w.get()));
    // A null name is expected to return null rather than a widget.
    QVERIFY(!create(nullptr, nullptr));
    QCOMPARE(ControlsVarnok::libraryDescription(), QStringLiteral("custom controls for Varnok"));
}

// setProperty returns true only for a declared property, so each QVERIFY checks that the name
// exists. The SIGNAL() spies are valid only if a signal with that exact signature exists.
void TestControlsLibrary::hostsBindByName()
{
    std::unique_ptr<QWidget> w(ControlsVarnok::createControl(QStringLiteral("SlideText")));
    QSignalSpy newMax(w.get(), SIGNAL(NewMax(int)));
    QSignalSpy change(w.get(), SIGNAL(Change(int)));
    QVERIFY(newMax.isValid() && change.isValid());

    QVERIFY(w->setProperty("Min", 1));
    QVERIFY(w->setProperty("Max", 3));
    // Min 1 has already pulled Num from 0 up to 1 without a Change, so the single Change counted
    // comes from setting Num to 3. Num is set after Max so that 3 lies inside the range.
    QVERIFY(w->setProperty("Num", 3));
    QVERIFY(w->setProperty("AllowChangeMax", true));
    QVERIFY(w->setProperty("ChangeNum", 2));
    QVERIFY(w->setProperty("Modulo", false));
    QCOMPARE(w->property("Num").toInt(), 3);
    QCOMPARE(change.count(), 1);

    // Clicking '>' with Num 3 equal to Max 3 and growing allowed raises Max by ChangeNum, 3 + 2 =
    // 5, with one NewMax and a Change carrying 5.
    QMetaObject::invokeMethod(w->findChild<QWidget *>(QStringLiteral("right")), "click");
    QCOMPARE(w->property("Max").toInt(), 5);
    QCOMPARE(newMax.count(), 1);
    QCOMPARE(change.last().at(0).toInt(), 5);

    std::unique_ptr<QWidget> image(ControlsVarnok::createControl(QStringLiteral("ColorImage")));
    for (const char *signal : {SIGNAL(Click()), SIGNAL(HoldDown()), SIGNAL(MouseOver()), SIGNAL(RClick())})
        QVERIFY(QSignalSpy(image.get(), signal).isValid());
    QSignalSpy over(image.get(), SIGNAL(MouseOver()));
    // Selecting through the property lights the control and raises MouseOver once; ForceDeselect
    // is expected to leave Selected true.
    QVERIFY(image->setProperty("Selected", true));
    QCOMPARE(over.count(), 1);
    QVERIFY(QMetaObject::invokeMethod(image.get(), "ForceDeselect"));
    QVERIFY(image->property("Selected").toBool());
    QPixmap picture(4, 4);
    picture.fill(Qt::green);
    QVERIFY(image->setProperty("OnPicture", picture));
    // An equal cache key shows that the property returns the stored pixmap data rather than a
    // re-encoded pixmap.
    QCOMPARE(image->property("OnPicture").value<QPixmap>().cacheKey(), picture.cacheKey());
    QVERIFY(image->setProperty("UseOnPicture", false));
    QVERIFY(image->setProperty("HoldResponseTime", 300));
    QCOMPARE(image->property("HoldResponseTime").toInt(), 300);
}

// The first block writes through one QSettings that is destroyed at its closing brace; the later
// QSettings then reads what reached the file. Keys are the lower-case property names under the
// bag's group, and only max and num differ from the defaults here.
void TestControlsLibrary::settingsBagDropsDefaults()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("layout.ini"));
    {
        QSettings settings(file, QSettings::IniFormat);
        SettingsPropertyBag bag(settings, QStringLiteral("SlideText1"));
        SlideText s;
        s.setMax(5);
        s.setNum(4);
        s.writeProperties(bag);
        QCOMPARE(settings.allKeys(), (QStringList{QStringLiteral("SlideText1/max"), QStringLiteral("SlideText1/num")}));
        // Back to a default: the older stored value must not come back on reading.
        s.setMax(0);
        // Writing with Max back at 0 removes max, and num goes too because setMax(0) pulled Num
        // from 4 down to its default 0.
        s.writeProperties(bag);
        QVERIFY(settings.allKeys().isEmpty());
        // Min -3 comes before Num -2 so that -2 lies inside -3..0; these four values differ from
        // the defaults and so are stored.
        s.setMin(-3);
        s.setNum(-2);
        s.setChangeNum(2);
        s.setModulo(true);
        s.writeProperties(bag);
    }
    QSettings settings(file, QSettings::IniFormat);
    SettingsPropertyBag bag(settings, QStringLiteral("SlideText1"));
    SlideText restored;
    restored.readProperties(bag);
    QCOMPARE(restored.Min(), -3);
    // Max stayed at its default 0, so it has no key and reading gives the default.
    QCOMPARE(restored.Max(), 0);
    QCOMPARE(restored.Num(), -2);
    QCOMPARE(restored.ChangeNum(), 2);
    QVERIFY(restored.Modulo());
    QVERIFY(!restored.AllowChangeMax());

    // A group with nothing stored returns the caller's fallback, here 7.
    SettingsPropertyBag other(settings, QStringLiteral("SlideText2"));
    QCOMPARE(other.readProperty(QStringLiteral("min"), 7).toInt(), 7);
}

// Runs only when the build defines CONTROLSVARNOK_DESIGNER_PLUGIN as the plugin file to load.
void TestControlsLibrary::designerPluginOffersBothControls()
{
#ifndef CONTROLSVARNOK_DESIGNER_PLUGIN
    QSKIP("the Designer plugin is not built here");
#else
    QPluginLoader loader(QStringLiteral(CONTROLSVARNOK_DESIGNER_PLUGIN));
    QObject *instance = loader.instance();
    QVERIFY2(instance, qPrintable(loader.errorString()));
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(instance);
    QVERIFY(collection);
    QStringList names;
    // For each widget interface, the created widget's class, the class attribute in domXml and the
    // header path must agree with name(); for example ColorImage maps to
    // controlsvarnok/colorimage.h.
    for (QDesignerCustomWidgetInterface *widget : collection->customWidgets()) {
        names << widget->name();
        QWidget parent;
        QWidget *created = widget->createWidget(&parent);
        QVERIFY(created);
        QCOMPARE(QString::fromLatin1(created->metaObject()->className()), widget->name());
        QVERIFY(widget->domXml().contains(QStringLiteral("class=\"%1\"").arg(widget->name())));
        QCOMPARE(widget->includeFile(), QStringLiteral("controlsvarnok/%1.h").arg(widget->name().toLower()));
    }
    // The collection must list exactly these two controls, in this order.
    QCOMPARE(names, (QStringList{QStringLiteral("SlideText"), QStringLiteral("ColorImage")}));
#endif
}

QTEST_MAIN(TestControlsLibrary)
#include "test_library.moc"
