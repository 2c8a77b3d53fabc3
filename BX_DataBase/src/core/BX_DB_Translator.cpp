#include "BX_DB_Translator.h"

#include "BX_Util_Date.h"
#include "BX_Util_Icons.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {

const char *const keyLanguage = "BX_Language";

// The translation of the chosen language is the last word: a text its file
// lacks shows in German (the source text) instead of falling through to a
// translation installed earlier. Otherwise, after a switch from English to
// German, every text that the German file does not list would stay English
// (the start-up translator keeps the language the program started with).
// Qt's own texts (file dialog, standard buttons, colour dialog, print
// preview) come from Qt's base translation of the same language, asked before
// the German fallback.
class BX_DB_TranslationFile : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (!text.isNull() || !sourceText)
            return text;
        if (qtBase) {
            const QString qtText = qtBase->translate(context, sourceText, disambiguation, n);
            if (!qtText.isNull())
                return qtText;
        }
        return QString::fromUtf8(sourceText);
    }

    bool isEmpty() const override { return false; }

    // Qt's base translation; none for English, Qt's own language
    std::unique_ptr<QTranslator> qtBase;
};

}

BX_DB_Translator::BX_DB_Translator()
    : QObject(nullptr)
{
    readSettings();
    updateTranslator();
    timer.setSingleShot(true);
}

BX_DB_Translator::~BX_DB_Translator()
{
    // The installed translation stays installed: texts shown after this
    // object is gone must not fall back to German.
}

void BX_DB_Translator::setLanguage(eLanguageType const &language)
{
    if (language == languageType)
        return;
    languageType = language;
    updateTranslator();
    writeSettings();
    timer.start(delayMs);
}

QIcon BX_DB_Translator::getLanguageIcon() const
{
    switch (languageType) {
    case eLanguageEN: return BX_Util_Icons::iconLanguageEN();
    case eLanguageHU: return BX_Util_Icons::iconLanguageHU();
    default: return BX_Util_Icons::iconLanguageDE();
    }
}

QString BX_DB_Translator::getDummyPlayerIcon() const
{
    if (languageType == eLanguageEN || languageType == eLanguageHU)
        return QStringLiteral("/dragDropFace_en.png");
    return QStringLiteral("/dragDropFace_de.png");
}

void BX_DB_Translator::readSettings()
{
    QSettings settings;
    // Any stored int is kept (a value outside 0 to 2 shows German texts);
    // a non-number counts as absent. eLanguageType has int as its fixed
    // type, so every int is a defined value of it.
    bool ok = false;
    const int value = settings.value(QLatin1String(keyLanguage), 0).toInt(&ok);
    languageType = static_cast<eLanguageType>(ok ? value : 0);
}

void BX_DB_Translator::writeSettings()
{
    QSettings settings;
    settings.setValue(QLatin1String(keyLanguage), int(languageType));
}

QString BX_DB_Translator::resourceDirectory()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/res");
}

QString BX_DB_Translator::getLanguageFile() const
{
    QString file;
    switch (languageType) {
    case eLanguageEN: file = QStringLiteral("BrontexUI_en.qm"); break;
    case eLanguageHU: file = QStringLiteral("BrontexUI_hu.qm"); break;
    default: file = QStringLiteral("BrontexUI_de.qm"); break;
    }
    return resourceDirectory() + QLatin1Char('/') + file;
}

QString BX_DB_Translator::getQtBaseFile() const
{
    QString name;
    switch (languageType) {
    case eLanguageEN: return QString();
    case eLanguageHU: name = QStringLiteral("qtbase_hu.qm"); break;
    default: name = QStringLiteral("qtbase_de.qm"); break;
    }
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/') + name;
}

void BX_DB_Translator::updateTranslator()
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    // the application owns it, so a translation left installed after this
    // object is gone is still freed at the end
    auto *file = new BX_DB_TranslationFile();
    m_translator = file;
    if (QCoreApplication *app = QCoreApplication::instance())
        m_translator->setParent(app);
    // A missing file leaves an empty translation: the German texts show.
    const bool loaded = m_translator->load(getLanguageFile());
    Q_UNUSED(loaded)
    const QString qtBaseFile = getQtBaseFile();
    if (!qtBaseFile.isEmpty()) {
        auto qtBase = std::make_unique<QTranslator>();
        if (qtBase->load(qtBaseFile))
            file->qtBase = std::move(qtBase);
    }
    QCoreApplication::installTranslator(m_translator);

    // the dates' own locale of the language (English is British: day first),
    // so that a calendar, a date field and a date text read alike
    QLocale::setDefault(BX_Util_Date::locale(languageType));
}
