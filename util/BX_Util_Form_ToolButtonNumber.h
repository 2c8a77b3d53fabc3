#pragma once
// A tool button that paints the 1-based number of an index (the snapshot
// selection buttons and the playbook's frame number).
#include <QToolButton>

class BX_Util_Form_ToolButtonNumber : public QToolButton
{
    Q_OBJECT

public:
    BX_Util_Form_ToolButtonNumber(const int &index, const int &fontPx, QWidget *parent = nullptr);

    void setFontSize(const int &fontPx);
    int fontSize() const { return m_fontPx; }
    int index() const { return m_index; }
    QString numberText() const { return QString::number(m_index + 1); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    int m_fontPx;
};
