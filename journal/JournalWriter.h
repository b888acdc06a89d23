#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Putting record files into a folder that many machines write at once, and
// keeping them in a spool of the pupil's own while that folder cannot be written.
namespace journal {

enum class Written {
    Placed,       // the file is in the folder, whole
    AlreadyThere, // a file of that name was there already: the same run, delivered before
    Failed,
};

// Writes `bytes` into `folder` as `fileName`: first complete under a hidden
// temporary name, flushed to disk, then renamed into place, so that a reader
// sees either no file or the whole file. Never replaces an existing file and
// never creates `folder` itself (a share that is not mounted must not turn into
// a local folder of the same name).
Written writeFile(const QString &folder, const QString &fileName, const QByteArray &bytes,
                  QString *error = nullptr);

// The same into the spool folder, which is created when missing.
Written spoolFile(const QString &spool, const QString &fileName, const QByteArray &bytes);

// Moves every record waiting in `spool` into `folder`: a file already there
// is only dropped from the spool, so no record arrives twice. Stops at the
// first that cannot be written. Returns how many left the spool.
int deliverSpool(const QString &spool, const QString &folder);

// For tests: runs between the complete temporary file and its rename.
void setBeforeRename(std::function<void()> hook);

} // namespace journal
