/*
 * Fetches yt-dlp and Deno into the kit folder in asynchronous steps. start() queues them,
 * runNext() takes one at a time, and a step ends by calling runNext() or fail(). For each part one
 * step reads the published SHA-256 digest and the next downloads into a staged file, which must
 * match it. Finished files wait in m_ready until the queue is empty; then placeReady() moves them
 * all into place, so an earlier failure leaves the installed files untouched. Only one run goes on
 * at a time, with m_transfer holding its current download and m_check the trial start of the new
 * engine.
 */
#include "updates/EngineKitFetcher.h"

#include "engine/EngineKit.h"
#include "updates/NetworkSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>
#include <QRandomGenerator>
#include <QTimer>

#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// A SHA-256 list is a few dozen lines.
constexpr qint64 MaxListBytes = 64 * 1024;
// The engine's first start unpacks nothing but may be slow on a busy machine.
constexpr int EngineCheckMs = 60000;

// In the user's way of writing numbers.
QString megabytes(qint64 bytes)
{
    // Counts in units of 1024 * 1024 with one decimal: 1572864 bytes give 1.5, written with the
    // locale's decimal sign.
    return EngineKitFetcher::tr("%1 MB").arg(QLocale().toString(double(bytes) / (1024.0 * 1024.0), 'f', 1));
}

// A name an unpacker could be led outside its folder by: absolute, or with
// a ".." step.
bool leavesItsFolder(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    // Only a whole step equal to ".." counts: "a/../b" is refused, "a..b" is not. Backslashes
    // separate steps too.
    for (const QString &step : name.split(QRegularExpression(QStringLiteral("[/\\\\]"))))
        if (step == QLatin1String(".."))
            return true;
    return false;
}

QUrl assetUrl(const QString &folder, const QString &name)
{
    // Trailing slashes are dropped so that exactly one separates folder and name, however the
    // setting is written.
    QString base = folder;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QLatin1Char('/') + name);
}

} // namespace

// A file written beside its place in the kit under a name of its own; it is
// removed unless it was put in place. A plain file, really closed before it
// runs (an open writer makes exec fail with "Text file busy").
class StagedFile : public QFile {
public:
    using QFile::QFile;
    // Failure paths need no clean-up of their own: dropping the owning pointer deletes the file.
    ~StagedFile() override
    {
        if (!placed) {
            close();
            remove();
        }
    }
    // Set by placeReady() after the rename, when the staged name no longer exists.
    bool placed = false;
};

// State of the one download in progress. Without a file it is a digest list gathered in body; with
// one, each chunk goes to disk and into the hash as it arrives, so a large download is never held
// in memory.
struct EngineKitFetcher::Transfer {
    QPointer<QNetworkReply> reply;
    QString label;
    QByteArray body;                       // lists
    std::unique_ptr<StagedFile> file;  // downloads
    QCryptographicHash hash{QCryptographicHash::Sha256};
    qint64 received = 0;
    // This and writeFailed are set before abort(), so that onTransferEnded() can tell these ends
    // from a time-out, which gives the same error code.
    bool tooLarge = false;
    bool writeFailed = false;
    QString writeError;
    // Runs once the reply has arrived complete and without error. download() sets it for files,
    // fetchList() for lists.
    std::function<void()> whole;
};

EngineKitFetcher::EngineKitFetcher(const QString &kitFolder, QObject *parent)
    : QObject(parent)
    , m_kitFolder(QDir::cleanPath(kitFolder))
    , m_manager(new QNetworkAccessManager(this))
{
    // The Python version decides which build fits, so the constructor waits for it, up to 5 s.
    // Both output channels are read because old Python releases print their version to stderr.
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.setStandardInputFile(QProcess::nullDevice());
    python.start(QStringLiteral("python3"), {QStringLiteral("--version")});
    if (python.waitForFinished(5000))
        m_pythonVersion = QString::fromUtf8(python.readAll()).trimmed();
    else
        python.kill();
    const auto py = EngineKit::parsePythonVersion(m_pythonVersion);
    // A major version of 0 means the output was no version. It is cleared so that an error text is
    // not shown as one in engineChoiceText().
    if (py.first == 0)
        m_pythonVersion.clear();
    const QString arch = QSysInfo::currentCpuArchitecture();
    m_engineAsset = EngineKit::engineAssetName(py.first, py.second, arch);
    m_jsRuntimeAsset = EngineKit::jsRuntimeAssetName(arch);
}

EngineKitFetcher::~EngineKitFetcher()
{
    // Each disconnect comes before its abort() or kill(), which would otherwise lead back into the
    // handlers and report an end while the object is being destroyed.
    m_steps.clear();
    if (m_transfer && m_transfer->reply) {
        m_transfer->reply->disconnect(this);
        m_transfer->reply->abort();
    }
    if (m_check) {
        m_check->disconnect(this);
        m_check->kill();
        m_check->waitForFinished(1000);
    }
}

// Serves both the plan shown beforehand and, when no build fits, the failure message of the first
// engine step.
QString EngineKitFetcher::engineChoiceText() const
{
    if (m_engineAsset.isEmpty())
        return tr("No yt-dlp build fits this machine (%1, %2).")
            .arg(QSysInfo::currentCpuArchitecture(),
                 m_pythonVersion.isEmpty() ? tr("no python3") : m_pythonVersion);
    if (m_engineAsset == EngineKit::EngineZipapp)
        return tr("the platform-independent yt-dlp, run by this machine's %1").arg(m_pythonVersion);
    if (m_pythonVersion.isEmpty())
        return tr("the standalone %1 (its own Python inside; this machine has no python3 %2.%3 or newer)")
            .arg(m_engineAsset)
            .arg(EngineKit::MinPythonMajor)
            .arg(EngineKit::MinPythonMinor);
    return tr("the standalone %1 (its own Python inside; this machine's %2 is older than %3.%4)")
        .arg(m_engineAsset, m_pythonVersion)
        .arg(EngineKit::MinPythonMajor)
        .arg(EngineKit::MinPythonMinor);
}

QString EngineKitFetcher::planText(Parts parts) const
{
    QStringList what;
    if (parts & EnginePart)
        what << QStringLiteral("\"%1\" (%2)").arg(m_engineAsset, engineChoiceText());
    if (parts & JsRuntimePart) {
        if (m_jsRuntimeAsset.isEmpty())
            what << tr("no JavaScript runtime (Deno publishes none for %1)")
                        .arg(QSysInfo::currentCpuArchitecture());
        else
            what << tr("\"%1\" (Deno, the JavaScript runtime the site's pages need)")
                        .arg(m_jsRuntimeAsset);
    }
    QString list = what.value(0);
    if (what.size() > 1)
        //: Two things to fetch: %1 the engine, %2 the JavaScript runtime.
        list = tr("%1 and %2").arg(what.at(0), what.at(1));
    //: %1: what is fetched, %2: the folder it goes into.
    return tr("%1, into %2").arg(list, QDir::toNativeSeparators(m_kitFolder));
}

// False means only that another run is going on. After true the outcome comes through finished(),
// even when the folder cannot be made.
bool EngineKitFetcher::start(Parts parts)
{
    if (m_running)
        return false;
    m_running = true;
    m_done.clear();
    m_engineVersion.clear();
    m_steps.clear();
    m_ready.clear();
    if (parts & EnginePart) {
        m_steps << [this] {
            if (m_engineAsset.isEmpty())
                return fail(engineChoiceText());
            fetchList(assetUrl(networkSettings().engineReleaseUrl, EngineKit::EngineSumsFile), m_engineAsset,
                      &m_engineDigest);
        };
        // The digest is passed by address because it is not known while the queue is built; the
        // step before fills it in.
        m_steps << [this] {
            download(assetUrl(networkSettings().engineReleaseUrl, m_engineAsset), m_engineAsset,
                     &m_engineDigest, [this](StagedFile &f) { installEngine(f); });
        };
    }
    // A machine without a Deno build just skips this part, whereas a missing engine build fails
    // the run.
    if ((parts & JsRuntimePart) && !m_jsRuntimeAsset.isEmpty()) {
        m_steps << [this] {
            fetchList(assetUrl(networkSettings().jsRuntimeReleaseUrl,
                               m_jsRuntimeAsset + EngineKit::JsRuntimeSumsSuffix),
                      m_jsRuntimeAsset, &m_jsRuntimeDigest);
        };
        m_steps << [this] {
            // The digest just fetched is compared with the one stored at the last installation,
            // which saves the large download when the release is the same.
            if (jsRuntimeUpToDate(m_jsRuntimeDigest)) {
                m_done << tr("Deno is up to date");
                return runNext();
            }
            download(assetUrl(networkSettings().jsRuntimeReleaseUrl, m_jsRuntimeAsset), m_jsRuntimeAsset,
                     &m_jsRuntimeDigest, [this](StagedFile &f) { installJsRuntime(f); });
        };
    }
    if (!QDir().mkpath(m_kitFolder)) {
        // Reported from the event loop, as every other end.
        QTimer::singleShot(0, this, [this] {
            fail(tr("The folder %1 could not be made.").arg(QDir::toNativeSeparators(m_kitFolder)));
        });
        return true;
    }
    QTimer::singleShot(0, this, &EngineKitFetcher::runNext);
    return true;
}

void EngineKitFetcher::cancel()
{
    // Cancelling is a failure like any other, so finished(false, ...) is emitted before this
    // returns.
    if (!m_running)
        return;
    fail(tr("Cancelled."));
}

void EngineKitFetcher::runNext()
{
    // cancel() may have ended the run while this call was still waiting in the event loop.
    if (!m_running)
        return;
    if (m_steps.isEmpty()) {
        // On failure placeReady() has already reported through fail(), so nothing more is emitted
        // here.
        if (!placeReady())
            return;
        // Cleared before the signal, so that a slot may call start() again at once.
        m_running = false;
        emit finished(true, m_done.join(QStringLiteral("; ")) + QLatin1Char('.'));
        return;
    }
    // Taken off the queue before it runs: the step may reach fail(), which clears m_steps and
    // would destroy the function being executed.
    const Step step = m_steps.takeFirst();
    step();
}

void EngineKitFetcher::fail(const QString &why)
{
    // Only the first failure of a run is reported; later calls find it ended.
    if (!m_running)
        return;
    m_running = false;
    m_steps.clear();
    // Whatever was fetched or in flight is dropped with its temporary file.
    m_ready.clear();
    m_engineVersion.clear();
    if (m_transfer) {
        if (m_transfer->reply) {
            // Disconnected first, because abort() emits finished and would re-enter
            // onTransferEnded().
            m_transfer->reply->disconnect(this);
            m_transfer->reply->abort();
            m_transfer->reply->deleteLater();
        }
        m_transfer.reset();
    }
    if (m_check) {
        m_check->disconnect(this);
        m_check->kill();
        m_check->waitForFinished(1000);
        m_check->deleteLater();
    }
    // Comes last, when transfer, process and queue are already cleared, so a slot may start a new
    // run from here.
    emit finished(false, why);
}

void EngineKitFetcher::fetchList(const QUrl &url, const QString &assetName, QByteArray *digest)
{
    download(url, url.fileName(), nullptr, nullptr);
    // Without a file download() has no early failure, so m_transfer is set here. Assigning the
    // handler after the request was sent is in time, because the reply's signals come from the
    // event loop.
    m_transfer->whole = [this, assetName, digest, url] {
        const auto sums = EngineKit::parseSha256List(m_transfer->body);
        if (!sums.contains(assetName))
            return fail(tr("The release's SHA-256 list (%1) has no entry for %2.")
                            .arg(url.toDisplayString(), assetName));
        *digest = sums.value(assetName);
        m_transfer.reset();
        runNext();
    };
}

void EngineKitFetcher::download(const QUrl &url, const QString &label, const QByteArray *digest,
                                std::function<void(StagedFile &)> whole)
{
    m_transfer = std::make_unique<Transfer>();
    Transfer *t = m_transfer.get();
    t->label = label;
    if (whole) {
        t->file = newKitFile(label);
        if (!t->file)
            return fail(tr("No file can be written in %1.").arg(QDir::toNativeSeparators(m_kitFolder)));
        t->whole = [this, digest, whole] {
            Transfer *t = m_transfer.get();
            // The hash was fed while the chunks arrived, so the file is not read again. toHex()
            // gives lower-case digits, and *digest must have the same form.
            const QByteArray got = t->hash.result().toHex();
            if (got != *digest)
                return fail(tr("%1 does not match the SHA-256 digest published with its release.")
                                .arg(t->label));
            whole(*t->file);
        };
    }

    QNetworkRequest request(url);
    // Limits silence, not the total time: a large file may take as long as it needs while bytes
    // keep coming.
    request.setTransferTimeout(networkSettings().requestTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    t->reply = m_manager->get(request);
    connect(t->reply, &QNetworkReply::readyRead, this, [this] {
        Transfer *t = m_transfer.get();
        if (!t || !t->reply)
            return;
        const QByteArray chunk = t->reply->readAll();
        t->received += chunk.size();
        if (!t->file) {
            t->body += chunk;
            if (t->body.size() > MaxListBytes) {
                t->tooLarge = true;
                // abort() emits finished, and onTransferEnded() then drops the transfer through
                // fail(). t must not be touched after it, here or in the write failure below.
                t->reply->abort();
            }
            return;
        }
        t->hash.addData(chunk);
        // A short write counts as a failure too. The error text is saved first, since the file is
        // gone once the abort has been handled.
        if (t->file->write(chunk) != chunk.size()) {
            t->writeFailed = true;
            t->writeError = t->file->errorString();
            t->reply->abort();
        }
    });
    connect(t->reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // Lists report no progress. A size the server does not give is passed on as -1.
        if (m_transfer && m_transfer->file)
            emit progress(total > 0 ? tr("Downloading %1: %2 of %3")
                                          .arg(m_transfer->label, megabytes(received), megabytes(total))
                                    : tr("Downloading %1: %2").arg(m_transfer->label, megabytes(received)),
                          received, total > 0 ? total : -1);
    });
    connect(t->reply, &QNetworkReply::finished, this, &EngineKitFetcher::onTransferEnded);
    if (t->file)
        emit progress(tr("Downloading %1 from %2").arg(label, url.host()), 0, -1);
}

void EngineKitFetcher::onTransferEnded()
{
    Transfer *t = m_transfer.get();
    if (!t || !t->reply)
        return;
    QNetworkReply *r = t->reply;
    r->deleteLater();
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const qint64 declared = r->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    // The order of these tests matters: our own aborts also appear as a cancelled operation, so
    // their flags are looked at first.
    if (t->writeFailed)
        return fail(tr("%1 could not be written into %2: %3")
                        .arg(t->label, QDir::toNativeSeparators(m_kitFolder), t->writeError));
    if (t->tooLarge)
        return fail(tr("%1 is larger than a SHA-256 list can be.").arg(r->url().toDisplayString()));
    // What remains is the transfer time-out, since cancel() and the destructor disconnect before
    // they abort.
    if (r->error() == QNetworkReply::OperationCanceledError)
        return fail(tr("%1: no answer from %2 within %L3 s.")
                        .arg(t->label, r->url().host())
                        .arg(networkSettings().requestTimeoutMs / 1000.0));
    // Comes before the general error because a 404 sets that as well, and the status says more. A
    // status of 0 means no HTTP answer arrived and falls through to the error below.
    if (status != 0 && status != 200)
        return fail(tr("%1: the server answered HTTP %2 for %3.")
                        .arg(t->label)
                        .arg(status)
                        .arg(r->url().toDisplayString()));
    if (r->error() != QNetworkReply::NoError)
        return fail(QStringLiteral("%1: %2").arg(t->label, r->errorString()));
    // A missing length header reads as 0 and skips this test. With 1000 bytes declared, 990
    // received are refused.
    if (declared > 0 && t->received != declared)
        return fail(tr("%1 arrived incomplete (%2 of %3 bytes).")
                        .arg(t->label)
                        .arg(t->received)
                        .arg(declared));
    // QFile buffers its writes, so a full disk may show only at this flush.
    if (t->file && !t->file->flush())
        return fail(tr("%1 could not be written into %2: %3")
                        .arg(t->label, QDir::toNativeSeparators(m_kitFolder), t->file->errorString()));
    // The finished reply is already due for deletion, so a fail() from the handler must not abort
    // it again.
    t->reply = nullptr;
    // Held here: what it runs may drop the transfer it came with.
    const std::function<void()> whole = std::move(t->whole);
    whole();
}

std::unique_ptr<StagedFile> EngineKitFetcher::newKitFile(const QString &name)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString unique = QString::number(QRandomGenerator::global()->generate64(), 36);
        // Staged in the kit folder itself, because a rename is a single step only within one file
        // system.
        auto file = std::make_unique<StagedFile>(QDir(m_kitFolder).filePath(QStringLiteral(".%1.%2").arg(name, unique)));
        // NewOnly refuses a name that exists, so no other file is overwritten. A folder that
        // cannot be written to fails all eight attempts and gives nullptr.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file;
    }
    return nullptr;
}

// On failure it has already called fail(), so callers just return. Everyone may read and run the
// file, only the owner may write it.
bool EngineKitFetcher::makeExecutable(StagedFile &file, const QString &name)
{
    if (file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                            | QFileDevice::ExeOther))
        return true;
    fail(tr("%1 could not be made executable: %2").arg(name, file.errorString()));
    return false;
}

bool EngineKitFetcher::placeReady()
{
    const QDir kit(m_kitFolder);
    const auto target = [&kit](const Ready &r) { return QFile::encodeName(kit.filePath(r.name)); };
    // Each old file is kept under a second name (a hard link) until every
    // new one is in place, so that a rename failing midway can put the old
    // ones back. Where the file system has no hard links, the old file is
    // still replaced in one step, only not put back.
    struct Old {
        QByteArray aside; // its second name, empty when it has none
        // False only when link() found no old file. Undoing then means deleting the new one.
        bool exists = true;
    };
    std::vector<Old> old(m_ready.size());
    for (size_t i = 0; i < m_ready.size(); ++i) {
        const QByteArray aside = QFile::encodeName(m_ready[i].file->fileName() + QStringLiteral(".old"));
        if (::link(target(m_ready[i]).constData(), aside.constData()) == 0)
            old[i].aside = aside;
        else
            old[i].exists = errno != ENOENT;
    }
    const auto dropAside = [&old] {
        for (const Old &o : old)
            if (!o.aside.isEmpty())
                ::unlink(o.aside.constData());
    };
    for (size_t i = 0; i < m_ready.size(); ++i) {
        // rename(2) replaces the old file in one step: an engine starting
        // meanwhile finds the old file or the new one, never a part.
        if (std::rename(QFile::encodeName(m_ready[i].file->fileName()).constData(), target(m_ready[i]).constData())
            == 0) {
            m_ready[i].file->placed = true;
            continue;
        }
        // Read at once, before the calls that undo the renames change errno.
        const QString why = QString::fromLocal8Bit(strerror(errno));
        // Only files before i were replaced. If the third of engine, runtime and digest fails, the
        // first two are put back; the third still has its staged name and is removed when fail()
        // clears m_ready.
        for (size_t j = 0; j < i; ++j) {
            if (!old[j].aside.isEmpty()) {
                if (std::rename(old[j].aside.constData(), target(m_ready[j]).constData()) == 0)
                    old[j].aside.clear();
            } else if (!old[j].exists) {
                ::unlink(target(m_ready[j]).constData());
            }
        }
        dropAside();
        fail(tr("%1 could not be put in place: %2")
                 .arg(QDir::toNativeSeparators(kit.filePath(m_ready[i].name)), why));
        return false;
    }
    dropAside();
    m_ready.clear();
    return true;
}

void EngineKitFetcher::installEngine(StagedFile &file)
{
    if (!makeExecutable(file, m_engineAsset))
        return;
    file.close();
    // The new engine must run before it replaces the one in use.
    emit progress(tr("Checking the new yt-dlp"), 0, -1);
    m_check = new QProcess(this);
    m_check->setProcessChannelMode(QProcess::MergedChannels);
    m_check->setStandardInputFile(QProcess::nullDevice());
    m_check->setWorkingDirectory(m_kitFolder);
    auto *timer = new QTimer(m_check);
    timer->setSingleShot(true);
    // The kill ends the process as a crash, so a hanging engine takes the "does not run" path
    // below. The timer is a child of the process and goes with it.
    connect(timer, &QTimer::timeout, m_check, [this] { m_check->kill(); });
    connect(m_check, &QProcess::finished, this, [this](int code, QProcess::ExitStatus how) {
        const QString out = QString::fromUtf8(m_check->readAll()).trimmed();
        m_check->deleteLater();
        // Both channels are merged, so warnings may come before the version: "a
        // warning\n2024.05.01" gives "2024.05.01". A last line that is no valid version date fails
        // the check.
        const QString version = out.section(QLatin1Char('\n'), -1).trimmed();
        if (how != QProcess::NormalExit || code != 0 || !EngineKit::versionDate(version).isValid())
            return fail(tr("The downloaded yt-dlp does not run on this machine: %1")
                            .arg(out.isEmpty() ? tr("exit code %1").arg(code) : out.left(300)));
        m_engineVersion = version;
        m_done << QStringLiteral("yt-dlp %1").arg(version);
        // The file is moved out before the transfer is dropped; otherwise it would be deleted with
        // it.
        m_ready.push_back({std::move(m_transfer->file), EngineKit::EngineFile});
        m_transfer.reset();
        runNext();
    });
    // A process that fails to start emits no finished signal, so this case needs its own handler.
    // Other errors are left to the one above.
    connect(m_check, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            fail(tr("The downloaded yt-dlp does not start on this machine: %1")
                     .arg(m_check->errorString()));
    });
    timer->start(EngineCheckMs);
    m_check->start(file.fileName(), {QStringLiteral("--version")});
}

bool EngineKitFetcher::jsRuntimeUpToDate(const QByteArray &digest) const
{
    // All three must hold: a runtime deleted by hand is fetched again even though its digest file
    // is still there. trimmed() takes off the newline written by installJsRuntime().
    const QDir kit(m_kitFolder);
    QFile stamp(kit.filePath(EngineKit::JsRuntimeDigestFile));
    return QFileInfo(kit.filePath(EngineKit::JsRuntimeFile)).isExecutable() && stamp.open(QIODevice::ReadOnly)
        && stamp.readAll().trimmed() == digest;
}

void EngineKitFetcher::installJsRuntime(StagedFile &zipFile)
{
    // libzip opens the file by its name, so nothing may be left in QFile's buffer.
    if (!zipFile.flush())
        return fail(tr("%1 could not be written: %2").arg(m_jsRuntimeAsset, zipFile.errorString()));
    emit progress(tr("Unpacking %1").arg(m_jsRuntimeAsset), 0, -1);
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipFile.fileName()).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return fail(tr("%1 is not a readable archive.").arg(m_jsRuntimeAsset));
    // Discarding closes the archive without writing anything back.
    const auto closeArchive = qScopeGuard([archive] { zip_discard(archive); });
    // Only "deno" is taken out, and under a name of our own; still, an
    // archive with a link or a name that leads outside its folder is not
    // one Deno publishes, and none of it is used.
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char *name = zip_get_name(archive, zip_uint64_t(i), 0);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &system, &attributes);
        // For entries made on Unix the upper 16 bits of the attributes hold the file mode, which
        // tells a symbolic link.
        const bool link = system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
        const QString entry = name ? QString::fromUtf8(name) : QString();
        if (!name || link || leavesItsFolder(entry))
            return fail(tr("%1 holds \"%2\", a link or a name outside its folder; it is not used.")
                            .arg(m_jsRuntimeAsset, entry));
    }
    const zip_int64_t index = zip_name_locate(archive, "deno", 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0)
        return fail(tr("%1 holds no \"deno\".").arg(m_jsRuntimeAsset));
    zip_file_t *entry = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!entry)
        return fail(tr("\"deno\" in %1 cannot be read.").arg(m_jsRuntimeAsset));
    // Guards run in reverse order, so the entry is closed before its archive, on every return
    // below.
    const auto closeEntry = qScopeGuard([entry] { zip_fclose(entry); });
    std::unique_ptr<StagedFile> out = newKitFile(EngineKit::JsRuntimeFile);
    if (!out)
        return fail(tr("No file can be written in %1.").arg(QDir::toNativeSeparators(m_kitFolder)));
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
        // A negative count is a read or unpacking error, zero the end of the entry.
        if (n < 0)
            return fail(tr("\"deno\" in %1 is damaged.").arg(m_jsRuntimeAsset));
        if (n == 0)
            break;
        if (out->write(buffer.constData(), n) != n)
            return fail(tr("deno could not be written into %1: %2")
                            .arg(QDir::toNativeSeparators(m_kitFolder), out->errorString()));
        total += zip_uint64_t(n);
    }
    if (!out->flush())
        return fail(tr("deno could not be written into %1: %2")
                        .arg(QDir::toNativeSeparators(m_kitFolder), out->errorString()));
    out->close();
    // The size is compared only when the archive states one.
    if ((stat.valid & ZIP_STAT_SIZE) && total != stat.size)
        return fail(tr("\"deno\" in %1 is shorter than the archive says.").arg(m_jsRuntimeAsset));
    if (!makeExecutable(*out, EngineKit::JsRuntimeFile))
        return;
    // Queued before its digest, and placeReady() keeps that order, so the new digest is never in
    // place ahead of the runtime it describes.
    m_ready.push_back({std::move(out), EngineKit::JsRuntimeFile});
    // The digest it came with, so that the same release is not fetched again.
    std::unique_ptr<StagedFile> stamp = newKitFile(EngineKit::JsRuntimeDigestFile);
    const QByteArray digestLine = m_jsRuntimeDigest + '\n';
    if (!stamp || stamp->write(digestLine) != digestLine.size() || !stamp->flush())
        return fail(tr("%1 could not be written into %2.")
                        .arg(EngineKit::JsRuntimeDigestFile, QDir::toNativeSeparators(m_kitFolder)));
    stamp->close();
    m_ready.push_back({std::move(stamp), EngineKit::JsRuntimeDigestFile});
    m_done << QStringLiteral("Deno");
    // This destroys zipFile and removes the downloaded archive, so neither may be used from here
    // on.
    m_transfer.reset();
    runNext();
}
