#include "ui/language.h"

#include "settings/config_manager.h"
#include "settings/readings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>

namespace {

// "English" is the source: no translator at all.
bool is_english(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// A code with a region ("pt_BR") is the language of that region only, so
// Portugal's Portuguese is not taken for Brazil's; Simplified Chinese is
// the script wherever it is written.
bool asks_for(const QLocale& wanted, const ShippedLanguage& shipped)
{
    const QLocale offered(QString::fromLatin1(shipped.code));
    if (wanted.language() != offered.language())
        return false;
    if (std::string_view(shipped.code).find('_') == std::string_view::npos)
        return true;
    if (offered.language() == QLocale::Chinese)
        return wanted.script() == offered.script();
    return wanted.territory() == offered.territory();
}

bool is_shipped(const std::string& code)
{
    const auto& all = shipped_languages();
    return std::any_of(all.begin(), all.end(),
                       [&code](const ShippedLanguage& each) { return code == each.code; });
}

// Qt's own translations: Debian's in Qt's folder; on Windows those shipped
// beside the program.
QStringList qt_translation_folders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
}

// As gettext has it, a C or POSIX locale for messages (LC_ALL, else
// LC_MESSAGES, else LANG) means the program's own English whatever LANGUAGE
// lists; Qt would read LANGUAGE all the same.
bool messages_in_c_locale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (value.isEmpty())
            continue;
        return value == QLatin1String("C") || value == QLatin1String("POSIX") ||
            value.startsWith(QLatin1String("C."));
    }
    return false;
}

struct Installed {
    QPointer<QTranslator> own;
    QPointer<QTranslator> qt;
};

Installed& installed()
{
    static Installed translators;
    return translators;
}

// A translator owned by the application, installed when its file loads.
QTranslator* install(const QString& name, const QStringList& folders)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            return translator;
        }
    }
    delete translator;
    return nullptr;
}

} // namespace

const std::array<ShippedLanguage, 10>& shipped_languages()
{
    static const std::array<ShippedLanguage, 10> languages{{
        {"de", "Deutsch"},
        {"fr", "Fran\u00e7ais"},
        {"es", "Espa\u00f1ol"},
        {"pt_BR", "Portugu\u00eas (Brasil)"},
        {"it", "Italiano"},
        {"pl", "Polski"},
        {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
        {"uk", "\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430"},
        {"zh_CN", "\u7b80\u4f53\u4e2d\u6587"},
        {"ja", "\u65e5\u672c\u8a9e"},
    }};
    return languages;
}

std::string stored_language(const ConfigManager& cfg)
{
    const std::string code = text_setting(cfg, SettingKey::LANGUAGE);
    return is_shipped(code) ? code : std::string();
}

std::string system_language(const QStringList& ui_languages)
{
    for (const QString& name : ui_languages) {
        const QLocale wanted(name);
        if (is_english(wanted))
            return {};
        for (const ShippedLanguage& shipped : shipped_languages()) {
            if (asks_for(wanted, shipped))
                return shipped.code;
        }
    }
    return {};
}

std::string use_language(const std::string& code)
{
    std::string shown = code;
    if (!is_shipped(code))
        shown = messages_in_c_locale() ? std::string()
                                       : system_language(QLocale::system().uiLanguages());
    Installed& translators = installed();
    delete translators.own.data(); // each removes itself from the application
    delete translators.qt.data();
    // Every translator installed or removed tells each widget.
    if (shown.empty())
        return shown;
    const QString suffix = QString::fromStdString(shown);
    translators.own = install(QStringLiteral("korvel_") + suffix, {QStringLiteral(":/i18n")});
    translators.qt = install(QStringLiteral("qtbase_") + suffix, qt_translation_folders());
    return translators.own ? shown : std::string();
}
