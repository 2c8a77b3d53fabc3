#pragma once
// The base of the view models: a table model that arranges entities of
// several tables for one view mode. It carries the signals every view model
// shares and the header-click slot that records a sort wish of its view.
//
// The factory builds the view model of a view mode. A view model class
// plugs in with one line in BX_DB_ViewModel_Factory.cpp (its creator in
// builtInCreators); callers of createViewModel never change. Tests may plug
// in a model of their own with registerViewModel.
#include "BX_Util_Types.h"

#include <QAbstractTableModel>

#include <functional>

class BX_DataBase;
class BX_DB_Entity;
class BX_DB_TableModel;

class BX_DB_ViewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Creator = std::function<BX_DB_ViewModel *(BX_DataBase *, QObject *)>;

    // The view model of a view mode with the facade and parent passed on;
    // null for the web browser (5), for values outside 0..13 and for modes
    // whose view model is not available.
    static BX_DB_ViewModel *createViewModel(BX_DataBase *dataBase, eViewMode mode, QObject *parent);

    // Replaces the creator of a mode (an empty creator removes it) and
    // returns the creator held before. Refused (false, nothing changed) for
    // the web browser and for values outside 0..13, which never get a model.
    static bool registerViewModel(eViewMode mode, const Creator &creator, Creator *previous = nullptr);
    static bool hasViewModel(eViewMode mode);

    // Tells the attached views that data changed: a negative row resets the
    // whole model, otherwise the display role of that row's cells changed.
    void resetModel(const int &row);

    eViewMode getViewMode() const { return viewMode; }

    // the row of an index of this model or of the facade's sorting proxy of
    // its view mode (while that sorts this model), -1 for other models
    int sourceRow(const QModelIndex &index) const;
    BX_DataBase *getDataBase() const { return dataBase; }

signals:
    void modelChanged();
    void tableChanged();
    void selectRow(int row);
    void teamChanged(BX_DB_Entity *pTeam, eSignalType type);
    void teamEntityChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);

public slots:
    // Records the wished sort column and order of the view mode in the
    // current-selection state; it never sorts. The body sorts its proxy
    // from the stored values.
    void on_headerClicked(int column);

protected:
    // Accepting a view is one user action: the dirty models are submitted,
    // then `more` runs, all in one transaction scope; any failure rolls the
    // whole scope back (every model that took part reads its stored rows).
    bool submitInOneScope(const QList<BX_DB_TableModel *> &models,
                          const std::function<bool()> &more = std::function<bool()>());

    BX_DB_ViewModel(BX_DataBase *dataBase, eViewMode mode, QObject *parent);
    // the language the coach chose (German without a facade): the dates shown take its form
    eLanguageType shownLanguage() const;

    eViewMode viewMode;
    BX_DataBase *dataBase;
};
