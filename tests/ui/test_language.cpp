#include "ui/language.h"

#include "settings/config_manager.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <initializer_list>
#include <string>
#include <vector>

// Whether Qt's own French is where Korvel looks for it.
bool qt_translations_found()
{
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_fr.qm")) ||
        QFile::exists(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/translations/qtbase_fr.qm"));
}

// Environment variables as they were, put back when it goes.
class EnvironmentKept {
public:
    explicit EnvironmentKept(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            kept.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~EnvironmentKept()
    {
        for (const Variable& variable : kept) {
            if (variable.was_set)
                qputenv(variable.name, variable.value);
            else
                qunsetenv(variable.name);
        }
    }

private:
    struct Variable {
        const char* name;
        bool was_set;
        QByteArray value;
    };
    std::vector<Variable> kept;
};

// Which language a stored setting and the system's preferences give, and
// that the translators of it are the ones installed.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { use_language(std::string()); }

    void system_preferences_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German of Germany") << QStringList{"de-DE"} << "de";
        QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << "de";
        QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("English first, German second") << QStringList{"en-US", "de-DE"} << "";
        QTest::newRow("unshipped first, then Polish") << QStringList{"nb-NO", "pl-PL"} << "pl";
        QTest::newRow("Brazil's Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portugal's is not shipped") << QStringList{"pt-PT"} << "";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN";
        QTest::newRow("Singapore writes it too") << QStringList{"zh-SG"} << "zh_CN";
        QTest::newRow("Traditional Chinese is not") << QStringList{"zh-TW"} << "";
        QTest::newRow("Ukrainian") << QStringList{"uk-UA"} << "uk";
        QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("none at all") << QStringList{} << "";
    }

    void system_preferences()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(system_language(preferred)), shown);
    }

    // The stored value, hand-edited ones too, and the language then loaded
    // (this test runs in the C locale: the system's is English). Korvel's
    // own texts and Qt's come in that language.
    void stored_setting_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("settings_tab");
        QTest::newRow("absent") << QByteArray("{}") << ""
                                << "Colors";
        QTest::newRow("system default") << QByteArray(R"({"language": ""})") << ""
                                        << "Colors";
        QTest::newRow("French") << QByteArray(R"({"language": "fr"})") << "fr"
                                << "Couleurs";
        QTest::newRow("German") << QByteArray(R"({"language": "de"})") << "de"
                                << "Farben";
        QTest::newRow("other case") << QByteArray(R"({"language": "DE"})") << ""
                                    << "Colors";
        QTest::newRow("with a blank") << QByteArray(R"({"language": "de "})") << ""
                                      << "Colors";
        QTest::newRow("locale form") << QByteArray(R"({"language": "de_DE"})") << ""
                                     << "Colors";
        QTest::newRow("unshipped") << QByteArray(R"({"language": "en"})") << ""
                                   << "Colors";
        QTest::newRow("a number") << QByteArray(R"({"language": 3})") << ""
                                  << "Colors";
        QTest::newRow("null") << QByteArray(R"({"language": null})") << ""
                              << "Colors";
        QTest::newRow("a list") << QByteArray(R"({"language": ["fr"]})") << ""
                                << "Colors";
    }

    void stored_setting()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        QFETCH(QString, settings_tab);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("korvel_v12_config.json"));
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(file);
        written.close();
        const ConfigManager cfg(path.toStdString());

        QCOMPARE(QString::fromStdString(use_language(stored_language(cfg))), shown);
        QCOMPARE(QCoreApplication::translate("SettingsDialog", "Colors"), settings_tab);
        // Qt's own colour dialog speaks it too, where Qt's translations are
        // (a test under Wine runs where they are not shipped); in English,
        // Qt's own text.
        const QString qt_cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (qt_translations_found())
            QCOMPARE(qt_cancel == QStringLiteral("Cancel"), shown.isEmpty());
        else
            QCOMPARE(qt_cancel, QStringLiteral("Cancel"));
    }

    // In the C locale the system's language is English, whatever LANGUAGE
    // lists, as for every program that gettext translates; a language
    // picked in the dialog still shows.
    void c_locale_is_english()
    {
        const EnvironmentKept kept({"LANGUAGE", "LC_MESSAGES", "LC_ALL"});
        qputenv("LANGUAGE", "de:fr");
        qputenv("LC_MESSAGES", "C.UTF-8");
        qunsetenv("LC_ALL");
        QCOMPARE(use_language(std::string()), std::string());
        QCOMPARE(use_language("fr"), std::string("fr"));
        qputenv("LC_ALL", "POSIX");
        QCOMPARE(use_language(std::string()), std::string());
    }

    // A second choice replaces the first: nothing of it stays installed.
    void choice_replaced()
    {
        QCOMPARE(use_language("de"), std::string("de"));
        QCOMPARE(use_language("fr"), std::string("fr"));
        QCOMPARE(QCoreApplication::translate("SettingsDialog", "Colors"),
                 QStringLiteral("Couleurs"));
        QCOMPARE(use_language(std::string()), std::string());
        QCOMPARE(QCoreApplication::translate("SettingsDialog", "Colors"), QStringLiteral("Colors"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
