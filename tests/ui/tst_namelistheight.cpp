// The players' name list opened the first time on the club's file: it is
// tall enough to show the squad without scrolling, as far as the screen
// lets it, and it stays inside the screen with its buttons in view, on a
// full HD screen and on a low laptop screen. A size stored on a larger
// screen is brought back onto a smaller one.
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Sizing.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

namespace NameListHeight {

// what the list showed when it opened
struct Shown
{
    bool opened = false;
    int rows = 0;        // rows of the table
    int rowsInView = 0;  // rows wholly inside the table's viewport
    int rowHeight = 0;
    QRect frame;         // the dialog's outer rectangle
    QRect client;        // the dialog's inner rectangle, global
    QStringList buttonsOutside;
};

Shown openPlayers(BX_Test::Journey &journey)
{
    Shown shown;
    BX_Util_Dialogs::setDialogHook([&shown](QDialog *dialog) {
        auto *names = qobject_cast<BX_UI_Dialog_AddEntity *>(dialog);
        if (!names)
            return int(QDialog::Rejected);
        names->show();
        QCoreApplication::processEvents();
        shown.opened = true;
        QTableView *table = names->tableView();
        shown.rows = table->model()->rowCount();
        shown.rowHeight = table->rowHeight(0);
        const QRect viewport = table->viewport()->rect();
        for (int r = 0; r < shown.rows; ++r)
            if (viewport.contains(table->visualRect(table->model()->index(r, 0))))
                ++shown.rowsInView;
        shown.frame = names->frameGeometry();
        shown.client = QRect(names->mapToGlobal(QPoint(0, 0)), names->size());
        for (QPushButton *button : names->findChildren<QPushButton *>()) {
            if (!button->isVisible())
                continue;
            const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
            if (!shown.client.contains(global))
                shown.buttonsOutside << button->objectName();
        }
        names->hide();
        return int(QDialog::Rejected);
    });
    QMetaObject::invokeMethod(journey.window(), "on_editSpieler");
    BX_Util_Dialogs::resetDialogHook();
    return shown;
}


class TstNameListHeight : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup()
    {
        BX_Util_Sizing::clearScreenOverride();
        BX_Util_Dialogs::resetDialogHook();
    }

    void firstOpeningShowsTheSquad_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }

    void firstOpeningShowsTheSquad()
    {
        QFETCH(QSize, screen);
        const QRect available(QPoint(0, 0), screen);
        BX_Util_Sizing::setScreenOverride(available, 96);
        BX_Test::Journey journey;
        QVERIFY(journey.start(screen.width(), screen.height()));
        journey.window()->move(0, 0);
        const Shown shown = openPlayers(journey);
        QVERIFY(shown.opened);
        QVERIFY2(shown.rows >= 20, qPrintable(QString::number(shown.rows)));
        QVERIFY(shown.rowHeight > 0);

        // every row, or as many as half the screen's height holds
        const int fitting = std::min(shown.rows, screen.height() / 2 / shown.rowHeight);
        QVERIFY2(shown.rowsInView >= fitting,
                 qPrintable(QStringLiteral("%1 of %2 rows in view, %3 fit").arg(shown.rowsInView).arg(shown.rows).arg(fitting)));
        // the whole dialog, its frame included, fits the screen
        QVERIFY2(shown.frame.height() <= available.height() && shown.frame.width() <= available.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(shown.frame.width()).arg(shown.frame.height())));
        QVERIFY2(shown.buttonsOutside.isEmpty(), qPrintable(shown.buttonsOutside.join(',')));
    }

    // a list made tall on a large screen, opened again on a low one
    void storedSizeFromALargerScreenFits()
    {
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1200), 96);
        {
            BX_Test::Journey journey;
            QVERIFY(journey.start(1920, 1200));
            BX_Util_Dialogs::setDialogHook([](QDialog *dialog) {
                dialog->resize(dialog->width(), 1150);
                if (auto *quit = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonQuit")))
                    QTest::mouseClick(quit, Qt::LeftButton);
                return dialog->result();
            });
            QMetaObject::invokeMethod(journey.window(), "on_editSpieler");
            BX_Util_Dialogs::resetDialogHook();
            journey.answerNext({QStringLiteral("Ja")});
            QVERIFY(journey.close());
        }
        QVERIFY(!QSettings().value(QStringLiteral("BrontexDialogAddEntityGeometry")).toByteArray().isEmpty());

        const QRect low(0, 0, 1366, 768);
        BX_Util_Sizing::setScreenOverride(low, 96);
        BX_Test::Journey journey;
        QVERIFY(journey.start(1366, 768));
        journey.window()->move(0, 0);
        const Shown shown = openPlayers(journey);
        QVERIFY(shown.opened);
        QVERIFY2(shown.frame.height() <= low.height(), qPrintable(QString::number(shown.frame.height())));
        QVERIFY2(shown.buttonsOutside.isEmpty(), qPrintable(shown.buttonsOutside.join(',')));
    }
};

}

using NameListHeight::TstNameListHeight;
BX_TEST_CLASS(TstNameListHeight)

#include "tst_namelistheight.moc"
