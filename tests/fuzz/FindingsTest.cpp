#include "common/Tool.h"
#include "fuzz/Targets.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace {

using Target = void (*)(const QByteArray&);

/// Inputs that once crashed or hung a reader, and a valid one of each kind, kept in tests/fuzz/findings/<reader>/.
void replay(const QString& reader, Target target)
{
    int inputs = 0;
    for (QDirIterator files(tools::sourcePath("tests/fuzz/findings/" + reader), QDir::Files); files.hasNext();) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        target(tools::readFile(path));
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

} // namespace

TEST(FuzzFindings, NoLongerBreakTheReaders)
{
    replay("movie", fuzz::movie);
    replay("pack", fuzz::pack);
    replay("course-package", fuzz::coursePackage);
    replay("match-stream", fuzz::matchStream);
}
