#pragma once
// The download options above the panels: audio or video, quality, container
// and the normalise switch. Everything queued or downloaded next is built
// from choice().
#include "engine/EngineArgs.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QTabWidget;
class TjoyButton;

class OptionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPanel(QWidget *parent = nullptr);

    // The controls as they stand now.
    DownloadChoice choice() const;

    // The normalise switch; its state comes from and goes to the settings.
    bool normalize() const;
    void setNormalize(bool down);

    QTabWidget *AudioVideo = nullptr;
    QWidget *AudioSheet = nullptr;
    QWidget *VideoSheet = nullptr;
    QComboBox *combobox3 = nullptr; // audio format and quality
    TjoyButton *bnormalizar = nullptr; // switch
    QComboBox *ComboBox1 = nullptr; // largest picture height
    QComboBox *ComboBox2 = nullptr; // container

signals:
    // An audio entry was chosen: the search box takes the keyboard next.
    void searchFocusRequested();

public slots:
    void combobox3Select(int index);
};
