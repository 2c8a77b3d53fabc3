#pragma once
// The start dialog: shown when no usable database is stored. It offers to
// create a new database file, to open one, or to quit. Escape rejects it,
// and the start-up then works on an in-memory database.
//
// The dialog only chooses the file. Whether it opens is decided by the
// caller, which also stores the path ("BrontexDatabase") once it opened:
// a chosen file that is no database must never become the stored one.
#include <QDialog>
#include <QFileInfo>
#include <QString>

namespace Ui {
class BX_UI_Dialog_SetupIO;
}

class BX_UI_Dialog_SetupIO : public QDialog
{
    Q_OBJECT

public:
    BX_UI_Dialog_SetupIO(int fontPx, QWidget *parent = nullptr);
    ~BX_UI_Dialog_SetupIO() override;

    // The chosen file's path; newDataBase tells whether it is to be created.
    // Meaningful after the dialog was accepted.
    QString filename(bool &newDataBase) const;

    static QString fileFilter();

public slots:
    void on_pushButtonCreateDatabase_clicked();
    void on_pushButtonOpenDatabase_clicked();
    void on_pushButtonAbort_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void update_browser_text();
    QString startLocation() const;

    Ui::BX_UI_Dialog_SetupIO *ui;
    int fontPx = 0;
    bool newDataBase = false;
    QFileInfo chosenFile;
};
