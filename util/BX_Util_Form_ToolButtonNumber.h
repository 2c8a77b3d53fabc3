#pragma once
// A tool button that paints the 1-based number of an index (the snapshot
// selection buttons and the playbook's frame number) the way a text button
// paints its text.
#include "BX_Util_Form_ToolButtonText.h"

class BX_Util_Form_ToolButtonNumber : public BX_Util_Form_ToolButtonText
{
    Q_OBJECT

public:
    BX_Util_Form_ToolButtonNumber(const int &index, const int &fontPx, QWidget *parent = nullptr);

    int index() const { return m_index; }
    QString numberText() const { return paintedText(); }

private:
    int m_index;
};
