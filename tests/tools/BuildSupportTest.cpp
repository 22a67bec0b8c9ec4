/*
 * Checks two helpers of the build tools: a cache that keeps results on disk, and a loop that
 * spreads its indices over threads. Counters show how often the work was really done.
 */
#include "common/Cache.h"
#include "common/Parallel.h"
#include "common/Tool.h"
#include "support/Printers.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>

#include <gmock/gmock.h>

using namespace tools;

TEST(Cache, MakesAnEntryAgainOnlyWhenItsInputsOrSourcesChangeOrItIsDamaged)
{
    const QString name = "test-" + QUuid::createUuid().toString(QUuid::Id128);
    const QString folder = sourcePath(".cache/" + name);
    const auto tidy = qScopeGuard([&] { QDir(folder).removeRecursively(); });
    const QTemporaryDir sources;
    writeFile(sources.filePath("recipe"), "old");

    int made = 0;
    const auto fetch = [&](const QByteArrayList& inputs) {
        // Each call makes a new Cache, so a repeated result can't come from the object. The number
        // returned tells how many times the recipe has run.
        return Cache(name, {sources.path()}).fetch(inputs, [&] { return QByteArray::number(++made); });
    };
    EXPECT_EQ(fetch({"ab", "c"}), "1");
    EXPECT_EQ(fetch({"ab", "c"}), "1");

    const QString entry = findFiles(folder, "*").first();
    writeFile(entry, readFile(entry).chopped(1));
    EXPECT_EQ(fetch({"ab", "c"}), "2");
    EXPECT_EQ(fetch({"ab", "c"}), "2");
    // Joined, these inputs are the same bytes as before, so the borders between them must count.
    EXPECT_EQ(fetch({"a", "bc"}), "3");

    writeFile(sources.filePath("recipe"), "new");
    EXPECT_EQ(fetch({"ab", "c"}), "4");
}

TEST(ParallelFor, DoesEachIndexOnceAndReportsTheFirstFault)
{
    std::vector<int> visits(500);
    parallelFor(500, [&](qsizetype index) { ++visits[index]; });
    EXPECT_THAT(visits, testing::Each(1));

    // Many indices fail, but the fault reported must be that of the lowest, 40, whichever thread
    // fails first.
    const auto failFrom40 = [](qsizetype index) {
        if (index >= 40)
            throw BuildError(QString::number(index));
    };
    EXPECT_THAT([&] { parallelFor(500, failFrom40); }, testing::ThrowsMessage<BuildError>(testing::StrEq("40")));
}
