#pragma once
// A main view for the switching and closing tests: the placeholder view that
// counts what the main window asks of it and refuses to be left on demand.
#include "BX_UI_ViewFactory.h"
#include "BX_UI_ViewWidget_Placeholder.h"

#include <QList>

namespace BX_TestViews {

// what the views were asked, in order: "<mode>:mayBeChanged", "<mode>:initWidget", ...
inline QStringList &log()
{
    static QStringList entries;
    return entries;
}

class CountingView : public BX_UI_ViewWidget_Placeholder
{
public:
    CountingView(eViewMode mode, BX_DataBase *db, QWidget *parent)
        : BX_UI_ViewWidget_Placeholder(mode, db, parent)
    {
    }

    bool mayBeChanged() override
    {
        log() << QStringLiteral("%1:mayBeChanged").arg(int(isViewMode()));
        return !refuse;
    }
    void initWidget() override
    {
        log() << QStringLiteral("%1:initWidget").arg(int(isViewMode()));
        BX_UI_ViewWidget_Placeholder::initWidget();
    }
    void interruptVideoPlayer(eViewMode previous) override
    {
        log() << QStringLiteral("%1:interrupt %2").arg(int(isViewMode())).arg(int(previous));
    }
    void deleteVideoPlayer() override { log() << QStringLiteral("%1:deleteVideoPlayer").arg(int(isViewMode())); }
    void on_pushButtonPrint1_clicked() override { log() << QStringLiteral("%1:print1").arg(int(isViewMode())); }
    void on_pushButtonPrint2_clicked() override { log() << QStringLiteral("%1:print2").arg(int(isViewMode())); }
    void on_pushButtonPrint3_clicked() override { log() << QStringLiteral("%1:print3").arg(int(isViewMode())); }
    bool dateActivated(QDate date) override
    {
        log() << QStringLiteral("%1:date %2").arg(int(isViewMode())).arg(date.toString(Qt::ISODate));
        return true;
    }

    bool refuse = false;
};

// Puts counting views in all six places while it lives.
struct CountingViews
{
    CountingViews()
    {
        log().clear();
        for (int mode = 0; mode < 6; ++mode)
            BX_UI_ViewFactory::setCreator(eViewMode(mode), [mode](BX_DataBase *db, QWidget *parent) {
                return new CountingView(eViewMode(mode), db, parent);
            });
    }
    ~CountingViews() { BX_UI_ViewFactory::resetCreators(); }
};

}
