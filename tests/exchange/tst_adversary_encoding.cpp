// Exchange files in encodings the reader does not take, or that say one
// encoding and hold another: the coach is told what is wrong with the file
// (not a document type or attributes it does not have), and nothing of it
// is offered for import.
#include "BX_DB_XMLStreamReader.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_MessageBox.h"

#include <QtTest/QtTest>

namespace {

QByteArray wide(const QByteArray &ascii, int width, bool bigEndian, bool mark)
{
    QByteArray bytes;
    if (mark)
        bytes = width == 2 ? (bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe"))
                           : (bigEndian ? QByteArray("\0\0\xfe\xff", 4) : QByteArray("\xff\xfe\0\0", 4));
    for (const char c : ascii) {
        QByteArray unit(width, '\0');
        unit[bigEndian ? width - 1 : 0] = c;
        bytes += unit;
    }
    return bytes;
}

QString said(const char *source)
{
    return QCoreApplication::translate("QObject", source);
}

}

class TestAdversaryExchangeEncoding : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    void wideOrWrongEncodings_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message"); // the start of the one message, %1 the file
        const QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><X><Verein Id=\"1\" Name=\"a\"/></X>";
        const QString nul = QStringLiteral("<p>")
            + said("Die Datei %1 enthaelt NUL-Bytes: sie ist in UTF-16 oder UTF-32 geschrieben oder beschaedigt. "
                   "Gelesen werden Dateien in UTF-8 oder einem 8-Bit-Zeichensatz.");
        QTest::newRow("UTF-16 little endian with its mark") << wide(doc, 2, false, true) << nul;
        QTest::newRow("UTF-16 big endian with its mark") << wide(doc, 2, true, true) << nul;
        QTest::newRow("UTF-16 without a mark") << wide(doc, 2, false, false) << nul;
        QTest::newRow("UTF-32") << wide(doc, 4, false, true) << nul;
        QTest::newRow("a NUL byte in a UTF-8 file")
            << QByteArray("<X><Verein Id=\"1\" Name=\"a\0b\"/></X>", 33) << nul;
        // said to be UTF-8, holding Latin-1: where the reading stopped
        QTest::newRow("Latin-1 bytes declared as UTF-8")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X>\n<Verein Id=\"1\" Name=\"M\xfcller\"/></X>")
            << QStringLiteral("<p>") + said("Die Datei %1 ist ab Zeile %2, Spalte %3 nicht lesbar: %4").left(14);
    }
    void wideOrWrongEncodings()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = BX_Test::writeTempFile(QStringLiteral("encoding.xml"), content);
        QStringList texts;
        BX_Util_MessageBox::setHandler([&texts](const BX_Util_MessageBox::Request &request) {
            texts << request.text;
            return -1;
        });
        BX_DB_XMLStreamReader reader(nullptr);
        reader.readXMLFile(path);
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(message.arg(path)), qPrintable(texts.first()));
        QCOMPARE(reader.records(BX_DB_XMLStreamReader::eVerein).size(), 0);
    }
};

BX_TEST_CLASS(TestAdversaryExchangeEncoding)
#include "tst_adversary_encoding.moc"
