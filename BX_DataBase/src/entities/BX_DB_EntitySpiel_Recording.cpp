// Recording a game slot by slot: attack entries with their assist, defence
// actions and the players' field states.
#include "BX_DB_EntitySpiel.h"

#include "BX_DB_Action.h"
#include "BX_DB_EntitySpielSpieler.h"

namespace {

// the slot action of each of a side's players (not the team row) is reset
void resetPlayers(const QList<BX_DB_EntitySpielSpieler *> &players, int half, int index)
{
    // Only the given players are reset; the team row's entry must be reset separately.
    for (BX_DB_EntitySpielSpieler *player : players)
        if (BX_DB_Action *action = player->getAction(half, index))
            action->resetEntry();
}

} // namespace

bool BX_DB_EntitySpiel::setSpielerAngriffAction(int half, int index, int side, BX_DB_EntitySpielSpieler *row,
                                                eActionType action, bool snapshot)
{
    if (!validHalf(half) || !validSide(side) || index < 0 || !master[0] || !master[1])
        return false;
    // a row of another side or of no game is no credit for this side
    if (row && row != master[side] && !players[side].contains(row))
        return false;
    // Recording past the end grows the half to index + 1 slots.
    if (index >= nActions(half))
        setNActions(half, index + 1);
    // both team rows now have the slot
    BX_DB_Action *m = master[side]->getAction(half, index);
    const QList<BX_DB_EntitySpielSpieler *> &sidePlayers = players[side];

    // Without a player the result is recorded for the team alone, so an assist or an empty action
    // has nothing to attach to.
    if (!row) {
        if (action == eActionNone || action == eActionAssist)
            return false;
        m->action = action;
        m->spieler = nullptr;
        m->assist = nullptr;
        resetPlayers(sidePlayers, half, index);
        changed = true;
        statsValid = false;
        return true;
    }

    BX_DB_Action *p = row->getAction(half, index);
    if (!p)
        return false;

    // A slot holds one assist: crediting it to this row clears the assist of every other player of
    // the side. A row that already holds another result is left unchanged, but the call still
    // reports success.
    if (action == eActionAssist) {
        if (p->action == eActionNone) {
            m->assist = row;
            for (BX_DB_EntitySpielSpieler *player : sidePlayers) {
                BX_DB_Action *other = player->getAction(half, index);
                if (other && other->action == eActionAssist)
                    other->action = eActionNone;
            }
            p->action = eActionAssist;
        } else if (p->action == eActionAssist) {
            m->assist = row;
        }
    } else if (action == eActionNone) {
        if (p->action == eActionAssist) {
            m->assist = nullptr;
            p->action = eActionNone;
        } else if (p->action != eActionNone) {
            m->spieler = nullptr;
            m->resetEntry();
            resetPlayers(sidePlayers, half, index);
        } else {
            m->spieler = row;
        }
    } else if (m->action == eActionNone) {
        m->spieler = row;
        m->action = action;
        m->x1 = m->y1 = m->x2 = m->y2 = -1;
        p->action = action;
        p->x1 = p->y1 = p->x2 = p->y2 = -1;
        if (snapshot) {
            for (int s : {side, 1 - side})
                for (BX_DB_EntitySpielSpieler *player : std::as_const(players[s]))
                    player->flagToStates(half, index);
        }
    } else {
        m->assist = nullptr;
        m->spieler = row;
        // Moving the same result to another player copies the team row's positions, while a
        // different result resets them.
        if (p->action != eActionAssist && m->action == action) {
            // the same result credited to another player keeps its positions
            resetPlayers(sidePlayers, half, index);
            p->action = action;
            if (p != m) {
                p->x1 = m->x1;
                p->y1 = m->y1;
                p->x2 = m->x2;
                p->y2 = m->y2;
            }
        } else {
            m->action = action;
            m->x1 = m->y1 = m->x2 = m->y2 = -1;
            resetPlayers(sidePlayers, half, index);
            p->action = action;
        }
    }
    changed = true;
    statsValid = false;
    return true;
}

bool BX_DB_EntitySpiel::setSpielerAbwehrAction(int half, int index, int, BX_DB_EntitySpielSpieler *row,
                                               eActionType action, bool)
{
    // a row of no side of this game is not recorded here
    if (!validHalf(half) || index < 0 || sideOfRow(row) < 0)
        return false;
    // Only a real action grows the slot count. Clearing a slot past the end finds no slot and
    // returns false.
    if (action != eActionNone && index >= nActions(half))
        setNActions(half, index + 1);
    BX_DB_Action *slot = row ? row->getAction(half, index) : nullptr;
    if (!slot)
        return false;
    // eActionAbwClear is stored as eActionNone, and an unchanged value returns false without
    // marking the game changed.
    const int value = action == eActionAbwClear ? int(eActionNone) : int(action);
    if (slot->abwehr == value)
        return false;
    slot->abwehr = value;
    changed = true;
    statsValid = false;
    return true;
}

bool BX_DB_EntitySpiel::setSpielerFeldStatus(int half, int index, BX_DB_EntitySpielSpieler *row,
                                             eActionType status)
{
    // Unlike the action setters, this never grows the slot count; it works only on existing slots.
    if (sideOfRow(row) < 0 || !validHalf(half) || index < 0 || index >= nActions(half))
        return false;
    BX_DB_Action *slot = row->getAction(half, index);
    if (!slot || slot->status == status)
        return false;
    slot->status = status;
    changed = true;
    statsValid = false;
    return true;
}

bool BX_DB_EntitySpiel::resetSpielerFeldStatus(int half, int index, int, const BX_DB_Action *teamAction, bool save)
{
    // Every path returns true, so callers cannot tell whether states were touched.
    const int n = nActions(half);
    if (!validHalf(half) || index < 0 || index > n - 1)
        return true;
    // In the last slot, states are left alone while it has no team result.
    if (index == n - 1 && (!teamAction || teamAction->action == eActionNone))
        return true;
    for (int side = 0; side < 2; ++side) {
        for (BX_DB_EntitySpielSpieler *player : std::as_const(players[side])) {
            // save chooses the direction: statesToFlag when saving, flagToStates when restoring.
            if (save)
                player->statesToFlag(half, index);
            else
                player->flagToStates(half, index);
        }
    }
    return true;
}
