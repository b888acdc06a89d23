#pragma once

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <QByteArray>

#include <unistd.h>
#include <utility>

// The journal's own file system calls on POSIX: a descriptor that closes
// itself, and a bounded read.
namespace journal {

// A descriptor closed when it goes out of scope, where nothing more can be learnt from close().
class Fd
{
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    void reset(int fd)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Hands the descriptor over, for a close() whose result counts.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Reads `fd` to its end into `bytes`, but never more than `most` bytes: a
// file that holds more is known by bytes.size() == most. False when a read fails.
bool readUpTo(int fd, qsizetype most, QByteArray &bytes);

} // namespace journal
#endif
