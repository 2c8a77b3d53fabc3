// The recording page of the games body. Until the live recording page is
// part of the program a plain widget of its object name holds its place;
// the games body calls it only through these functions.
#include "BX_UI_ViewWidget_SpielBody_Pages.h"

#include <QWidget>

namespace BX_UI_SpielRecordingPage {

QWidget *create(BX_DataBase *dataBase, QWidget *parent)
{
    Q_UNUSED(dataBase)
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("BX_UI_ViewWidget_SpielBodyAufzeichnung"));
    return page;
}

QList<QMetaObject::Connection> connectTo(QWidget *page, QObject *body, const char *updateButtonsSlot,
                                         const char *modeChangedSlot, const char *acceptSlot)
{
    Q_UNUSED(page)
    Q_UNUSED(body)
    Q_UNUSED(updateButtonsSlot)
    Q_UNUSED(modeChangedSlot)
    Q_UNUSED(acceptSlot)
    return {};
}

void initWidget(QWidget *) {}
void setUnshown(QWidget *) {}
void deactivateAufzeichung(QWidget *) {}
void clearSelectedSpieler(QWidget *) {}
void updateSplitter(QWidget *) {}
void updateButtonStyles(QWidget *) {}
void updateStylesheets(QWidget *) {}
void updateLanguage(QWidget *) {}
void deactivatePointers(QWidget *) {}
void reactivatePointers(QWidget *) {}

}
