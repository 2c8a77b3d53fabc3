#pragma once
// A short confirmation that needs no answer: a frameless label centred over
// an area of the screen that closes itself after a given time. A text wider
// than the area is wrapped to its width (a word longer than a line is
// broken), a text taller than the area ends in an ellipsis with the full
// text as tooltip: the toast never reaches past the area.
#include <QFont>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QSize>
#include <QTimer>

class BX_Util_Toast : public QLabel
{
    Q_OBJECT

public:
    // Creates the toast, already shown. Nobody keeps a pointer to it: it
    // deletes itself when its time is up or on_timeout() is called.
    BX_Util_Toast(const QString &text, int fontPx, const QRect &area, unsigned int durationMs);
    ~BX_Util_Toast() override;

    // The size a toast of this text and font takes (content plus margin);
    // within `limit` when it is valid (see toastLines).
    static QSize toastSize(const QString &text, const QFont &font, int fontPx, const QSize &limit = QSize());
    // The lines the toast shows, as plain text: the text's own line breaks
    // (a newline or <br>), each line wrapped to the limit's width less the
    // margin, measured with the toast's bold font; lines past the limit's
    // height are left out, the last one shown ending in an ellipsis.
    static QStringList toastLines(const QString &text, const QFont &font, int fontPx, const QSize &limit = QSize());
    // The geometry of a toast of this size centred on the area.
    static QRect toastGeometry(const QSize &size, const QRect &area);

    // Toasts currently alive (for closing them all and for tests).
    static QList<BX_Util_Toast *> openToasts();
    // Closes every open toast (what the facade's killAllToasts does).
    static void killAllToasts();

    bool isTimerActive() const { return m_timer.isActive(); }

public slots:
    void on_timeout();

private:
    QTimer m_timer;
    bool m_closing = false;
};
