// libFuzzer target: the journal's reader takes any bytes without a crash, a
// hang or undefined behaviour, and what it accepts it writes back and reads
// again as the same record.
#include "journal/JournalRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JournalReading read = journal::fromJson(bytes);
    if (read.record.has_value() == !read.problem.isEmpty())
        std::abort(); // a reading is either a record or a problem
    if (read.record) {
        const JournalReading again = journal::fromJson(journal::toJson(*read.record));
        if (!again.record || !(*again.record == *read.record))
            std::abort();
        (void)journal::fileNameOf(*read.record);
    }
    return 0;
}
