// The court lines of a set play's PDF, rendered with poppler's pdftoppm at
// 100 % (72 dpi) and at 400 % (288 dpi): nothing of the court is drawn
// beyond the board's frame. The dashed nine-metre arcs run out over the side
// lines; on screen the board's widget cuts them there, on the page they lay
// dashes over the side lines and beside them, where the dash pattern
// happened to fall.
#include "BX_TestPlaybookView.h"

#include "BX_TestFaces.h"
#include "BX_TestRegistry.h"
#include "BX_Test_Pdf.h"
#include "BX_Util_Dialogs.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using BX_TestPlaybook::PlaybookView;

namespace {

bool inked(const QImage &page, int x, int y)
{
    return qGray(page.pixel(x, y)) < 200;
}

// the board's frame: the two columns and the two rows with the longest runs
// of ink in the left half of the page below the title (which ends at 8 % of
// the page)
QRect boardFrame(const QImage &page)
{
    const int top = page.height() * 8 / 100;
    const int right = page.width() / 2;
    const auto longestRun = [&](bool vertical, int k) {
        int best = 0, run = 0;
        const int end = vertical ? page.height() : right;
        for (int i = vertical ? top : 0; i < end; ++i) {
            run = (vertical ? inked(page, k, i) : inked(page, i, k)) ? run + 1 : 0;
            best = qMax(best, run);
        }
        return best;
    };
    QList<int> columns, rows;
    int longestColumn = 0, longestRow = 0;
    for (int x = 0; x < right; ++x) {
        columns << longestRun(true, x);
        longestColumn = qMax(longestColumn, columns.last());
    }
    for (int y = top; y < page.height(); ++y) {
        rows << longestRun(false, y);
        longestRow = qMax(longestRow, rows.last());
    }
    QRect frame;
    for (int x = 0; x < right; ++x)
        if (columns.at(x) >= longestColumn * 9 / 10)
            frame |= QRect(x, frame.isNull() ? top : frame.top(), 1, 1);
    int first = -1, last = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i) >= longestRow * 9 / 10) {
            if (first < 0)
                first = i + top;
            last = i + top;
        }
    if (frame.isNull() || first < 0)
        return QRect();
    return QRect(QPoint(frame.left(), first), QPoint(frame.right(), last));
}

}

class TstPlaybookCourtLines : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void nothingOfTheCourtBeyondTheBoard_data()
    {
        QTest::addColumn<int>("dpi");
        BX_TestFaces::addColumn();
        for (int face : BX_TestFaces::all()) {
            QTest::newRow(qPrintable("100 %" + BX_TestFaces::suffix(face))) << 72 << face;
            QTest::newRow(qPrintable("400 %" + BX_TestFaces::suffix(face))) << 288 << face;
        }
    }
    void nothingOfTheCourtBeyondTheBoard()
    {
        BX_TEST_FACE_ROW();
        QFETCH(int, dpi);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("poppler-utils are not installed");
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("zug.pdf"));
        PlaybookView v;
        QVERIFY(v.start());
        v.openSetPlay();
        v.root()->clear();
        QVERIFY(v.root()->initCode(QStringLiteral("O,300,300,0||Anlauf")));
        BX_Util_Dialogs::setFileProvider(
            [target](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{target}; });
        BX_Util_Dialogs::setOpenUrlHook([](const QUrl &) { return true; });
        v.view->on_printALHToPdf();
        QVERIFY(QFile::exists(target));
        QCOMPARE(BX_Test::runProgram(QStringLiteral("pdftoppm"),
                                     {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), target, dir.filePath(QStringLiteral("page"))}),
                 QString());
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());

        const QRect frame = boardFrame(page);
        QVERIFY2(frame.width() > page.width() / 8 && frame.height() > page.width() / 8,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        // a band of 3 % of the board around its frame holds no ink
        const int band = qMax(2, frame.width() * 3 / 100);
        QStringList beyond;
        const auto look = [&](const QRect &region, const QString &side) {
            int found = 0;
            for (int y = region.top(); y <= region.bottom(); ++y)
                for (int x = region.left(); x <= region.right(); ++x)
                    if (inked(page, x, y))
                        ++found;
            if (found)
                beyond << QStringLiteral("%1: %2 dots").arg(side).arg(found);
        };
        look(QRect(frame.left() - band, frame.top(), band, frame.height()), QStringLiteral("left"));
        look(QRect(frame.right() + 1, frame.top(), band, frame.height()), QStringLiteral("right"));
        look(QRect(frame.left(), frame.top() - band, frame.width(), band), QStringLiteral("above"));
        look(QRect(frame.left(), frame.bottom() + 1, frame.width(), band), QStringLiteral("below"));
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QStringLiteral(", "))));
        v.journey.answerNext({QStringLiteral("Nein")});
    }
};

BX_TEST_CLASS(TstPlaybookCourtLines)
#include "tst_playbookcourtlines.moc"
