/*
 * A base widget for view bodies that holds two sets of signal connections. The kept set lives
 * until disconnectSignals or destruction. The shown set is rebuilt from the whileShown factories
 * on every show and dropped on every hide. It also steps a size index in the database's sizing
 * through a getter and setter member-pointer pair that useSizeIndex sets, and it announces whether
 * that index can still grow or shrink.
 */
#include "BX_UI_ViewBody.h"

#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

BX_UI_ViewBody::BX_UI_ViewBody(BX_DataBase *dataBase, QWidget *parent)
    : QWidget(parent)
    , viewDataBase(dataBase)
{
}

BX_UI_ViewBody::~BX_UI_ViewBody()
{
    // Both sets are disconnected here, so none of the recorded connections stays live once the
    // body is destroyed.
    dropShown();
    disconnectSignals();
}

QMessageBox::StandardButton BX_UI_ViewBody::askToSaveEdits(const QString &question)
{
    BX_Util_MessageBox::Request request = BX_Util_MessageBox::questionRequest(
        question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel);
    request.title = BX_Util_Global::messageBoxTitle();
    const int chosen = BX_Util_MessageBox::exec(request);
    // Any index outside the button list, such as a negative one, is read as Cancel.
    if (chosen < 0 || chosen >= request.buttons.size())
        return QMessageBox::Cancel;
    return request.buttons.at(chosen).standard;
}

void BX_UI_ViewBody::keep(const QMetaObject::Connection &connection)
{
    // A connection that failed to connect is invalid and is not stored.
    if (connection)
        kept.append(connection);
}

void BX_UI_ViewBody::keep(const QList<QMetaObject::Connection> &connections)
{
    for (const QMetaObject::Connection &connection : connections)
        keep(connection);
}

void BX_UI_ViewBody::disconnectSignals()
{
    for (const QMetaObject::Connection &connection : std::as_const(kept))
        disconnect(connection);
    kept.clear();
}

void BX_UI_ViewBody::dropShown()
{
    for (const QMetaObject::Connection &connection : std::as_const(shown))
        disconnect(connection);
    shown.clear();
}

void BX_UI_ViewBody::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // a second show without a hide between must not double a reaction
    dropShown();
    for (const auto &make : std::as_const(whileShown))
        shown.append(make());
}

void BX_UI_ViewBody::hideEvent(QHideEvent *event)
{
    dropShown();
    QWidget::hideEvent(event);
}

void BX_UI_ViewBody::useSizeIndex(SizeGetter get, SizeSetter set)
{
    sizeGetter = get;
    sizeSetter = set;
}

void BX_UI_ViewBody::stepSizeIndex(int delta)
{
    // useSizeIndex must have run first, because calling through a null member pointer is
    // undefined; for example, index 3 with delta -1 stores 2.
    BX_Util_Sizing *sizing = viewDataBase->getSizing();
    (sizing->*sizeSetter)((sizing->*sizeGetter)() + delta);
}

void BX_UI_ViewBody::announceSizeLimits()
{
    BX_Util_Sizing *sizing = viewDataBase->getSizing();
    const int index = (sizing->*sizeGetter)();
    // The first flag allows increasing while the index is below the maximum, and the second allows
    // decreasing while it is above the minimum; at the maximum this gives false and true.
    emit viewDataBase->enableDecreaseIncrease(index < sizing->getMaxSizeIndex(), sizing->getMinSizeIndex() < index);
}
