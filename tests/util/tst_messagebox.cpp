// Message boxes (through the replaceable handler and, once, the real modal
// box driven by key events) and toasts.
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_StyleSheet.h"
#include "BX_Util_Toast.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {

// Stands in for the data facade's killAllToasts signal.
class ToastKiller : public QObject
{
    Q_OBJECT
signals:
    // The test connects this signal to every toast's on_timeout, so one emit closes all of them at
    // once, the way the application's data facade would.
    void killAllToasts();
};

// Runs `action` on the first visible modal widget of the given type as soon
// as the event loop of its exec() is running.
template<typename W>
void whenModal(std::function<void(W *)> action, int attempts = 500)
{
    // A zero-delay single shot runs only once an event loop is turning, which is the exec() loop
    // inside question() when the box is up. If the active modal widget is not yet a W, the lambda
    // queues itself again with one attempt fewer. At zero it stops silently, so with the default
    // of 500 there are at most 501 looks and the action may never run.
    QTimer::singleShot(0, [action, attempts]() {
        // qobject_cast yields null both when no modal widget is active and when it has another
        // type, so both cases fall through to the retry.
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget())) {
            action(w);
            return;
        }
        if (attempts > 0)
            whenModal<W>(action, attempts - 1);
    });
}

}

// Each test either installs a recording handler through answerWith or leaves the default handler,
// which opens the real box. init and cleanup reset the handler so that no test answers for
// another.
class TstMessageBox : public QObject
{
    Q_OBJECT

private:
    // Requests the installed handler received during the current test, in call order; init empties
    // it.
    QList<BX_Util_MessageBox::Request> m_seen;

    // The handler records every request and answers with the index of the button whose text equals
    // buttonText. An empty text returns -1, which the data rows treat like closing the box: the
    // escape button's result comes back. The lambda captures this, so it must be replaced before
    // the test object goes away, which resetHandler in init and cleanup does.
    void answerWith(const QString &buttonText)
    {
        BX_Util_MessageBox::setHandler([this, buttonText](const BX_Util_MessageBox::Request &request) {
            m_seen << request;
            return buttonText.isEmpty() ? -1 : request.indexOfText(buttonText);
        });
    }

private slots:
    void init()
    {
        m_seen.clear();
        BX_Util_MessageBox::resetHandler();
    }
    // Besides resetting the handler, it closes every toast a test left open, so openToasts()
    // starts empty in the next test.
    void cleanup()
    {
        BX_Util_MessageBox::resetHandler();
        BX_Util_Toast::killAllToasts();
        // Runs the deleteLater calls that closed toasts posted now, rather than at some later
        // return to the event loop, so QPointers to them become null here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void questionAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("expected");
        // Empty and unknown answers both end in No, because the default question names No as its
        // escape button.
        QTest::newRow("Ja") << QStringLiteral("Ja") << int(QMessageBox::Yes);
        QTest::newRow("Nein") << QStringLiteral("Nein") << int(QMessageBox::No);
        QTest::newRow("closed: escape button") << QString() << int(QMessageBox::No);
        QTest::newRow("unknown text: escape button") << QStringLiteral("Vielleicht") << int(QMessageBox::No);
    }
    void questionAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, expected);
        answerWith(answer);
        // With only a text, question offers Ja and Nein with Yes as default and No as escape, as
        // the checks below confirm.
        const QMessageBox::StandardButton result = BX_Util_MessageBox::question(QStringLiteral("Spieler entfernen?"));
        QCOMPARE(int(result), expected);
        QCOMPARE(m_seen.size(), 1);
        const BX_Util_MessageBox::Request &r = m_seen.first();
        QCOMPARE(r.kind, BX_Util_MessageBox::eKindQuestion);
        QCOMPARE(r.text, QStringLiteral("Spieler entfernen?"));
        QCOMPARE(r.title, QString(BX_Util_Global::messageBoxTitle() + QObject::tr(": Question")));
        QCOMPARE(r.buttons.size(), 2);
        QCOMPARE(r.buttons.at(0).text, QString(BX_Util_Global::trJa()));
        QCOMPARE(r.buttons.at(1).text, QString(BX_Util_Global::trNein()));
        // defaultIndex and escapeIndex are positions in buttons, not button codes, so they are
        // looked up before their standard value is compared.
        QCOMPARE(r.buttons.at(r.defaultIndex).standard, QMessageBox::Yes);
        QCOMPARE(r.buttons.at(r.escapeIndex).standard, QMessageBox::No);
    }

    // With Cancel named as escape, an unmatched or closed answer yields Cancel instead of No, and
    // the request carries three buttons.
    void questionWithCancel()
    {
        answerWith(QStringLiteral("Abbrechen"));
        const auto result = BX_Util_MessageBox::question(QStringLiteral("Vorhandenen Spieler verwenden?"),
                                                         QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel,
                                                         QMessageBox::Yes, QMessageBox::Cancel);
        QCOMPARE(result, QMessageBox::Cancel);
        QCOMPARE(m_seen.first().buttons.size(), 3);
        // Installing a handler replaces the previous one; m_seen keeps growing across both calls
        // but is only read after the first.
        answerWith(QString());
        QCOMPARE(BX_Util_MessageBox::question(QStringLiteral("x"), QMessageBox::Yes, QMessageBox::No,
                                              QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel),
                 QMessageBox::Cancel);
    }

    void answersInOrder()
    {
        QList<BX_Util_MessageBox::Request> log;
        // This static form hands out the answers in list order and appends every request to log,
        // including the information box. The empty entry closes the box, so "drei" yields the
        // escape button No.
        BX_Util_MessageBox::answerWith({QStringLiteral("Nein"), QStringLiteral("Ja"), QString()}, &log);
        QCOMPARE(BX_Util_MessageBox::question(QStringLiteral("eins")), QMessageBox::No);
        QCOMPARE(BX_Util_MessageBox::question(QStringLiteral("zwei")), QMessageBox::Yes);
        QCOMPARE(BX_Util_MessageBox::question(QStringLiteral("drei")), QMessageBox::No);
        BX_Util_MessageBox::information(QStringLiteral("vier"));
        QCOMPARE(BX_Util_MessageBox::question(QStringLiteral("fuenf")), QMessageBox::No); // beyond the list
        // Five entries in the log show that every box is recorded, even those asked after the
        // three answers ran out.
        QCOMPARE(log.size(), 5);
        QCOMPARE(log.at(3).text, QStringLiteral("vier"));
        QCOMPARE(log.at(4).kind, BX_Util_MessageBox::eKindQuestion);
    }

    void plainBoxes_data()
    {
        // The kind travels as an int so that one column can hold any of the enum values and be
        // compared with int(kind) below.
        QTest::addColumn<int>("kind");
        QTest::newRow("information") << int(BX_Util_MessageBox::eKindInformation);
        QTest::newRow("warning") << int(BX_Util_MessageBox::eKindWarning);
        QTest::newRow("critical") << int(BX_Util_MessageBox::eKindCritical);
    }
    void plainBoxes()
    {
        QFETCH(int, kind);
        answerWith(QStringLiteral("Ok"));
        const QString text = QStringLiteral("Datenbankfehler: disk full");
        switch (kind) {
        case BX_Util_MessageBox::eKindInformation: BX_Util_MessageBox::information(text); break;
        case BX_Util_MessageBox::eKindWarning: BX_Util_MessageBox::warning(text); break;
        // The default branch stands for critical, the only remaining row.
        default: BX_Util_MessageBox::critical(text); break;
        }
        QCOMPARE(m_seen.size(), 1);
        QCOMPARE(int(m_seen.first().kind), kind);
        QCOMPARE(m_seen.first().text, text);
        QCOMPARE(m_seen.first().title, QString(BX_Util_Global::messageBoxTitle()));
        QCOMPARE(m_seen.first().buttons.size(), 1);
        QCOMPARE(m_seen.first().buttons.first().standard, QMessageBox::Ok);
        // Plain boxes name no default button, so the index stays at -1.
        QCOMPARE(m_seen.first().defaultIndex, -1);
    }

    void updateInformationGoesThroughHandler()
    {
        answerWith(QStringLiteral("Ok"));
        // The arguments are title, HTML body, font size in pixels and side length; the request
        // reaches the handler as eKindHtmlText instead of opening a dialog.
        BX_Util_MessageBox::updateInformation(QStringLiteral("Neuigkeiten"), QStringLiteral("<h1>5.0</h1>"), 14, 600);
        QCOMPARE(m_seen.size(), 1);
        QCOMPARE(m_seen.first().kind, BX_Util_MessageBox::eKindHtmlText);
        QCOMPARE(m_seen.first().title, QStringLiteral("Neuigkeiten"));
        QCOMPARE(m_seen.first().fontPx, 14);
        QCOMPARE(m_seen.first().sideLength, 600);
    }

    void htmlDialogOpensAtTheTop()
    {
        QString html;
        // Three hundred paragraphs overflow a 300-pixel dialog, so the scroll bar has a range and
        // "at the top" is a real check.
        for (int i = 0; i < 300; ++i)
            html += QStringLiteral("<p>Zeile %1</p>").arg(i);
        BX_Util_MessageBox::Request request;
        request.kind = BX_Util_MessageBox::eKindHtmlText;
        request.title = QStringLiteral("Neuigkeiten");
        request.text = html;
        request.fontPx = 12;
        request.sideLength = 300;
        // The dialog is built directly, not through the handler, and shown without exec(), so no
        // modal loop blocks; the unique_ptr deletes it at the end.
        std::unique_ptr<QDialog> dialog(BX_Util_MessageBox::createHtmlDialog(request));
        dialog->show();
        auto *browser = dialog->findChild<QTextBrowser *>();
        QVERIFY(browser);
        QVERIFY(browser->verticalScrollBar()->maximum() > 0);
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        QCOMPARE(browser->textCursor().position(), 0);
        // sideLength gives both width and height: 300 becomes a 300x300 dialog.
        QCOMPARE(dialog->size(), QSize(300, 300));
        QCOMPARE(dialog->styleSheet(), BX_Util_StyleSheet::dialog(12));
        auto *ok = dialog->findChild<QPushButton *>();
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Clicking the only push button must accept the dialog, read back through result().
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    // The real modal box: Escape gives the escape button, a click on "Ja" Yes.
    void realBoxWithKeys_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("expected");
        QTest::newRow("Escape") << true << int(QMessageBox::No);
        QTest::newRow("click Ja") << false << int(QMessageBox::Yes);
    }
    void realBoxWithKeys()
    {
        QFETCH(bool, escape);
        QFETCH(int, expected);
        QString seenTitle;
        QStringList seenButtons;
        // No handler was installed after init, so question() below opens the real QMessageBox.
        // whenModal must be armed before that call, because question() blocks in exec() until the
        // box closes. The locals captured by reference stay alive, since the lambda runs while
        // question() is still on the stack.
        whenModal<QMessageBox>([&](QMessageBox *box) {
            seenTitle = box->windowTitle();
            for (QAbstractButton *b : box->buttons())
                seenButtons << b->text();
            if (escape) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                for (QAbstractButton *b : box->buttons()) {
                    // Only the button whose text matches trJa is clicked; clicking it closes the
                    // box and lets question() return Yes.
                    if (b->text() == BX_Util_Global::trJa())
                        QTest::mouseClick(b, Qt::LeftButton);
                }
            }
        });
        const auto result = BX_Util_MessageBox::question(QStringLiteral("Wirklich?"));
        QCOMPARE(int(result), expected);
        QCOMPARE(seenTitle, QString(BX_Util_Global::messageBoxTitle() + QObject::tr(": Question")));
        // The order of buttons() follows the platform's button layout, so both lists are sorted
        // and compared as sets of texts.
        seenButtons.sort();
        QCOMPARE(seenButtons, QStringList({BX_Util_Global::trJa(), BX_Util_Global::trNein()}));
    }

    void richTextEscapesUserText_data()
    {
        // The rows show richText escaping HTML in user strings, turning a newline into <br>, not
        // expanding a placeholder that arrives inside user text, and leaving a placeholder without
        // an argument as it is.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("user");
        QTest::addColumn<QString>("expected");
        QTest::newRow("markup") << QStringLiteral("Verlinkt:<br><br>%1<br>Loeschen?")
                                << QStringList{QStringLiteral("<b>A&B</b>")}
                                << QStringLiteral("Verlinkt:<br><br>&lt;b&gt;A&amp;B&lt;/b&gt;<br>Loeschen?");
        QTest::newRow("newline in a name") << QStringLiteral("%1") << QStringList{QStringLiteral("A\nB")}
                                           << QStringLiteral("A<br>B");
        QTest::newRow("placeholder in user text") << QStringLiteral("%1 und %2")
                                                  << QStringList{QStringLiteral("x%2"), QStringLiteral("y")}
                                                  << QStringLiteral("x%2 und y");
        QTest::newRow("missing argument stays") << QStringLiteral("%1 %3") << QStringList{QStringLiteral("a")}
                                                << QStringLiteral("a %3");
    }
    void richTextEscapesUserText()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, user);
        QFETCH(QString, expected);
        QCOMPARE(BX_Util_MessageBox::richText(pattern, user), expected);
    }

    // --- toasts ---

    void toastGeometry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("area");
        // For an empty text the toast is 20x20. Centred in 400x300 at (100,100), whose centre is
        // (300,250), that puts it at (290,240).
        QTest::newRow("empty") << QString() << QRect(100, 100, 400, 300);
        QTest::newRow("one line") << QStringLiteral("Spieler Max erfolgreich hinzugefuegt.") << QRect(0, 0, 800, 600);
        // The odd 801x601 area makes its centre fall on a half pixel, which the one-pixel
        // tolerance below absorbs.
        QTest::newRow("two lines") << QStringLiteral("Eins<br>Zwei") << QRect(50, 20, 801, 601);
        // An area only 40 pixels wide forces the long text to wrap.
        QTest::newRow("wider than the area") << QStringLiteral("Ein sehr langer Text, der breiter ist als sein Bereich")
                                             << QRect(200, 200, 40, 30);
    }
    void toastGeometry()
    {
        QFETCH(QString, text);
        QFETCH(QRect, area);
        // The arguments are text, font size in pixels, area and timeout in ms. The toast shows
        // itself and starts its timer at construction. The QPointer turns null once the toast,
        // closed with WA_DeleteOnClose, is deleted.
        QPointer<BX_Util_Toast> toast = new BX_Util_Toast(text, 20, area, 3000);
        QVERIFY(toast->isVisible());
        QVERIFY(toast->isTimerActive());
        QVERIFY(toast->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(toast->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(toast->styleSheet(), BX_Util_StyleSheet::toast(20));
        const QRect g = toast->geometry();
        // Passed the area's size, toastSize gives the wrapped size; without it, as further down,
        // it gives the unwrapped one.
        QCOMPARE(g.size(), BX_Util_Toast::toastSize(text, toast->font(), 20, area.size()));
        // centred: the centres differ by rounding only
        QVERIFY(qAbs((g.left() + g.width() / 2.0) - (area.left() + area.width() / 2.0)) <= 1.0);
        QVERIFY(qAbs((g.top() + g.height() / 2.0) - (area.top() + area.height() / 2.0)) <= 1.0);
        if (text.isEmpty()) {
            QCOMPARE(g, QRect(290, 240, 20, 20));
        } else {
            // The checks measure with a bold copy of the toast's font at 20 px.
            QFont bold = toast->font();
            bold.setPixelSize(20);
            bold.setWeight(QFont::Bold);
            // When the unwrapped text fits, the toast must be at least as wide as its first line,
            // the part before the first <br>, plus 20 pixels.
            if (BX_Util_Toast::toastSize(text, toast->font(), 20).width() <= area.width()) {
                QVERIFY(g.width() >= QFontMetrics(bold).boundingRect(text.section(QStringLiteral("<br>"), 0, 0)).width() + 20);
            } else {
                // wrapped: each line it shows is within the toast
                for (const QString &line : BX_Util_Toast::toastLines(text, toast->font(), 20, area.size()))
                    QVERIFY2(QFontMetrics(bold).horizontalAdvance(line) + 20 <= g.width(), qPrintable(line));
            }
        }
        // When the unwrapped size fits the area, the area must not change the result.
        if (BX_Util_Toast::toastSize(text, toast->font(), 20).width() <= area.width())
            QCOMPARE(g.size(), BX_Util_Toast::toastSize(text, toast->font(), 20));
        // a text wider than the area is wrapped: the toast stays within its width
        QVERIFY2(g.width() <= area.width() && g.left() >= area.left() && g.right() <= area.right(),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
    }

    void toastFitsItsArea_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("fontPx");
        // the window's view area at the two screen sizes, and a narrow one
        QTest::newRow("1366x768") << QSize(1100, 640) << 14;
        QTest::newRow("1920x1080") << QSize(1650, 950) << 19;
        QTest::newRow("narrow") << QSize(300, 400) << 14;
    }
    // The refusal of a damaged file with a long path and SQLite's words:
    // the toast wraps it to its area's width, measured with its own font,
    // and shows every word of it there.
    void toastFitsItsArea()
    {
        QFETCH(QSize, area);
        QFETCH(int, fontPx);
        // A long path with spaces forces wrapping across several lines on every row, even the
        // widest area.
        const QString path = QStringLiteral("/home/trainerin/Dokumente/Handball/Vereine/TV Brontal/Saison 2025-26/"
                                            "Sicherungen vom Vereinsrechner/cut.bxdb");
        const QString text = BX_Util_MessageBox::escape(
            QStringLiteral("Die Datei „%1“ ist beschädigt und wird nicht geöffnet; sie wurde nicht verändert. "
                           "Bitte öffnen Sie eine Sicherungskopie der Datenbank.\ndatabase disk image is malformed")
                .arg(path));
        // The area is offset from the origin, so the containment check tests placement as well as
        // size.
        const QRect place(QPoint(40, 60), area);
        QPointer<BX_Util_Toast> toast = new BX_Util_Toast(text, fontPx, place, 3000);
        const QRect g = toast->geometry();
        QVERIFY2(g.width() <= place.width(), qPrintable(QString::number(g.width())));
        QVERIFY(place.contains(g));
        // the label's own measure of what it shows fits the toast too
        QVERIFY2(toast->sizeHint().width() <= g.width() + 4,
                 qPrintable(QStringLiteral("%1 > %2").arg(toast->sizeHint().width()).arg(g.width())));
        QFont bold = toast->font();
        bold.setPixelSize(fontPx);
        bold.setWeight(QFont::Bold);
        const QFontMetrics metrics(bold);
        const QStringList lines = BX_Util_Toast::toastLines(text, toast->font(), fontPx, place.size());
        // Two or more lines prove that wrapping happened.
        QVERIFY(lines.size() >= 2);
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= place.width() - 20, qPrintable(line));
        // nothing is lost on the way: the lines hold the whole text
        QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')),
                 QTextDocumentFragment::fromHtml(QString(text).replace(QStringLiteral("<br>"), QStringLiteral(" ")))
                     .toPlainText()
                     .remove(QLatin1Char(' ')));
        // The toast closes here; its deletion runs in cleanup's flush.
        toast->on_timeout();
    }

    void toastSizeRules_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        // <br> and newline count as the same break, and a trailing break adds no empty line; only
        // a real second line adds height.
        QTest::newRow("<br> and newline") << QStringLiteral("Eins<br>Zwei") << QStringLiteral("Eins\nZwei") << true;
        QTest::newRow("trailing newline") << QStringLiteral("Eins\n") << QStringLiteral("Eins") << true;
        QTest::newRow("trailing <br>") << QStringLiteral("Eins<br>") << QStringLiteral("Eins") << true;
        QTest::newRow("second line adds height") << QStringLiteral("Eins\nZwei") << QStringLiteral("Eins") << false;
    }
    void toastSizeRules()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        // Without an area argument toastSize measures unwrapped, so only the texts decide the
        // result.
        const QFont font = QApplication::font();
        const QSize sa = BX_Util_Toast::toastSize(a, font, 18);
        const QSize sb = BX_Util_Toast::toastSize(b, font, 18);
        if (same) {
            QCOMPARE(sa, sb);
        } else {
            QVERIFY(sa.height() > sb.height());
        }
        // An empty text gives 20x20, independent of the font.
        QCOMPARE(BX_Util_Toast::toastSize(QString(), font, 18), QSize(20, 20));
    }

    void killAllToasts()
    {
        // The facade lives on the stack; its connections end when it is destroyed at the end of
        // the test.
        ToastKiller facade;
        QPointer<BX_Util_Toast> expired = new BX_Util_Toast(QStringLiteral("alt"), 14, QRect(0, 0, 400, 300), 3000);
        QPointer<BX_Util_Toast> first = new BX_Util_Toast(QStringLiteral("eins"), 14, QRect(0, 0, 400, 300), 3000);
        QPointer<BX_Util_Toast> second = new BX_Util_Toast(QStringLiteral("zwei"), 14, QRect(0, 0, 400, 300), 3000);
        // The expired toast is connected too, so after its own timeout the signal makes on_timeout
        // run on it a second time.
        for (BX_Util_Toast *t : {expired.data(), first.data(), second.data()})
            connect(&facade, &ToastKiller::killAllToasts, t, &BX_Util_Toast::on_timeout);
        // openToasts lists toasts not yet timed out; the count of 3 relies on cleanup having
        // emptied it after the previous test.
        QCOMPARE(BX_Util_Toast::openToasts().size(), 3);

        // the timer of one toast has fired already
        expired->on_timeout();
        QVERIFY(!expired->isVisible());
        QCOMPARE(BX_Util_Toast::openToasts().size(), 2);

        emit facade.killAllToasts();
        QVERIFY(!first->isVisible());
        QVERIFY(!second->isVisible());
        // on_timeout stops the timer as well as hiding the toast.
        QVERIFY(!first->isTimerActive());
        QCOMPARE(BX_Util_Toast::openToasts().size(), 0);
        // Closing with WA_DeleteOnClose only posts a deleteLater, so the QPointers become null
        // after this flush, not before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(expired.isNull());
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
    }

    void toastClosesItself()
    {
        // With a 1 ms timeout, qWaitFor keeps the event loop turning for up to 5000 ms until the
        // timer has fired, the toast has closed and its deferred deletion has run.
        QPointer<BX_Util_Toast> toast = new BX_Util_Toast(QStringLiteral("kurz"), 14, QRect(0, 0, 400, 300), 1);
        QVERIFY(QTest::qWaitFor([&] { return toast.isNull(); }, 5000));
        QCOMPARE(BX_Util_Toast::openToasts().size(), 0);
    }
};

BX_TEST_CLASS(TstMessageBox)
#include "tst_messagebox.moc"
