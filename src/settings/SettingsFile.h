#pragma once

#include "AppSettings.h"
#include "GradientSpec.h"

#include <QString>

#include <optional>

class ProfileFile;

// What start-up reads from the settings files and what the quit writes back.
// The computer's settings file holds the language, the sound set, the screen
// colours and the background; each pupil's holds the rest. Before there
// were pupils, one file held them all.
namespace SettingsFile {

enum class Keys { Computer, Pupil, All };

// Everything the quit writes, gathered from the windows that hold it.
struct QuitValues
{
    // No value leaves the stored text as it was read.
    std::optional<QString> language;
    int range = 1;
    int operation = -1;
    AppSettings settings;
    GradientSpec background;
};

// The stored text, which may not be a language code.
QString storedLanguage(const ProfileFile &file);
int storedOperation(const ProfileFile &file);
// The operator list index stored as `Operation`: -1 when the stored text is
// not a whole number or names no operator; a missing value is 0.
int storedOperationIndex(const ProfileFile &file);
void writeOperation(ProfileFile &file, int index);
// The stored operator as it stands, even a text that names none.
void copyOperation(const ProfileFile &from, ProfileFile &to);

// Values outside what the program's controls allow are brought into range.
// Only the fields of the given keys change.
void read(const ProfileFile &file, AppSettings &settings, GradientSpec &background, Keys keys = Keys::All);

// Writes the given keys, each section's in the same order.
void write(ProfileFile &file, const QuitValues &values, Keys keys = Keys::All);

} // namespace SettingsFile
