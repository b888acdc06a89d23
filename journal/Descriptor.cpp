#include "journal/Descriptor.h"

#ifndef Q_OS_WIN
#include <cerrno>

namespace journal {

bool readUpTo(int fd, qsizetype most, QByteArray &bytes)
{
    bytes.resize(most);
    qsizetype have = 0;
    while (have < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + have, std::size_t(bytes.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        have += n;
    }
    bytes.resize(have);
    return true;
}

} // namespace journal
#endif
