#include "settings/TConfig.h"

#include "controls/AlertCaption.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
TConfig::FolderPicker &pickerSlot()
{
    static TConfig::FolderPicker picker = &TConfig::pickFolderWithDialog;
    return picker;
}

const QString LineBreakFolderText = QStringLiteral(
    "The folder name holds a line break and cannot be used as the download folder.");
} // namespace

TConfig::TConfig(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Config"));
    setWindowTitle(QStringLiteral("Config"));
    // Read out as what the gear button that opens it is called.
    setAccessibleName(QStringLiteral("Settings"));

    Label14 = new QLabel(QStringLiteral("Download Folder"), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    QFont bold = Label14->font();
    bold.setBold(true);
    Label14->setFont(bold);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setFixedWidth(552);
    Label14->setBuddy(Edit1);
    Edit1->setAccessibleName(Label14->text());

    Button1 = new QPushButton(QStringLiteral("..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedWidth(32);
    Button1->setAccessibleName(QStringLiteral("Choose the download folder"));
    Button1->setToolTip(Button1->accessibleName());

    Button3 = new QPushButton(QStringLiteral("Save"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // Enter presses the button that has the focus; anywhere else it saves.
    Button3->setDefault(true);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(Edit1);
    folderRow->addWidget(Button1);
    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveRow->addWidget(Button3);
    saveRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(Label14);
    layout->addLayout(folderRow);
    layout->addSpacing(8);
    layout->addLayout(saveRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TConfig::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TConfig::Button3Click);
}

ClipvaneSettings TConfig::loadcfg()
{
    current = readCfgFile(cfgFilePath(), defaultDownloadFolder());
    Edit1->setText(current.pathdownload);
    emit settingsLoaded(current);
    return current;
}

bool TConfig::savecfg()
{
    ClipvaneSettings next = provider ? provider() : current;
    next.pathdownload = Edit1->text();
    current = next;

    QString error;
    if (!folderFitsCfg(next.pathdownload))
        error = LineBreakFolderText;
    else if (writeFileReplacing(cfgFilePath(), serializeCfg(next), &error)) {
        emit pathdownloadChanged(next.pathdownload);
        return true;
    }
    emit saveFailed(error);
    QMessageBox::critical(isVisible() ? static_cast<QWidget *>(this) : parentWidget(),
                          AlertCaption::Error, error);
    return false;
}

void TConfig::setSettingsProvider(SettingsProvider p) { provider = std::move(p); }

int TConfig::showModalFor(QWidget *mainWindow)
{
    adjustSize();
    if (mainWindow) {
        const QRect frame = mainWindow->frameGeometry();
        QRect r(QPoint(), frameGeometry().size());
        r.moveCenter(frame.center());
        move(r.topLeft());
    }
    return exec();
}

bool TConfig::changeFolder(QWidget *mainWindow)
{
    // The chooser opens where the downloads go now.
    const QString picked = pickerSlot()(mainWindow, downloadfolder());
    if (picked.isEmpty())
        return false;
    if (!setDownloadFolder(picked, mainWindow))
        return false;
    savecfg();
    return true;
}

QString TConfig::downloadfolder() const { return Edit1->text(); }

bool TConfig::setDownloadFolder(const QString &folder, QWidget *messageParent)
{
    if (!folderFitsCfg(folder)) {
        QMessageBox::warning(messageParent ? messageParent : this, AlertCaption::Warning,
                             LineBreakFolderText);
        return false;
    }
    Edit1->setText(withTrailingSeparator(QDir::toNativeSeparators(folder)));
    return true;
}

QString TConfig::pickFolderWithDialog(QWidget *parent, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(parent, QString(), startFolder,
                                             QFileDialog::ShowDirsOnly);
}

void TConfig::setFolderPicker(FolderPicker picker)
{
    pickerSlot() = picker ? std::move(picker) : FolderPicker(&TConfig::pickFolderWithDialog);
}

TConfig::FolderPicker TConfig::folderPicker() { return pickerSlot(); }

void TConfig::Button1Click()
{
    const QString picked = pickerSlot()(this, downloadfolder());
    if (!picked.isEmpty())
        setDownloadFolder(picked, this);
}

void TConfig::Button3Click()
{
    if (savecfg())
        accept();
}
