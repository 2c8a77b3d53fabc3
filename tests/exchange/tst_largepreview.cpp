// The import preview of a large exchange file: 300,000 player records (the
// file that took most of a minute while each record had a label of its own)
// are listed by one model in one view, every record a row, the first and the
// last as the file names them.
#include "BX_DB_XMLStreamReader.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_WizardPage_ImportDataBase.h"
#include "BX_UI_Wizard_ImportDataBase.h"
#include "BX_Util_MessageBox.h"

#include <QLabel>
#include <QTableView>
#include <QtTest/QtTest>

class LargeImportPreview : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    void threeHundredThousandRecordsAreRowsOfOneView()
    {
        constexpr int records = 300000;
        QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BrontexDatenbank>\n<Spielers>\n";
        for (int id = 1; id <= records; ++id)
            text += "<Spieler Id=\"" + QByteArray::number(id) + "\" Name=\"Spieler " + QByteArray::number(id)
                    + "\" Groesse=\"180\" Gewicht=\"80\" Datum=\"01.02.2000\" Bemerkung=\"\"/>\n";
        text += "</Spielers>\n</BrontexDatenbank>\n";
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        BX_DB_XMLStreamReader reader(nullptr);
        reader.readXMLFile(BX_Test::writeTempFile(QStringLiteral("players.xml"), text));
        QCOMPARE(boxes.size(), 0);

        BX_UI_Wizard_ImportDataBase wizard(nullptr, &reader);
        wizard.resize(800, 600);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        const BX_UI_WizardPage_ImportDataBase *page = wizard.pages().constLast();
        QVERIFY(page->listing());
        const QAbstractItemModel *model = page->listing()->model();
        QCOMPARE(model->rowCount(), records);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Spieler 1"));
        QCOMPARE(model->index(records - 1, 0).data().toString(), QStringLiteral("Spieler 300000"));
        // the rows are painted by the view, not held as widgets
        QVERIFY2(wizard.findChildren<QLabel *>().size() < 50, qPrintable(QString::number(wizard.findChildren<QLabel *>().size())));
        QVERIFY(!wizard.grab().isNull());
    }
};

BX_TEST_CLASS(LargeImportPreview)
#include "tst_largepreview.moc"
