// The name-list editor's model and delegate: the table without its id
// column, edits that reach the table model and the cached entity, the
// player's birth date in its stored form "dd.MM.yyyy" (older forms read too)
// and measures from 0.
#include "BX_DB_Entity.h"
#include "BX_DB_ModelEntity.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTableModels.h"
#include "BX_UI_DelegateEntity.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTest>

using namespace BX_TestModels;

// Each slot opens its own database through openMemory, so the slots share no data, only the
// settings that init clears.
class TstListEditor : public QObject
{
    Q_OBJECT

private slots:
    // Settings are cleared before every slot so that values stored by one slot cannot change what
    // the next one reads.
    void init() { BX_Test::clearSettings(); }
    void shape();
    void birthDateRoundTrip_data();
    void birthDateRoundTrip();
    void measuresFromZero();
    void nameReachesEntity();
    void otherRolesWriteNothing();
    void paintColours_data();
    void paintColours();
    void followsTableModel();
};

// The entity model's single column takes its header from the table model's column 1, so the
// table's column 0 is not shown in the grid.
void TstListEditor::shape()
{
    QStringList statements;
    for (int i = 1; i <= 12; ++i)
        statements << QStringLiteral("INSERT INTO verein (id, name) VALUES (%1, 'V%1')").arg(i);
    auto db = openMemory(statements);
    QVERIFY(db);
    QString title = QStringLiteral("Vereine");
    BX_DB_ModelEntity model(db.get(), db->getTableModel(eEntityVerein), title);
    QCOMPARE(model.rowCount(), 12);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(),
             db->getTableModel(eEntityVerein)->headerData(1, Qt::Horizontal).toString());
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
}

void TstListEditor::birthDateRoundTrip_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // The stored form comes back unchanged; a date written in Qt's text form is still read and
    // shown as "20.05.1995".
    QTest::newRow("stored form") << "20.05.1995" << "20.05.1995";
    QTest::newRow("Qt text date") << QDate(1995, 5, 20).toString(Qt::TextDate) << "20.05.1995";
    // Empty or unreadable text shows as empty, and data() then returns an invalid QVariant rather
    // than an empty string.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("garbage") << "kein Datum" << "";
}

void TstListEditor::birthDateRoundTrip()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    auto db = openMemory({});
    QVERIFY(db);
    {
        QSqlQuery query(db->getSqlDatabase());
        // The prepared insert writes the text exactly as given, so the model meets each form as it
        // would come from the file.
        query.prepare("INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) "
                      "VALUES (1, 'Anna', 170, 60, :datum, '')");
        query.bindValue(":datum", stored);
        QVERIFY(query.exec());
    }
    BX_DB_TableModel *players = db->getTableModel(eEntitySpieler);
    // select() makes the table model re-read the row that was written past it.
    players->select();
    QString title;
    BX_DB_ModelEntity model(db.get(), players, title);
    BX_UI_DelegateEntity delegate(db.get(), &model);
    const QModelIndex cell = model.index(0, BX_DB_ModelEntity::eColumnDatum);
    QCOMPARE(model.data(cell).toString(), shown);
    QCOMPARE(model.data(cell).isValid(), !shown.isEmpty());

    QWidget parent;
    QWidget *editor = delegate.createEditor(&parent, QStyleOptionViewItem(), cell);
    auto *dateEdit = qobject_cast<QDateEdit *>(editor);
    QVERIFY(dateEdit);
    delegate.setEditorData(editor, cell);
    // For the empty and garbage rows the editor's starting date is not checked; only the value
    // written back is.
    if (!shown.isEmpty())
        QCOMPARE(dateEdit->date(), QDate(1995, 5, 20));
    // Whatever form was read, the date written back is in the stored form: 21 May 1995 becomes
    // "21.05.1995".
    dateEdit->setDate(QDate(1995, 5, 21));
    delegate.setModelData(editor, &model, cell);
    QCOMPARE(model.data(cell).toString(), QStringLiteral("21.05.1995"));
    // the cached player sees it before the submit, the file after it
    BX_DB_Entity *player = players->getEntity(1);
    // The cached entity already has the new date before submitModel, so views that use the entity
    // need no reload.
    QCOMPARE(player->datum().date, QDate(1995, 5, 21));
    QVERIFY(players->submitModel());
    QCOMPARE(oneRow(*db, "SELECT datum FROM spieler WHERE id = 1"), QStringLiteral("21.05.1995"));
}

void TstListEditor::measuresFromZero()
{
    auto db = openMemory({"INSERT INTO spieler (id, name, groesse, gewicht, datum) VALUES (1, 'A', 0, 0, '')"});
    QVERIFY(db);
    QString title;
    BX_DB_ModelEntity model(db.get(), db->getTableModel(eEntitySpieler), title);
    BX_UI_DelegateEntity delegate(db.get(), &model);
    // Height and weight both get a spin box from 0 to 250; a value of 0 goes through setEditorData
    // and setModelData as 0, a real measure and not an empty field.
    for (int column : {int(BX_DB_ModelEntity::eColumnGroesse), int(BX_DB_ModelEntity::eColumnGewicht)}) {
        const QModelIndex cell = model.index(0, column);
        QWidget parent;
        auto *spin = qobject_cast<QSpinBox *>(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 250);
        delegate.setEditorData(spin, cell);
        QCOMPARE(spin->value(), 0);
        delegate.setModelData(spin, &model, cell);
        QCOMPARE(model.data(cell).toInt(), 0);
    }
    QVERIFY(db->getTableModel(eEntitySpieler)->submitModel());
    // After the submit both columns hold 0 in the file, read back as "0|0".
    QCOMPARE(oneRow(*db, "SELECT groesse, gewicht FROM spieler WHERE id = 1"), QStringLiteral("0|0"));
    // name and remark are texts
    QWidget parent;
    QVERIFY(qobject_cast<QLineEdit *>(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0))));
    QVERIFY(qobject_cast<QLineEdit *>(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 4))));
}

void TstListEditor::nameReachesEntity()
{
    auto db = openMemory({"INSERT INTO situation (id, name) VALUES (3, 'Gegenstoss')"});
    QVERIFY(db);
    BX_DB_TableModel *situations = db->getTableModel(eEntitySituation);
    BX_DB_Entity *situation = situations->getEntity(3);
    QVERIFY(situation);
    QString title;
    BX_DB_ModelEntity model(db.get(), situations, title);
    BX_UI_DelegateEntity delegate(db.get(), &model);
    // The model's own parameterless dataChanged signal is counted here; it is separate from the
    // index-based signal of QAbstractItemModel, and tableChanged is counted apart from it.
    QSignalSpy changed(&model, qOverload<>(&BX_DB_ModelEntity::dataChanged));
    QSignalSpy table(&model, &BX_DB_ModelEntity::tableChanged);
    const QModelIndex cell = model.index(0, 0);
    QWidget parent;
    auto *line = qobject_cast<QLineEdit *>(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
    QVERIFY(line);
    delegate.setEditorData(line, cell);
    QCOMPARE(line->text(), QStringLiteral("Gegenstoss"));
    line->setText(QStringLiteral("Konter"));
    delegate.setModelData(line, &model, cell);
    // Renaming one entry gives exactly one dataChanged and no tableChanged.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(table.count(), 0);
    QCOMPARE(QString(situation->name()), QStringLiteral("Konter"));
    QVERIFY(situations->submitModel());
    QCOMPARE(oneRow(*db, "SELECT name FROM situation WHERE id = 3"), QStringLiteral("Konter"));
    // After the submit, getEntity returns the same pointer as before, so the cached entity lives
    // through the write.
    QCOMPARE(situations->getEntity(3), situation);
}

void TstListEditor::otherRolesWriteNothing()
{
    auto db = openMemory({"INSERT INTO liga (id, name) VALUES (1, 'L')"});
    QVERIFY(db);
    QString title;
    BX_DB_ModelEntity model(db.get(), db->getTableModel(eEntityLiga), title);
    QSignalSpy changed(&model, qOverload<>(&BX_DB_ModelEntity::dataChanged));
    // setData with DisplayRole, or with an invalid index, returns true but writes nothing.
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("X"), Qt::DisplayRole));
    QVERIFY(model.setData(QModelIndex(), QStringLiteral("X"), Qt::EditRole));
    // No signal and a clean table model show that neither call reached the data.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!db->getTableModel(eEntityLiga)->isDirty());
    // EditRole has no data, so data() gives an empty QVariant for it.
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole), QVariant());
}

void TstListEditor::paintColours_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("colour");
    // Each combination of selected and hovered expects its own fill colour, and a plain cell stays
    // white.
    QTest::newRow("selected under the mouse") << true << true << QColor(34, 151, 206);
    QTest::newRow("selected") << true << false << QColor(53, 168, 224);
    QTest::newRow("under the mouse") << false << true << QColor(67, 66, 64);
    QTest::newRow("plain") << false << false << QColor(Qt::white);
}

void TstListEditor::paintColours()
{
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    QFETCH(QColor, colour);
    // The league's name is empty, so no text covers the centre pixel that is checked below.
    auto db = openMemory({"INSERT INTO liga (id, name) VALUES (1, '')"});
    QVERIFY(db);
    QString title;
    BX_DB_ModelEntity model(db.get(), db->getTableModel(eEntityLiga), title);
    BX_UI_DelegateEntity delegate(db.get(), &model);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 40, 20);
    if (selected)
        option.state |= QStyle::State_Selected;
    if (hovered)
        option.state |= QStyle::State_MouseOver;
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    // The pixel (20, 10) lies in the middle of the 40 by 20 cell and shows the background that the
    // delegate painted.
    QCOMPARE(QColor(image.pixel(20, 10)), colour);
}

// The editor adds rows to the table model and reverts or submits it: the
// grid follows every change of rows without reading a row that is gone.
void TstListEditor::followsTableModel()
{
    auto db = openMemory({"INSERT INTO verein (id, name) VALUES (1, 'A'), (2, 'B'), (3, 'C')"});
    QVERIFY(db);
    BX_DB_TableModel *clubs = db->getTableModel(eEntityVerein);
    QString title;
    BX_DB_ModelEntity model(db.get(), clubs, title);
    // The tester checks every row signal the model sends and fails the test through QtTest, so
    // reading a row that is already gone would show up here.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int row = clubs->rowCount();
    // The row is added straight to the table model, and its column 0 gets the next free id; the
    // entity model must then report 4 rows.
    QVERIFY(clubs->insertRows(row, 1));
    clubs->setData(clubs->index(row, 0), clubs->nextId());
    QCOMPARE(model.rowCount(), 4);
    QVERIFY(model.setData(model.index(row, 0), QStringLiteral("D")));
    QCOMPARE(model.data(model.index(row, 0)).toString(), QStringLiteral("D"));
    // Reverting drops the row that was never submitted, and the grid goes back to 3.
    QVERIFY(clubs->revertModel());
    QCOMPARE(model.rowCount(), 3);
    // The id filter leaves only club 2, so row 0 of the grid is "B".
    clubs->setEntityIdFilter(2);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("B"));
    // The removal is only pending until submitModel; after the submit the filtered grid has no
    // rows.
    QVERIFY(clubs->removeEntity(clubs->getEntity(2)));
    QVERIFY(clubs->submitModel());
    QCOMPARE(model.rowCount(), 0);
}

BX_TEST_CLASS(TstListEditor)
#include "tst_listeditor.moc"
