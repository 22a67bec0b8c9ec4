/*
 * Draws all numbers from one shared generator, securely seeded until seed() replaces its state.
 */
#include "platform/core/Chance.h"

#include <QRandomGenerator>

namespace {

QRandomGenerator& generator()
{
    static QRandomGenerator instance = QRandomGenerator::securelySeeded();
    return instance;
}

} // namespace

void chance::seed(std::uint32_t value)
{
    generator().seed(value);
}

double chance::fraction()
{
    return generator().generateDouble();
}

int chance::below(int count)
{
    // The cast drops the decimals: for a count of 6, a fraction of 0.99 gives 5.94 and so 5.
    return static_cast<int>(fraction() * count);
}
