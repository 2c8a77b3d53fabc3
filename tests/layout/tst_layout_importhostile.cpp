// The exchange import preview of a file someone else wrote, with a club
// name of ten thousand characters: every page stays legible at both screen
// sizes, in the three languages and with each face. The long name is cut
// inside the window (whole as its tooltip), the columns beside it stay in
// sight, and each row is as high as a line of the listing's text.
#include "BX_TestLayout.h"

#include "../exchange/BX_TestExchangeFixture.h"
#include "BX_DB_XMLStreamReader.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Wizard_ImportDataBase.h"
#include "BX_UI_WizardPage_ImportDataBase.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTableView>

class TstLayoutImportHostile : public QObject
{
    Q_OBJECT

private slots:
    void longNames_data() { BX_TestLayout::addScreensAndLanguages(); }
    void longNames()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());

        QByteArray xml = BX_TestExchange::document(*walk.db(), BX_TestExchange::everything());
        // The whole database is exported as an exchange document, and the club name must be in it,
        // or the replacement below would change nothing.
        QVERIFY(xml.contains("TV Brontal"));
        // The long name is "Verein " followed by 10000 W's, 10007 characters in all, and replace()
        // swaps it in at every occurrence.
        const QByteArray longName = QByteArray("Verein ") + QByteArray(10000, 'W');
        xml.replace("TV Brontal", longName);
        BX_DB_XMLStreamReader reader(walk.db());
        reader.readXMLFile(BX_Test::writeTempFile(QStringLiteral("hostile.xml"), xml));
        BX_UI_Wizard_ImportDataBase wizard(walk.db(), &reader, walk.window());
        wizard.show();
        walk.settle();
        // The wizard opened over the window may not be wider than the screen.
        QVERIFY(wizard.width() <= screen.width());

        int shownLong = 0;
        // Pages are reached by clicking Next. The loop runs at most as many times as there are
        // pages and stops early once Next is hidden.
        for (int page = 0; page < wizard.pages().size(); ++page) {
            const QString where = QStringLiteral("import preview page %1").arg(page);
            // Only pages with a table named listing are measured.
            if (auto *listing = wizard.currentPage()->findChild<QTableView *>(QStringLiteral("listing"))) {
                const QHeaderView *header = listing->horizontalHeader();
                const int room = listing->viewport()->width();
                const int line = listing->fontMetrics().height();
                for (int row = 0; row < listing->model()->rowCount(); ++row) {
                    // Each row must be at least as high as a line of the listing's font.
                    if (listing->rowHeight(row) < line)
                        walk.findings << QStringLiteral("%1: row %2 is %3 px high, a line of its text %4 px")
                                             .arg(where)
                                             .arg(row)
                                             .arg(listing->rowHeight(row))
                                             .arg(line);
                    for (int column = 0; column < listing->model()->columnCount(); ++column) {
                        const QModelIndex index = listing->model()->index(row, column);
                        if (!index.data().toString().contains(QLatin1String(longName)))
                            continue;
                        ++shownLong;
                        // A cell holding the long name counts as shown and must carry its whole
                        // text as its tooltip.
                        if (index.data(Qt::ToolTipRole).toString() != index.data().toString())
                            walk.findings << where + QStringLiteral(": the long name without its tooltip");
                    }
                }
                for (int column = 0; column < header->count(); ++column)
                    if (header->sectionViewportPosition(column) + std::min(header->sectionSize(column), line) > room)
                        walk.findings << QStringLiteral("%1: the column \"%2\" starts at %3 px, out of the listing of %4 px")
                                             .arg(where, listing->model()->headerData(column, Qt::Horizontal).toString())
                                             .arg(header->sectionViewportPosition(column))
                                             .arg(room);
            }
            QAbstractButton *next = wizard.button(QWizard::NextButton);
            if (!next->isVisible())
                break;
            QTest::mouseClick(next, Qt::LeftButton);
            walk.settle();
        }
        // At least one cell on some page must have listed the long name.
        QVERIFY2(shownLong > 0, "the long name was not listed");
        QVERIFY2(walk.clean(), walk.report().constData());
    }
};

BX_TEST_CLASS_FACES(TstLayoutImportHostile)

#include "tst_layout_importhostile.moc"
