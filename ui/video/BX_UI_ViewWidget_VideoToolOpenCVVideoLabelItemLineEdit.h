#pragma once
// The small inline editor in which a text item of a drawing is typed. It
// reports its text once per edit, by whichever comes first: Return/Enter or
// the loss of the focus.
#include <QLineEdit>

class BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit(QWidget *parent);
    ~BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit() override;

    void setColor(QColor const &color);
    bool isEditing() const { return editing; }
    // opens a new, empty edit (under way from now on, focus or not)
    void startEdit();
    // ends an edit that is under way, reporting its text; false when none was
    bool finishEdit();

signals:
    void valueChanged(QString const &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    static bool isEnterKey(int key);
    bool editing = false;
};
