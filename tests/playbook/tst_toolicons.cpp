// The player tools of the set-play board in the real main window: each tool
// button's icon, as rendered, shows the object that the tool places on the
// board, in its colour and shape (the attacker a blue triangle, the
// defender a red circle).
#include "BX_TestPlaybookView.h"
#include "BX_TestRegistry.h"
#include "BX_UI_PaintObject.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QToolButton>

namespace {

struct Look
{
    QString colour; // "blue", "red" or "none"
    QString shape;  // "triangle", "circle" or "none"
};

// What a picture shows: the hue of its strongly coloured pixels, and the
// outline of them. A triangle standing on its base is widest in its lowest
// row; a circle narrows to a point at the bottom.
Look lookOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int blue = 0;
    int red = 0;
    QRect box;
    QHash<int, QPair<int, int>> rowSpan; // y -> leftmost, rightmost coloured x
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() < 128 || c.hsvSaturation() < 120 || c.value() < 60)
                continue;
            const int hue = c.hsvHue();
            if (hue >= 200 && hue <= 260)
                ++blue;
            else if (hue <= 20 || hue >= 340)
                ++red;
            else
                continue;
            box = box.united(QRect(x, y, 1, 1));
            auto span = rowSpan.value(y, qMakePair(x, x));
            rowSpan.insert(y, qMakePair(qMin(span.first, x), qMax(span.second, x)));
        }
    }
    Look look{QStringLiteral("none"), QStringLiteral("none")};
    if (blue + red == 0 || box.width() < 4)
        return look;
    look.colour = blue > red ? QStringLiteral("blue") : QStringLiteral("red");
    const auto bottom = rowSpan.value(box.bottom());
    const double bottomWidth = bottom.second - bottom.first + 1;
    look.shape = bottomWidth >= 0.75 * box.width() ? QStringLiteral("triangle") : QStringLiteral("circle");
    return look;
}

QString describe(const Look &look)
{
    return look.colour + QLatin1Char(' ') + look.shape;
}

}

class TstToolIcons : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void iconShowsWhatTheToolPlaces_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("attacker") << "toolButton_OffensePlayer" << "blue triangle";
        QTest::newRow("defender") << "toolButton_DefensePlayer" << "red circle";
    }
    void iconShowsWhatTheToolPlaces()
    {
        QFETCH(QString, button);
        QFETCH(QString, expected);
        BX_TestPlaybook::PlaybookView t;
        QVERIFY(t.start(1920, 1080));
        t.openSetPlay();
        auto *tool = t.body->findChild<QToolButton *>(button);
        QVERIFY(tool && tool->isVisible());

        // the icon as the button shows it, chosen and not chosen
        const QSize size(64, 64);
        const Look idle = lookOf(tool->icon().pixmap(size, QIcon::Normal, QIcon::Off).toImage());
        const Look chosen = lookOf(tool->icon().pixmap(size, QIcon::Normal, QIcon::On).toImage());

        // the object the tool places, drawn alone
        QTest::mouseClick(tool, Qt::LeftButton);
        QVERIFY(tool->isChecked());
        BX_UI_PaintWidget *board = t.root()->board();
        const int before = board->objects().size();
        BX_TestPlaybook::PlaybookView::place(t.root(), QPoint(board->width() / 2, board->height() / 2));
        QCOMPARE(board->objects().size(), before + 1);
        BX_UI_PaintObject *placed = board->objects().constLast();
        QVERIFY(!placed->isActive());
        QImage drawn(board->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            placed->paintObject(painter, false);
        }
        const Look object = lookOf(drawn);

        QCOMPARE(describe(object), expected);
        QCOMPARE(describe(idle), describe(object));
        QCOMPARE(describe(chosen), describe(object));
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstToolIcons)

#include "tst_toolicons.moc"
