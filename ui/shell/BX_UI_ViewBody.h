#pragma once
// What the bodies of the views wire the same way, so that a body states only
// its own signals and slots:
// - the connections to its models and editors, kept here and dropped all at
//   once (a database switch, a refill of its forms that must not be heard);
// - the header's shared buttons (zoom in and out, add and remove a row),
//   which reach a body only while it is shown;
// - the taps of its gesture table: a tap selects, a double tap and a long
//   press open;
// - its own zoom step in the sizing service: a step up or down, the header's
//   arrows told which way is left, and a restyle when the step changed.
#include "BX_DataBase.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Sizing.h"

#include <QList>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointF>
#include <QWidget>
#include <functional>

class BX_UI_ViewBody : public QWidget
{
    Q_OBJECT

public:
    BX_UI_ViewBody(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewBody() override;

    // The question before a body's pending edits are left: Yes, No or Cancel
    // (Cancel also when the box was closed another way).
    static QMessageBox::StandardButton askToSaveEdits(const QString &question);

protected:
    using SizeGetter = int (BX_Util_Sizing::*)() const;
    using SizeSetter = void (BX_Util_Sizing::*)(const int &);
    using SizeSignal = void (BX_Util_Sizing::*)();

    // --- the body's own wiring, kept and dropped as one
    // a connection that was not made (no sender) is passed over
    void keep(const QMetaObject::Connection &connection);
    void keep(const QList<QMetaObject::Connection> &connections);
    // drops every kept connection; connecting again after it doubles nothing
    void disconnectSignals();
    bool keepsConnections() const { return !kept.isEmpty(); }

    // The table's tap goes to clicked, its double tap and long press to
    // doubleClicked; the caller keeps the connections or lets them stand.
    template <typename Body>
    QList<QMetaObject::Connection> tableGestures(BX_UI_ViewWidget_TableView *table, void (Body::*clicked)(QPointF),
                                                 void (Body::*doubleClicked)(QPointF))
    {
        Body *self = static_cast<Body *>(this);
        return {connect(table, &BX_UI_ViewWidget_TableView::mouseClicked, self, clicked),
                connect(table, &BX_UI_ViewWidget_TableView::mouseDoubleClicked, self, doubleClicked),
                connect(table, &BX_UI_ViewWidget_TableView::mouseLongPressed, self, doubleClicked)};
    }

    // a change of a zoom step of the sizing service restyles the body
    template <typename Body>
    void keepSizeChanges(SizeSignal changed, void (Body::*updateStyle)())
    {
        keep(connect(viewDataBase->getSizing(), changed, static_cast<Body *>(this), updateStyle));
    }

    // --- connections that hold while the body is shown
    template <typename Sender, typename Signal, typename Body>
    void connectWhileShown(Sender *sender, Signal signal, void (Body::*slot)())
    {
        whileShown.append(
            [this, sender, signal, slot]() { return connect(sender, signal, static_cast<Body *>(this), slot); });
    }

    // The header's shared buttons: increase and decrease step the zoom; plus
    // and minus, where the body has them, add and remove a row.
    template <typename Body>
    void answerSharedButtons(void (Body::*increase)(), void (Body::*decrease)(), void (Body::*plus)() = nullptr,
                             void (Body::*minus)() = nullptr)
    {
        connectWhileShown(viewDataBase, &BX_DataBase::increaseClicked, increase);
        connectWhileShown(viewDataBase, &BX_DataBase::decreaseClicked, decrease);
        if (plus)
            connectWhileShown(viewDataBase, &BX_DataBase::plusClicked, plus);
        if (minus)
            connectWhileShown(viewDataBase, &BX_DataBase::minusClicked, minus);
    }

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // --- the body's own zoom step
    void useSizeIndex(SizeGetter get, SizeSetter set);
    // one step up (+1) or down (-1); the sizing service keeps it in range
    void stepSizeIndex(int delta);
    // tells the header which of its zoom arrows can be used
    void announceSizeLimits();

private:
    void dropShown();

    BX_DataBase *viewDataBase = nullptr;
    SizeGetter sizeGetter = nullptr;
    SizeSetter sizeSetter = nullptr;
    QList<QMetaObject::Connection> kept;
    QList<std::function<QMetaObject::Connection()>> whileShown;
    QList<QMetaObject::Connection> shown;
};
