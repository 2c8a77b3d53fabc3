/*
 * Index 0 is shown as "1" and index 4 as "5", while index() keeps the 0-based value.
 */
#include "BX_Util_Form_ToolButtonNumber.h"

BX_Util_Form_ToolButtonNumber::BX_Util_Form_ToolButtonNumber(const int &index, const int &fontPx, QWidget *parent)
    : BX_Util_Form_ToolButtonText(QString::number(index + 1), fontPx, parent)
    , m_index(index)
{
}
