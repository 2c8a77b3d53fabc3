#pragma once
// A borderless push button showing only an icon that fills 80 % of the
// button's height.
#include <QIcon>
#include <QPushButton>

class BX_Util_Sizing;

class BX_Util_Form_IconButton : public QPushButton
{
    Q_OBJECT

public:
    BX_Util_Form_IconButton(BX_Util_Sizing *sizing, const QIcon &icon, QWidget *parent = nullptr);

    BX_Util_Sizing *sizing() const { return m_sizing; }
    static QSize iconSizeFor(const QSize &buttonSize);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BX_Util_Sizing *m_sizing = nullptr; // not owned
};
