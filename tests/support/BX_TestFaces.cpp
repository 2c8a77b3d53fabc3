#include "BX_TestFaces.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

namespace BX_TestFaces {

namespace {

struct FaceInfo
{
    const char *name;
    const char *family;
    const char *package;
    const char *folder; // the face's own folder beside DejaVu's
    const char *alsoFolder; // a second one its package fills, or null
};

// DejaVu stays in every set: a real machine with another face for
// Helvetica still has it, and fontconfig takes missing glyphs from it
const FaceInfo faces[] = {
    {"dejavu", "DejaVu Sans", "fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu", nullptr},
    // the URW package brings each face twice; a desktop matches the Type 1
    // one, whose line height is a pixel or two taller than the OpenType one's
    {"nimbus", "Nimbus Sans", "fonts-urw-base35", "/usr/share/fonts/opentype/urw-base35", "/usr/share/fonts/type1/urw-base35"},
    {"liberation", "Liberation Sans", "fonts-liberation2", "/usr/share/fonts/truetype/liberation2", nullptr},
};
constexpr int faceCount = int(sizeof(faces) / sizeof(faces[0]));

int g_processFace = eDejaVu;
QString g_className;

const FaceInfo &info(int face)
{
    return faces[(face >= 0 && face < faceCount) ? face : 0];
}

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

}

const QList<int> &all()
{
    static const QList<int> list = {eDejaVu, eNimbus, eLiberation};
    return list;
}

QString name(int face) { return QLatin1String(info(face).name); }
QString family(int face) { return QLatin1String(info(face).family); }
QString package(int face) { return QLatin1String(info(face).package); }

int processFace() { return g_processFace; }

void installFontConfig(const QString &folder)
{
    const QByteArray asked = qgetenv("BX_TEST_FACE");
    g_processFace = eDejaVu;
    for (int face = 0; face < faceCount; ++face)
        if (asked == faces[face].name)
            g_processFace = face;

    QStringList dirs = {QLatin1String(faces[eDejaVu].folder)};
    if (g_processFace != eDejaVu)
        dirs << QLatin1String(faces[g_processFace].folder);
    if (faces[g_processFace].alsoFolder)
        dirs << QLatin1String(faces[g_processFace].alsoFolder);

    QDir().mkpath(folder);
    const QString cache = folder + QStringLiteral("/cache");
    QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                  "<fontconfig>\n");
    for (const QString &dir : dirs)
        text += QStringLiteral("  <dir>%1</dir>\n").arg(xmlEscaped(dir));
    // the process's own cache is written; the system's is read where it
    // already holds these folders
    text += QStringLiteral("  <cachedir>%1</cachedir>\n  <cachedir>/var/cache/fontconfig</cachedir>\n").arg(xmlEscaped(cache));
    // the machine's rules, so "Helvetica" is matched as on a desktop with these folders
    text += QStringLiteral("  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n");
    const QString path = folder + QStringLiteral("/fonts.conf");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
}

void addColumn() { QTest::addColumn<int>("face"); }

QString suffix(int face) { return QLatin1Char(' ') + name(face); }

void setClassName(const QString &name) { g_className = name; }

QString tagWithoutFace(const QString &tag)
{
    for (int face = 0; face < faceCount; ++face) {
        const QString end = suffix(face);
        if (tag.endsWith(end))
            return tag.left(tag.size() - end.size());
    }
    return tag;
}

bool runHere(int face, const char *file, int line)
{
    if (face == g_processFace) {
        // Qt names the foundry in brackets where fontconfig knows several
        QString resolved = QFontInfo(QFont(QStringLiteral("Helvetica"))).family();
        resolved = resolved.left(resolved.indexOf(QStringLiteral(" [")));
        if (!QFileInfo(QLatin1String(info(face).folder)).isDir() || resolved != family(face)) {
            QTest::qFail(qPrintable(QStringLiteral("\"Helvetica\" resolves to %1 here, not %2: install the package %3")
                                        .arg(resolved, family(face), package(face))),
                         file, line);
            return false;
        }
        return true;
    }

    if (qgetenv("BX_TEST_FACE_ROWS") == "own") {
        // CTest runs this class once per face: that face's entry takes the row
        QTest::qSkip(qPrintable(QStringLiteral("runs in the entry for %1").arg(family(face))), file, line);
        return false;
    }
    // fontconfig is read once per process: the row runs again in a child
    // that starts with the row's face
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BX_TEST_FACE"), name(face));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString row = QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                   QString::fromUtf8(QTest::currentDataTag()));
    child.start(QCoreApplication::applicationFilePath(), {g_className, row});
    if (!child.waitForStarted()) {
        QTest::qFail(qPrintable(QStringLiteral("the row's process for %1 did not start").arg(name(face))), file, line);
        return false;
    }
    child.waitForFinished(-1);
    const QString output = QString::fromUtf8(child.readAll());
    const QString passLine = QStringLiteral("PASS   : %1::%2(%3)")
                                 .arg(g_className, QString::fromLatin1(QTest::currentTestFunction()),
                                      QString::fromUtf8(QTest::currentDataTag()));
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && output.contains(passLine);
    if (!passed) {
        // the child's whole report, so the findings of the face can be read
        for (const QString &l : output.split(QLatin1Char('\n')))
            qInfo().noquote() << "  [" + name(face) + "]" << l;
        QStringList failures;
        for (const QString &l : output.split(QLatin1Char('\n')))
            if (l.startsWith(QStringLiteral("FAIL!")) || l.contains(QStringLiteral("   Loc:")))
                failures << l.trimmed();
        QTest::qFail(qPrintable(QStringLiteral("the row under %1 failed (exit %2): %3")
                                    .arg(family(face))
                                    .arg(child.exitCode())
                                    .arg(failures.isEmpty() ? output.right(2000) : failures.join(QLatin1Char('\n')))),
                     file, line);
    }
    return false;
}

}
