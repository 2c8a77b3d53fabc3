#pragma once
// One scene of a match video (table "clip"): start and end time, up to two
// players, a situation and a set play per side, and a remark. The column
// "bemerkung" stores the remark packed together with the clip's snapshot
// codes; the entity keeps the remark alone as value 7 and the codes in a list.
#include "BX_DB_Entity.h"

#include <QStringList>

class BX_DB_EntityClip : public BX_DB_Entity
{
public:
    BX_DB_EntityClip(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntityClip(BX_DataBase *dataBase, int id, int video, const BX_Util_Time &von, const BX_Util_Time &bis,
                     int spieler, int situation, int playbook, const BX_Util_String &bemerkung, int spieler2,
                     int spieler3, int spieler4, int situation2, int playbook2, const QList<QString> &snapshotCodes);
    ~BX_DB_EntityClip() override;

    // the stored column holds remark and codes packed: both are taken apart again
    void revertEntity(const QList<QVariant> &newValues) override;

    BX_Util_String bemerkung() const override { return stringValue(7); }
    BX_Util_Time von() const override { return clipTime(2); }
    BX_Util_Time bis() const override { return clipTime(3); }
    BX_DB_Entity *getVideo() const override { return related(1, eEntityVideo, videoCache); }

    // the clip's own related entities, home side first
    virtual BX_DB_Entity *getSpieler1Heim() const { return related(4, eEntitySpieler, spieler1HeimCache); }
    virtual BX_DB_Entity *getSituationHeim() const { return related(5, eEntitySituation, situationHeimCache); }
    virtual BX_DB_Entity *getALHHeim() const { return related(6, eEntityPlaybook, alhHeimCache); }
    virtual BX_DB_Entity *getSpieler2Heim() const { return related(8, eEntitySpieler, spieler2HeimCache); }
    virtual BX_DB_Entity *getSpieler1Gast() const { return related(9, eEntitySpieler, spieler1GastCache); }
    virtual BX_DB_Entity *getSpieler2Gast() const { return related(10, eEntitySpieler, spieler2GastCache); }
    virtual BX_DB_Entity *getSituationGast() const { return related(11, eEntitySituation, situationGastCache); }
    virtual BX_DB_Entity *getALHGast() const { return related(12, eEntityPlaybook, alhGastCache); }

    // "start - end", each as "h:mm:ss"
    BX_Util_String durationString() const;

    // The stored text of the column: the remark, then for each code the
    // separator "<<||snapshot||>>" and the code. A separator typed into the
    // remark is dropped first (see cleanRemark), so a remark can never turn
    // into snapshot codes when the text is read back.
    static QString combineSnapshotString(const QString &remark, const QList<QString> &codes);
    // The remark without any separator text, also none formed by removing one.
    static QString cleanRemark(const QString &remark);
    // Splits a stored text: returns the remark and appends the codes to `codes`.
    static QString divideSnapshotString(const QString &packed, QList<QString> &codes);
    static QString snapshotSeparator() { return QStringLiteral("<<||snapshot||>>"); }

    QList<QString> &getSnapshotCodes() { return snapshotCodes; }
    const QList<QString> &getSnapshotCodes() const { return snapshotCodes; }
    void addSnapshotCode(const QString &code);
    // an index outside the list does nothing
    void removeSnapshotCode(const int &index);
    // The video position (fraction 0..1) a snapshot was drawn at: the code up
    // to its first "|" as a number, 0.0 when that is no number; -1.0 for an
    // index outside the list.
    float getSnapshotPosition(const int &index) const;
    // The lowest index whose position p is not negative and lies in
    // from < p <= to; -1 when there is none. Playback asks it for the stretch
    // between two shown frames, so each snapshot stops the video once.
    int snapshotIndexInPositionRange(const float &from, const float &to) const;

    void setVideo(int video) { setValue(1, video); }
    void setVon(const BX_Util_Time &von) { setValue(2, von.time); }
    void setBis(const BX_Util_Time &bis) { setValue(3, bis.time); }
    void setBemerkung(const BX_Util_String &remark) { setValue(7, cleanRemark(remark)); }
    void setSpieler1Heim(int spieler) { setReference(4, spieler, spieler1HeimCache); }
    void setSituationHeim(int situation) { setReference(5, situation, situationHeimCache); }
    void setALHHeim(int playbook) { setReference(6, playbook, alhHeimCache); }
    void setSpieler2Heim(int spieler) { setReference(8, spieler, spieler2HeimCache); }
    void setSpieler1Gast(int spieler) { setReference(9, spieler, spieler1GastCache); }
    void setSpieler2Gast(int spieler) { setReference(10, spieler, spieler2GastCache); }
    void setSituationGast(int situation) { setReference(11, situation, situationGastCache); }
    void setALHGast(int playbook) { setReference(12, playbook, alhGastCache); }

private:
    // splits the packed stored remark (value 7) into remark and codes
    void unpackRemark();
    BX_Util_Time clipTime(int column) const;
    void setReference(int column, int refId, RelatedCache &cache);

    QList<QString> snapshotCodes;

    mutable RelatedCache videoCache;
    mutable RelatedCache spieler1HeimCache;
    mutable RelatedCache situationHeimCache;
    mutable RelatedCache alhHeimCache;
    mutable RelatedCache spieler2HeimCache;
    mutable RelatedCache spieler1GastCache;
    mutable RelatedCache spieler2GastCache;
    mutable RelatedCache situationGastCache;
    mutable RelatedCache alhGastCache;
};
