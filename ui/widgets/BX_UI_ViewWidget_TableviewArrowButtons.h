#pragma once
// A gesture table view beside a narrow column of four small icon buttons:
// plus and minus only report that they were pressed (the owner decides
// whether they are visible and enabled and what they do); up and down step
// the table by half a screen and are enabled only while the table can still
// scroll that way.
#include <QIcon>
#include <QWidget>

#include <memory>

namespace Ui {
class BX_UI_ViewWidget_TableviewArrowButtons;
}

class BX_DataBase;
class QToolButton;
class BX_UI_ViewWidget_TableView;

class BX_UI_ViewWidget_TableviewArrowButtons : public QWidget
{
    Q_OBJECT

public:
    // The table is placed into the frame's layout and so becomes its child.
    BX_UI_ViewWidget_TableviewArrowButtons(BX_DataBase *db, BX_UI_ViewWidget_TableView *table,
                                           const bool &showPlusMinus, QWidget *parent = nullptr);
    ~BX_UI_ViewWidget_TableviewArrowButtons() override;

    void showPlusMinusButtons(const bool &show);
    void enablePlusMinusButtons(const bool &plus, const bool &minus);

    BX_UI_ViewWidget_TableView *getTableView() const { return table; }
    QToolButton *getPlusButton() const;
    QToolButton *getMinusButton() const;
    QToolButton *getArrowUpButton() const;
    QToolButton *getArrowDownButton() const;

signals:
    void plusClicked();
    void minusClicked();

private slots:
    void on_scrollbarChanged();

private:
    void createButtons();
    void connectTableviewSignals();
    // The three-state icon of a button image: "<base>.png" normal,
    // "<base>_disabled.png" disabled and "<base>_hover.png" on and selected.
    // Images that do not exist are left out, so a missing one gives an
    // empty icon.
    static QIcon buttonIcon(const QString &base);

    std::unique_ptr<Ui::BX_UI_ViewWidget_TableviewArrowButtons> ui;
    BX_DataBase *db;
    BX_UI_ViewWidget_TableView *table;
};
