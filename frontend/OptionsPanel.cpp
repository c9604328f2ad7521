/*
 * Builds the audio and video tabs with their lists and the normalise switch, and reads them back
 * as one DownloadChoice. The lists are filled from DownloadArgs, and choice() hands back positions
 * in them, not texts, so their order must stay that of DownloadArgs. Nothing is cached: each call
 * to choice() reads the controls anew. Choosing an audio entry also asks for the keyboard to go to
 * the search box.
 */
#include "frontend/OptionsPanel.h"

#include "controls/TjoyButton.h"
#include "controls/ButtonFaces.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace {

// entries must not be empty: an empty list has no current entry, and choice() would then report
// -1.
QComboBox *makeList(const QStringList &entries, const QString &name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(entries);
    list->setCurrentIndex(0);
    list->setEditable(false); // one of the entries is always chosen
    return list;
}

} // namespace

OptionsPanel::OptionsPanel(QWidget *parent) : QWidget(parent)
{
    AudioVideo = new QTabWidget(this);
    AudioVideo->setObjectName(QStringLiteral("AudioVideo"));

    // Made without a parent; addTab() below hands the sheet to the tab widget, which then owns it.
    AudioSheet = new QWidget;
    AudioSheet->setObjectName(QStringLiteral("AudioSheet"));
    combobox3 = makeList(DownloadArgs::audioEntries(), QStringLiteral("combobox3"), AudioSheet);
    bnormalizar = new TjoyButton(AudioSheet);
    bnormalizar->setObjectName(QStringLiteral("bnormalizar"));
    bnormalizar->SetGraphic(ButtonFaces::switchStrip(QSize(18, 18), AudioSheet->devicePixelRatioF()));
    bnormalizar->setStyle(TjoyButton::bsSwitch);
    bnormalizar->setTickBox(true);
    const QString normalizeCaption = tr("Normalize 0 Db ( recommended ) ");
    bnormalizar->setToolTip(normalizeCaption);
    // The caption stands in a separate label, so the switch needs the name itself for a screen
    // reader.
    bnormalizar->setAccessibleName(normalizeCaption);
    auto *audioRow = new QHBoxLayout(AudioSheet);
    auto *audioQuality = new QLabel(tr("Select Quality:"), AudioSheet);
    audioQuality->setBuddy(combobox3);
    combobox3->setAccessibleName(tr("Audio quality"));
    audioRow->addWidget(audioQuality);
    audioRow->addWidget(combobox3, 1);
    audioRow->addSpacing(16);
    audioRow->addWidget(bnormalizar);
    audioRow->addWidget(new QLabel(normalizeCaption, AudioSheet));

    VideoSheet = new QWidget;
    VideoSheet->setObjectName(QStringLiteral("VideoSheet"));
    ComboBox1 = makeList(DownloadArgs::heightEntries(), QStringLiteral("ComboBox1"), VideoSheet);
    ComboBox2 = makeList(DownloadArgs::formatEntries(), QStringLiteral("ComboBox2"), VideoSheet);
    auto *videoRow = new QHBoxLayout(VideoSheet);
    auto *videoQuality = new QLabel(tr("Select Quality:"), VideoSheet);
    videoQuality->setBuddy(ComboBox1);
    ComboBox1->setAccessibleName(tr("Video quality"));
    videoRow->addWidget(videoQuality);
    videoRow->addWidget(ComboBox1, 1);
    videoRow->addSpacing(16);
    auto *videoFormat = new QLabel(tr("Select Format:"), VideoSheet);
    videoFormat->setBuddy(ComboBox2);
    ComboBox2->setAccessibleName(tr("Video format"));
    videoRow->addWidget(videoFormat);
    videoRow->addWidget(ComboBox2, 1);

    // Audio must stay the first tab, as choice() takes index 0 to mean audio.
    AudioVideo->addTab(AudioSheet, tr("Audio"));
    AudioVideo->addTab(VideoSheet, tr("Video"));
    // Tab stops on the tab row, which a screen reader names before its tab.
    AudioVideo->setAccessibleName(tr("Audio or video"));
    AudioVideo->tabBar()->setAccessibleName(AudioVideo->accessibleName());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AudioVideo);

    // activated comes only from the user's choice, so setting the list from code does not move the
    // keyboard. It also comes when the entry already chosen is picked again.
    connect(combobox3, QOverload<int>::of(&QComboBox::activated), this,
            &OptionsPanel::combobox3Select);
}

// The entries of both tabs are filled in whichever is in front; audio tells which tab that is. For
// example, with Video in front and its second height chosen, audio is false and heightEntry is 1,
// while audioEntry still holds the audio list's position.
DownloadChoice OptionsPanel::choice() const
{
    DownloadChoice c;
    c.audio = AudioVideo->currentIndex() == 0;
    c.audioEntry = combobox3->currentIndex();
    c.heightEntry = ComboBox1->currentIndex();
    c.formatEntry = ComboBox2->currentIndex();
    c.normalize = normalize();
    return c;
}

bool OptionsPanel::normalize() const
{
    return bnormalizar->Down();
}

void OptionsPanel::setNormalize(bool down)
{
    bnormalizar->setDown(down);
}

void OptionsPanel::combobox3Select(int)
{
    emit searchFocusRequested();
}
