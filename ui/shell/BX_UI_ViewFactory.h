#pragma once
// Makes the six main views. Each view mode has one creator; a mode whose view
// is not built yet gets the placeholder view, so a new view takes its place by
// replacing its creator here.
#include "BX_Util_Types.h"

#include <functional>

class QWidget;
class BX_DataBase;
class BX_UI_ViewWidget;
class BX_UI_VideoToolClipPanel;

class BX_UI_ViewFactory
{
public:
    BX_UI_ViewFactory() = delete;

    using Creator = std::function<BX_UI_ViewWidget *(BX_DataBase *dataBase, QWidget *parent)>;

    // the view of a main view mode 0 to 5 (null for any other mode); the
    // video tool lists its clips in the main window's clip panel
    static BX_UI_ViewWidget *create(eViewMode mode, BX_DataBase *dataBase, QWidget *parent,
                                    BX_UI_VideoToolClipPanel *clipPanel = nullptr);

    // Tests put a view of their own in a mode's place; reset gives the
    // program's creators back.
    static void setCreator(eViewMode mode, Creator creator);
    static void resetCreators();
};
