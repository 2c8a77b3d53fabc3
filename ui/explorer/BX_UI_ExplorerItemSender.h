#pragma once
// A tree item is no QObject: each explorer item owns one of these to send
// its rename and edit requests to the explorer panel.
#include <QObject>
#include <QString>

class BX_DB_Entity;

class BX_UI_ExplorerItemSender : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void entityRenamed(BX_DB_Entity *, QString);
    void entityEditor(BX_DB_Entity *, BX_DB_Entity *, BX_DB_Entity *);
};
