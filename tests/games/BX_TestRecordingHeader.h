// The live recording page of the fixture's first game in the real main
// window, for the tests of its header: started in a language (the clubs
// renamed in the file first, if asked), resized, settled, and every shown
// part of the header checked whole.
#pragma once

#include "../team/BX_TestTeamFixture.h"
#include "BX_DataBase.h"
#include "BX_TestGamesChoice.h"
#include "BX_Test_FileRows.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QSet>
#include <QSettings>
#include <QtTest>

namespace BX_TestGames {

struct RecordingHeaderWindow
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_SpielBodyAufzeichnung *page = nullptr;

    // clubName: the clubs renamed in the file (each followed by its id)
    // before the program is started on it again
    bool start(QSize size, int language, const QString &clubName = QString())
    {
        BX_TestTeam::registerTypes();
        QSettings().setValue(QStringLiteral("currentSpielView"), 0);
        QSettings().setValue(QStringLiteral("BX_Language"), language);
        if (!journey.start(size.width(), size.height()))
            return false;
        if (!clubName.isEmpty()) {
            // the question before the program ends
            journey.answerNext({QStringLiteral("Ja")});
            if (!journey.close())
                return false;
            BX_Test::fileRows(journey.databasePath(),
                              QStringLiteral("UPDATE verein SET name = '%1' || id").arg(clubName));
            if (!journey.reopen(size.width(), size.height()))
                return false;
        }
        return showGame();
    }
    bool showGame()
    {
        journey.clickHeader(eViewSpiele);
        auto *view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        if (!view)
            return false;
        BX_TestGames::chooseGame(journey);
        page = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(view->body()->recordingPage());
        settle();
        return page && page->isVisible();
    }
    QFrame *header() const { return page->findChild<QFrame *>(QStringLiteral("frameHeader")); }
    void resize(QSize size)
    {
        journey.window()->resize(size);
        settle();
    }
    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            if (page)
                for (QAbstractAnimation *animation : page->findChildren<QAbstractAnimation *>())
                    if (animation->state() == QAbstractAnimation::Running)
                        animation->setCurrentTime(animation->totalDuration());
        }
    }
    // every shown button and label of the header whole and inside it; the
    // tops of the rows they sit in
    QSet<int> checkWhole(const char *step) const
    {
        QSet<int> rows;
        QFrame *frame = header();
        if (!frame) {
            QTest::qFail("the header is missing", __FILE__, __LINE__);
            return rows;
        }
        QList<QWidget *> parts;
        for (QAbstractButton *button : frame->findChildren<QAbstractButton *>())
            parts << button;
        for (QLabel *label : frame->findChildren<QLabel *>())
            parts << label;
        int checked = 0;
        for (QWidget *part : parts) {
            if (!part->isVisibleTo(frame) || part->inherits("QAbstractSpinBox") || part->parentWidget()->inherits("QAbstractSpinBox"))
                continue;
            ++checked;
            const QRect inFrame(part->mapTo(frame, QPoint(0, 0)), part->size());
            const QString where = QStringLiteral("%1: %2 \"%3\" at %4,%5 %6x%7 wants width %8, header %9x%10")
                                      .arg(QLatin1String(step), part->objectName(),
                                           part->property("text").toString())
                                      .arg(inFrame.x()).arg(inFrame.y()).arg(inFrame.width()).arg(inFrame.height())
                                      .arg(part->sizeHint().width())
                                      .arg(frame->width()).arg(frame->height());
            if (part->width() < part->sizeHint().width() || !frame->rect().contains(inFrame)) {
                QTest::qFail(qPrintable(where), __FILE__, __LINE__);
                return rows;
            }
            if (qobject_cast<QAbstractButton *>(part))
                rows.insert(inFrame.center().y());
        }
        if (checked < 4)
            QTest::qFail(qPrintable(QStringLiteral("%1: only %2 parts of the header shown").arg(QLatin1String(step)).arg(checked)),
                         __FILE__, __LINE__);
        return rows;
    }
};

} // namespace BX_TestGames
