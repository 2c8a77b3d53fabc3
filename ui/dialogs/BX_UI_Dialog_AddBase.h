#pragma once
// The frame every add/edit dialog of a team's entities shares: add and edit
// mode, the button row, the orange labels, the placement beside the explorer,
// the closing question and the one-transaction save. A member keeps only its
// own form, validation and storage rules.
//
// The dialogs are kept: built once by the main window, hidden between uses,
// application-modal but shown without a local event loop, so opening one
// returns at once.
#include "BX_DB_Entity.h"

#include <QDialog>
#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QString>
#include <functional>

class QCloseEvent;
class QComboBox;
class QPoint;
class QPushButton;
class QWidget;
class BX_DataBase;
class BX_DB_TableModel;

class BX_UI_Dialog_AddBase : public QDialog
{
    Q_OBJECT

public:
    BX_UI_Dialog_AddBase(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_Dialog_AddBase() override;

    bool isEditMode() const { return pEntity != nullptr; }
    BX_DB_Entity *parentEntity() const { return pParent; }
    BX_DB_Entity *editedEntity() const { return pEntity; }

    // the style-sheet value of a label: the field needs attention or is in order
    static QString attentionStyle() { return QStringLiteral("color : #ff7000;"); }
    static QString inOrderStyle() { return QStringLiteral("color : white;"); }
    static void markLabel(QWidget *label, bool attention);
    // marks each label by its flag (a field that differs from the stored
    // value); true when any is marked
    static bool markLabels(const QList<QPair<QWidget *, bool>> &labels);
    // a text without any blank is empty
    static bool isBlank(const QString &text);
    // the id data of a combo box's current entry, 0 without one
    static int dataOf(const QComboBox *box);
    static int idOf(const BX_DB_Entity *entity) { return entity ? entity->id : 0; }
    // The team under which the explorer shows a game or a video: the given
    // team when it is one of the two sides, else the home team.
    static BX_DB_Entity *sideOwner(BX_DB_Entity *team, BX_DB_Entity *gameOrVideo);
    // the season of a game or video dialog: the team's, else the one given
    static BX_DB_Entity *seasonFor(BX_DB_Entity *team, BX_DB_Entity *saison)
    {
        return team && team->getSaison() ? team->getSaison() : saison;
    }

public slots:
    virtual void on_updateButtons() = 0;
    void on_pushButtonAccept_clicked();
    void on_pushButtonReject_clicked();
    void on_pushButtonQuit_clicked();
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected:
    // Escape leaves as "Beenden" does, question included.
    void reject() override;

    // --- the member's rules ---
    // writes the edits; true when they are stored
    virtual bool acceptChanges() = 0;
    // the closing test: the inputs differ from the stored values
    virtual bool hasChanges() = 0;
    // the validity the add and accept buttons require; "Ja" of the closing
    // question requires it too, so invalid input is never stored
    virtual bool isValidInput() = 0;
    virtual QString closingQuestion() const = 0;
    // "Zurücksetzen": the form shows the stored values again
    virtual void resetForm() = 0;
    // the facade's close signal of the member, if it has one
    virtual void emitClosed() {}
    // the member's refresh signal after a successful accept, if it has one
    virtual void emitRefresh() {}
    // the toast after a successful accept
    virtual QString acceptedText() const;

    // --- the frame's operations for the members ---
    // stores the mode's entities and shows the add button or accept and reject
    void setEntities(BX_DB_Entity *parentEntity, BX_DB_Entity *editedEntity);
    void setButtons(QPushButton *add, QPushButton *accept, QPushButton *reject);
    // shown beside the explorer's point, raised, returns at once
    void openAt(const QPoint &point);
    // What every member's showDialog does: its own setActiveMode with the
    // given entities, then openAt the point.
    template <typename Dialog, typename... Params, typename... Args>
    void openInMode(void (Dialog::*setActiveMode)(Params...), const QPoint &point, Args... args)
    {
        (static_cast<Dialog *>(this)->*setActiveMode)(args...);
        openAt(point);
    }
    // the header line of a dialog under a team: the team's header text,
    // empty without a team
    static QString teamHeader(BX_DB_Entity *team);
    // The form's editors answer every change, except while the form is
    // filled: the member keeps those connections here, and they are dropped
    // as one.
    void keep(const QMetaObject::Connection &connection);
    void disconnectSignals();
    // the window title and icon the family shares (again after a retranslation)
    void applyFrameTexts();
    void toast(const QString &text);
    int fontPx() const { return fontSize; }

    // Runs one user action's writes as one transaction scope. The work
    // returns false to give up (a refusal or a failed submit); then the scope
    // rolls back and every listed model drops its pending edits, so nothing in
    // memory claims what the file does not hold. A database error is told
    // once by the scope.
    bool runAtomic(const std::function<bool()> &work, const QList<BX_DB_TableModel *> &models);

    BX_DataBase *db = nullptr;
    BX_DB_Entity *pParent = nullptr;
    BX_DB_Entity *pEntity = nullptr;

private:
    void finish();

    QPushButton *addButton = nullptr;
    QPushButton *acceptButton = nullptr;
    QPushButton *rejectButton = nullptr;
    int fontSize = 0;
    QList<QMetaObject::Connection> kept;
};
