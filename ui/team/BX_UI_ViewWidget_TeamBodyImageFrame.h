#pragma once
// The photo on the player card. Photos live outside the database file, one
// 240 x 320 PNG per player in a folder named after the database's id, so
// every database file keeps its own photos. Dropping an image file onto the
// frame stores it as the shown player's photo; without a photo the frame
// shows a placeholder picture in the user-interface language.
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QString>

class BX_DataBase;
class BX_DB_Entity;

class BX_UI_ViewWidget_TeamBodyImageFrame : public QFrame
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_TeamBodyImageFrame(BX_DataBase *database, QWidget *parent);

    // a player: remembers him and shows his photo (or the placeholder);
    // anything else shows the placeholder and keeps the remembered player
    void setCurrentEntity(BX_DB_Entity *entity);
    BX_DB_Entity *currentPlayer() const { return player; }
    // forgets the player (his entity goes with the database it came from)
    void forgetPlayer() { player = nullptr; }
    // stores the image file as the current player's photo; false without a
    // player, for an unreadable image or when the photo cannot be written
    // (then *storeError, when given, says so: the image itself was sound)
    bool saveCurrentImage(const QString &fileName, QString *storeError = nullptr);

    // The photo folder of a database id, ending in "/". Only an id of the
    // form the program writes names the folder; anything else (or none)
    // gives the fixed folder "default", so no id can lead outside.
    static QString homeImagePath(const QString *databaseId);
    static QString idToFilename(const QString *databaseId, int id);
    // the placeholder picture of the current language
    QString defaultImageName() const;
    // the file shown now (a photo or the placeholder); empty before the first set
    QString shownFile() const { return shownPath; }
    // what is painted: the shown file as read when it was set
    QPixmap shownPixmap() const { return pixmap; }

    // the words on the placeholder picture, in the program's language
    static QString placeholderCaption();

    static constexpr int photoWidth = 240;
    static constexpr int photoHeight = 320;

protected:
    // the id naming the photo folder; the open database's id
    virtual QString databaseId() const;

    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showFile(const QString &path);
    static void drawPlaceholderCaption(QImage &image);

    BX_DataBase *dataBase = nullptr;
    BX_DB_Entity *player = nullptr;
    QString shownPath;
    QPixmap pixmap;
};
