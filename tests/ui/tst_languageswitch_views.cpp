// A switch of the language while the program runs leaves every view as a
// start in that language shows it: the program is started in German, brought
// to a state a coach sees (a team's three pages, an appointment, a game on
// its four pages with the recording running, a set play, the web view),
// switched from the menu; then every text the window shows (labels, buttons,
// tool tips, group titles, tabs, table headers and cells, the explorer's
// items, combo box entries, date fields) is compared with the same state of
// a program started in the new language. A text that kept the old language,
// a date in the old form or a figure lost on the switch shows as a
// difference.
#include "BX_TestSupport.h"
#include "../layout/BX_TestLayout.h"

#include "BX_DB_Translator.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_Util_Form_ToolButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <functional>

namespace {

using Walk = BX_TestLayout::Walk;
using State = std::function<bool(Walk &)>;

// Builds the place key that prefixes every captured text: class name, then object name. The two
// runs are compared line by line, so a text matches only when the same kind of widget with the
// same object name shows it in both.
QString where(const QWidget *w)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// Collects the display and tool tip texts of the model's cells under parent, each tagged with its
// row and column. Child rows are reached only through column 0, and at most four levels below the
// top. A child of top row 2 is listed under at + "/2", as in "... /2 cell 0,0: text".
void modelTexts(const QAbstractItemModel *model, const QModelIndex &parent, int depth, const QString &at,
                QStringList *out)
{
    // Caps of 40 rows and 30 columns per level keep a large table from flooding the comparison.
    // Both runs are cut the same way.
    const int rows = std::min(model->rowCount(parent), 40);
    const int columns = std::min(model->columnCount(parent), 30);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model->index(r, c, parent);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (!text.isEmpty())
                *out << QStringLiteral("%1 cell %2,%3: %4").arg(at).arg(r).arg(c).arg(text);
            const QString tip = index.data(Qt::ToolTipRole).toString();
            if (!tip.isEmpty())
                *out << QStringLiteral("%1 tip %2,%3: %4").arg(at).arg(r).arg(c).arg(tip);
            // The depth test stops the descent after depth 4, so five levels are read in all.
            if (c == 0 && depth < 4 && model->hasChildren(index))
                modelTexts(model, index, depth + 1, at + QStringLiteral("/%1").arg(r), out);
        }
}

// every text a coach reads in the window, each with the place it is shown at
QStringList shownTexts(QWidget *root)
{
    QStringList out;
    // findChildren reaches every descendant, not only direct children. isVisibleTo(root) skips
    // widgets that the window does not show, such as pages of a stack that are not current.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root))
            continue;
        const QString at = where(w);
        // Tool tips are taken from any widget, before and apart from the type-specific branch
        // below.
        if (!w->toolTip().isEmpty())
            out << at + QStringLiteral(" tip: ") + w->toolTip();
        // The order of this chain matters. QHeaderView derives from QAbstractItemView, so the
        // header test must come before the item view test, or headers would be read as cells. Date
        // fields are QAbstractSpinBox subclasses and are caught by the spin box branch.
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->text().isEmpty())
                out << at + QStringLiteral(": ") + label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (!button->text().isEmpty())
                out << at + QStringLiteral(": ") + button->text();
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            if (!group->title().isEmpty())
                out << at + QStringLiteral(": ") + group->title();
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                out << at + QStringLiteral(" tab: ") + tabs->tabText(i);
        } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
            const QAbstractItemModel *model = header->model();
            if (!model)
                continue;
            // A horizontal header counts the model's columns and a vertical one its rows. At most
            // 40 sections are read, and hidden sections are skipped.
            const int count = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
            for (int s = 0; s < std::min(count, 40); ++s)
                if (!header->isSectionHidden(s))
                    out << at + QStringLiteral(" section %1: ").arg(s)
                               + model->headerData(s, header->orientation(), Qt::DisplayRole).toString();
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            if (view->model())
                modelTexts(view->model(), view->rootIndex(), 0, at, &out);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < std::min(combo->count(), 40); ++i)
                out << at + QStringLiteral(" item: ") + combo->itemText(i);
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
            // A spin box's text is recorded even when it is empty. This is how a date shown in the
            // old language's form shows up as a difference.
            out << at + QStringLiteral(": ") + spin->text();
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (!edit->placeholderText().isEmpty())
                out << at + QStringLiteral(" placeholder: ") + edit->placeholderText();
        }
    }
    // Sorting makes the list independent of widget creation order. The comparison then works on
    // the texts as a multiset.
    out.sort();
    return out;
}

// what the first list has beyond the second (each text counted)
QStringList beyond(QStringList a, const QStringList &b)
{
    // removeOne takes away only the first equal text, so repeats are counted. For example, a = {x,
    // x} and b = {x} leave {x}.
    for (const QString &text : b)
        a.removeOne(text);
    return a;
}

// The source texts that the language renders differently: shown as they
// are, they are German left over in that language's program.
QSet<QString> germanLeftovers(const char *language)
{
    // Reads the language's .ts file and gathers each source whose translation is non-empty,
    // differs from the source and whose trimmed source is longer than two characters. A file that
    // cannot be opened yields an empty set, and the test rejects that at its non-empty check.
    QSet<QString> sources;
    QFile file((BX_Test::sourceDir() + QStringLiteral("/translations/BrontexUI_%1.ts")).arg(QLatin1String(language)));
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            // The source is kept until the next translation element, so each message's source must
            // come before its translation.
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // IncludeChildElements makes translations with child elements, such as plural forms,
            // still yield their text.
            const QString rendering = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // a word or two that reads the same in both stays out ("Name", "Training")
            if (!rendering.isEmpty() && rendering != source && source.trimmed().size() > 2)
                sources.insert(source);
        }
    }
    return sources;
}

// Indexed by the language number in the order German, English, Hungarian, the same order as the
// flag buttons the test clicks.
const char *const appointmentsButton[3] = {"Termine", "Appointments", "Időpontok"};

}

class TstLanguageSwitchViews : public QObject
{
    Q_OBJECT

private slots:
    // Each row starts with no stored settings, so a language or size kept by an earlier row cannot
    // leak in.
    void init() { BX_Test::clearSettings(); }

    // Two languages times eleven states gives 22 rows, named like "en team squad" or "hu web
    // view".
    void everyViewReadsAsAStartInTheNewLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("state");
        const QStringList states = {"team squad", "team attendance", "team statistics", "team player",
                                    "appointment", "game recording", "game first half", "game second half",
                                    "game evaluation", "set play", "web view"};
        for (const int language : {int(eLanguageEN), int(eLanguageHU)})
            for (const QString &state : states)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language == eLanguageEN ? "en" : "hu", state)))
                    << language << state;
    }
    void everyViewReadsAsAStartInTheNewLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, state);

        // Each entry brings a freshly started walk to one state and returns false as soon as an
        // explorer click or button click fails. Every entry begins by selecting a view in the
        // header.
        const QHash<QString, State> states = {
            {"team squad",
             [](Walk &w) {
                 w.journey.clickHeader(eViewTeams);
                 return w.clickExplorer(eEntityTeam, w.journey.fixture().teamHerren);
             }},
            {"team attendance",
             [](Walk &w) {
                 w.journey.clickHeader(eViewTeams);
                 return w.clickExplorer(eEntityTeam, w.journey.fixture().teamHerren)
                     && w.journey.click(QStringLiteral("pushButtonAnwesenheit"));
             }},
            {"team statistics",
             [](Walk &w) {
                 w.journey.clickHeader(eViewTeams);
                 return w.clickExplorer(eEntityTeam, w.journey.fixture().teamHerren)
                     && w.journey.click(QStringLiteral("pushButtonStatistik"));
             }},
            {"team player",
             [](Walk &w) {
                 w.journey.clickHeader(eViewTeams);
                 return w.clickExplorer(eEntityTeam, w.journey.fixture().teamHerren)
                     && w.clickExplorer(eEntitySpieler);
             }},
            {"appointment",
             [](Walk &w) {
                 w.journey.clickHeader(eViewTermine);
                 return w.clickExplorer(eEntityTermin);
             }},
            {"game recording",
             [](Walk &w) {
                 w.journey.clickHeader(eViewSpiele);
                 return w.clickExplorer(eEntitySpiel, w.journey.fixture().firstGame)
                     && w.journey.click(QStringLiteral("pushButtonAufzeichnungStarten"));
             }},
            {"game first half",
             [](Walk &w) {
                 w.journey.clickHeader(eViewSpiele);
                 return w.clickExplorer(eEntitySpiel, w.journey.fixture().firstGame)
                     && w.journey.click(QStringLiteral("pushButtonHz1"));
             }},
            {"game second half",
             [](Walk &w) {
                 w.journey.clickHeader(eViewSpiele);
                 return w.clickExplorer(eEntitySpiel, w.journey.fixture().firstGame)
                     && w.journey.click(QStringLiteral("pushButtonHz2"));
             }},
            {"game evaluation",
             [](Walk &w) {
                 w.journey.clickHeader(eViewSpiele);
                 return w.clickExplorer(eEntitySpiel, w.journey.fixture().firstGame)
                     && w.journey.click(QStringLiteral("pushButtonAuswertung"));
             }},
            {"set play",
             [](Walk &w) {
                 w.journey.clickHeader(eViewPlaybook);
                 return w.clickExplorer(eEntityALH, w.journey.fixture().setPlay);
             }},
            {"web view",
             [](Walk &w) {
                 w.journey.clickHeader(eViewWebBrowser);
                 return true;
             }},
        };
        // An unknown state name yields an empty std::function, which the QVERIFY rejects. A row
        // name missing from this hash therefore fails instead of crashing.
        const State bringTo = states.value(state);
        QVERIFY(bringTo);
        // Both runs use the same screen size, so texts that depend on layout, such as elided ones,
        // can match.
        const QSize screen(1920, 1080);

        QStringList switched;
        {
            // The first run starts in German and reaches the state before the language is
            // switched.
            Walk walk(screen, eLanguageDE);
            QVERIFY(walk.start());
            QVERIFY(bringTo(walk));
            walk.settle();
            // from the menu, as the coach switches
            walk.journey.clickHeader(-1);
            QVERIFY(walk.journey.click(QStringLiteral("pushButtonLanguage")));
            const char *flags[3] = {"pushButtonLanguageDE", "pushButtonLanguageEN", "pushButtonLanguageHU"};
            QVERIFY(walk.journey.click(QLatin1String(flags[language])));
            // Waits until the second view button reads the new language's word for appointments,
            // so texts are not read before the switch has reached the window.
            QTRY_COMPARE(walk.window()->getHeader()->viewButton(1)->text(),
                         QString::fromUtf8(appointmentsButton[language]));
            walk.settle();
            // The texts are read inside this scope, while the walk and its window still exist.
            switched = shownTexts(walk.window());
            // The refusal is offered in all three languages, so a question asked as this walk ends
            // finds its button whichever language it appears in.
            walk.journey.answerNext({QStringLiteral("Nein"), QStringLiteral("No"), QStringLiteral("Nem")});
        }
        QStringList started;
        {
            // The second run starts directly in the target language and reaches the same state,
            // giving the reference texts.
            Walk walk(screen, language);
            QVERIFY(walk.start());
            QVERIFY(bringTo(walk));
            walk.settle();
            started = shownTexts(walk.window());
            walk.journey.answerNext({QStringLiteral("No"), QStringLiteral("Nem")});
        }
        // Guards against a capture so small that an empty comparison would pass.
        QVERIFY(started.size() > 10);
        // no German source text shows where the language has its own words
        const QSet<QString> german = germanLeftovers(language == eLanguageEN ? "en" : "hu");
        QVERIFY(!german.isEmpty());
        QStringList leftovers;
        for (const QString &line : started) {
            // the set plays' situations are the coach's own list, shown as stored
            if (line.startsWith(QStringLiteral("QComboBox comboBoxSituation ")))
                continue;
            // Strips the place prefix at the first ": ". For example, "QLabel labelTitle: Spieler"
            // leaves "Spieler". Only the first separator is cut, so a text that itself contains ":
            // " stays whole.
            const int colon = line.indexOf(QStringLiteral(": "));
            const QString text = colon < 0 ? line : line.mid(colon + 2);
            // A line counts as German only when its whole text equals a source, not when it merely
            // contains one.
            if (german.contains(text))
                leftovers << line;
        }
        QVERIFY2(leftovers.isEmpty(), qPrintable(QStringLiteral("German texts shown:\n") + leftovers.join(QLatin1Char('\n'))));
        // Both directions are checked. stale holds what the switched window shows beyond a fresh
        // start, and lacking holds what a fresh start shows that the switch lost. Repeated texts
        // are counted in each.
        const QStringList stale = beyond(switched, started);
        const QStringList lacking = beyond(started, switched);
        QVERIFY2(stale.isEmpty() && lacking.isEmpty(),
                 qPrintable(QStringLiteral("after the switch, not as at a start in the language:\n%1\n"
                                           "a start in the language shows instead:\n%2")
                                .arg(stale.join(QLatin1Char('\n')), lacking.join(QLatin1Char('\n')))));
    }
};

BX_TEST_CLASS(TstLanguageSwitchViews)
#include "tst_languageswitch_views.moc"
