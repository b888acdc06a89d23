#include "ui/MadeAhead.h"

#include <vector>

namespace {
template <class Table> std::vector<std::unique_ptr<Table>> &tables()
{
    static std::vector<std::unique_ptr<Table>> held;
    return held;
}
} // namespace

void MadeAhead::hold(std::unique_ptr<Table> table)
{
    tables<Table>().push_back(std::move(table));
}

void MadeAhead::clear()
{
    for (const std::unique_ptr<Table> &table : tables<Table>())
        table->clear();
}
