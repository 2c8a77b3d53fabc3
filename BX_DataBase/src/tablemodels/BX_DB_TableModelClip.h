#pragma once
// The table model of the scenes cut out of videos.
// From "Start" on, each label heads the column before the one it names;
// stored files and exports rely on these headers, so they stay as they are.
//
// The column "bemerkung" holds the remark followed by the snapshot codes
// (BX_DB_EntityClip::combineSnapshotString); the entity keeps them apart.
// Start and end are stored as "hh:mm:ss"; the entity keeps the time values.
#include "BX_DB_TableModel.h"
#include "BX_Util_Time.h"

#include "BX_DB_EntityClip.h"

class BX_DB_TableModelClip : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelClip(BX_DataBase *dataBase, QObject *parent = nullptr);

    // written at once; null when no database is open or the row was not written
    BX_DB_EntityClip *addClip(int video, const BX_Util_Time &von, const BX_Util_Time &bis, int spieler,
                              int situation, int playbook, const BX_Util_String &bemerkung, int spieler2,
                              int spieler3, int spieler4, int situation2, int playbook2,
                              const QList<QString> &snapshotCodes);
    // pending row with the next id; null when no database is open
    BX_DB_EntityClip *insertClip(int video, const BX_Util_Time &von, const BX_Util_Time &bis, int spieler,
                                 int situation, int playbook, const BX_Util_String &bemerkung, int spieler2,
                                 int spieler3, int spieler4, int situation2, int playbook2,
                                 const QList<QString> &snapshotCodes);
    // --- pending sets: false for a null clip (no message) and when the row
    // is not under the current filter (the not-found box) ---
    bool setClip(BX_DB_EntityClip *clip, int video, const BX_Util_Time &von, const BX_Util_Time &bis, int spieler,
                 int situation, int playbook, const BX_Util_String &bemerkung, int spieler2, int spieler3,
                 int spieler4, int situation2, int playbook2, const QList<QString> &snapshotCodes);
    bool setVon(BX_DB_EntityClip *clip, const BX_Util_Time &von);
    bool setBis(BX_DB_EntityClip *clip, const BX_Util_Time &bis);
    // the new remark, the clip's snapshot codes behind it
    bool setBemerkung(BX_DB_EntityClip *clip, const BX_Util_String &bemerkung);
    bool setSpieler1Heim(BX_DB_EntityClip *clip, int spieler);
    bool setSituationHeim(BX_DB_EntityClip *clip, int situation);
    bool setALHHeim(BX_DB_EntityClip *clip, int playbook);
    bool setSpieler2Heim(BX_DB_EntityClip *clip, int spieler);
    bool setSpieler1Gast(BX_DB_EntityClip *clip, int spieler);
    bool setSpieler2Gast(BX_DB_EntityClip *clip, int spieler);
    bool setSituationGast(BX_DB_EntityClip *clip, int situation);
    bool setALHGast(BX_DB_EntityClip *clip, int playbook);
    // the code list changes only when the row is found
    bool addSnapshotCode(BX_DB_EntityClip *clip, const QString &code);
    bool removeSnapshotCode(BX_DB_EntityClip *clip, const int &index);

    // the clips of a video, in the database's order
    QList<BX_DB_Entity *> getVideoClips(BX_DB_Entity *video);

    // Clear (removal: id 0) or re-point (merge) every column of the clip
    // that refers to the entity: players in all four player columns,
    // situations and playbook rows in both columns of each side. No message
    // box (they run in a loop); false when the clip's row was not found.
    bool removeTableReference(BX_DB_Entity *row, BX_DB_Entity *removed) override;
    bool mergeTableReference(BX_DB_Entity *row, BX_DB_Entity *kept, BX_DB_Entity *dropped) override;

    // the stored text of a start or end time, "hh:mm:ss"; empty when invalid
    static QString timeText(const BX_Util_Time &time);

protected:
    // a removed clip leaves every collection that plays it
    bool writeRemovalFollowUps(const QList<int> &removedIds, QString *error) override;
    void removalFollowUpsWritten() override;

private:
    // collections whose stored clip list the last removal changed
    QList<int> changedCollections;
    bool setColumn(BX_DB_EntityClip *clip, int column, const QVariant &value);
    bool changeReferences(BX_DB_Entity *row, BX_DB_Entity *entity, int newId);
    static QList<QVariant> storedValues(int video, const BX_Util_Time &von, const BX_Util_Time &bis, int spieler,
                                        int situation, int playbook, const BX_Util_String &bemerkung,
                                        int spieler2, int spieler3, int spieler4, int situation2, int playbook2,
                                        const QList<QString> &snapshotCodes);
    static QString notFoundText();
};
