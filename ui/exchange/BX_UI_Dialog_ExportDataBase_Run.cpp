// The export run: the ticked rows of every tab, the target file, and the
// document written through a save file, so that a failed export never
// leaves a half-written file in place of an existing one.
#include "BX_UI_Dialog_ExportDataBase.h"

#include "BX_DataBase.h"
#include "BX_DB_XMLStreamWriter.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_SaveFile.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

QString BX_UI_Dialog_ExportDataBase::directoryKey()
{
    return QStringLiteral("BrontexImportExportDir");
}

void BX_UI_Dialog_ExportDataBase::on_pushButtonExport_clicked()
{
    const BX_DB_XMLStreamWriter::Selection chosen = selection();
    if (chosen.count() == 0) {
        BX_Util_MessageBox::warning(tr("Es wurden keine Eintraege zum exportieren ausgewaehlt."));
        return;
    }

    QSettings settings;
    const QString directory = settings.value(directoryKey(), QDir::homePath()).toString();
    const QString fileName = BX_Util_Dialogs::getSaveFileName(this, tr("Datenbank exportieren"), directory,
                                                              tr("XML Datei (*.xml);;Alle Dateien (*.*)"));
    if (fileName.isEmpty())
        return;
    const QString failed = QStringLiteral("<p>%1</p>").arg(
        BX_Util_MessageBox::richText(tr("Fehler beim exportieren der Datei %1"), {fileName}));

    const QFileInfo target(fileName);
    QSaveFile file(target.absoluteFilePath());
    QString reason;
    if (!BX_Util_SaveFile::open(file, &reason)) {
        qWarning() << "exporting" << fileName << "failed:" << reason;
        BX_Util_MessageBox::critical(failed);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // a failed statement or write drops the new file; an existing one stays
    const bool written = BX_DB_XMLStreamWriter::writeDocument(dataBase, &file, chosen);
    if (!written) {
        file.cancelWriting();
        file.commit();
    }
    // the flush of the last buffered bytes can fail too (a full disk)
    const bool committed = written && BX_Util_SaveFile::commit(file, &reason);
    QApplication::restoreOverrideCursor();
    if (!committed) {
        qWarning() << "exporting" << fileName << "failed:" << reason;
        BX_Util_MessageBox::critical(failed);
        return;
    }
    settings.setValue(directoryKey(), target.absolutePath());
    emit dataBase->showToast(tr("Datenbank erfolgreich exportiert."));
}
