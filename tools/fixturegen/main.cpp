// bx_fixturegen <file.bxdb>: writes the small club database of the journey
// tests, for looking at the windows on realistic data.
#include "BX_ToolUsage.h"

#include "BX_Test_ClubFixture.h"

#include <QApplication>
#include <cstdio>

static const char kUsage[] =
    "usage: bx_fixturegen <file.bxdb>\n"
    "  Writes the small club database of the journey tests.\n";

int main(int argc, char *argv[])
{
    if (bxToolAnswersHelp(argc, argv, kUsage))
        return 0;
    // the facade's sizing asks the screen, so a GUI application is needed
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QString error;
    BX_Test::ClubFixture ids;
    if (!BX_Test::createClubDatabase(args.at(1), &ids, &error)) {
        std::fprintf(stderr, "bx_fixturegen: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s: 2 seasons, 6 teams, %d players, %d games, %d appointments\n", qPrintable(args.at(1)),
                ids.playerCount, ids.gameCount, ids.appointmentCount);
    return 0;
}
