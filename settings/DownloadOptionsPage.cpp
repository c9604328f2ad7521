/*
 * Builds a page of download choices, keeps dependent controls in step, and converts between the
 * controls and a DownloadSettings. setSettings fills the controls and clears old messages;
 * settings reads them back, with fallback's value where a field is refused. A change of mode or
 * category runs showChoices, which enables what applies and derives the state of JustTheMusic; a
 * click on that box goes the other way and changes mode and category. The choices live in the
 * controls alone, so settings and firstProblem judge what is shown at that moment.
 */
#include "settings/DownloadOptionsPage.h"

#include "controls/FieldProblem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// nonMusic looks for this engine name in sponsorCategories(); the two spellings must stay the
// same, or it finds nothing.
const QString MusicCategory = QStringLiteral("music_offtopic");
const char *const NoCategoryText = QT_TRANSLATE_NOOP(
    "DownloadOptionsPage", "Tick at least one kind of section for SponsorBlock to mark or remove, or turn it off.");

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel *problemLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QCheckBox *checkBox(const QString &text, const QString &name, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

// The text of a field, or fallback while the field's value is refused.
QString checked(const QLineEdit *field, const QString &fallback, QString (*problem)(const QString &))
{
    // The trimmed text is both tested and handed on, so blanks around a value neither cause a
    // refusal nor reach the settings.
    const QString text = field->text().trimmed();
    return problem(text).isEmpty() ? text : fallback;
}

} // namespace

DownloadOptionsPage::DownloadOptionsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DownloadOptionsPage"));

    auto *subtitlesLabel = boldLabel(tr("&Subtitles"), this);
    Subtitles = new QComboBox(this);
    Subtitles->setObjectName(QStringLiteral("Subtitles"));
    // The position in the list is cast to DownloadOptions::Subtitles and back, so the entries must
    // keep the order of that enum. The second argument of tr only tells translators which "Off" is
    // meant.
    Subtitles->addItems({tr("Off", "no subtitles"), tr("Download beside the video"),
                         tr("Embed in the video")});
    Subtitles->setAccessibleName(tr("Subtitles"));
    Subtitles->setAccessibleDescription(tr("For video downloads"));
    Subtitles->setToolTip(Subtitles->accessibleDescription());
    subtitlesLabel->setBuddy(Subtitles);

    auto *languagesLabel = new QLabel(tr("Lan&guages"), this);
    SubtitleLanguages = new QLineEdit(this);
    SubtitleLanguages->setObjectName(QStringLiteral("SubtitleLanguages"));
    //: The codes are the engine's and stay as they are.
    SubtitleLanguages->setPlaceholderText(tr("for example en,de"));
    SubtitleLanguages->setAccessibleName(tr("Subtitle languages"));
    languagesLabel->setBuddy(SubtitleLanguages);
    AutoSubtitles = checkBox(tr("A&uto-generated subtitles count"), QStringLiteral("AutoSubtitles"), this);
    auto *languagesMessage = problemLabel(QStringLiteral("SubtitleLanguagesProblem"), this);

    auto *sponsorLabel = boldLabel(tr("SponsorBloc&k"), this);
    SponsorBlock = new QComboBox(this);
    SponsorBlock->setObjectName(QStringLiteral("SponsorBlock"));
    //: What becomes of the marked sections: nothing, marked as chapters, or cut out.
    SponsorBlock->addItems({tr("Off", "SponsorBlock"), tr("Mark as chapters"), tr("Remove", "SponsorBlock")});
    SponsorBlock->setAccessibleName(tr("SponsorBlock"));
    SponsorBlock->setAccessibleDescription(
        tr("What becomes of the sections the SponsorBlock users marked, of the kinds ticked below"));
    sponsorLabel->setBuddy(SponsorBlock);
    // One box per category in list order; nonMusic, settings and setSettings pair them by index.
    // tr finds shownName because the texts are marked with this class's name as their context. The
    // engine name "intro" gives the object name "Sponsor_intro".
    for (const DownloadSettingsStore::Category &c : DownloadSettingsStore::sponsorCategories())
        SponsorCategories << checkBox(tr(c.shownName), QStringLiteral("Sponsor_") + c.engineName, this);
    CategoryProblem = problemLabel(QStringLiteral("SponsorCategoriesProblem"), this);
    FieldProblem::lookOfMessage(CategoryProblem);
    JustTheMusic = checkBox(tr("&Just the music: remove the non-music sections"),
                            QStringLiteral("JustTheMusic"), this);
    JustTheMusic->setAccessibleDescription(
        tr("Chooses Remove with the non-music sections: a clean song from a music video"));
    JustTheMusic->setToolTip(JustTheMusic->accessibleDescription());

    auto *chaptersLabel = boldLabel(tr("Chapters"), this);
    EmbedChapters = checkBox(tr("Embed c&hapters"), QStringLiteral("EmbedChapters"), this);
    EmbedChapters->setAccessibleDescription(tr("For video downloads"));
    EmbedChapters->setToolTip(EmbedChapters->accessibleDescription());
    SplitChapters = checkBox(tr("Sp&lit into one file per chapter"), QStringLiteral("SplitChapters"), this);

    auto *rateLabel = boldLabel(tr("Spee&d limit"), this);
    RateLimit = new QLineEdit(this);
    RateLimit->setObjectName(QStringLiteral("RateLimit"));
    //: "2M" is what the engine reads and stays as it is.
    RateLimit->setPlaceholderText(tr("none; for example 2M for 2 megabytes a second"));
    RateLimit->setAccessibleName(tr("Speed limit"));
    rateLabel->setBuddy(RateLimit);
    auto *rateMessage = problemLabel(QStringLiteral("RateLimitProblem"), this);

    auto *proxyLabel = boldLabel(tr("Prox&y"), this);
    Proxy = new QLineEdit(this);
    Proxy->setObjectName(QStringLiteral("Proxy"));
    Proxy->setPlaceholderText(tr("none; for example socks5://127.0.0.1:9050"));
    Proxy->setAccessibleName(tr("Proxy"));
    Proxy->setAccessibleDescription(tr("For every run of the video engine, searches included"));
    proxyLabel->setBuddy(Proxy);
    auto *proxyMessage = problemLabel(QStringLiteral("ProxyProblem"), this);

    auto *archiveLabel = boldLabel(tr("Download archive"), this);
    Archive = checkBox(tr("Remember what was downloaded and skip it ne&xt time"),
                       QStringLiteral("Archive"), this);

    languagesProblem = new FieldProblem({SubtitleLanguages}, languagesMessage,
                                        [this] {
                                            // Not asked for while no subtitles are fetched.
                                            return SubtitleLanguages->isEnabled()
                                                ? OptionInput::languagesProblem(SubtitleLanguages->text())
                                                : QString();
                                        },
                                        this);
    rateProblem = new FieldProblem({RateLimit}, rateMessage,
                                   [this] { return OptionInput::rateLimitProblem(RateLimit->text()); }, this);
    proxyProblem = new FieldProblem({Proxy}, proxyMessage,
                                    [this] { return OptionInput::proxyProblem(Proxy->text()); }, this);

    // Four columns: captions, then the controls; the categories three in a row.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setColumnStretch(3, 1);
    int row = 0;
    grid->addWidget(subtitlesLabel, row, 0);
    grid->addWidget(Subtitles, row++, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(languagesLabel, row, 0);
    grid->addWidget(SubtitleLanguages, row, 1);
    grid->addWidget(AutoSubtitles, row++, 2, 1, 2);
    grid->addWidget(languagesMessage, row++, 1, 1, 3);
    grid->addWidget(sponsorLabel, row, 0);
    grid->addWidget(SponsorBlock, row++, 1, 1, 2, Qt::AlignLeft);
    // With seven categories, i from 0 to 5 fills two rows of three, and i = 6 lands at row + 2,
    // column 1, where it spans the three control columns. The span fits only because the last box
    // starts a row; with eight categories it would begin in column 2 and reach past column 3.
    for (int i = 0; i < SponsorCategories.size(); ++i)
        grid->addWidget(SponsorCategories.at(i), row + i / 3, 1 + i % 3, 1, i + 1 == SponsorCategories.size() ? 3 : 1);
    // Rounded up to whole rows: (7 + 2) / 3 = 3 for seven boxes.
    row += (SponsorCategories.size() + 2) / 3;
    grid->addWidget(CategoryProblem, row++, 1, 1, 3);
    grid->addWidget(JustTheMusic, row++, 1, 1, 3);
    grid->setRowMinimumHeight(row++, 6);
    grid->addWidget(chaptersLabel, row, 0);
    grid->addWidget(EmbedChapters, row, 1);
    grid->addWidget(SplitChapters, row++, 2, 1, 2);
    grid->setRowMinimumHeight(row++, 6);
    grid->addWidget(rateLabel, row, 0);
    grid->addWidget(RateLimit, row++, 1, 1, 3);
    grid->addWidget(rateMessage, row++, 1, 1, 3);
    grid->addWidget(proxyLabel, row, 0);
    grid->addWidget(Proxy, row++, 1, 1, 3);
    grid->addWidget(proxyMessage, row++, 1, 1, 3);
    grid->setRowMinimumHeight(row++, 6);
    grid->addWidget(archiveLabel, row, 0);
    grid->addWidget(Archive, row++, 1, 1, 3);
    // The row after the last widget takes the spare height, so the controls stay together at the
    // top.
    grid->setRowStretch(row, 1);

    // Tab goes as the eye does: row by row, left to right.
    QList<QWidget *> chain{Subtitles, SubtitleLanguages, AutoSubtitles, SponsorBlock};
    for (QCheckBox *c : std::as_const(SponsorCategories))
        chain << c;
    chain << JustTheMusic << EmbedChapters << SplitChapters << RateLimit << Proxy << Archive;
    // setTabOrder links two widgets at a time, so the chain is joined pair by pair. firstControl
    // and lastControl must name its two ends.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));

    // Connected only once languagesProblem and the category boxes exist, because showChoices uses
    // them.
    connect(Subtitles, &QComboBox::currentIndexChanged, this, &DownloadOptionsPage::showChoices);
    connect(SponsorBlock, &QComboBox::currentIndexChanged, this, &DownloadOptionsPage::showChoices);
    for (QCheckBox *c : std::as_const(SponsorCategories))
        connect(c, &QCheckBox::toggled, this, &DownloadOptionsPage::showChoices);
    // clicked follows the user's action only; toggled would also follow the setChecked in
    // showChoices and turn a derived state into a command.
    connect(JustTheMusic, &QCheckBox::clicked, this, &DownloadOptionsPage::justTheMusicClicked);
    showChoices();
}

QCheckBox *DownloadOptionsPage::nonMusic() const
{
    const auto &categories = DownloadSettingsStore::sponsorCategories();
    // Boxes and categories share their index. showChoices and justTheMusicClicked use the result
    // without a null test, so the list must keep an entry named MusicCategory.
    for (int i = 0; i < categories.size(); ++i)
        if (categories.at(i).engineName == MusicCategory)
            return SponsorCategories.at(i);
    return nullptr;
}

// Only what the chosen mode uses can be reached and changed; "Just the
// music" says whether the non-music sections are removed, whichever way
// that was chosen.
void DownloadOptionsPage::showChoices()
{
    const bool subtitles = Subtitles->currentIndex() != int(DownloadOptions::Subtitles::Off);
    SubtitleLanguages->setEnabled(subtitles);
    AutoSubtitles->setEnabled(subtitles);
    // A message about languages that no longer matter is taken away; the check itself also passes
    // while the field is disabled.
    if (!subtitles)
        languagesProblem->clear();
    const bool sponsorBlock = SponsorBlock->currentIndex() != int(DownloadOptions::SponsorBlock::Off);
    // The ticks are kept while the boxes are disabled, so a return to marking or removing finds
    // the same kinds chosen.
    for (QCheckBox *c : std::as_const(SponsorCategories))
        c->setEnabled(sponsorBlock);
    // Setting the box from code sends no clicked signal, so justTheMusicClicked does not run in
    // turn. In the mode that marks chapters the box stays unticked, even with the non-music
    // category ticked.
    JustTheMusic->setChecked(SponsorBlock->currentIndex() == int(DownloadOptions::SponsorBlock::Remove)
                             && nonMusic()->isChecked());
    // Once told, the message follows the choices.
    if (!CategoryProblem->isHidden())
        showCategoryProblem();
}

void DownloadOptionsPage::justTheMusicClicked(bool on)
{
    if (on) {
        // Each change here runs showChoices before the next one. With SponsorBlock off and the
        // non-music box unticked, choosing Remove first unticks JustTheMusic again, and ticking
        // the category then restores it.
        SponsorBlock->setCurrentIndex(int(DownloadOptions::SponsorBlock::Remove));
        nonMusic()->setChecked(true);
        return;
    }
    // Other ticked categories keep the mode at Remove: with sponsor ticked as well, only the
    // non-music kind is given up.
    nonMusic()->setChecked(false);
    // With nothing else to remove, SponsorBlock has nothing to do.
    if (std::none_of(SponsorCategories.cbegin(), SponsorCategories.cend(),
                     [](const QCheckBox *c) { return c->isChecked(); }))
        SponsorBlock->setCurrentIndex(int(DownloadOptions::SponsorBlock::Off));
}

QString DownloadOptionsPage::categoryProblem() const
{
    // Ticks count whether or not the boxes are enabled, but having none matters only while
    // SponsorBlock is on.
    const bool none = std::none_of(SponsorCategories.cbegin(), SponsorCategories.cend(),
                                   [](const QCheckBox *c) { return c->isChecked(); });
    return none && SponsorBlock->currentIndex() != int(DownloadOptions::SponsorBlock::Off) ? tr(NoCategoryText)
                                                                                            : QString();
}

void DownloadOptionsPage::showCategoryProblem()
{
    const QString text = categoryProblem();
    CategoryProblem->setText(text);
    // An empty text hides the label, and from then on showChoices leaves it alone: unticking the
    // last box again brings no message until firstProblem is next called.
    CategoryProblem->setVisible(!text.isEmpty());
    SponsorBlock->setAccessibleDescription(text.isEmpty() ? SponsorBlock->toolTip() : text);
}

DownloadSettings DownloadOptionsPage::settings(const DownloadSettings &fallback) const
{
    DownloadSettings s;
    DownloadOptions &o = s.options;
    o.subtitles = DownloadOptions::Subtitles(Subtitles->currentIndex());
    // The check also covers a disabled field, so a refused text left behind with subtitles off
    // still gives fallback's languages.
    o.subtitleLanguages = checked(SubtitleLanguages, fallback.options.subtitleLanguages,
                                  &OptionInput::languagesProblem);
    o.autoSubtitles = AutoSubtitles->isChecked();
    o.sponsorBlock = DownloadOptions::SponsorBlock(SponsorBlock->currentIndex());
    o.sponsorCategories.clear();
    const auto &categories = DownloadSettingsStore::sponsorCategories();
    for (int i = 0; i < categories.size(); ++i)
        if (SponsorCategories.at(i)->isChecked())
            o.sponsorCategories << categories.at(i).engineName;
    // Mode and categories are taken from fallback together; the shown mode beside fallback's
    // categories would be a combination nobody chose.
    if (!categoryProblem().isEmpty()) {
        o.sponsorBlock = fallback.options.sponsorBlock;
        o.sponsorCategories = fallback.options.sponsorCategories;
    }
    o.embedChapters = EmbedChapters->isChecked();
    o.splitChapters = SplitChapters->isChecked();
    o.rateLimit = checked(RateLimit, fallback.options.rateLimit, &OptionInput::rateLimitProblem);
    s.archive = Archive->isChecked();
    s.proxy = checked(Proxy, fallback.proxy, &OptionInput::proxyProblem);
    return s;
}

void DownloadOptionsPage::setSettings(const DownloadSettings &s)
{
    const DownloadOptions &o = s.options;
    Subtitles->setCurrentIndex(int(o.subtitles));
    SubtitleLanguages->setText(o.subtitleLanguages);
    AutoSubtitles->setChecked(o.autoSubtitles);
    {
        // The mode and its categories arrive together.
        const QSignalBlocker quiet(SponsorBlock);
        // Without the blockers showChoices would run after each change, with the new mode beside
        // categories of the old settings. The one call at the end covers them all.
        SponsorBlock->setCurrentIndex(int(o.sponsorBlock));
        const auto &categories = DownloadSettingsStore::sponsorCategories();
        for (int i = 0; i < categories.size(); ++i) {
            const QSignalBlocker quietBox(SponsorCategories.at(i));
            SponsorCategories.at(i)->setChecked(o.sponsorCategories.contains(categories.at(i).engineName));
        }
    }
    EmbedChapters->setChecked(o.embedChapters);
    SplitChapters->setChecked(o.splitChapters);
    RateLimit->setText(o.rateLimit);
    Proxy->setText(s.proxy);
    Archive->setChecked(s.archive);
    languagesProblem->clear();
    rateProblem->clear();
    proxyProblem->clear();
    // Hidden before showChoices, which would otherwise renew a message that is still showing.
    // Newly set choices thus start without messages until firstProblem asks for them.
    CategoryProblem->hide();
    showChoices();
}

QWidget *DownloadOptionsPage::firstProblem()
{
    // Every message is shown, the first field at fault named.
    const bool languages = !languagesProblem->show().isEmpty();
    // All four checks run before the first return, since returning early would leave the later
    // messages unshown.
    showCategoryProblem();
    const bool categories = !categoryProblem().isEmpty();
    const bool rate = !rateProblem->show().isEmpty();
    const bool proxy = !proxyProblem->show().isEmpty();
    // Tested in the order of the page, so the topmost control at fault is returned. For the
    // categories that is the mode list, because no single box is wrong.
    if (languages)
        return SubtitleLanguages;
    if (categories)
        return SponsorBlock;
    if (rate)
        return RateLimit;
    if (proxy)
        return Proxy;
    return nullptr;
}

QWidget *DownloadOptionsPage::firstControl() const { return Subtitles; }

QWidget *DownloadOptionsPage::lastControl() const { return Archive; }
