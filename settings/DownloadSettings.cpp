/*
 * Keeps the download choices and the clipboard switch in a QSettings passed in by the caller, with
 * no state of its own beyond constant tables. read puts stored values through a check, so a
 * damaged or unknown one ends as a default, as off or left out; write stores what it is given
 * without checking. The word lists and sponsorCategories() fix names and orders that both
 * directions depend on, so a change there affects stores already written.
 */
#include "settings/DownloadSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace DownloadSettingsStore {

namespace {

const QString Group = QStringLiteral("DownloadOptions/");
const QString ClipboardKey = QStringLiteral("Clipboard/watch");

// The words the store keeps for each choice, in the order of the enums.
const QStringList SubtitleWords{QStringLiteral("off"), QStringLiteral("beside"), QStringLiteral("embed")};
// A word's position is its enum value, and the off word must come first, because readWord gives 0
// for whatever it does not know.
const QStringList SponsorBlockWords{QStringLiteral("off"), QStringLiteral("mark"), QStringLiteral("remove")};

QString key(const char *name) { return Group + QLatin1String(name); }

// Only a true or false the store itself wrote counts; any other text
// leaves the default.
bool readSwitch(const QSettings &store, const QString &key, bool fallback)
{
    // A value set during this run is still a bool, while one loaded from an INI file comes back as
    // text, hence both tests. "1" or "yes" gives fallback, as a missing key does.
    const QVariant v = store.value(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString word = v.toString().trimmed().toLower();
    if (word == QLatin1String("true"))
        return true;
    if (word == QLatin1String("false"))
        return false;
    return fallback;
}

int readWord(const QSettings &store, const QString &key, const QStringList &words)
{
    // "Embed" is lowered to "embed" and gives 2; for a missing or unknown word indexOf gives -1,
    // which qMax lifts to 0.
    return qMax(0, words.indexOf(store.value(key).toString().trimmed().toLower()));
}

// A text the window would refuse reads as fallback.
QString readChecked(const QSettings &store, const QString &key, const QString &fallback,
                    QString (*problem)(const QString &))
{
    // A missing key gives fallback without asking problem. An unquoted en,de in an INI file
    // arrives as a list of two and is joined to "en,de" before the check.
    const QVariant v = store.value(key);
    if (!v.isValid())
        return fallback;
    // A list (commas in an INI value) is taken back as the text it was.
    const QString text = (v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(','))
                                                                 : v.toString())
                             .trimmed();
    return problem(text).isEmpty() ? text : fallback;
}

} // namespace

const QList<Category> &sponsorCategories()
{
    // The engine names are what the store keeps, so renaming one drops it from saved choices. The
    // page makes its boxes in this order and pairs them by index. The letters after & must also
    // differ from those of the page's other controls to stay unambiguous.
    static const QList<Category> categories{
        {QStringLiteral("sponsor"), QT_TRANSLATE_NOOP("DownloadOptionsPage", "Spo&nsor")},
        {QStringLiteral("selfpromo"), QT_TRANSLATE_NOOP("DownloadOptionsPage", "Self-pro&motion")},
        {QStringLiteral("interaction"), QT_TRANSLATE_NOOP("DownloadOptionsPage", "Interaction &reminder")},
        {QStringLiteral("intro"), QT_TRANSLATE_NOOP("DownloadOptionsPage", "&Intro")},
        {QStringLiteral("outro"), QT_TRANSLATE_NOOP("DownloadOptionsPage", "Ou&tro")},
        {QStringLiteral("preview"), QT_TRANSLATE_NOOP("DownloadOptionsPage", "Pre&view")},
        {QStringLiteral("music_offtopic"), QT_TRANSLATE_NOOP("DownloadOptionsPage", "Non-music s&ection of a music video")},
    };
    return categories;
}

DownloadSettings read(const QSettings &store)
{
    DownloadSettings s;
    DownloadOptions &o = s.options;
    o.subtitles = DownloadOptions::Subtitles(readWord(store, key("subtitles"), SubtitleWords));
    o.subtitleLanguages = readChecked(store, key("subtitleLanguages"), o.subtitleLanguages,
                                      &OptionInput::languagesProblem);
    o.autoSubtitles = readSwitch(store, key("autoSubtitles"), o.autoSubtitles);

    o.sponsorBlock = DownloadOptions::SponsorBlock(readWord(store, key("sponsorBlock"), SponsorBlockWords));
    // A missing key keeps the default categories, while a key holding an empty text clears them
    // and so turns SponsorBlock off below.
    if (store.contains(key("sponsorCategories"))) {
        QStringList stored;
        for (const QString &entry : store.value(key("sponsorCategories")).toStringList())
            stored += entry.split(QLatin1Char(','));
        for (QString &entry : stored)
            entry = entry.trimmed();
        // Known names only, in the window's order, each once.
        o.sponsorCategories.clear();
        // A stored "outro, intro, intro, other" becomes intro, outro.
        for (const Category &c : sponsorCategories())
            if (stored.contains(c.engineName))
                o.sponsorCategories << c.engineName;
    }
    // Nothing to mark or remove: SponsorBlock stays off.
    if (o.sponsorCategories.isEmpty())
        o.sponsorBlock = DownloadOptions::SponsorBlock::Off;

    o.embedChapters = readSwitch(store, key("embedChapters"), o.embedChapters);
    o.splitChapters = readSwitch(store, key("splitChapters"), o.splitChapters);
    o.rateLimit = readChecked(store, key("rateLimit"), QString(), &OptionInput::rateLimitProblem);
    s.archive = readSwitch(store, key("archive"), false);
    s.proxy = readChecked(store, key("proxy"), QString(), &OptionInput::proxyProblem);
    return s;
}

void write(QSettings &store, const DownloadSettings &s)
{
    const DownloadOptions &o = s.options;
    // A value outside the list gives an empty word, which reads back as off.
    store.setValue(key("subtitles"), SubtitleWords.value(int(o.subtitles)));
    store.setValue(key("subtitleLanguages"), o.subtitleLanguages);
    store.setValue(key("autoSubtitles"), o.autoSubtitles);
    store.setValue(key("sponsorBlock"), SponsorBlockWords.value(int(o.sponsorBlock)));
    // One text, so that a single category reads back the same as several.
    store.setValue(key("sponsorCategories"), o.sponsorCategories.join(QLatin1Char(',')));
    store.setValue(key("embedChapters"), o.embedChapters);
    store.setValue(key("splitChapters"), o.splitChapters);
    store.setValue(key("rateLimit"), o.rateLimit);
    store.setValue(key("archive"), s.archive);
    store.setValue(key("proxy"), s.proxy);
}

// The key lies outside the DownloadOptions group, and read and write do not touch it; watching is
// off until a true has been stored.
bool readClipboardWatching(const QSettings &store) { return readSwitch(store, ClipboardKey, false); }

void writeClipboardWatching(QSettings &store, bool watch) { store.setValue(ClipboardKey, watch); }

} // namespace DownloadSettingsStore
