/*
 * Maps the program's settings to keys in sections of a profile file. Keys picks a share: Pupil
 * covers the drill settings, Computer covers language, colours, sound, background and printing,
 * and any other value covers both. Reading falls back to AppSettings defaults for missing keys and
 * clamps most numbers into their limits. Writing writes only the keys of the chosen share.
 */
#include "SettingsFile.h"

#include "facts/Limits.h"
#include "facts/OperatorKind.h"
#include "files/ProfileFile.h"

using namespace Qt::StringLiterals;

namespace {

const QString Global = u"GLOBAL"_s;
const QString Chrono = u"CHRONO"_s;
const QString Son = u"SON"_s;
const QString Backgrd = u"BACKGRD"_s;
const QString Calculs = u"CALCULS"_s;
const QString Print = u"PRINT"_s;
const QString Practice = u"PRACTICE"_s;

qint8 readByte(const ProfileFile &file, const QString &section, const QString &key, int fallback)
{
    // The stored integer is narrowed to qint8 here, and callers clamp or check the result.
    return qint8(file.readInteger(section, key, fallback));
}

StoredColour readColour(const ProfileFile &file, const QString &section, const QString &key, StoredColour fallback)
{
    // Colours are kept as their StoredColour number.
    return StoredColour(file.readInteger(section, key, fallback.number()));
}

void writeColour(ProfileFile &file, const QString &section, const QString &key, StoredColour colour)
{
    file.writeInteger(section, key, colour.number());
}

} // namespace

namespace SettingsFile {

QString storedLanguage(const ProfileFile &file)
{
    return file.readString(Global, u"Language"_s);
}

int storedOperation(const ProfileFile &file)
{
    return file.readInteger(Global, u"Operation"_s, 0);
}

int storedOperationIndex(const ProfileFile &file)
{
    // Reads Operation as text, with "0" as the default, and lets OperatorKinds turn it into an
    // index, whereas storedOperation reads it as a plain integer.
    return OperatorKinds::indexFromStored(file.readString(Global, u"Operation"_s, u"0"_s));
}

void writeOperation(ProfileFile &file, int index)
{
    file.writeInteger(Global, u"Operation"_s, index);
}

void copyOperation(const ProfileFile &from, ProfileFile &to)
{
    // Copies the raw text, so the value keeps whatever form it has; an empty or missing value
    // leaves the destination untouched.
    const QString stored = from.readString(Global, u"Operation"_s);
    if (!stored.isEmpty())
        to.writeString(Global, u"Operation"_s, stored);
}

void read(const ProfileFile &file, AppSettings &settings, GradientSpec &background, Keys keys)
{
    const AppSettings defaults;
    if (keys != Keys::Computer) {
        // Each drill value is clamped into its Limits range after reading, and a missing key gives
        // the default.
        settings.smallestMultiplicator = qint8(Limits::Factors.clamped(readByte(file, Global, u"Range"_s, defaults.smallestMultiplicator)));
        settings.leftTextHidden = file.readBool(Global, u"HideTextLeft"_s, defaults.leftTextHidden);
        settings.rightTextHidden = file.readBool(Global, u"HideTextRight"_s, defaults.rightTextHidden);
        settings.crossed = file.readBool(Calculs, u"Inversion"_s, defaults.crossed);
        settings.thinkSeconds = qint8(Limits::ThinkSeconds.clamped(readByte(file, Chrono, u"Timer1"_s, defaults.thinkSeconds)));
        settings.displayStep = qint8(Limits::DisplaySteps.clamped(readByte(file, Chrono, u"Timer2"_s, defaults.displayStep)));
        settings.gaugeShown = file.readBool(Chrono, u"Jauge"_s, defaults.gaugeShown);
        // The practice length is taken as read, without a range check.
        settings.practiceLength = readByte(file, Practice, u"Questions"_s, defaults.practiceLength);
    }
    if (keys == Keys::Pupil)
        return;
    settings.keypadColour = readColour(file, Global, u"CalcColor"_s, defaults.keypadColour);
    settings.nameLine = file.readBool(Print, u"NameLine"_s, defaults.nameLine);
    settings.gaugeColour = readColour(file, Chrono, u"Couleur"_s, defaults.gaugeColour);
    const qint8 bouton = readByte(file, Son, u"Bouton"_s, defaults.soundSet);
    // Sound set numbers from 0 to SoundSetCount are kept, and anything else becomes 0, silence;
    // for example, -1 gives 0.
    settings.soundSet = bouton >= 0 && bouton <= Limits::SoundSetCount ? bouton : 0;

    // Background colours fall back to 0, not to GradientSpec's defaults, when their keys are
    // missing.
    background.StartColor = readColour(file, Backgrd, u"Start"_s, 0);
    background.MiddleColor = readColour(file, Backgrd, u"Middle"_s, 0);
    background.EndColor = readColour(file, Backgrd, u"End"_s, 0);
    background.DoubleGradient = file.readBool(Backgrd, u"DblGr"_s, false);
    background.Flipped = file.readBool(Backgrd, u"Flipped"_s, false);
    // A stored true means vertical and false means horizontal; a missing key reads as false and so
    // gives horizontal.
    background.orientation = file.readBool(Backgrd, u"Orientation"_s, false)
                                 ? GradientSpec::goVertical
                                 : GradientSpec::goHorizontal;
}

void write(ProfileFile &file, const QuitValues &values, Keys keys)
{
    // Pupil writes only the per-pupil keys, Computer only the others, and any other Keys value
    // writes both.
    const bool computer = keys != Keys::Pupil;
    const bool pupil = keys != Keys::Computer;
    const AppSettings &settings = values.settings;
    // The language is written only when one is given.
    if (computer && values.language)
        file.writeString(Global, u"Language"_s, *values.language);
    if (pupil) {
        // Range is written from values.range, not from settings.smallestMultiplicator, though
        // reading puts it back into that field.
        file.writeInteger(Global, u"Range"_s, values.range);
        file.writeBool(Global, u"HideTextLeft"_s, settings.leftTextHidden);
        file.writeBool(Global, u"HideTextRight"_s, settings.rightTextHidden);
    }
    if (computer)
        writeColour(file, Global, u"CalcColor"_s, settings.keypadColour);
    if (pupil) {
        // Operation is written as an integer, which storedOperationIndex reads back as text
        // through OperatorKinds.
        file.writeInteger(Global, u"Operation"_s, values.operation);
        file.writeInteger(Chrono, u"Timer1"_s, settings.thinkSeconds);
        file.writeInteger(Chrono, u"Timer2"_s, settings.displayStep);
        file.writeBool(Chrono, u"Jauge"_s, settings.gaugeShown);
    }
    if (computer) {
        writeColour(file, Chrono, u"Couleur"_s, settings.gaugeColour);
        file.writeInteger(Son, u"Bouton"_s, settings.soundSet);
        const GradientSpec &background = values.background;
        writeColour(file, Backgrd, u"Start"_s, background.StartColor);
        writeColour(file, Backgrd, u"Middle"_s, background.MiddleColor);
        writeColour(file, Backgrd, u"End"_s, background.EndColor);
        file.writeBool(Backgrd, u"DblGr"_s, background.DoubleGradient);
        file.writeBool(Backgrd, u"Flipped"_s, background.Flipped);
        file.writeBool(Backgrd, u"Orientation"_s, background.orientation == GradientSpec::goVertical);
    }
    if (pupil)
        file.writeBool(Calculs, u"Inversion"_s, settings.crossed);
    if (computer)
        file.writeBool(Print, u"NameLine"_s, settings.nameLine);
    if (pupil)
        file.writeInteger(Practice, u"Questions"_s, settings.practiceLength);
}

} // namespace SettingsFile
