// The program's tool icons: each shows its own image, a greyed one while
// disabled and its highlighted one while checked.
#include "BX_TestRegistry.h"
#include "BX_UI_IconSet.h"

#include <QToolButton>
#include <QtTest>

namespace {
// the icon's pixmap of a mode and state equals the image file
bool showsImage(const QIcon &icon, QIcon::Mode mode, QIcon::State state, const QString &file)
{
    // Both images are converted to ARGB32 so that a difference in pixel format alone never makes
    // them unequal. The pixmap is requested at the expected image's size, so the icon's own
    // scaling does not decide the result.
    const QImage expected = QImage(QStringLiteral(":/images/") + file).convertToFormat(QImage::Format_ARGB32);
    const QImage shown = icon.pixmap(expected.size(), mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
    // Without the isNull check, a missing resource would give a 0×0 expected image. The pixmap of
    // that empty size is also null, and two null images compare equal, so a missing file would
    // pass.
    return !expected.isNull() && shown == expected;
}
}

// Each data row names a factory function by its position in a table. The test checks the pixmap
// the icon hands out for each mode and state against a resource image.
class TstIconSet : public QObject
{
    Q_OBJECT

private slots:
    void threeImages_data()
    {
        // The index is the row's position in the list and selects the factory from the functions
        // table in threeImages. The two lists are matched only by order.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("third");
        // The pairs are the factory name and the suffix of its checked image. For example,
        // {"iconBall", "selected"} expects iconBall.png, iconBall_disabled.png and
        // iconBall_selected.png. The 37 pairs must stay in the same order as the 37 entries of
        // functions[].
        const QList<QPair<const char *, const char *>> set = {
            {"iconLeftArrows", "hover"}, {"iconUndo", "hover"},          {"iconRedo", "hover"},
            {"iconHand", "hover"},       {"iconOffensePlayer", "hover"}, {"iconDefensePlayer", "hover"},
            {"iconSperre", "hover"},     {"iconBall", "selected"},       {"iconLaufwegGerade", "hover"},
            {"iconLaufBallwegGerade", "hover"}, {"iconLaufwegKurve", "hover"}, {"iconLaufBallwegKurve", "hover"},
            {"iconPassweg", "hover"},    {"iconWurf", "hover"},          {"iconEmpty", "hover"},
            {"iconPalette", "hover"},    {"iconHuetchen", "selected"},   {"iconRinge", "selected"},
            {"iconLeiter", "selected"},  {"iconPlus", "hover"},
            {"iconZoomIn", "hover"}, {"iconZoomOut", "hover"}, {"iconRecord", "hover"}, {"iconStop", "hover"},
            {"iconSeekToBackward", "hover"}, {"iconSeekBackward", "hover"}, {"iconSeekForward", "hover"},
            {"iconSeekToForward", "hover"}, {"iconPlayerMovie", "hover"}, {"iconPlayerCycle", "hover"},
            {"iconRate025", "hover"}, {"iconRate050", "hover"}, {"iconRate100", "hover"}, {"iconRate200", "hover"},
            {"iconRate400", "hover"}, {"iconPlayerPlus", "hover"}, {"iconPlayerMinus", "hover"}};
        // The row is named after the factory, so a failing row shows which icon it was.
        for (int i = 0; i < set.size(); ++i)
            QTest::newRow(set.at(i).first) << i << QString::fromLatin1(set.at(i).first)
                                           << QString::fromLatin1(set.at(i).second);
    }

    void threeImages()
    {
        QFETCH(int, index);
        QFETCH(QString, base);
        QFETCH(QString, third);
        using Fn = QIcon (*)();
        // The table is matched to threeImages_data by position. Adding an icon means adding it at
        // the same place in both lists.
        static const Fn functions[] = {iconLeftArrows, iconUndo, iconRedo, iconHand, iconOffensePlayer,
                                       iconDefensePlayer, iconSperre, iconBall, iconLaufwegGerade,
                                       iconLaufBallwegGerade, iconLaufwegKurve, iconLaufBallwegKurve, iconPassweg,
                                       iconWurf, iconEmpty, iconPalette, iconHuetchen, iconRinge, iconLeiter,
                                       iconPlus, iconZoomIn, iconZoomOut, iconRecord, iconStop,
                                       iconSeekToBackward, iconSeekBackward, iconSeekForward, iconSeekToForward,
                                       iconPlayerMovie, iconPlayerCycle, iconRate025, iconRate050, iconRate100,
                                       iconRate200, iconRate400, iconPlayerPlus, iconPlayerMinus};
        const QIcon icon = functions[index]();
        QVERIFY(showsImage(icon, QIcon::Normal, QIcon::Off, base + ".png"));
        QVERIFY(showsImage(icon, QIcon::Disabled, QIcon::Off, base + "_disabled.png"));
        // The checked state in Normal mode and the Selected mode of the off state share the third
        // image. For iconUndo that is iconUndo_hover.png.
        QVERIFY(showsImage(icon, QIcon::Normal, QIcon::On, base + "_" + third + ".png"));
        QVERIFY(showsImage(icon, QIcon::Selected, QIcon::Off, base + "_" + third + ".png"));
        // the three images differ from each other
        QVERIFY(!showsImage(icon, QIcon::Normal, QIcon::Off, base + "_disabled.png"));
        // This check catches an icon that hands out its normal image for every state, which the
        // positive checks alone would not.
        QVERIFY(!showsImage(icon, QIcon::Normal, QIcon::On, base + ".png"));
        // a new icon on every call, with the same images
        const QIcon again = functions[index]();
        // The same file must match again, so a second factory call yields an icon with the same
        // images.
        QVERIFY(showsImage(again, QIcon::Normal, QIcon::Off, base + ".png"));
    }

    // icons of two pictures: one for the off state, another for the on state
    void offOnImages_data()
    {
        QTest::addColumn<int>("index");
        // Four file names: off and on state, each in Normal and Disabled mode.
        QTest::addColumn<QString>("offNormal");
        QTest::addColumn<QString>("offDisabled");
        QTest::addColumn<QString>("onNormal");
        QTest::addColumn<QString>("onDisabled");
        QTest::newRow("iconPlayPause") << 0 << "iconPlay.png" << "iconPlay_disabled.png" << "iconPause.png"
                                       << "iconPause_disabled.png";
        QTest::newRow("iconArrows") << 1 << "iconArrowsDown.png" << "iconArrowsDown_disabled.png" << "iconArrowsUp.png"
                                    << "iconArrowsUp_disabled.png";
        // The undock widget icon has no disabled images of its own, so its disabled columns name
        // the same files as the normal ones.
        QTest::newRow("iconUndockWidget") << 2 << "iconUndockWidget.png" << "iconUndockWidget.png"
                                          << "iconRedockWidget.png" << "iconRedockWidget.png";
    }
    void offOnImages()
    {
        QFETCH(int, index);
        QFETCH(QString, offNormal);
        QFETCH(QString, offDisabled);
        QFETCH(QString, onNormal);
        QFETCH(QString, onDisabled);
        using Fn = QIcon (*)();
        // The order matches the index column: 0 is play/pause, 1 the arrows, 2 undock widget.
        static const Fn functions[] = {iconPlayPause, iconArrows, iconUndockWidget};
        const QIcon icon = functions[index]();
        QVERIFY(showsImage(icon, QIcon::Normal, QIcon::Off, offNormal));
        QVERIFY(showsImage(icon, QIcon::Disabled, QIcon::Off, offDisabled));
        QVERIFY(showsImage(icon, QIcon::Normal, QIcon::On, onNormal));
        QVERIFY(showsImage(icon, QIcon::Disabled, QIcon::On, onDisabled));
        // The on picture must differ from the off one, so an icon with only one image fails here.
        QVERIFY(!showsImage(icon, QIcon::Normal, QIcon::On, offNormal));
    }

    void undockVideoHasOnePicture()
    {
        const QIcon icon = iconUndock();
        QVERIFY(showsImage(icon, QIcon::Normal, QIcon::Off, QStringLiteral("iconUndock.png")));
        // its on state falls back to the same picture; the disabled look is the style's
        QVERIFY(showsImage(icon, QIcon::Normal, QIcon::On, QStringLiteral("iconUndock.png")));
        // The disabled look must differ from the file, which shows it comes from the style and not
        // from iconUndo.png.
        QVERIFY(!showsImage(icon, QIcon::Disabled, QIcon::Off, QStringLiteral("iconUndock.png")));
    }

    void buttonsShowTheirStateImage()
    {
        QToolButton undo;
        undo.setIcon(iconUndo());
        undo.setEnabled(false);
        QVERIFY(showsImage(undo.icon(), QIcon::Disabled, QIcon::Off, QStringLiteral("iconUndo_disabled.png")));
        QToolButton ball;
        // Checkable and checked are set before the icon. The checks read the icon's pixmap for the
        // matching mode and state, not the button's painting.
        ball.setCheckable(true);
        ball.setChecked(true);
        ball.setIcon(iconBall());
        QVERIFY(showsImage(ball.icon(), QIcon::Normal, QIcon::On, QStringLiteral("iconBall_selected.png")));
    }

    void pdfIconIsEmptyWithoutTheDownloadedFile()
    {
        // BX_RESDIR points at a folder that does not exist, so iconFilePdf finds no file and must
        // return a null icon. The variable is unset afterwards.
        qputenv("BX_RESDIR", QByteArray("/nonexistent/brontex"));
        QVERIFY(iconFilePdf().isNull());
        qunsetenv("BX_RESDIR");
    }

    void imagesOfHeaderMenuAndFrameExist_data()
    {
        QTest::addColumn<QString>("file");
        // Each name becomes a row with ".png" appended.
        for (const char *name : {"ExplorerTeam", "ExplorerSpieler", "ExplorerTermin", "ExplorerSpiel", "ExplorerALH",
                                 "ExplorerVideo", "ExplorerUrl", "ExplorerLiga", "ExplorerAccept", "ExplorerReject",
                                 "MenuIcon_ffffff", "databaseAdd", "databaseOpen", "helpDoku", "helpAbout",
                                 "helpAboutQt"})
            QTest::newRow(name) << QString::fromLatin1(name) + ".png";
    }

    void imagesOfHeaderMenuAndFrameExist()
    {
        QFETCH(QString, file);
        // A missing resource yields a null image of size 0×0, so the comparison with 64×64 also
        // catches absent files.
        QCOMPARE(QImage(QStringLiteral(":/images/") + file).size(), QSize(64, 64));
    }
};

BX_TEST_CLASS(TstIconSet)

#include "tst_iconset.moc"
