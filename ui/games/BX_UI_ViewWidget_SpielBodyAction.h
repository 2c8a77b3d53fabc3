#pragma once
// One tile of the attack strip of the live recording page: one side's team
// action of one attack slot (result with attack kind, finisher, assist), or
// the empty action of the spare tile that takes the next attack. The page
// reads the members directly and rebuilds all tiles after every change.
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class BX_UI_ViewWidget_SpielBodyAction;
}
class BX_DataBase;
class BX_DB_Action;

class BX_UI_ViewWidget_SpielBodyAction : public QWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_SpielBodyAction(BX_DataBase *dataBase, BX_DB_Action *action, int half, int index, int side,
                                     bool throwOff, QWidget *parent);
    ~BX_UI_ViewWidget_SpielBodyAction() override;

    void updateAction();
    void updateAnwurf();
    void updateSelection();

    BX_DB_Action *action = nullptr;
    int half = 0;
    int index = 0;
    int side = 0;
    bool throwOff = false;
    bool selected = false;

    // what the three labels show, for the page and its tests
    QStringList texts() const;

signals:
    void clicked(BX_UI_ViewWidget_SpielBodyAction *tile);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<BX_DataBase> dataBase;
    std::unique_ptr<Ui::BX_UI_ViewWidget_SpielBodyAction> ui;
};
