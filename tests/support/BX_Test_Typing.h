#pragma once
// Typing any text key by key, as a keyboard does: QTest::keyClicks takes
// ASCII alone, so a name with "ü", "á" or "–" is sent as key events that
// carry the letter.
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace BX_Test {

inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(widget, ch.toLatin1());
            continue;
        }
        // Latin-1 letters have a key of their own (Key_Udiaeresis); others none
        const char16_t upper = ch.toUpper().unicode();
        const Qt::Key key = upper < 256 ? Qt::Key(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), Qt::NoModifier);
    }
}

// the widget that has the keyboard, inside which window: what a key went to
inline QString focusSaid()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("no focus widget");
    return QStringLiteral("%1 (%2) in %3")
        .arg(QString::fromLatin1(focus->metaObject()->className()), focus->objectName(),
             QString::fromLatin1(focus->window()->metaObject()->className()));
}

}
