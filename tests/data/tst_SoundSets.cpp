// Checks the delivered sound sets: their lists, and that every sound they name
// can be opened by the program's decoder, is short, and is neither silent nor
// clipped. Reads the sounds and lists the build delivered beside the program,
// never writes them.

#include "facts/Limits.h"
#include "files/TextLines.h"
#include "sound/SoundEntry.h"

#include <QFile>
#include <QSet>
#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// NUMERILLO_PROGRAM_DIR is a string literal joined with "/" at compile time, so every path below
// is this directory plus a relative name.
const QString DataDir = QString::fromUtf8(NUMERILLO_PROGRAM_DIR "/");
// Each set list must hold exactly this many lines, all of them different.
constexpr int EventCount = 8;

// The defaults describe a file that did not open: when opened is false, only error carries
// meaning.
struct SoundFacts
{
    bool opened = false;
    QString error;
    int sampleRate = 0;
    double seconds = 0;
    double peak = 0;
    bool mpeg = false;
};

SoundFacts inspect(const QString &path)
{
    SoundFacts facts;
    SF_INFO info{};
    const QByteArray name = QFile::encodeName(path);
    // The deleter closes the handle on every return below; when sf_open fails the pointer is null
    // and sf_close is not called.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(name.constData(), SFM_READ, &info), &sf_close);
    if (!file) {
        // With no handle, sf_strerror(nullptr) reports libsndfile's last open error.
        facts.error = QString::fromLocal8Bit(sf_strerror(nullptr));
        return facts;
    }
    facts.opened = true;
    facts.sampleRate = info.samplerate;
    // Duration is frames over rate: 22050 frames at 44100 Hz give 0.5 s. A zero rate gives 0 s,
    // which the length checks reject.
    facts.seconds = info.samplerate > 0 ? double(info.frames) / info.samplerate : 0;
    facts.mpeg = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
    // The block holds 4096 interleaved frames; the max with 1 keeps it non-empty if the header
    // reports zero channels.
    std::vector<float> block(4096 * std::max(info.channels, 1));
    sf_count_t got = 0;
    // sf_readf_float counts frames, not samples, so the inner loop runs over got * channels
    // samples. peak ends as the largest absolute sample, where 1.0 is full scale.
    while ((got = sf_readf_float(file.get(), block.data(), 4096)) > 0) {
        for (sf_count_t i = 0; i < got * info.channels; ++i)
            facts.peak = std::max(facts.peak, double(std::fabs(block[size_t(i)])));
    }
    return facts;
}

double decibels(double amplitude)
{
    // A peak of 0.5 gives about -6.02 dBFS and 1.0 gives 0. Silence maps to -200 instead of minus
    // infinity, so it fails any lower bound.
    return amplitude > 0 ? 20 * std::log10(amplitude) : -200;
}

// Every line of a delivered list ends with CR LF, the last one included.
bool endsEveryLineWithCrLf(const QByteArray &bytes)
{
    // The loop alone would pass a file whose last line has no terminator, such as "a\r\nb"; this
    // check also rejects an empty file.
    if (!bytes.endsWith("\r\n"))
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // A bare LF or a bare CR anywhere fails the whole file.
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
    }
    return true;
}

QByteArray rawBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file yields an empty array, which fails the CR LF check and reports the path.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_SoundSets : public QObject
{
    Q_OBJECT

private slots:
    void titleListHasSilenceAndFiveShortTitles();
    void soundSet_data();
    void soundSet();
    void defaultSoundIsPlayable();
    void someSetIsInMp3();
};

void tst_SoundSets::titleListHasSilenceAndFiveShortTitles()
{
    const QString path = DataDir + "sys/SoundStr.txt";
    QVERIFY2(endsEveryLineWithCrLf(rawBytes(path)), qPrintable(path));
    const auto lines = TextLines::read(path);
    QVERIFY2(lines, qPrintable(path));
    // The first line is the silence entry, followed by one title per set.
    QCOMPARE(lines->size(), 1 + Limits::SoundSetCount);
    QCOMPARE(lines->first(), u"Silence..."_s);
    QSet<QString> seen;
    // Titles start at index 1 because index 0 is the silence line.
    for (int n = 1; n <= Limits::SoundSetCount; ++n) {
        const QString title = lines->at(n);
        QVERIFY2(!title.trimmed().isEmpty(), qPrintable(QString("set %1 has no title").arg(n)));
        QVERIFY2(title.size() <= Limits::MaxSoundSetTitle, qPrintable(title));
        // Titles are compared exactly, so two that differ only in spaces count as distinct.
        QVERIFY2(!seen.contains(title), qPrintable("two sets are called " + title));
        seen.insert(title);
    }
}

void tst_SoundSets::soundSet_data()
{
    QTest::addColumn<int>("number");
    for (int n = 1; n <= Limits::SoundSetCount; ++n)
        QTest::addRow("Sound%d.txt", n) << n;
}

void tst_SoundSets::soundSet()
{
    QFETCH(int, number);
    const QString path = DataDir + QString("sys/Sound%1.txt").arg(number);
    QVERIFY2(endsEveryLineWithCrLf(rawBytes(path)), qPrintable(path));
    const auto entries = TextLines::read(path);
    QVERIFY2(entries, qPrintable(path));
    QCOMPARE(entries->size(), EventCount);
    // The set collapses equal entries, so any repeat drops its size below EventCount.
    QCOMPARE(QSet<QString>(entries->begin(), entries->end()).size(), EventCount); // one sound per event

    for (const QString &entry : *entries) {
        // Delivered sets must work wherever the program is installed.
        QVERIFY2(entry.startsWith(u"appdir\\"_s), qPrintable(entry));
        const SoundFacts sound = inspect(SoundEntry::resolve(DataDir, entry));
        QVERIFY2(sound.opened, qPrintable(entry + ": " + sound.error));
        QVERIFY2(sound.seconds > 0.1 && sound.seconds < 1.5,
                 qPrintable(QString("%1 lasts %2 s").arg(entry).arg(sound.seconds)));
        QVERIFY2(sound.sampleRate <= 44100, qPrintable(QString("%1 at %2 Hz").arg(entry).arg(sound.sampleRate)));
        const double peakDb = decibels(sound.peak);
        // Between -12 and -1 dBFS is a peak amplitude of roughly 0.25 to 0.89.
        QVERIFY2(peakDb > -12 && peakDb < -1,
                 qPrintable(QString("%1 peaks at %2 dBFS (silent or clipped)").arg(entry).arg(peakDb)));
    }
}

void tst_SoundSets::defaultSoundIsPlayable()
{
    const SoundFacts sound = inspect(SoundEntry::resolve(DataDir, u"appdir\\default.wav"_s));
    QVERIFY2(sound.opened, qPrintable(sound.error));
    QVERIFY(!sound.mpeg);
    QVERIFY(sound.seconds > 0.1 && sound.seconds < 1.5);
    QVERIFY(decibels(sound.peak) > -12 && decibels(sound.peak) < -1);
}

void tst_SoundSets::someSetIsInMp3()
{
    // The sequence editor offers "*.wav;*.mp3": the delivered sets use both.
    bool foundMp3 = false;
    // The search stops after the first set that holds an MPEG sound. A sound that fails to open
    // counts as not MPEG, because its mpeg flag stays false.
    for (int n = 1; n <= Limits::SoundSetCount && !foundMp3; ++n) {
        const auto entries = TextLines::read(DataDir + QString("sys/Sound%1.txt").arg(n));
        QVERIFY(entries);
        for (const QString &entry : *entries)
            foundMp3 = foundMp3 || inspect(SoundEntry::resolve(DataDir, entry)).mpeg;
    }
    QVERIFY(foundMp3);
}

QTEST_GUILESS_MAIN(tst_SoundSets)
#include "tst_SoundSets.moc"
