#pragma once

#include <cstdint>
#include <iterator>

/// The one source of chance. Not for secrets.
namespace chance {

/// Makes what follows repeatable.
void seed(std::uint32_t value);

/// Uniform in [0, 1).
double fraction();

/// Uniform over 0 to `count` - 1.
int below(int count);

/// One element of a list that is not empty.
template <class List>
auto pick(const List& list)
{
    return *std::next(std::begin(list), below(static_cast<int>(std::size(list))));
}

} // namespace chance
