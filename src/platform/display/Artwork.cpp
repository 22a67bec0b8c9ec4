/*
 * Hands out process-wide ids from 1 upward, atomically across threads.
 */
#include "platform/display/Artwork.h"

#include <atomic>

quint64 Artwork::freshId()
{
    static std::atomic<quint64> last = 0;
    return ++last;
}
