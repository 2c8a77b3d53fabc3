// A date that does not exist, typed with the keyboard into the program's
// date fields in each language, is refused where it was typed: the field
// keeps the date it held, frames itself red and says why; the form does not
// store, and the file holds what it held before. The appointment dialog, the
// player dialog and the player card of the team view, on the club fixture.
#include "../layout/BX_TestLayout.h"

#include "BX_DB_Translator.h"
#include "BX_TestRegistry.h"
#include "BX_Test_FileRows.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Dialog_AddSpieler.h"
#include "BX_UI_Dialog_AddTermin.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget.h"
#include "BX_Util_Form_DateEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using Walk = BX_TestLayout::Walk;

// the date as the field's form writes it, digits as a coach types them
QString typedIn(const QDateEdit *field, int day, int month, int year)
{
    QString text = field->displayFormat();
    const auto put = [&text](const QString &longToken, const QString &shortToken, int value) {
        if (text.contains(longToken))
            text.replace(longToken, QString::number(value).rightJustified(longToken.size(), QLatin1Char('0')));
        else
            text.replace(shortToken, QString::number(value));
    };
    put(QStringLiteral("yyyy"), QStringLiteral("yyyy"), year);
    put(QStringLiteral("MM"), QStringLiteral("M"), month);
    put(QStringLiteral("dd"), QStringLiteral("d"), day);
    return text;
}

// everything selected, as after a double click, then the keys, then Tab
void typeOver(BX_Util_Form_DateEdit *field, const QString &text)
{
    QApplication::setActiveWindow(field->window());
    field->setFocus();
    field->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

int redPixels(QWidget *field)
{
    const QImage image = field->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == BX_Util_Form_DateEdit::refusalColor())
                ++n;
    return n;
}

// refused where typed: the date kept, the red frame, the reason naming the typed date
void verifyRefused(BX_Util_Form_DateEdit *field, const QDate &kept, const QString &typed)
{
    QCOMPARE(field->date(), kept);
    QVERIFY2(field->isRefused(), qPrintable(typed + QStringLiteral(" taken as ") + field->text()));
    QVERIFY2(field->refusal().contains(typed), qPrintable(field->refusal()));
    QCOMPARE(field->toolTip(), field->refusal());
    QVERIFY(redPixels(field) > field->height());
}

}

class TstImpossibleDates : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void refusedInEveryField_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        const char *names[3] = {"de", "en", "hu"};
        for (int language : {int(eLanguageDE), int(eLanguageEN), int(eLanguageHU)}) {
            QTest::addRow("%s 31 Feb", names[language]) << language << 31 << 2 << 1999;
            QTest::addRow("%s 31 Apr", names[language]) << language << 31 << 4 << 2025;
            QTest::addRow("%s 29 Feb non-leap", names[language]) << language << 29 << 2 << 2027;
            QTest::addRow("%s 30 Feb", names[language]) << language << 30 << 2 << 2001;
        }
    }
    void refusedInEveryField()
    {
        QFETCH(int, language);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        Walk walk(QSize(1366, 768), language);
        QVERIFY(walk.start());
        BX_DataBase *db = walk.db();
        const QString path = walk.journey.databasePath();
        BX_DB_Entity *team = walk.entity(eEntityTeam, walk.journey.fixture().teamHerren);
        const QStringList termineBefore = BX_Test::fileRows(path, QStringLiteral("SELECT * FROM termin ORDER BY id"));
        const int person = BX_Test::fileRows(path, QStringLiteral("SELECT spieler FROM team_spieler WHERE team = %1 "
                                                                  "ORDER BY id")
                                                       .arg(team->id))
                               .value(0)
                               .toInt();
        QVERIFY(person > 0);
        const QString personRow = QStringLiteral("SELECT * FROM spieler WHERE id = %1").arg(person);
        const QStringList personBefore = BX_Test::fileRows(path, personRow);
        QCOMPARE(personBefore.size(), 1);

        // a new single appointment of the men's team
        emit db->showDialogTermin(team, nullptr);
        BX_UI_Dialog_AddTermin *termin = walk.window()->getDialogTermin();
        QVERIFY(termin->isVisible());
        termin->findChild<QPushButton *>(QStringLiteral("pushButtonEinzeltermin"))->click();
        termin->findChild<QComboBox *>(QStringLiteral("comboBoxArt"))->setCurrentIndex(1);
        auto *terminDate = termin->findChild<BX_Util_Form_DateEdit *>(QStringLiteral("dateEditDatum"));
        const QDate terminKept = terminDate->date();
        auto *add = termin->findChild<QPushButton *>(QStringLiteral("pushButtonAddTermin"));
        QVERIFY(add->isEnabled());
        const QString typedTermin = typedIn(terminDate, day, month, year);
        typeOver(terminDate, typedTermin);
        verifyRefused(terminDate, terminKept, typedTermin);
        QVERIFY(!add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        termin->hide();
        QCOMPARE(BX_Test::fileRows(path, QStringLiteral("SELECT * FROM termin ORDER BY id")), termineBefore);

        // the player dialog on one of the men
        BX_DB_Entity *squadRow = nullptr;
        BX_DB_TableModel *squads = db->getTableModel(eEntityTeamSpieler);
        for (int r = 0; r < squads->rowCount() && !squadRow; ++r)
            if (BX_DB_Entity *row = squads->getRecord(r); row && row->getTeam() == team && row->getSpieler()
                                                          && row->getSpieler()->id == person)
                squadRow = row;
        QVERIFY(squadRow);
        emit db->showDialogSpieler(team, squadRow);
        BX_UI_Dialog_AddSpieler *spieler = walk.window()->getDialogSpieler();
        QVERIFY(spieler->isVisible());
        auto *birth = spieler->findChild<BX_Util_Form_DateEdit *>(QStringLiteral("dateEdit"));
        const QDate birthKept = birth->date();
        const QString typedBirth = typedIn(birth, day, month, year);
        typeOver(birth, typedBirth);
        verifyRefused(birth, birthKept, typedBirth);
        auto *accept = spieler->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(!accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        spieler->hide();
        QCOMPARE(BX_Test::fileRows(path, personRow), personBefore);

        // the player's card in the team view
        walk.journey.clickHeader(eViewTeams);
        BX_UI_ExplorerItem item(walk.entity(eEntitySpieler, person), team, nullptr);
        walk.window()->on_explorerItemClicked(&item);
        QWidget *view = walk.window()->view(eViewTeams);
        auto *card = view->findChild<BX_Util_Form_DateEdit *>(QStringLiteral("dateEditSpielerDatum"));
        QVERIFY(card && card->isVisible());
        const QDate cardKept = card->date();
        const QString typedCard = typedIn(card, day, month, year);
        typeOver(card, typedCard);
        verifyRefused(card, cardKept, typedCard);
        auto *viewAccept = view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        if (viewAccept->isEnabled())
            QTest::mouseClick(viewAccept, Qt::LeftButton);
        QCOMPARE(BX_Test::fileRows(path, personRow), personBefore);

        // a date that exists is taken again, and the refusal goes
        const QString typedValid = typedIn(card, 28, month, year);
        typeOver(card, typedValid);
        QCOMPARE(card->date(), QDate(year, month, 28));
        QVERIFY(!card->isRefused());
        QCOMPARE(redPixels(card), 0);
        walk.journey.answerNext({QStringLiteral("Nein"), QStringLiteral("Nein")});
    }

    void refusalFollowsLanguageSwitch_data()
    {
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("sentence"); // the start of the refusal in that language
        QTest::newRow("to English") << int(eLanguageEN) << QStringLiteral("The date ");
        QTest::newRow("to Hungarian") << int(eLanguageHU) << QStringLiteral("A(z) ");
    }
    // A refusal shown while the coach switches the language is said again in
    // the new language and the new date form; the field stays refused and
    // the form still does not store.
    void refusalFollowsLanguageSwitch()
    {
        QFETCH(int, to);
        QFETCH(QString, sentence);
        Walk walk(QSize(1366, 768), eLanguageDE);
        QVERIFY(walk.start());
        BX_DataBase *db = walk.db();
        const QString path = walk.journey.databasePath();
        const QStringList termineBefore = BX_Test::fileRows(path, QStringLiteral("SELECT * FROM termin ORDER BY id"));
        BX_DB_Entity *team = walk.entity(eEntityTeam, walk.journey.fixture().teamHerren);
        emit db->showDialogTermin(team, nullptr);
        BX_UI_Dialog_AddTermin *termin = walk.window()->getDialogTermin();
        QVERIFY(termin->isVisible());
        termin->findChild<QPushButton *>(QStringLiteral("pushButtonEinzeltermin"))->click();
        termin->findChild<QComboBox *>(QStringLiteral("comboBoxArt"))->setCurrentIndex(1);
        auto *field = termin->findChild<BX_Util_Form_DateEdit *>(QStringLiteral("dateEditDatum"));
        const QDate kept = field->date();
        auto *add = termin->findChild<QPushButton *>(QStringLiteral("pushButtonAddTermin"));
        typeOver(field, typedIn(field, 31, 2, 2025));
        verifyRefused(field, kept, typedIn(field, 31, 2, 2025));
        QVERIFY(field->refusal().contains(QStringLiteral("gibt es nicht")));

        db->getTranslator()->setLanguage(eLanguageType(to));
        QCoreApplication::processEvents();
        QVERIFY(field->displayFormat() != QStringLiteral("dd.MM.yyyy"));
        // the typed date and the kept one in the new form, in the new words
        verifyRefused(field, kept, typedIn(field, 31, 2, 2025));
        QVERIFY2(field->refusal().startsWith(sentence), qPrintable(field->refusal()));
        QVERIFY2(field->refusal().contains(field->text()), qPrintable(field->refusal() + " / " + field->text()));
        QVERIFY(!field->refusal().contains(QStringLiteral("gibt es nicht")));
        QVERIFY(!add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        termin->hide();
        QCOMPARE(BX_Test::fileRows(path, QStringLiteral("SELECT * FROM termin ORDER BY id")), termineBefore);
        db->getTranslator()->setLanguage(eLanguageDE);
        walk.journey.answerNext({QStringLiteral("Nein"), QStringLiteral("Nein")});
    }
};

BX_TEST_CLASS(TstImpossibleDates)
#include "tst_impossibledates.moc"
