#pragma once

#include <QString>

#include <array>
#include <string>

class ConfigManager;

// A language Korvel ships a translation of: its setting value and its name
// in itself, as the Language combo lists it.
struct ShippedLanguage {
    const char* code;
    const char* own_name;
};

// In the Language combo's order, after "System default".
const std::array<ShippedLanguage, 10>& shipped_languages();

// The stored language: one of the shipped codes, or empty for the system's
// (absent, "", or any other value a hand-edited file holds).
std::string stored_language(const ConfigManager& cfg);

// The shipped language that the system's list of preferred languages
// (`ui_languages`, as QLocale::uiLanguages gives them, best first) asks for:
// the first entry that names a shipped language or English; empty for
// English, the source language, or when none is shipped.
std::string system_language(const QStringList& ui_languages);

// Installs the translators of `code` (empty or unknown: the system's
// language, English in the C locale): Korvel's own texts from its resources, and Qt's own (the
// colour dialog's) from Qt's translations folder, or on Windows the
// "translations" folder beside the executable. Every widget then gets a
// LanguageChange event. Returns the language now shown, empty for English.
std::string use_language(const std::string& code);
