#pragma once
// The language switch: keeps the chosen language in the settings, installs
// the matching translation file from the "res" folder beside the executable,
// sets the default locale and, 10 ms after a change, lets the main window
// translate every widget anew (through `timer`). Two changes within those
// 10 ms restart the timer, so the window re-translates once.
#include "BX_Util_Types.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QTimer>

class QTranslator;

class BX_DB_Translator : public QObject
{
    Q_OBJECT

public:
    BX_DB_Translator();
    ~BX_DB_Translator() override;

    void setLanguage(eLanguageType const &language);
    eLanguageType &getLanguageType() { return languageType; }
    QIcon getLanguageIcon() const;
    QString getDummyPlayerIcon() const;

    void readSettings();
    void writeSettings();
    void updateTranslator();
    QString getLanguageFile() const;
    // Qt's own base translation of the language (empty for English)
    QString getQtBaseFile() const;
    // The folder the translation files and placeholder pictures are read from.
    static QString resourceDirectory();
    // The translation object currently installed (null before the first).
    const QTranslator *installedTranslator() const { return m_translator; }

    static constexpr int delayMs = 10;

    // Fires once, delayMs after the last language change; the main window
    // connects its timeout to its language handler.
    QTimer timer;

private:
    eLanguageType languageType = eLanguageDE;
    QTranslator *m_translator = nullptr;
};
