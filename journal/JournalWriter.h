#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Putting one file into a folder that many machines, and many pupils, write at
// once: the folder may be a share that is full, slow or gone, and anyone who
// can add a file there may plant a file, a folder or a symbolic link at any name.
namespace journal {

enum class Written {
    Placed,       // the file is in the folder under its name, whole
    AlreadyThere, // a file with these very bytes had that name: the same record, delivered before
    Occupied,     // something else has that name; nothing was written, nothing there was touched
    Failed,
};

// Who may read a file put into a folder.
enum class Readers {
    Everyone, // mode 0644, unless the folder's default ACL says otherwise
    Owner,    // mode 0600: the pupil's own spool
};

// Writes `bytes` into `folder` as `fileName`: first whole under a random hidden
// temporary name, each write and the flush to disk checked, then given its name
// without replacing anything there. Nothing inside the folder is followed if it
// is a symbolic link. Never lists or reads the folder, so that a drop box that
// its writers cannot list works; never creates `folder` itself (a share that is
// not mounted must not turn into a local folder of the same name).
Written writeFile(const QString &folder, const QString &fileName, const QByteArray &bytes,
                  Readers readers = Readers::Everyone, QString *error = nullptr);

// Removes this account's temporaries left in `folder` by a write that never
// ended (a share gone mid-write, a crash), once older than `minAgeSeconds`.
// Only names of the temporaries' own form, only regular files this account
// owns. Nothing happens where the folder cannot be listed. Returns how many went.
int removeStaleTemporaries(const QString &folder, qint64 minAgeSeconds);

// Whether a name is of the temporaries' form.
bool isTemporaryName(const QString &fileName);

// The steps of a write on a folder, for the seam below.
enum class Step { OpenFolder, Create, Write, Sync, Close, Place, Compare };

// For tests: runs before each step of a write on `folder` (on any thread, so it
// may stand for a slow or a hung share) and returns 0 to go on or an errno for
// the step to fail with. An empty function removes the seam.
using FolderSeam = std::function<int(Step step, const QString &folder)>;
void setFolderSeam(FolderSeam seam);

} // namespace journal
