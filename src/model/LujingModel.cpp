#include "model/LujingModel.h"

#include "platform/core/PerRun.h"
#include "ui/Global.h"
#include "utils/download/DLFile.h"
#include "utils/storage/AppFile.h"

namespace {

/// Far more than the bounds of any video; a longer text would only swell into a huge list of segments.
constexpr int LONGEST_BOUNDS = 4096;

struct LujingDownload : DLFile {};

QString localPath()
{
    return AppFile::getAppRoot() + '/' + LujingModel::DB_PATH;
}

} // namespace

LujingModel::LujingModel()
{
    open(localPath(), Mode::ReadOnly);
}

void LujingModel::download()
{
    // The double slash is what servers have always been asked for.
    perRun<LujingDownload>().load(Global::STR_APPDATA_URL + "/edu/hzlujing.bin", localPath());
}

QString LujingModel::getHzLujing(const QString& hz) const
{
    return queryValue(QString("select ljbuf from %1 where hz = ? and length(ljbuf) <= ?").arg(LUJING_TABLE),
                      {hz, LONGEST_BOUNDS})
        .toString();
}
