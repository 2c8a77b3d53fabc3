#pragma once
// The program asks for "Helvetica"; fontconfig answers with whatever face the
// machine has: DejaVu Sans on a bare system, Nimbus Sans where the URW fonts
// came with ghostscript, Liberation Sans where those are installed. So no test
// takes the machine's fonts: every test process gets a fontconfig file of its
// own naming the font folders it may use (DejaVu Sans unless BX_TEST_FACE
// names another face), and the tests that measure text or compare pixels run
// one data row per face.
//
//   void walk_data()
//   {
//       QTest::addColumn<int>("x");
//       BX_TestFaces::addColumn();
//       for (int face : BX_TestFaces::all())
//           QTest::newRow(qPrintable("one" + BX_TestFaces::suffix(face))) << 1 << face;
//   }
//   void walk()
//   {
//       BX_TEST_FACE_ROW();   // runs this row under its face (in a child
//                             // process when it is not this process's face)
//       ...
//   }
#include <QList>
#include <QString>

namespace BX_TestFaces {

enum Face { eDejaVu = 0, eNimbus = 1, eLiberation = 2 };
const QList<int> &all();
QString name(int face);         // "dejavu", "nimbus", "liberation"
QString family(int face);       // what "Helvetica" must resolve to
QString package(int face);      // the Debian package that brings it

// Writes this process's fontconfig file into folder and points
// FONTCONFIG_FILE at it. Called by the test main before the application
// exists (fontconfig reads its file once).
void installFontConfig(const QString &folder);
int processFace();

// The column "face" of a data table; a row names its face with suffix(face)
// at the end of its tag and << face as its last value.
void addColumn();
QString suffix(int face); // " dejavu", " nimbus", " liberation"

// the registered class this process runs (the child of another face runs it again)
void setClassName(const QString &name);

// true: run the row in this process (its face is this process's and it
// resolves); false: the row is done, either run in a child process under its
// face with the child's outcome reported, or failed (a missing face names
// its package).
bool runHere(int face, const char *file, int line);

// the row's tag without its face (the key of per-row tables kept before the
// faces came)
QString tagWithoutFace(const QString &tag);

}

#define BX_TEST_FACE_ROW()                                                   \
    do {                                                                     \
        QFETCH(int, face);                                                   \
        if (!BX_TestFaces::runHere(face, __FILE__, __LINE__))                \
            return;                                                          \
    } while (false)
