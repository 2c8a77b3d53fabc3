// The attendance table of an appointment: its six status buttons are painted
// by the delegate, so the legibility walk does not see them. Each button's
// text must fit the button in every language, and the remark column must
// still be in view on a laptop's screen (a status column sized for long
// texts once pushed it out of the window in Hungarian).
#include "BX_DB_DelegateTermine.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_TestLayout.h"
#include "BX_TestRegistry.h"
#include "BX_Util_Global.h"

#include <QHeaderView>
#include <QTableView>

class TstLayoutAttendance : public QObject
{
    Q_OBJECT

private slots:
    void statusButtonsFit_data() { BX_TestLayout::addScreensAndLanguages(); }
    void statusButtonsFit()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        walk.journey.clickHeader(eViewTermine);
        QVERIFY(walk.clickExplorer(eEntityTermin));
        walk.settle();

        auto *table = walk.window()->findChild<QTableView *>(QStringLiteral("tableViewTermine"));
        QVERIFY(table && table->isVisible());
        auto *delegate = qobject_cast<BX_DB_DelegateTermine *>(table->itemDelegate());
        QVERIFY(delegate);
        QVERIFY(table->model()->rowCount() > 1);

        const QHeaderView *header = table->horizontalHeader();
        const int remark = BX_DB_ViewModelTermine::eBemerkung;
        QVERIFY2(header->sectionViewportPosition(remark) + header->sectionSize(remark) / 2 <= table->viewport()->width(),
                 qPrintable(QStringLiteral("remark column starts at %1 of %2 px")
                                .arg(header->sectionViewportPosition(remark))
                                .arg(table->viewport()->width())));

        // the active button's text is bold: the widest form of each text
        QFont bold = table->font();
        bold.setWeight(QFont::Bold);
        const QFontMetrics metrics(bold);
        const int buttonWidth = header->sectionSize(BX_DB_ViewModelTermine::eStatus) / delegate->buttonCount();
        using G = BX_Util_Global;
        for (const QString &status : {QString(G::trNichtErfasst()), QString(G::trAnwesend()), QString(G::trPassiv()),
                                      QString(G::trEntschuldigt()), QString(G::trUnentschuldigt()),
                                      QString(G::trVerletzt())}) {
            // the text is drawn inside the button's frame, a few pixels in
            QVERIFY2(metrics.horizontalAdvance(status) <= buttonWidth - 6,
                     qPrintable(QStringLiteral("\"%1\" needs %2 px, the button has %3 px")
                                    .arg(status)
                                    .arg(metrics.horizontalAdvance(status))
                                    .arg(buttonWidth - 6)));
        }
    }
};

BX_TEST_CLASS(TstLayoutAttendance)

#include "tst_layout_attendance.moc"
