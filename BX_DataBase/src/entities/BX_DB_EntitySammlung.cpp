/*
 * Keeps a collection's playlist in memory. The constructors and revertEntity parse the stored code
 * column into items, and the list operations change only that list. sammlungString renders the
 * list back, so hasChanged can compare it with the stored code. Clips are looked up in the clip
 * table model's cache, so that model must hold them when the code is parsed. canBeExported checks
 * the list before an export and may ask the user.
 */
#include "BX_DB_EntitySammlung.h"

#include "BX_DB_EntityClip.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QObject>
#include <QSet>

BX_DB_EntitySammlung::BX_DB_EntitySammlung(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntitySammlung, values)
{
    // Parses the stored code right away, so items matches code() from construction on.
    initCode();
}

BX_DB_EntitySammlung::BX_DB_EntitySammlung(BX_DataBase *dataBase, int id, const BX_Util_String &name,
                                           const BX_Util_String &code)
    : BX_DB_Entity(dataBase, id, eEntitySammlung, QList<QVariant>{id, QString(name), QString(code)})
{
    initCode();
}

BX_DB_EntitySammlung::~BX_DB_EntitySammlung() = default;

void BX_DB_EntitySammlung::revertEntity(const QList<QVariant> &newValues)
{
    // The base revert runs first, so code() already returns the new values when the list is parsed
    // again.
    BX_DB_Entity::revertEntity(newValues);
    initCode();
}

void BX_DB_EntitySammlung::initCode()
{
    // Cleared first, so an empty code or a missing model leaves an empty list instead of stale
    // items.
    items.clear();
    const QString text = code();
    if (text.isEmpty())
        return;
    BX_DB_TableModel *clipModel = dataBase ? dataBase->getTableModel(eEntityClip) : nullptr;
    // the number of pieces is bounded by the length of the stored text
    const QStringList pieces = text.split(QLatin1Char(';'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString &piece : pieces) {
        const QStringList parts = piece.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
        // A piece such as "12" or "12,1.0,3" is skipped, and so are the empty pieces that ";;"
        // produces.
        if (parts.size() != 2)
            continue;
        const int clipId = parts.at(0).toInt(); // 0 for no number: no clip
        const double rate = parts.at(1).toDouble();
        // Without the clip model no piece can be resolved, so the list stays empty.
        if (clipId == 0 || !clipModel)
            continue;
        BX_DB_Entity *entity = clipModel->getEntity(clipId);
        // Ids of removed clips, or of entities of another type, are dropped, so a code rendered
        // afterwards leaves them out.
        if (!entity || entity->entityType != eEntityClip || entity->isRemoved())
            continue;
        items.append(Item{static_cast<BX_DB_EntityClip *>(entity), rate});
    }
}

QString BX_DB_EntitySammlung::codeWithoutClips(const QString &code, const QSet<int> &clipIds)
{
    // the pieces as initCode reads them: "clipId,rate" between ';'
    QStringList kept;
    const QStringList pieces = code.split(QLatin1Char(';'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString &piece : pieces) {
        const QStringList parts = piece.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
        // Unreadable pieces are kept unchanged. For "4,1.0;9,0.5" with clipIds {9}, the result is
        // "4,1.0".
        if (parts.size() == 2 && clipIds.contains(parts.at(0).toInt()))
            continue;
        kept << piece;
    }
    return kept.join(QLatin1Char(';'));
}

BX_Util_String BX_DB_EntitySammlung::sammlungString() const
{
    QString text;
    for (const Item &item : items) {
        if (!item.clip)
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(';');
        // Rates are written with one decimal, so clip 12 at 1.0 and clip 7 at 0.5 give
        // "12,1.0;7,0.5".
        text += QString::number(item.clip->id) + QLatin1Char(',') + QString::number(item.rate, 'f', 1);
    }
    return text;
}

bool BX_DB_EntitySammlung::hasChanged() const
{
    // The comparison is textual: a stored "12,1" against the rendered "12,1.0" counts as changed,
    // as do pieces that initCode dropped.
    return QString(code()) != QString(sammlungString());
}

void BX_DB_EntitySammlung::addClip(BX_DB_EntityClip *clip)
{
    if (!clip)
        return;
    // A new item starts at rate 1.0, and the same clip may appear more than once.
    items.append(Item{clip, 1.0});
}

void BX_DB_EntitySammlung::moveUp(const int &index)
{
    if (index < 1 || index >= items.size())
        return;
    items.swapItemsAt(index, index - 1);
}

void BX_DB_EntitySammlung::moveDown(const int &index)
{
    if (index < 0 || index >= items.size() - 1)
        return;
    items.swapItemsAt(index, index + 1);
}

void BX_DB_EntitySammlung::duplicate(const int &index)
{
    if (index < 0 || index >= items.size())
        return;
    const Item copy = items.at(index);
    items.insert(index + 1, copy);
}

void BX_DB_EntitySammlung::remove(const int &index)
{
    if (index < 0 || index >= items.size())
        return;
    items.removeAt(index);
}

void BX_DB_EntitySammlung::removeClip(BX_DB_EntityClip *clip)
{
    // Runs backwards, so removing an item does not shift the indices still to be visited.
    for (int i = items.size() - 1; i >= 0; --i) {
        if (items.at(i).clip == clip)
            items.removeAt(i);
    }
}

bool BX_DB_EntitySammlung::containsClip(BX_DB_EntityClip *clip) const
{
    for (const Item &item : items) {
        if (item.clip == clip)
            return true;
    }
    return false;
}

BX_DB_EntityClip *BX_DB_EntitySammlung::itemClip(int index) const
{
    return index >= 0 && index < items.size() ? items.at(index).clip : nullptr;
}

double BX_DB_EntitySammlung::itemRate(int index) const
{
    return index >= 0 && index < items.size() ? items.at(index).rate : 0.0;
}

bool BX_DB_EntitySammlung::canBeExported() const
{
    // clips without a video count together as one more video
    QSet<const BX_DB_Entity *> videos;
    for (const Item &item : items) {
        if (item.clip)
            videos.insert(item.clip->getVideo());
    }
    // Zero or one distinct video needs no question.
    if (videos.size() < 2)
        return true;

    BX_Util_MessageBox::Request request;
    request.kind = BX_Util_MessageBox::eKindQuestion;
    request.title = BX_Util_Global::messageBoxTitle();
    request.text = QObject::tr(
        "Es wurden Clips aus mindestens zwei verschiedenen Videodateien zum exportieren ausgewaehlt. Die "
        "originalen Videodateien muessen das gleiche Videoformat aufweisen, sonst kann der Exportvorgang "
        "fehlschlagen.\n\nMoechten den Export fortsetzen?");
    request.textFormat = Qt::PlainText;
    request.buttons = {BX_Util_MessageBox::Button{BX_Util_Global::trJa(), QMessageBox::NoButton,
                                                  QMessageBox::AcceptRole},
                       BX_Util_MessageBox::Button{BX_Util_Global::trNein(), QMessageBox::NoButton,
                                                  QMessageBox::RejectRole}};
    // Escape picks Nein at index 1, which declines.
    request.escapeIndex = 1;
    request.windowFlags = Qt::WindowStaysOnTopHint;
    request.hasWindowFlags = true;
    const BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (sizing)
        request.styleSheet = BX_Util_StyleSheet::dialog(int(sizing->smallDimensionLength() * 0.015));
    // True only when exec returns 0, the position of the Ja button in the list above.
    return BX_Util_MessageBox::exec(request) == 0;
}
