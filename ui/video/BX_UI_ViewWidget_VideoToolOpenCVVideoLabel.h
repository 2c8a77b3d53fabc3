#pragma once
// The label that shows the video frames and, over them, the drawing of a
// paused frame. The mouse draws items of the current kind; a text is typed
// in a small inline editor. The drawing has an undo/redo history, one colour
// per kind kept in the settings, and turns into a snapshot code and back.
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem.h"

#include <QLabel>
#include <QList>
#include <QMap>

class BX_DataBase;
class BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit;

class BX_UI_ViewWidget_VideoToolOpenCVVideoLabel : public QLabel
{
    Q_OBJECT
public:
    using Item = BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem;

    BX_UI_ViewWidget_VideoToolOpenCVVideoLabel(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget_VideoToolOpenCVVideoLabel() override;

    void readSettings();
    void writeSettings();

    eSnapshotItemType getCurrentType() const { return currentType; }
    void setCurrentType(eSnapshotItemType const &type);
    QColor getColor(eSnapshotItemType const &type) const;
    QColor getCurrentColor() const { return getColor(currentType); }
    // asks the user for the colour of the current kind
    void setCurrentTypeColor();

    void undo();
    void redo();
    bool hasItems() const { return !items.isEmpty(); }
    bool hasUndo() const { return historyIndex > 0; }
    bool hasRedo() const { return historyIndex < history.size() - 1; }
    void clearHistory();
    void resetPolygons();

    // shows the drawing of a snapshot code; a code too large to read shows
    // none and returns false with the reason
    bool initSnapshotCode(QString const &code, QString *refusal = nullptr);
    QString getSnapshotCode(float const &ratio);

    void activateLineEdit(QPoint const &position, QColor const &color);
    // the text editor, once it was opened (null before)
    BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit *getLineEdit() const { return lineEdit; }

    QList<Item> const &getItems() const { return items; }
    Item getTypeItem(eSnapshotItemType const &type) const { return typeItems.value(type); }
    // the normalised point of a label pixel position
    QVector2D normalised(QPointF const &position) const;

signals:
    void historyChanged();

public slots:
    void on_lineEditValueChanged(QString const &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // A text still being typed is added at its point before the kind, the
    // history or the pointer changes it, so no text item loses its point.
    void commitPendingText();
    void recordHistory();
    void resetTypeItems();
    void showHistoryEntry();

    BX_DataBase *dataBase = nullptr;
    int historyIndex = 0;
    bool leftPressed = false;
    eSnapshotItemType currentType = eSnapshotItemPfeil;
    QMap<eSnapshotItemType, Item> typeItems;
    QList<Item> items;
    QList<QList<Item>> history;
    BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit *lineEdit = nullptr;
};
