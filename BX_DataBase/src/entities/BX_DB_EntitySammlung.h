#pragma once
// One clip collection (table "sammlung"): a name and an ordered playlist of
// clips, stored as its text code "clipId,rate;clipId,rate;...". The entity
// reads the code into an item list when it is built and writes the list
// back with sammlungString().
#include "BX_DB_Entity.h"

#include <QList>
#include <QSet>

class BX_DB_EntityClip;

class BX_DB_EntitySammlung : public BX_DB_Entity
{
public:
    // One item of the playlist: a clip of the clip model's cache (not owned)
    // and its playback rate factor (1.0 is normal speed).
    struct Item
    {
        BX_DB_EntityClip *clip = nullptr;
        double rate = 1.0;
    };

    BX_DB_EntitySammlung(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntitySammlung(BX_DataBase *dataBase, int id, const BX_Util_String &name, const BX_Util_String &code);
    ~BX_DB_EntitySammlung() override;

    // the item list is read from the stored code again
    void revertEntity(const QList<QVariant> &newValues) override;

    BX_Util_String name() const override { return stringValue(1); }
    BX_Util_String code() const override { return stringValue(2); }

    void setName(const BX_Util_String &name) { setValue(1, QString(name)); }
    void setCode(const BX_Util_String &code) { setValue(2, QString(code)); }

    // Rebuilds the item list from code(). Pieces that cannot be read and
    // clips that no longer exist are dropped.
    void initCode();
    // the code of the current item list
    BX_Util_String sammlungString() const;
    // a stored code without the items of the clips, the others as stored
    static QString codeWithoutClips(const QString &code, const QSet<int> &clipIds);
    // true while the list differs from the stored code (not written back yet)
    bool hasChanged() const;

    // --- list operations; an index outside the stated range does nothing ---
    void addClip(BX_DB_EntityClip *clip);
    void moveUp(const int &index);    // 1 .. count-1
    void moveDown(const int &index);  // 0 .. count-2
    void duplicate(const int &index); // 0 .. count-1, the copy right after it
    void remove(const int &index);    // 0 .. count-1
    // removes every item of the clip
    void removeClip(BX_DB_EntityClip *clip);
    bool containsClip(BX_DB_EntityClip *clip) const;

    // Clips of two or more videos can only be exported when the videos share
    // one format: asks the user then; false when the user declines.
    bool canBeExported() const;

    int itemCount() const { return items.size(); }
    // the clip and rate of item i; null and 0.0 outside the list
    BX_DB_EntityClip *itemClip(int index) const;
    double itemRate(int index) const;

    // the playlist, read by the clip panel and the collection's table
    QList<Item> items;
};
