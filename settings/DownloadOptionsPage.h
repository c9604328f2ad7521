#pragma once
// The settings window's page of download options: subtitles, SponsorBlock,
// chapters, the speed limit, the proxy and the download archive. A value
// that is typed is checked where it is typed; one that is refused is never
// handed on.
#include "settings/DownloadSettings.h"

#include <QWidget>

class FieldProblem;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class DownloadOptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit DownloadOptionsPage(QWidget *parent = nullptr);

    // The choices as shown. A field whose value is refused gives fallback's
    // value instead, so that what was typed wrong never goes further.
    DownloadSettings settings(const DownloadSettings &fallback) const;
    void setSettings(const DownloadSettings &settings);

    // Checks every field and shows what is wrong; returns the first control
    // at fault, or null when every value may be used.
    QWidget *firstProblem();

    // The first and last controls in the order Tab goes through the page.
    QWidget *firstControl() const;
    QWidget *lastControl() const;

    QComboBox *Subtitles = nullptr;
    QLineEdit *SubtitleLanguages = nullptr;
    QCheckBox *AutoSubtitles = nullptr;
    QComboBox *SponsorBlock = nullptr;
    // One per category, in the order of DownloadSettingsStore::sponsorCategories().
    QList<QCheckBox *> SponsorCategories;
    QCheckBox *JustTheMusic = nullptr;
    QCheckBox *EmbedChapters = nullptr;
    QCheckBox *SplitChapters = nullptr;
    QLineEdit *RateLimit = nullptr;
    QLineEdit *Proxy = nullptr;
    QCheckBox *Archive = nullptr;

private:
    void showChoices();
    QString categoryProblem() const;
    void showCategoryProblem();
    void justTheMusicClicked(bool on);
    QCheckBox *nonMusic() const;

    QLabel *CategoryProblem = nullptr;
    FieldProblem *languagesProblem = nullptr;
    FieldProblem *rateProblem = nullptr;
    FieldProblem *proxyProblem = nullptr;
};
