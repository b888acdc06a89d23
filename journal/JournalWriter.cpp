#include "journal/JournalWriter.h"

#include "journal/Descriptor.h"

#include <QFile>
#include <QRandomGenerator>

#include <memory>
#include <mutex>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#else
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/random.h>
#include <sys/xattr.h>
#endif
#endif

namespace {

// The seam is read by delivery threads that may outlive everything else at
// exit, so it lives on the heap for good and is copied out under its lock.
std::mutex &seamLock()
{
    static auto *lock = new std::mutex;
    return *lock;
}

std::shared_ptr<const journal::FolderSeam> &seamSlot()
{
    static auto *slot = new std::shared_ptr<const journal::FolderSeam>;
    return *slot;
}

int seam(journal::Step step, const QString &folder)
{
    std::shared_ptr<const journal::FolderSeam> hook;
    {
        const std::lock_guard guard(seamLock());
        hook = seamSlot();
    }
    return hook && *hook ? (*hook)(step, folder) : 0;
}

// Hidden, so that no reader takes it for a record, and random: it says nothing
// of the name the record will have, so no one watching the folder can plant
// anything there before the record is placed.
constexpr char kTemporaryPrefix[] = ".lesson-";
constexpr char kTemporarySuffix[] = ".part";
constexpr int kTemporaryHexDigits = 16;

QString temporaryName()
{
    quint64 random = 0;
#ifdef Q_OS_LINUX
    // Straight from the kernel: a thread still writing at exit needs no library state.
    if (getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
        random = QRandomGenerator::system()->generate64();
#else
    random = QRandomGenerator::system()->generate64();
#endif
    return QLatin1String(kTemporaryPrefix)
        + QStringLiteral("%1").arg(random, kTemporaryHexDigits, 16, QLatin1Char('0'))
        + QLatin1String(kTemporarySuffix);
}

QString describe(const QString &what, int code)
{
#ifdef Q_OS_WIN
    return QStringLiteral("%1: error %2").arg(what).arg(code);
#else
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(code)));
#endif
}

} // namespace

namespace journal {

bool isTemporaryName(const QString &fileName)
{
    // By hand: a delivery left running at exit must not meet a static already destroyed.
    const QLatin1String prefix(kTemporaryPrefix);
    const QLatin1String suffix(kTemporarySuffix);
    if (fileName.size() != prefix.size() + kTemporaryHexDigits + suffix.size() || !fileName.startsWith(prefix)
        || !fileName.endsWith(suffix))
        return false;
    for (const QChar c : QStringView(fileName).mid(prefix.size(), kTemporaryHexDigits))
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
              || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

void setFolderSeam(FolderSeam hook)
{
    auto held = hook ? std::make_shared<const FolderSeam>(std::move(hook)) : nullptr;
    const std::lock_guard guard(seamLock());
    seamSlot() = std::move(held);
}

#ifndef Q_OS_WIN

namespace {

// The step's own errno, or the seam's.
int attempt(Step step, const QString &folder, const std::function<bool()> &call)
{
    if (const int injected = seam(step, folder))
        return injected;
    return call() ? 0 : errno;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC; // a write that takes nothing never will
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

// Whether the file at `name` holds exactly `bytes`. Opened without following a
// link and without waiting on a pipe; anything but a regular file is different.
bool holdsBytes(int dirFd, const QByteArray &name, const QByteArray &bytes)
{
    const Fd fd(::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != bytes.size())
        return false;
    QByteArray there;
    return journal::readUpTo(fd.get(), bytes.size() + 1, there) && there == bytes;
}

// A drop box lets its writers look names up in it but not list it, so the
// folder is opened only as a place to look names up in.
#ifdef O_PATH
constexpr int kFolderOpen = O_PATH;
#else
constexpr int kFolderOpen = O_RDONLY;
#endif

// Without a default ACL the pupil's umask would decide, and one of 077 makes a
// record the teacher cannot open. A default ACL is the school's own choice.
bool folderHasDefaultAcl(const QString &folder)
{
#ifdef Q_OS_LINUX
    return ::getxattr(QFile::encodeName(folder).constData(), "system.posix_acl_default", nullptr, 0) > 0;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

// Gives the temporary its name, never replacing what is there. Where the file
// system refuses the no-replace rename (many shares), a hard link does the
// same: it fails when the name exists.
int placeTemporary(int dirFd, const QByteArray &temporary, const QByteArray &name)
{
#ifdef Q_OS_LINUX
    if (::renameat2(dirFd, temporary.constData(), dirFd, name.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP)
        return errno;
#endif
    if (::linkat(dirFd, temporary.constData(), dirFd, name.constData(), 0) != 0)
        return errno;
    // Placed: a temporary that stays is only untidy, and removed later as stale.
    ::unlinkat(dirFd, temporary.constData(), 0);
    return 0;
}

// A hidden temporary of a random name, made new in the folder; EEXIST only
// when three random names were all taken.
int createTemporary(const QString &folder, int dirFd, mode_t mode, QByteArray &temporary, Fd &file)
{
    for (int tries = 0; tries < 3; ++tries) {
        temporary = QFile::encodeName(temporaryName());
        const int e = attempt(Step::Create, folder, [&] {
            file.reset(::openat(dirFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                mode));
            return file.get() >= 0;
        });
        if (e != EEXIST)
            return e;
    }
    return EEXIST;
}

// Every byte written, flushed to the disk and closed, each step checked.
int writeWhole(const QString &folder, Fd &file, const QByteArray &bytes)
{
    int e = attempt(Step::Write, folder, [&] { return writeAll(file.get(), bytes); });
    if (!e)
        e = attempt(Step::Sync, folder, [&] { return ::fsync(file.get()) == 0; });
    if (!e) // a share may report a failed write only here
        e = attempt(Step::Close, folder, [&] { return ::close(file.release()) == 0; });
    return e;
}

} // namespace

Written writeFile(const QString &folder, const QString &fileName, const QByteArray &bytes, Readers readers,
                  QString *error)
{
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return Written::Failed;
    };
    if (folder.isEmpty() || fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return failed(QStringLiteral("no folder or no name"));
    const QByteArray name = QFile::encodeName(fileName);

    // The folder's own path may be a link the school made (to where a share is
    // mounted); from here on, every name is looked up in the folder itself.
    Fd dir;
    if (const int e = attempt(Step::OpenFolder, folder, [&] {
            dir.reset(::open(QFile::encodeName(folder).constData(), kFolderOpen | O_DIRECTORY | O_CLOEXEC));
            return dir.get() >= 0;
        }))
        return failed(describe(folder, e));

    const mode_t mode = readers == Readers::Everyone ? 0644 : 0600;
    QByteArray temporary;
    Fd file;
    if (const int e = createTemporary(folder, dir.get(), mode, temporary, file))
        return failed(describe(QStringLiteral("create"), e));
    // One that cannot be removed now (a share gone) is removed later as stale.
    const auto dropTemporary = [&] { ::unlinkat(dir.get(), temporary.constData(), 0); };

    // Shares that fix their files' permissions refuse this; the record is no less whole.
    if (readers == Readers::Everyone && !folderHasDefaultAcl(folder))
        (void)::fchmod(file.get(), mode);
    int e = writeWhole(folder, file, bytes);
    if (e) {
        dropTemporary();
        return failed(describe(QStringLiteral("write"), e));
    }

    e = seam(Step::Place, folder);
    if (!e)
        e = placeTemporary(dir.get(), temporary, name);
    if (e == EEXIST) {
        dropTemporary();
        if (const int c = seam(Step::Compare, folder))
            return failed(describe(QStringLiteral("compare"), c));
        return holdsBytes(dir.get(), name, bytes) ? Written::AlreadyThere : Written::Occupied;
    }
    if (e) {
        dropTemporary();
        return failed(describe(QStringLiteral("place"), e));
    }
    return Written::Placed;
}

int removeStaleTemporaries(const QString &folder, qint64 minAgeSeconds)
{
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return 0;
    DIR *listing = ::fdopendir(dirFd); // owns dirFd from here
    if (!listing) {
        ::close(dirFd);
        return 0;
    }
    const time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent *entry = ::readdir(listing)) {
        if (!isTemporaryName(QFile::decodeName(entry->d_name)))
            continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::geteuid() || now - st.st_mtime < minAgeSeconds)
            continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(listing);
    return removed;
}

#else // Windows

namespace {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

int attempt(Step step, const QString &folder, const std::function<bool()> &call)
{
    if (const int injected = seam(step, folder))
        return injected;
    return call() ? 0 : static_cast<int>(GetLastError());
}

class Handle
{
public:
    explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle()
    {
        if (h_ != INVALID_HANDLE_VALUE)
            CloseHandle(h_);
    }
    HANDLE get() const { return h_; }
    void reset(HANDLE h = INVALID_HANDLE_VALUE)
    {
        if (h_ != INVALID_HANDLE_VALUE)
            CloseHandle(h_);
        h_ = h;
    }
    HANDLE release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }

private:
    HANDLE h_;
};

bool writeAll(HANDLE h, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(qMin<qint64>(left, 1 << 20));
        if (!WriteFile(h, at, chunk, &n, nullptr))
            return false;
        if (n == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

// Whether the file at `path` holds exactly `bytes`; a link, a folder or a device is different.
bool holdsBytes(const std::wstring &path, const QByteArray &bytes)
{
    const Handle h(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (h.get() == INVALID_HANDLE_VALUE || GetFileType(h.get()) != FILE_TYPE_DISK
        || !GetFileInformationByHandle(h.get(), &info)
        || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
        || info.nFileSizeHigh != 0 || info.nFileSizeLow != static_cast<DWORD>(bytes.size()))
        return false;
    QByteArray there(bytes.size() + 1, Qt::Uninitialized);
    DWORD got = 0;
    if (!ReadFile(h.get(), there.data(), static_cast<DWORD>(there.size()), &got, nullptr))
        return false;
    return got == static_cast<DWORD>(bytes.size()) && there.left(got) == bytes;
}

} // namespace

namespace {

// Whether the folder is there and a folder; a share not mounted is not made.
bool isFolder(const std::wstring &dir)
{
    const DWORD attributes = GetFileAttributesW(dir.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetLastError(ERROR_DIRECTORY);
        return false;
    }
    return true;
}

// A hidden temporary of a random name, made new in the folder; "exists" only
// when three random names were all taken.
int createTemporary(const QString &folder, const std::wstring &dir, std::wstring &temporary, Handle &file)
{
    for (int tries = 0; tries < 3; ++tries) {
        temporary = dir + L'\\' + temporaryName().toStdWString();
        // CREATE_NEW fails on any name that is there, a link included.
        const int e = attempt(Step::Create, folder, [&] {
            file.reset(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                   nullptr));
            return file.get() != INVALID_HANDLE_VALUE;
        });
        if (e != ERROR_FILE_EXISTS && e != ERROR_ALREADY_EXISTS)
            return e;
    }
    return ERROR_FILE_EXISTS;
}

// Every byte written, flushed to the disk and closed, each step checked.
int writeWhole(const QString &folder, Handle &file, const QByteArray &bytes)
{
    int e = attempt(Step::Write, folder, [&] { return writeAll(file.get(), bytes); });
    if (!e)
        e = attempt(Step::Sync, folder, [&] { return FlushFileBuffers(file.get()) != 0; });
    if (!e)
        e = attempt(Step::Close, folder, [&] { return CloseHandle(file.release()) != 0; });
    return e;
}

} // namespace

Written writeFile(const QString &folder, const QString &fileName, const QByteArray &bytes, Readers readers,
                  QString *error)
{
    Q_UNUSED(readers); // a share's ACL decides who reads; a new file inherits the folder's
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return Written::Failed;
    };
    if (folder.isEmpty() || fileName.isEmpty() || fileName.contains(QLatin1Char('/'))
        || fileName.contains(QLatin1Char('\\')))
        return failed(QStringLiteral("no folder or no name"));
    const std::wstring dir = nativePath(folder);
    if (const int e = attempt(Step::OpenFolder, folder, [&] { return isFolder(dir); }))
        return failed(describe(folder, e));

    const std::wstring target = dir + L'\\' + fileName.toStdWString();
    std::wstring temporary;
    Handle file;
    if (const int e = createTemporary(folder, dir, temporary, file))
        return failed(describe(QStringLiteral("create"), e));
    // One that cannot be removed now (a share gone) is removed later as stale.
    const auto dropTemporary = [&] { DeleteFileW(temporary.c_str()); };

    int e = writeWhole(folder, file, bytes);
    if (e) {
        file.reset(); // closed before it can be deleted
        dropTemporary();
        return failed(describe(QStringLiteral("write"), e));
    }

    e = seam(Step::Place, folder);
    if (!e && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
        e = static_cast<int>(GetLastError());
    if (e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS) {
        dropTemporary();
        if (const int c = seam(Step::Compare, folder))
            return failed(describe(QStringLiteral("compare"), c));
        return holdsBytes(target, bytes) ? Written::AlreadyThere : Written::Occupied;
    }
    if (e) {
        dropTemporary();
        return failed(describe(QStringLiteral("place"), e));
    }
    return Written::Placed;
}

int removeStaleTemporaries(const QString &folder, qint64 minAgeSeconds)
{
    // Whose this account may remove is the folder's ACL's to say: with CREATOR
    // OWNER the only right to delete, as the README gives it, its own alone.
    const QDir dir(folder);
    int removed = 0;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!isTemporaryName(info.fileName()) || info.lastModified().secsTo(now) < minAgeSeconds)
            continue;
        if (DeleteFileW(nativePath(info.filePath()).c_str()))
            ++removed;
    }
    return removed;
}

#endif

} // namespace journal
