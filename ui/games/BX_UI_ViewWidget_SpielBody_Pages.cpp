// The recording page of the games body, reached through these functions so
// that the body and the page know each other only by this header.
#include "BX_UI_ViewWidget_SpielBody_Pages.h"

#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"

#include <QWidget>

namespace BX_UI_SpielRecordingPage {

namespace {
// Turns the opaque widget back into the recording page. qobject_cast gives null both for a null
// pointer and for a widget of any other class, and every forwarder below relies on that to do
// nothing.
BX_UI_ViewWidget_SpielBodyAufzeichnung *pageOf(QWidget *page)
{
    return qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(page);
}
}

QWidget *create(BX_DataBase *dataBase, QWidget *parent)
{
    // The page is created as a child of parent, so Qt's object tree deletes it with the parent;
    // callers only ever hold it as a plain QWidget.
    return new BX_UI_ViewWidget_SpielBodyAufzeichnung(dataBase, parent);
}

QList<QMetaObject::Connection> connectTo(QWidget *page, QObject *body, const char *updateButtonsSlot,
                                         const char *modeChangedSlot, const char *acceptSlot)
{
    // The connections use the string-based SIGNAL form, so a slot name that body does not have is
    // only detected at run time. Its invalid connection is still added to the list.
    QList<QMetaObject::Connection> connections;
    BX_UI_ViewWidget_SpielBodyAufzeichnung *p = pageOf(page);
    // Without a page of the right class or without a body, nothing is connected and an empty list
    // comes back, so disconnecting each entry later does nothing.
    if (!p || !body)
        return connections;
    // A null slot name skips only that one signal; the other signals are still connected.
    if (updateButtonsSlot)
        connections << QObject::connect(p, SIGNAL(updateButtons()), body, updateButtonsSlot);
    if (modeChangedSlot)
        connections << QObject::connect(p, SIGNAL(aufzeichnungModeChanged(bool)), body, modeChangedSlot);
    if (acceptSlot)
        connections << QObject::connect(p, SIGNAL(aufzeichnungAccept()), body, acceptSlot);
    return connections;
}

// Each forwarder from here on has the same shape: it calls the page only when page really is the
// recording page, and otherwise does nothing.
void initWidget(QWidget *page)
{
    if (auto *p = pageOf(page))
        p->initWidget();
}
void setUnshown(QWidget *page)
{
    if (auto *p = pageOf(page))
        p->setUnshown();
}
void deactivateAufzeichung(QWidget *page)
{
    if (auto *p = pageOf(page))
        p->deactivateAufzeichung();
}
void clearSelectedSpieler(QWidget *page)
{
    if (auto *p = pageOf(page))
        p->clearSelectedSpieler();
}
void updateSplitter(QWidget *page)
{
    if (auto *p = pageOf(page))
        p->updateSplitter();
}
void updateButtonStyles(QWidget *page)
{
    if (auto *p = pageOf(page))
        p->updateButtonStyles();
}
void updateStylesheets(QWidget *page)
{
    if (auto *p = pageOf(page))
        p->updateStylesheets();
}
void updateLanguage(QWidget *page)
{
    if (auto *p = pageOf(page))
        p->updateLanguage();
}
void deactivatePointers(QWidget *page)
{
    if (auto *p = pageOf(page))
        p->deactivatePointers();
}
void reactivatePointers(QWidget *page)
{
    if (auto *p = pageOf(page))
        p->reactivatePointers();
}

}
