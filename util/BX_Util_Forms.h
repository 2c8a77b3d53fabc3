#pragma once
// Factories for the coloured labels of the game statistics page and the
// game recording's action list.
#include <QColor>
#include <QString>

class QLabel;

class BX_Util_Forms
{
public:
    BX_Util_Forms() = delete;

    // Centred label in the colour (black keeps the inherited text colour).
    // The caller places it in a layout, which takes ownership.
    static QLabel *createLabel(QString text, QColor colour);
    // Label with its own point size and weight; minimumHeight > 0 sets the
    // minimum height.
    static QLabel *createLabel(QString text, int pointSize, bool bold, QColor colour, int minimumHeight);
};
