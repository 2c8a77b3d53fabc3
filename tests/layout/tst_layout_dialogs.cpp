// Every entity dialog and export dialog, at both screen sizes and in the
// three languages, checked against the legibility rule.
#include "BX_TestLayout.h"

#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddALH.h"
#include "BX_UI_Dialog_AddLesezeichen.h"
#include "BX_UI_Dialog_AddSpiel.h"
#include "BX_UI_Dialog_AddSpieler.h"
#include "BX_UI_Dialog_AddTeam.h"
#include "BX_UI_Dialog_AddTermin.h"
#include "BX_UI_Dialog_AddVideo.h"
#include "BX_UI_Dialog_ExportClipsOpenCV.h"
#include "BX_UI_Dialog_ExportDataBase.h"
#include "BX_UI_Dialog_PrintTermine.h"

class TstLayoutEntityDialogs : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known()
    {
        return {};
    }

    static void checkShown(BX_TestLayout::Walk &walk, QWidget *dialog, const QString &where)
    {
        QVERIFY2(dialog && dialog->isVisible(), qPrintable(where));
        walk.check(where, dialog);
        dialog->hide();
    }

private slots:
    void entityDialogs_data() { BX_TestLayout::addScreensAndLanguages(); }
    void entityDialogs()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        const BX_Test::ClubFixture &ids = walk.journey.fixture();
        BX_UI_Application *window = walk.window();
        BX_DB_Entity *team = walk.entity(eEntityTeam, ids.teamHerren);
        BX_DB_Entity *saison = walk.entity(eEntitySaison, ids.saisonNew);
        QVERIFY(team && saison);

        window->on_showDialogTeam(team, saison, nullptr, nullptr, nullptr);
        checkShown(walk, window->getDialogTeam(), QStringLiteral("team dialog"));
        window->on_showDialogSpieler(team, nullptr);
        checkShown(walk, window->getDialogSpieler(), QStringLiteral("player dialog"));
        window->on_showDialogTermin(team, nullptr);
        checkShown(walk, window->getDialogTermin(), QStringLiteral("appointment dialog"));
        window->on_showDialogSpiel(team, walk.entity(eEntitySpiel, ids.firstGame), saison);
        checkShown(walk, window->getDialogSpiel(), QStringLiteral("game dialog"));
        window->on_showDialogALH(team, walk.entity(eEntityALH, ids.setPlay), nullptr, nullptr);
        checkShown(walk, window->getDialogALH(), QStringLiteral("set play dialog"));
        window->on_showDialogVideo(team, walk.entity(eEntityVideo, ids.video), saison);
        checkShown(walk, window->getDialogVideo(), QStringLiteral("video dialog"));
        window->on_showDialogLesezeichen(team, walk.entity(eEntityWebBrowser, ids.bookmark), QString());
        checkShown(walk, window->getDialogLesezeichen(), QStringLiteral("bookmark dialog"));
        walk.verifyAtMost(known());
    }
};

class TstLayoutExportDialogs : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known()
    {
        return {};
    }

private slots:
    void exportDialogs_data() { BX_TestLayout::addScreensAndLanguages(); }
    void exportDialogs()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        {
            BX_UI_Dialog_ExportDataBase dialog(walk.db(), walk.window());
            dialog.show();
            walk.check(QStringLiteral("database export"), &dialog);
        }
        {
            BX_UI_Dialog_PrintTermine dialog(walk.db(), walk.window());
            dialog.show();
            walk.check(QStringLiteral("appointments print"), &dialog);
        }
        {
            BX_UI_Dialog_ExportClipsOpenCV dialog(nullptr, walk.db(), walk.window());
            dialog.show();
            walk.check(QStringLiteral("clip export"), &dialog);
        }
        walk.verifyAtMost(known());
    }
};

BX_TEST_CLASS_FACES(TstLayoutEntityDialogs)
BX_TEST_CLASS_FACES(TstLayoutExportDialogs)

#include "tst_layout_dialogs.moc"
