#pragma once
// A tool button that paints a short text in its own pixel size.
#include <QString>
#include <QToolButton>

class BX_Util_Form_ToolButtonText : public QToolButton
{
    Q_OBJECT

public:
    BX_Util_Form_ToolButtonText(const QString &text, const int &fontPx, QWidget *parent = nullptr);

    void setFontSize(const int &fontPx);
    int fontSize() const { return m_fontPx; }
    QString paintedText() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    int m_fontPx;
};
