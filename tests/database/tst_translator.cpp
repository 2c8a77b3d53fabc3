// The language switch: setting, translation file, default locale, the
// delayed re-translation signal, the flag icon and the placeholder picture.
#include "BX_DB_Translator.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Icons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Renders the icon at 32 by 20 pixels, so two icons can be compared by their pixels.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 20)).toImage();
}

}

class TstTranslator : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Removes any stored BX_Language, so each test starts from the absent case.
        BX_Test::clearSettings();
    }
    void cleanupTestCase()
    {
        // leave German behind for whatever runs next in this process
        BX_Test::clearSettings();
        // Built with no stored language it takes German, as the absent row of startsFromTheSetting
        // checks.
        BX_DB_Translator german;
    }

    void startsFromTheSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("locale");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("dummy");
        // Each row: the stored value (invalid means not written), the expected language number,
        // file name, default locale, flag and placeholder picture.
        QTest::newRow("absent") << QVariant() << 0 << QStringLiteral("BrontexUI_de.qm") << int(QLocale::German)
                                << QStringLiteral("DE") << QStringLiteral("/dragDropFace_de.png");
        QTest::newRow("German") << QVariant(0) << 0 << QStringLiteral("BrontexUI_de.qm") << int(QLocale::German)
                                << QStringLiteral("DE") << QStringLiteral("/dragDropFace_de.png");
        QTest::newRow("English") << QVariant(1) << 1 << QStringLiteral("BrontexUI_en.qm") << int(QLocale::English)
                                 << QStringLiteral("EN") << QStringLiteral("/dragDropFace_en.png");
        QTest::newRow("Hungarian") << QVariant(2) << 2 << QStringLiteral("BrontexUI_hu.qm") << int(QLocale::Hungarian)
                                   << QStringLiteral("HU") << QStringLiteral("/dragDropFace_en.png");
        // an unknown stored value shows German texts, flag and picture but an English locale
        QTest::newRow("unknown 3") << QVariant(3) << 3 << QStringLiteral("BrontexUI_de.qm") << int(QLocale::English)
                                   << QStringLiteral("DE") << QStringLiteral("/dragDropFace_de.png");
        QTest::newRow("unknown -1") << QVariant(-1) << -1 << QStringLiteral("BrontexUI_de.qm") << int(QLocale::English)
                                    << QStringLiteral("DE") << QStringLiteral("/dragDropFace_de.png");
        // A text value gives the results of 0, the number QVariant::toInt yields for a text that
        // is no number.
        QTest::newRow("not a number") << QVariant(QStringLiteral("en")) << 0 << QStringLiteral("BrontexUI_de.qm")
                                      << int(QLocale::German) << QStringLiteral("DE")
                                      << QStringLiteral("/dragDropFace_de.png");
    }
    void startsFromTheSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, language);
        QFETCH(QString, file);
        QFETCH(int, locale);
        QFETCH(QString, icon);
        QFETCH(QString, dummy);
        // Only a valid value is written, so the absent row starts with no key at all.
        if (stored.isValid())
            QSettings().setValue(QStringLiteral("BX_Language"), stored);
        BX_DB_Translator translator;
        QCOMPARE(int(translator.getLanguageType()), language);
        // The file is expected in the res folder next to the executable.
        QCOMPARE(translator.getLanguageFile(), QCoreApplication::applicationDirPath() + QStringLiteral("/res/") + file);
        QVERIFY(translator.installedTranslator());
        QCOMPARE(translator.installedTranslator()->filePath(), translator.getLanguageFile());
        // The translator also sets the default locale, which QLocale() reads back.
        QCOMPARE(int(QLocale().language()), locale);
        // Constructing starts no re-translation timer; it runs only after a switch.
        QVERIFY(!translator.timer.isActive());
        QVERIFY(translator.timer.isSingleShot());
        const QIcon expectedIcon = icon == QLatin1String("EN")   ? BX_Util_Icons::iconLanguageEN()
                                   : icon == QLatin1String("HU") ? BX_Util_Icons::iconLanguageHU()
                                                                 : BX_Util_Icons::iconLanguageDE();
        // Two null icons would render to equal null images, so the expected icon must exist for
        // the comparison to mean anything.
        QVERIFY(!expectedIcon.isNull());
        QCOMPARE(iconImage(translator.getLanguageIcon()), iconImage(expectedIcon));
        QCOMPARE(translator.getDummyPlayerIcon(), dummy);
    }

    void flagsDiffer()
    {
        // The flags must differ pairwise, else comparing a translator's icon with the expected one
        // could not catch a wrong flag.
        const QImage de = iconImage(BX_Util_Icons::iconLanguageDE());
        const QImage en = iconImage(BX_Util_Icons::iconLanguageEN());
        const QImage hu = iconImage(BX_Util_Icons::iconLanguageHU());
        QVERIFY(!de.isNull() && !en.isNull() && !hu.isNull());
        QVERIFY(de != en && en != hu && de != hu);
    }

    void switchLanguage_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("locale");
        QTest::newRow("to English") << 1 << QStringLiteral("BrontexUI_en.qm") << int(QLocale::English);
        QTest::newRow("to Hungarian") << 2 << QStringLiteral("BrontexUI_hu.qm") << int(QLocale::Hungarian);
    }
    void switchLanguage()
    {
        QFETCH(int, target);
        QFETCH(QString, file);
        QFETCH(int, locale);
        BX_DB_Translator translator;
        // Counts the timer's timeouts, the delayed signal to re-translate.
        QSignalSpy fired(&translator.timer, &QTimer::timeout);
        translator.setLanguage(static_cast<eLanguageType>(target));

        QCOMPARE(int(translator.getLanguageType()), target);
        QCOMPARE(QSettings().value(QStringLiteral("BX_Language")).toInt(), target);
        // The switched-to file exists and is the one loaded into the installed translator.
        QVERIFY(QFileInfo::exists(translator.getLanguageFile()));
        QCOMPARE(translator.installedTranslator()->filePath(), translator.getLanguageFile());
        QVERIFY(translator.getLanguageFile().endsWith(QLatin1Char('/') + file));
        QCOMPARE(int(QLocale().language()), locale);
        // The switch starts the 10 ms single-shot timer without firing it at once; the timeout
        // comes only from the event loop, which qWaitFor runs for up to 2000 ms.
        QVERIFY(translator.timer.isActive());
        QCOMPARE(translator.timer.interval(), 10);
        QCOMPARE(fired.count(), 0);
        QVERIFY(QTest::qWaitFor([&] { return fired.count() > 0; }, 2000));
        QCOMPARE(fired.count(), 1);
        QVERIFY(!translator.timer.isActive()); // single shot: no second firing

        // back to German
        translator.setLanguage(eLanguageDE);
        // Switching back stores 0 and restores the German locale.
        QCOMPARE(QSettings().value(QStringLiteral("BX_Language")).toInt(), 0);
        QCOMPARE(int(QLocale().language()), int(QLocale::German));
    }

    void twoSwitchesRetranslateOnce()
    {
        BX_DB_Translator translator;
        // Two switches in a row give one timeout, and the second language is the one stored,
        // loaded and reported.
        QSignalSpy fired(&translator.timer, &QTimer::timeout);
        translator.setLanguage(eLanguageEN);
        translator.setLanguage(eLanguageHU); // within the 10 ms: restarts the timer
        QCOMPARE(fired.count(), 0);
        QVERIFY(QTest::qWaitFor([&] { return fired.count() > 0; }, 2000));
        QCOMPARE(fired.count(), 1);
        QVERIFY(!translator.timer.isActive());
        QCOMPARE(int(translator.getLanguageType()), int(eLanguageHU));
        QCOMPARE(QSettings().value(QStringLiteral("BX_Language")).toInt(), 2);
        QVERIFY(translator.getLanguageFile().endsWith(QLatin1String("/BrontexUI_hu.qm")));
        QCOMPARE(translator.installedTranslator()->filePath(), translator.getLanguageFile());
        // Back to German, so the language does not carry over into later tests of this process.
        translator.setLanguage(eLanguageDE);
    }

    // The start-up translator keeps the language the program started with;
    // switching the facade's translator must still change every text.
    void switchOverridesTheStartupLanguage_data()
    {
        // Each row pairs a start language with a different target and the expected translation of
        // Spiele in the target.
        QTest::addColumn<int>("startup");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("spiele");
        QTest::newRow("English start, German now") << 1 << 0 << QStringLiteral("Spiele");
        QTest::newRow("Hungarian start, English now") << 2 << 1 << QStringLiteral("Games");
        QTest::newRow("German start, Hungarian now") << 0 << 2 << QStringLiteral("Mérkőzések");
    }
    void switchOverridesTheStartupLanguage()
    {
        QFETCH(int, startup);
        QFETCH(int, target);
        QFETCH(QString, spiele);
        // Stored before both translators are built, so both start in the startup language.
        QSettings().setValue(QStringLiteral("BX_Language"), startup);
        BX_DB_Translator atStart; // never switched
        BX_DB_Translator facade;
        facade.setLanguage(static_cast<eLanguageType>(target));
        // QCoreApplication searches the most recently installed translator first, so the text must
        // come from the file the facade installed on its switch, not from the one atStart still
        // holds.
        QCOMPARE(QObject::tr("Spiele"), spiele);
        // a text no file knows shows its German source
        QCOMPARE(QObject::tr("Kein bekannter Text"), QStringLiteral("Kein bekannter Text"));
        facade.setLanguage(eLanguageDE);
    }

    void sameLanguageDoesNothing()
    {
        // init removed the key and the translator starts in German; switching to German again must
        // neither write the setting, replace the installed translator nor start the timer.
        BX_DB_Translator translator;
        const QTranslator *installed = translator.installedTranslator();
        translator.setLanguage(eLanguageDE);
        QVERIFY(!QSettings().contains(QStringLiteral("BX_Language")));
        QCOMPARE(translator.installedTranslator(), installed);
        QVERIFY(!translator.timer.isActive());
    }

    void textsFollowTheLanguage_data()
    {
        // The German row still expects ": Question" to become ": Frage", so the German file is
        // loaded and used, not only the source texts.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("spiele");
        QTest::newRow("German") << 0 << QStringLiteral(": Frage") << QStringLiteral("Ok") << QStringLiteral("Spiele");
        QTest::newRow("English") << 1 << QStringLiteral(": Question") << QStringLiteral("OK") << QStringLiteral("Games");
        QTest::newRow("Hungarian") << 2 << QStringLiteral(": Kérdés") << QStringLiteral("Rendben")
                                   << QStringLiteral("Mérkőzések");
    }
    void textsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, question);
        QFETCH(QString, ok);
        QFETCH(QString, spiele);
        BX_DB_Translator translator;
        translator.setLanguage(static_cast<eLanguageType>(language));
        QCOMPARE(QObject::tr(": Question"), question);
        QCOMPARE(QObject::tr("Ok"), ok);
        QCOMPARE(QObject::tr("Spiele"), spiele);
        translator.setLanguage(eLanguageDE);
        // After switching back, the source text Ok comes out unchanged.
        QCOMPARE(QObject::tr("Ok"), QStringLiteral("Ok"));
    }
};

BX_TEST_CLASS(TstTranslator)
#include "tst_translator.moc"
