#include "BX_UI_Dialog_MergeEntity.h"
#include "ui_BX_UI_Dialog_MergeEntity.h"

#include "BX_DB_Entity.h"
#include "BX_Util_Global.h"
#include "BX_Util_String.h"
#include "BX_Util_StyleSheet.h"

#include <QCoreApplication>
#include <QIcon>

BX_UI_Dialog_MergeEntity::BX_UI_Dialog_MergeEntity(QList<BX_DB_Entity *> const &list, int const &fontSize,
                                                   QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::BX_UI_Dialog_MergeEntity>()), entities(list)
{
    ui->setupUi(this);
    connect(ui->lineEditName, &QLineEdit::textChanged, this, &BX_UI_Dialog_MergeEntity::on_updateButtons);

    // the names are the user's own texts: shown as plain text, one a line
    QStringList names;
    for (BX_DB_Entity *entity : std::as_const(entities))
        names << (entity ? QString(entity->name()) : QString());
    ui->textBrowser->setPlainText(names.join(QLatin1Char('\n')));
    if (!entities.isEmpty() && entities.first()) {
        // the merged name is bounded by what the name column declares, or
        // by the first name when an older file stored it longer: it is shown
        // whole, not cut
        if (const int length
            = BX_Util_String::declaredLength(entities.first()->entityType, BX_Util_Global::columnName()))
            ui->lineEditName->setMaxLength(qMax(length, int(QString(entities.first()->name()).size())));
        ui->lineEditName->setText(entities.first()->name());
        if (entities.first()->entityType == eEntitySituation)
            ui->groupBox->setTitle(tr("Situationen zusammenfassen"));
    }
    on_updateButtons();

    setStyleSheet(BX_Util_StyleSheet::application(fontSize));
    setWindowTitle(QCoreApplication::applicationName());
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
}

BX_UI_Dialog_MergeEntity::~BX_UI_Dialog_MergeEntity() = default;

void BX_UI_Dialog_MergeEntity::on_updateButtons()
{
    ui->pushButtonMerge->setEnabled(!ui->lineEditName->text().remove(QLatin1Char(' ')).isEmpty());
}

void BX_UI_Dialog_MergeEntity::on_pushButtonMerge_clicked()
{
    newName = ui->lineEditName->text();
    accept();
}

void BX_UI_Dialog_MergeEntity::on_pushButtonCancel_clicked()
{
    reject();
}
