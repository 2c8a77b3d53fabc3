#include "BX_DB_SortTableModel.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DataBase.h"
#include "BX_Util_Date.h"
#include "BX_Util_Global.h"

#include <QDate>
#include <QHash>

namespace {

// The display values of the source while one proxy sorts. A sort compares
// each row many times, and every comparison reads several cells; a cell
// read through the SQL table model costs far more than the comparison
// itself. Nothing changes the source while the sort runs, so each cell is
// read once. Only the proxy that sorts uses it (a comparison may look up
// rows of other tables, never sort another proxy, but it would not mix).
struct SortValues
{
    const BX_DB_SortTableModel *proxy = nullptr;
    int rows = 0;
    int columns = 0;
    QList<QVariant> values;
    QList<bool> read;
    // what the order of dated rows reads of each row, taken once per row
    // (see BX_DB_SortTableModel::datedRowOrder)
    QList<BX_DB_SortTableModel::DatedRow> datedRows;
    QList<bool> datedRead;
    SortValues *outer = nullptr; // of a sort running around this one
};
thread_local SortValues *sortValues = nullptr;

}

BX_DB_SortTableModel::BX_DB_SortTableModel(BX_DataBase *dataBase, eViewMode viewMode,
                                           eEntityType entityType, QObject *parent)
    : QSortFilterProxyModel(parent), dataBase(dataBase), viewMode(viewMode), entityType(entityType)
{
    // The sort is over when the proxy announces its new order: whatever
    // answers that announcement (and may change the source) reads the
    // source itself. Connected first, so before any view hears it.
    connect(this, &QAbstractItemModel::layoutChanged, this, [this] {
        if (sortValues && sortValues->proxy == this)
            sortValues = sortValues->outer;
    });
}

void BX_DB_SortTableModel::sort(int column, Qt::SortOrder order)
{
    SortValues values;
    values.outer = sortValues;
    if (const QAbstractItemModel *source = sourceModel()) {
        values.proxy = this;
        values.rows = source->rowCount();
        values.columns = source->columnCount();
        const qsizetype cells = qsizetype(values.rows) * values.columns;
        // a source too large to hold twice (about 33 MB for a million
        // cells) is read cell by cell as before
        if (cells > 0 && cells <= 1000000) {
            values.values.resize(cells);
            values.read.fill(false, cells);
            sortValues = &values;
        }
    }
    QSortFilterProxyModel::sort(column, order);
    if (sortValues == &values)
        sortValues = values.outer;
    emit sortingFinished();
}

// --- refilling ---------------------------------------------------------------------

void BX_DB_SortTableModel::refill(QAbstractItemModel *source, eEntityType selectionType)
{
    setSourceModel(nullptr);
    entityType = selectionType;
    setSourceModel(source);
}

void BX_DB_SortTableModel::refillForCurrentView(QAbstractItemModel *source)
{
    refill(source, currentSelectionType(dataBase));
}

eEntityType BX_DB_SortTableModel::currentSelectionType(BX_DataBase *dataBase)
{
    const BX_DB_Entity *selection = BX_DB_Current::selectionOfCurrentView(dataBase);
    return selection ? selection->entityType : eEntityNone;
}

// --- dispatch ----------------------------------------------------------------------

bool BX_DB_SortTableModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    switch (viewMode) {
    case eViewNone:
        return lesserEntity(left, right);
    case eViewSpiele:
        return lesserSpiel(left, right);
    case eViewSpieleAufzeichnungHeim:
    case eViewSpieleAufzeichnungGast:
        return lesserSpielAufzeichnung(left, right);
    case eViewSpieleHalbzeit1:
    case eViewSpieleHalbzeit2:
        return lesserSpielHalbzeit(left, right);
    case eViewSpieleAuswertung:
        return lesserSpielAuswertung(left, right);
    case eViewTeams:
        return lesserTeam(left, right);
    case eViewTermine:
        return lesserTermin(left, right);
    case eViewTeamsAnwesenheit:
        return lesserTeamTermin(left, right);
    case eViewTeamsStatistik:
        return lesserTeamSpiel(left, right);
    case eViewPlaybook:
        return lesserALH(left, right);
    case eViewVideoTool:
        return lesserVideo(left, right);
    case eViewVideoClips:
        return lesserClip(left, right);
    case eViewWebBrowser:
        return textOrder(sourceValue(left.row(), left.column()), sourceValue(right.row(), right.column()));
    default:
        break;
    }
    if (viewMode < 0 || viewMode >= eViewCount)
        return textOrder(sourceValue(left.row(), left.column()), sourceValue(right.row(), right.column()));

    // Each view's own comparison comes with its view model and joins the
    // switch above as "case eViewX: return lesserX(left, right);", written
    // as the Stages it runs (see compareInStages). Until a view has one, its
    // placeholder rows still keep their ends and the rest sorts as text.
    Stages stages;
    stages.pinning = ePinPlaceholder;
    return compareInStages(left, right, stages);
}

QVariant BX_DB_SortTableModel::sourceValue(int row, int column) const
{
    const QAbstractItemModel *source = sourceModel();
    if (sortValues && sortValues->proxy == this) {
        if (row < 0 || column < 0 || row >= sortValues->rows || column >= sortValues->columns)
            return QVariant();
        const qsizetype cell = qsizetype(row) * sortValues->columns + column;
        if (!sortValues->read.at(cell)) {
            sortValues->values[cell] = source->data(source->index(row, column), Qt::DisplayRole);
            sortValues->read[cell] = true;
        }
        return sortValues->values.at(cell);
    }
    if (!source || row < 0 || column < 0 || row >= source->rowCount() || column >= source->columnCount())
        return QVariant();
    return source->data(source->index(row, column), Qt::DisplayRole);
}

bool BX_DB_SortTableModel::textOrder(const QVariant &a, const QVariant &b)
{
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
}

bool BX_DB_SortTableModel::decided(int triState, const QVariant &a, const QVariant &b)
{
    if (triState == 1)
        return true;
    if (triState == 2)
        return false;
    return textOrder(a, b);
}

// --- pinned texts ------------------------------------------------------------------

int BX_DB_SortTableModel::hardString(const QString &text) const
{
    using G = BX_Util_Global;
    if (text == G::trEntryAlle() || text == G::trEntryMannschaftGesamt() || text == G::trEntryEntfernen()
        || text == G::trEntrySpielerAuswaehlen())
        return 1;
    if (text == G::trEntrySpielerHinzufuegen() || text == G::trEntryHinzufuegen())
        return 2;
    // the evaluation's team rows are pinned by their place (Stages::rowPin):
    // a team's word is no placeholder, and a player may bear it as a name
    return 0;
}

int BX_DB_SortTableModel::hardMaster(const QString &a, const QString &b) const
{
    using G = BX_Util_Global;
    const auto rank = [](const QString &text) {
        if (text == G::trGegneraktion())
            return 1;
        if (text == G::trNummer())
            return 2;
        if (text == G::trAssist())
            return 3;
        return 0;
    };
    const int ra = rank(a);
    const int rb = rank(b);
    if (ra < rb)
        return 1;
    if (ra > rb)
        return 2;
    return 0;
}

// --- value comparisons -------------------------------------------------------------

namespace {

// 1/2 by which side is readable when only one is; 0 when both or neither are
int readableFirst(bool okA, bool okB)
{
    if (okA == okB)
        return 0;
    return okA ? 1 : 2;
}

template <typename T>
int ordered(const T &a, const T &b)
{
    if (a < b)
        return 1;
    if (b < a)
        return 2;
    return 0;
}

}

namespace {

// The date of a stored date text; invalid for an empty or unreadable one.
// A sort compares each row many times, and parsing the text was the dearest
// part of a comparison; the date of a text never changes, so each text is
// parsed once. Held by text, not by row, nothing has to be forgotten when
// rows change, are edited or reordered. Bounded: a table of many distinct
// texts starts afresh instead of growing without end. Per thread, as
// proxies may sort outside the main thread. A text longer than any date form
// is parsed each time instead: the memo outlives the file, and a file's odd
// long texts must not stay in memory with it.
QDate parsedDate(const QString &text)
{
    if (text.isEmpty())
        return QDate();
    constexpr qsizetype longestKept = 64;
    if (text.size() > longestKept)
        return BX_Util_Date(text).date;
    constexpr int kept = 50000;
    thread_local QHash<QString, QDate> parsed;
    const auto known = parsed.constFind(text);
    if (known != parsed.constEnd())
        return known.value();
    if (parsed.size() >= kept)
        parsed.clear();
    const QDate date = BX_Util_Date(text).date;
    parsed.insert(text, date);
    return date;
}

}

int BX_DB_SortTableModel::dateOrder(const QDate &a, const QDate &b)
{
    // rows without a valid date stand together after the dated ones
    if (!a.isValid() || !b.isValid())
        return readableFirst(a.isValid(), b.isValid());
    return ordered(a, b);
}

int BX_DB_SortTableModel::lesserDate(const QVariant &a, const QVariant &b) const
{
    return dateOrder(parsedDate(a.toString()), parsedDate(b.toString()));
}

bool BX_DB_SortTableModel::ordersByDate(const QModelIndex &left) const
{
    return (entityType == eEntityTermin || entityType == eEntityVideo || entityType == eEntitySpiel)
           && left.column() == 1;
}

bool BX_DB_SortTableModel::readsDatedRows(const QModelIndex &left) const
{
    return ordersByDate(left) && sortValues && sortValues->proxy == this && !sortValues->values.isEmpty();
}

BX_DB_SortTableModel::DatedRow BX_DB_SortTableModel::readDatedRow(int row) const
{
    DatedRow dated;
    dated.text = sourceValue(row, 1).toString();
    dated.date = parsedDate(dated.text);
    dated.next[0] = sourceValue(row, 2).toString();
    dated.next[1] = sourceValue(row, 3).toString();
    dated.id = sourceValue(row, 0).toLongLong();
    return dated;
}

const BX_DB_SortTableModel::DatedRow &BX_DB_SortTableModel::datedRow(int row) const
{
    static const DatedRow outside;
    if (row < 0 || row >= sortValues->rows)
        return outside;
    if (sortValues->datedRows.isEmpty()) {
        sortValues->datedRows.resize(sortValues->rows);
        sortValues->datedRead.fill(false, sortValues->rows);
    }
    DatedRow &dated = sortValues->datedRows[row];
    if (!sortValues->datedRead.at(row)) {
        dated = readDatedRow(row);
        sortValues->datedRead[row] = true;
    }
    return dated;
}

// Appointments, videos and games by their date column: by day (rows without a
// readable day together after the others), then by the date's text (one
// day stored in several forms), then by the two columns after it as the
// user reads them, then by id. Every step compares the same key for every
// pair, so the order stays a strict weak one whatever a file's cells hold
// (a NULL beside an empty text, a letter composed and decomposed, a number
// stored as text): the proxy's sort and its placing of changed rows rely
// on that, and rows that read alike otherwise end up out of order.
bool BX_DB_SortTableModel::datedRowOrder(const DatedRow &l, const DatedRow &r)
{
    const int byDate = dateOrder(l.date, r.date);
    if (byDate != 0)
        return byDate == 1;
    if (l.text != r.text)
        return l.text < r.text;
    for (int c = 0; c < 2; ++c) {
        const int byText = QString::localeAwareCompare(l.next[c], r.next[c]);
        if (byText != 0)
            return byText < 0;
    }
    return l.id < r.id;
}

// While a sort runs each row is read and its date parsed once: a sort of
// the appointments of every open team makes about a hundred thousand
// comparisons, and reading and parsing the cells again for each was most
// of its time.
bool BX_DB_SortTableModel::lesserDatedRow(const QModelIndex &left, const QModelIndex &right) const
{
    if (readsDatedRows(left))
        return datedRowOrder(datedRow(left.row()), datedRow(right.row()));
    return datedRowOrder(readDatedRow(left.row()), readDatedRow(right.row()));
}

int BX_DB_SortTableModel::lesserStatus(const QVariant &a, const QVariant &b) const
{
    using G = BX_Util_Global;
    const auto rank = [](const QVariant &value) {
        const QString text = value.toString();
        if (!value.isValid() || text.isEmpty())
            return 0;
        if (text == G::trAnwesend())
            return 1;
        if (text == G::trPassiv())
            return 2;
        if (text == G::trEntschuldigt())
            return 3;
        if (text == G::trUnentschuldigt())
            return 4;
        return -1; // any other state
    };
    const int ra = rank(a);
    const int rb = rank(b);
    // known states first, other states after them (and among themselves by text)
    if (ra < 0 || rb < 0)
        return readableFirst(ra >= 0, rb >= 0);
    return ordered(ra, rb);
}

int BX_DB_SortTableModel::lesserAngriff(const QVariant &a, const QVariant &b) const
{
    bool okA = false;
    bool okB = false;
    int ia = a.toInt(&okA);
    int ib = b.toInt(&okB);
    if (!okA || !okB)
        return readableFirst(okA, okB);
    // position attacks (0) and first waves (1) after the other kinds
    if (ia == 0 || ia == 1)
        ia = 5;
    if (ib == 0 || ib == 1)
        ib = 5;
    return ordered(ia, ib);
}

int BX_DB_SortTableModel::lesserInt(const QVariant &a, const QVariant &b) const
{
    bool okA = false;
    bool okB = false;
    const int ia = a.toInt(&okA);
    const int ib = b.toInt(&okB);
    if (!okA || !okB)
        return readableFirst(okA, okB);
    return ordered(ia, ib);
}

int BX_DB_SortTableModel::lesserEnchancedInt(const QVariant &a, const QVariant &b) const
{
    // "12 (40%)" compares as 12: the number before the first blank
    const auto leading = [](const QVariant &value, bool *ok) {
        return value.toString().split(QLatin1Char(' ')).first().toInt(ok, 10);
    };
    bool okA = false;
    bool okB = false;
    const int ia = leading(a, &okA);
    const int ib = leading(b, &okB);
    if (!okA || !okB)
        return readableFirst(okA, okB);
    return ordered(ia, ib);
}
