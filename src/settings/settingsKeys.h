#pragma once
// The one table of settings keys. Reading, validating and saving walk it in its
// order, which is the order the settings are read at start-up.
#include <QString>
#include <span>

// How readSettingsFile treats a key.
enum class ReadRule {
    FromSection,       // read from the section it is asked to read
    FromPlanetSection, // read from PLANET_SECTION whatever section it is asked to read
    SetToZero,         // not read: "0" after reading, so nothing starts hidden
    NotRead,           // read by its own user when needed
};

struct SettingKey {
    const char* name;
    QString* global;
    const char* defaultValue; // nullptr: no default, the key stays as read
    ReadRule read;

    bool readBySettingsFile() const {
        return read == ReadRule::FromSection || read == ReadRule::FromPlanetSection;
    }
};

std::span<const SettingKey> settingsKeys();

// The row of a key, matched without regard to case as in the file; nullptr when unknown.
const SettingKey* fFindSettingKey(const QString& name);
